// An untyped member of a record: nothing, one record of any registered class, or a list of them. A record is written
// with its "$type", and a list as an object with "$type" and "$values".
#pragma once

#include "engine/core/Record.h"

namespace kelmora {

class AnyRecord {
public:
    AnyRecord() = default;
    template <class T>
    AnyRecord(std::shared_ptr<T> record) : record_(std::move(record)) {}
    template <class T>
    AnyRecord(const std::vector<std::shared_ptr<T>>& list)
        : elementClass_(&T::kClass), list_(list.begin(), list.end()) {}

    bool IsEmpty() const { return !record_ && list_.empty(); }

    // Null unless it holds one record that is a T.
    template <class T>
    std::shared_ptr<T> As() const {
        return RecordCast<T>(record_);
    }

    // The records of the list that are a T, shared with this holder.
    template <class T>
    std::vector<std::shared_ptr<T>> AsList() const {
        std::vector<std::shared_ptr<T>> list;
        for (const auto& element : list_) {
            if (auto typed = RecordCast<T>(element)) list.push_back(std::move(typed));
        }
        return list;
    }

    // For deep copies; the JSON form is the codec's.
    KELMORA_FIELDS(record_, list_)

private:
    friend struct JsonCodec<AnyRecord>;

    std::shared_ptr<Record> record_;
    const RecordClass* elementClass_ = nullptr;  // set when it holds a list
    std::vector<std::shared_ptr<Record>> list_;
};

template <>
struct JsonCodec<AnyRecord> {
    static void Write(JsonWriter& writer, const AnyRecord& value);
    static void Read(JsonValue json, AnyRecord& value);
};

}  // namespace kelmora
