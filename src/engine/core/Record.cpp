/*
 * Finds record classes by name and moves records to and from JSON through the function pointers in
 * their RecordClass. Registrations fill one name table during static initialisation. Writing tags
 * a record whose class differs from the declared one; reading looks that tag up, checks the
 * ancestry, creates the object and fills its members.
 */
#include "engine/core/Record.h"

#include <unordered_map>

#include <fmt/format.h>

namespace kelmora {
namespace {

constexpr std::string_view kTagSuffix = ", Kelmora";
constexpr std::string_view kFullNameSuffix = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Filled before main() and only read afterwards, so any thread may use it.
std::unordered_map<std::string_view, const RecordClass*>& Registry() {
    // A function-local static is built on first use, so a registration in another source file can
    // run first. The keys are views, so each class name must outlive the table.
    static std::unordered_map<std::string_view, const RecordClass*> registry;
    return registry;
}

}  // namespace

// The null base ends the walk in IsA. Constant initialisation has this ready before any
// registration runs.
constinit const RecordClass Record::kClass{.name = "Record", .create = [] { return std::shared_ptr<Record>(); }};

bool RecordClass::IsA(const RecordClass& other) const {
    for (const RecordClass* ancestor = this; ancestor != nullptr; ancestor = ancestor->base) {
        if (*ancestor == other) return true;
    }
    return false;
}

const RecordClass* RecordClass::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

RecordRegistration::RecordRegistration(const RecordClass& recordClass) {
    if (!Registry().emplace(recordClass.name, &recordClass).second) {
        throw std::logic_error(fmt::format("two record classes are named {}", recordClass.name));
    }
}

void FieldReader::Read(std::string_view name, void* member, void (*read)(JsonValue, void*)) {
    const std::optional<JsonValue> json = object.Find(name, cursor);
    if (!json) return;
    // Entries counted from here on came from this member, so only they get its name in front.
    const std::size_t firstLeftOut = JsonElements::LeftOutCount();
    try {
        read(*json, member);
    } catch (const JsonError& error) {
        // Each level adds its own name while the error travels outwards, giving "gems: edge: " and
        // then the message.
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
    JsonElements::PrefixPaths(firstLeftOut, name);
}

namespace RecordJson {

std::string TypeTag(std::string_view className) {
    return std::string(className).append(kTagSuffix);
}

std::string_view ClassNameIn(std::string_view typeTag) {
    // "Sword, Kelmora" gives "Sword". Without a comma, find returns npos and the whole text is the
    // name. The result points into the argument's text.
    return typeTag.substr(0, typeTag.find(','));
}

const RecordClass& ClassNamed(std::string_view name) {
    const RecordClass* found = RecordClass::Find(name);
    if (found == nullptr) throw JsonError(fmt::format("no class is named {:.64}", name));
    return *found;
}

void Write(JsonWriter& writer, const Record* record, const RecordClass& declared) {
    if (record == nullptr) return writer.Null();
    const RecordClass& actual = record->GetClass();
    writer.BeginObject();
    // A Sword held as an Item is tagged, while an Item held as an Item is not, since Read falls
    // back to the declared class.
    if (actual != declared) {
        writer.Name(kTypeMember);
        writer.Symbol(TypeTag(actual.name));
    }
    actual.write(*record, writer);
    writer.EndObject();
}

void ReadInto(JsonValue json, Record& record) {
    record.GetClass().read(record, json);
    // Runs once the members of the class and its bases have been visited, so it sees the complete
    // record.
    record.AfterRead();
}

std::shared_ptr<Record> Read(JsonValue json, const RecordClass& declared) {
    if (json.IsNull()) return nullptr;
    const std::optional<JsonValue> tag = json.Find(kTypeMember);
    const RecordClass& actual = tag ? ClassNamed(ClassNameIn(tag->AsString())) : declared;
    // The shared_ptr codec casts the result to the declared type without a check of its own, so
    // this must come before the record is returned.
    if (!actual.IsA(declared)) throw JsonError(fmt::format("{} is not a {}", actual.name, declared.name));

    std::shared_ptr<Record> record = actual.create();
    if (!record) throw JsonError(fmt::format("a {} cannot be made from text", actual.name));
    ReadInto(json, *record);
    return record;
}

}  // namespace RecordJson

void JsonCodec<const RecordClass*>::Write(JsonWriter& writer, const RecordClass* recordClass) {
    if (recordClass == nullptr) return writer.Null();
    writer.Symbol(RecordJson::TypeTag(recordClass->name).append(kFullNameSuffix));
}

void JsonCodec<const RecordClass*>::Read(JsonValue json, const RecordClass*& recordClass) {
    // Cutting at the first comma accepts the short tag as well as the full name that Write
    // produces.
    recordClass = json.IsNull() ? nullptr : &RecordJson::ClassNamed(RecordJson::ClassNameIn(json.AsString()));
}

}  // namespace kelmora
