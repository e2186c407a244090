// Records: types that list their members once, and get JSON in both directions and deep copies from that list.
//
// A plain struct needs one line, and stays an aggregate:
//
//     struct Price {
//         int amount = 0;
//         std::string label;
//         KELMORA_FIELDS(amount, label)
//     };
//
// A class of a hierarchy derives from Record, names its base, and lists only the members it adds. Held in a
// std::shared_ptr to a base, it is written with "$type" and comes back as itself:
//
//     class Sword : public Item {
//     public:
//         KELMORA_RECORD(Sword, Item, edge, gems, KELMORA_PLAIN(kills), KELMORA_COMPUTED(power, GetPower()))
//
//         EncryptInt edge = 1;
//         std::vector<std::shared_ptr<Gem>> gems;
//
//         int GetPower() const;
//         void AfterRead() override;  // optional, in a plain struct too: holds what was read in range
//
//     private:
//         EncryptLong kills_;
//     };
//
//     KELMORA_REGISTER(Sword);  // in Sword.cpp; without it the program does not link
//
//     auto item = FromJson<std::shared_ptr<Item>>(text);  ToJson(item);  ShallowCopy(*item);  DeepCopy(item);
//     item->Is<Sword>();  item->IsExactly<Sword>();  item->GetClass().IsA(Item::kClass);  RecordCast<Sword>(item);
//
// A member may be any type of JsonCodec.h, a record or a std::shared_ptr to one, a DateTime, an AnyRecord, or a
// `const RecordClass*`. Members that the text lacks keep their defaults, and unknown ones are skipped.
#pragma once

#include <boost/preprocessor/control/iif.hpp>
#include <boost/preprocessor/punctuation/is_begin_parens.hpp>

#include "engine/core/JsonCodec.h"

// Entries of a member list, besides a bare member name.
// The private member `name_`, stored under "name".
#define KELMORA_PRIVATE(name) (#name, self.name##_)
// The private value wrapper `name_`, stored under "name" as a plain number.
#define KELMORA_PLAIN(name) KELMORA_PROPERTY(name, name##_.GetValue(), name##_)
// Written from `getter`, a call of a const member function, and never read.
#define KELMORA_COMPUTED(name, getter) \
    (                                  \
        #name, [&] { return self.getter; }, ::kelmora::Unread{})
// Written from `getter`, and read straight into `member`.
#define KELMORA_PROPERTY(name, getter, member) \
    (                                          \
        #name, [&] { return self.getter; }, self.member)

// A type whose members stand in a table writes this function by hand, calling visit(name, member) for each row.
#define KELMORA_FIELDS(...)                                                              \
    static void VisitFields([[maybe_unused]] auto& self, [[maybe_unused]] auto& visit) { \
        KELMORA_FOR_EACH(KELMORA_VISIT_, __VA_ARGS__)                                    \
    }

// Goes in the public section. The registration stands in the header so that including it is enough to keep the
// class in the program, however its library is linked.
#define KELMORA_RECORD(Name, Base, ...)                                                           \
    using BaseRecord = Base;                                                                      \
    static const ::kelmora::RecordClass kClass;                                                   \
    static inline const ::kelmora::RecordRegistration kRegistered{kClass};                        \
    const ::kelmora::RecordClass& GetClass() const override;                                      \
    static void VisitFields(auto& self, auto& visit) {                                            \
        Base::VisitFields(static_cast<::kelmora::ConstLike<decltype(self), Base>&>(self), visit); \
        KELMORA_FOR_EACH(KELMORA_VISIT_, __VA_ARGS__)                                             \
    }

#define KELMORA_REGISTER(Name)                             \
    const ::kelmora::RecordClass& Name::GetClass() const { \
        return kClass;                                     \
    }                                                      \
    constinit const ::kelmora::RecordClass Name::kClass = ::kelmora::DescribeRecord<Name>(#Name)

#define KELMORA_VISIT_(r, _, entry) \
    BOOST_PP_IIF(BOOST_PP_IS_BEGIN_PARENS(entry), KELMORA_VISIT_ENTRY_, KELMORA_VISIT_MEMBER_)(entry)
#define KELMORA_VISIT_ENTRY_(arguments) visit arguments;
#define KELMORA_VISIT_MEMBER_(name) visit(#name, self.name);

namespace kelmora {

class Record;

// What is known of a class at run time. There is one for each class, so they compare by address.
struct RecordClass {
    std::string_view name;
    const RecordClass* base;
    std::shared_ptr<Record> (*create)();  // gives null for a class that cannot be made without arguments
    std::shared_ptr<Record> (*copy)(const Record&);
    void (*write)(const Record&, JsonWriter&);
    void (*read)(Record&, JsonValue);
    void (*unshare)(Record&);

    // True for `other` itself and for the classes derived from it.
    bool IsA(const RecordClass& other) const;
    bool operator==(const RecordClass& other) const { return this == &other; }

    // Null for a name that no class has.
    static const RecordClass* Find(std::string_view name);
};

struct RecordRegistration {
    explicit RecordRegistration(const RecordClass& recordClass);
};

class Record {
public:
    static const RecordClass kClass;

    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    virtual const RecordClass& GetClass() const = 0;
    virtual void AfterRead() {}

    template <class T>
    bool Is() const {
        return GetClass().IsA(T::kClass);
    }
    template <class T>
    bool IsExactly() const {
        return GetClass() == T::kClass;
    }

    static void VisitFields(auto&, auto&) {}
};

// The record as a T; null when it is absent or of another class.
template <class T, class From>
std::shared_ptr<T> RecordCast(const std::shared_ptr<From>& record) {
    return std::dynamic_pointer_cast<T>(record);
}

// A copy of the same run-time class that shares the records nested in it.
template <std::derived_from<Record> T>
std::shared_ptr<T> ShallowCopy(const T& record) {
    return std::static_pointer_cast<T>(record.GetClass().copy(record));
}

// A copy that shares no record with `value`, which may be a record, a pointer to one, or a container of either.
template <class T>
T DeepCopy(T value);

}  // namespace kelmora

#include "engine/core/RecordVisitors.h"
