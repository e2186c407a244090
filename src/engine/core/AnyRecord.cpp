/*
 * Stores a member that may be empty, one record or a list. The writer tells a list by its element
 * class, the reader by the "$values" member, and everything else goes through the plain record
 * codec.
 */
#include "engine/core/AnyRecord.h"

namespace kelmora {
namespace {

constexpr std::string_view kValuesMember = "$values";
constexpr std::string_view kListSuffix = "[]";

// The tag of a list is its element class with "[]" behind it: "Hero[]" leads to the class named
// "Hero". A missing tag counts as an empty name and is refused like one without the suffix.
const RecordClass& ElementClassOf(JsonValue list) {
    const std::optional<JsonValue> tag = list.Find(RecordJson::kTypeMember);
    std::string_view name = tag ? RecordJson::ClassNameIn(tag->AsString()) : std::string_view();
    if (!name.ends_with(kListSuffix)) throw JsonError("expected the type of a list");
    name.remove_suffix(kListSuffix.size());
    return RecordJson::ClassNamed(name);
}

}  // namespace

void JsonCodec<AnyRecord>::Write(JsonWriter& writer, const AnyRecord& value) {
    if (value.elementClass_ == nullptr) return WriteJson(writer, value.record_);

    writer.BeginObject();
    writer.Name(RecordJson::kTypeMember);
    writer.Symbol(RecordJson::TypeTag(std::string(value.elementClass_->name).append(kListSuffix)));
    writer.Name(kValuesMember);
    writer.BeginArray();
    for (const auto& element : value.list_) RecordJson::Write(writer, element.get(), *value.elementClass_);
    writer.EndArray();
    writer.EndObject();
}

void JsonCodec<AnyRecord>::Read(JsonValue json, AnyRecord& value) {
    value = {};
    // Null is sorted out first, so that no member is looked up in it.
    const std::optional<JsonValue> elements = json.IsNull() ? std::nullopt : json.Find(kValuesMember);
    if (!elements) return ReadJson(json, value.record_);

    // Set even when there are no elements, so an empty list is written as a list again.
    value.elementClass_ = &ElementClassOf(json);
    for (std::size_t i = 0; i < elements->ElementCount(); ++i) {
        // Elements that read as null are dropped, so the list can be shorter than its JSON.
        if (auto element = RecordJson::Read(elements->Element(i), *value.elementClass_)) {
            value.list_.push_back(std::move(element));
        }
    }
}

}  // namespace kelmora
