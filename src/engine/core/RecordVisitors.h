// The machinery behind Record.h, which is the header to include: the three walks over a member list (writing, reading,
// unsharing) and the JSON form of records.
#pragma once

#include "engine/core/Record.h"

namespace kelmora {

template <class Model, class T>
using ConstLike = std::conditional_t<std::is_const_v<std::remove_reference_t<Model>>, const T, T>;

// Stands in a member list where a computed value has no member to be read into.
struct Unread {};

struct FieldWriter {
    JsonWriter& writer;

    void operator()(std::string_view name, const auto& member) const {
        writer.Name(name);
        WriteJson(writer, member);
    }
    void operator()(std::string_view name, const auto& getter, const auto&) const { (*this)(name, getter()); }
};

struct FieldReader {
    JsonValue object;
    std::size_t cursor = 0;

    template <class T>
    void operator()(std::string_view name, T& member) {
        Read(name, &member, [](JsonValue json, void* target) { ReadJson(json, *static_cast<T*>(target)); });
    }
    void operator()(std::string_view name, const auto&, auto& member) { (*this)(name, member); }
    void operator()(std::string_view, const auto&, Unread) {}

private:
    // Puts the member's name in front of any error, so that the message spells the path to the bad value.
    void Read(std::string_view name, void* member, void (*read)(JsonValue, void*));
};

template <class T>
concept HasFields = requires(const T& value, FieldWriter& visit) {
    T::VisitFields(value, visit);
};

// Replaces every shared record that can be reached from a value by a copy.
struct FieldUnsharer {
    void operator()(std::string_view, auto& member) const { Unshare(member); }
    void operator()(std::string_view, const auto&, auto&& member) const { Unshare(member); }

    template <class T>
    void Unshare(T& value) const {
        if constexpr (kIsSharedPtr<T>) {
            if (value) value = CopyOf<std::remove_const_t<typename T::element_type>>(*value);
        } else if constexpr (std::derived_from<T, Record>) {
            value.GetClass().unshare(value);
        } else if constexpr (HasFields<T>) {
            T::VisitFields(value, *this);
        } else if constexpr (requires { value.has_value(); }) {
            if (value) Unshare(*value);
        } else if constexpr (requires { typename T::mapped_type; }) {
            for (auto& entry : value) Unshare(entry.second);
        } else if constexpr (requires { value.begin(); } && !std::same_as<T, std::string>) {
            for (auto& element : value) Unshare(element);
        }
    }

private:
    template <class T>
    std::shared_ptr<T> CopyOf(const T& source) const {
        std::shared_ptr<T> copy;
        if constexpr (std::derived_from<T, Record>) {
            copy = ShallowCopy(source);
        } else {
            copy = std::make_shared<T>(source);
        }
        Unshare(*copy);
        return copy;
    }
};

template <class T>
T DeepCopy(T value) {
    FieldUnsharer().Unshare(value);
    return value;
}

template <class T>
constexpr RecordClass DescribeRecord(std::string_view name) {
    return {
        .name = name,
        .base = &T::BaseRecord::kClass,
        .create = []() -> std::shared_ptr<Record> {
            if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
            return nullptr;
        },
        .copy = []([[maybe_unused]] const Record& source) -> std::shared_ptr<Record> {
            if constexpr (!std::is_abstract_v<T>) return std::make_shared<T>(static_cast<const T&>(source));
            return nullptr;
        },
        .write =
            [](const Record& record, JsonWriter& writer) {
                FieldWriter visit{writer};
                T::VisitFields(static_cast<const T&>(record), visit);
            },
        .read =
            [](Record& record, JsonValue json) {
                FieldReader visit{json};
                T::VisitFields(static_cast<T&>(record), visit);
            },
        .unshare =
            [](Record& record) {
                FieldUnsharer visit;
                T::VisitFields(static_cast<T&>(record), visit);
            },
    };
}

namespace RecordJson {

inline constexpr std::string_view kTypeMember = "$type";

// The text of a "$type" member, and the class name in one.
std::string TypeTag(std::string_view className);
std::string_view ClassNameIn(std::string_view typeTag);
// Throws JsonError for a name that no class has.
const RecordClass& ClassNamed(std::string_view name);

// Writes "$type" when the record's class is not the declared one.
void Write(JsonWriter& writer, const Record* record, const RecordClass& declared);
void ReadInto(JsonValue json, Record& record);
// Makes the class that "$type" names, which must be the declared one or derive from it.
std::shared_ptr<Record> Read(JsonValue json, const RecordClass& declared);

}  // namespace RecordJson

template <HasFields T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, const T& value) {
        if constexpr (std::derived_from<T, Record>) {
            RecordJson::Write(writer, &value, value.GetClass());
        } else {
            FieldWriter visit{writer};
            writer.BeginObject();
            T::VisitFields(value, visit);
            writer.EndObject();
        }
    }
    static void Read(JsonValue json, T& value) {
        if (json.IsNull()) return;
        if constexpr (std::derived_from<T, Record>) {
            RecordJson::ReadInto(json, value);
        } else {
            FieldReader visit{json};
            T::VisitFields(value, visit);
            if constexpr (requires { value.AfterRead(); }) value.AfterRead();
        }
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<T>& pointer) {
        if constexpr (std::derived_from<T, Record>) {
            RecordJson::Write(writer, pointer.get(), T::kClass);
        } else {
            pointer ? WriteJson(writer, *pointer) : writer.Null();
        }
    }
    static void Read(JsonValue json, std::shared_ptr<T>& pointer) {
        if constexpr (std::derived_from<T, Record>) {
            pointer = std::static_pointer_cast<T>(RecordJson::Read(json, T::kClass));
        } else if (json.IsNull()) {
            pointer.reset();
        } else {
            auto value = std::make_shared<std::remove_const_t<T>>();
            ReadJson(json, *value);
            pointer = std::move(value);
        }
    }
};

template <>
struct JsonCodec<const RecordClass*> {
    static void Write(JsonWriter& writer, const RecordClass* recordClass);
    static void Read(JsonValue json, const RecordClass*& recordClass);
};

}  // namespace kelmora
