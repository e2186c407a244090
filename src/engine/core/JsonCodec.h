// ToJson and FromJson, and the JSON form of the standard types. Records join in through Record.h, and any other type
// by specialising JsonCodec.
//
//   numbers, flags   null leaves the value as it was; a number outside the type's range is an error
//   std::string      empty is written as null, and null reads as empty; std::optional<std::string> tells them apart
//   enumerations     written as numbers; a listed one also reads its member names, and ignores a number it lacks
//   std::vector      a list of things: reading drops null pointers
//   TolerantList     the same, read one element at a time: an element that cannot be read is left out and noted,
//                    and so is a pointer nested in one, in a list or a row, that cannot be read, so the element stays
//   std::array       a row of slots: keeps null pointers, and reads an array of any length as far as it fits
//   std::map         an object, keyed by text
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"

namespace kelmora {

// Has `static void Write(JsonWriter&, const T&)` and `static void Read(JsonValue, T&)`.
template <class T>
struct JsonCodec;

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    JsonCodec<T>::Write(writer, value);
}

template <class T>
void ReadJson(JsonValue json, T& value) {
    JsonCodec<T>::Read(json, value);
}

template <class T>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

template <class T>
std::string ToJson(const T& value) {
    if constexpr (kIsSharedPtr<T>) {
        // The root carries no "$type": its reader names the class.
        return value ? ToJson(*value) : "null";
    } else {
        JsonWriter writer;
        WriteJson(writer, value);
        return std::move(writer).Finish();
    }
}

// Throws JsonError.
template <class T>
T FromJson(std::string_view text) {
    const JsonDocument document(text);
    T value{};
    ReadJson(document.Root(), value);
    return value;
}

// For foreign text: nothing, in place of an error.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return std::optional<T>(std::in_place, FromJson<T>(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <>
struct JsonCodec<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static void Read(JsonValue json, bool& value) {
        if (!json.IsNull()) value = json.AsBool();
    }
};

template <std::integral T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, T value) { writer.Integer(static_cast<std::int64_t>(value)); }
    static void Read(JsonValue json, T& value) {
        if (json.IsNull()) return;
        const std::int64_t number = json.AsInteger();
        if (!std::in_range<T>(number)) throw JsonError("the number is out of range");
        value = static_cast<T>(number);
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, T value) { writer.Real(value); }
    static void Read(JsonValue json, T& value) {
        if (json.IsNull()) return;
        const T number = static_cast<T>(json.AsReal());
        if (!std::isfinite(number)) throw JsonError("the number is out of range");
        value = number;
    }
};

template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    static void Write(JsonWriter& writer, E value) { writer.Integer(static_cast<std::int64_t>(value)); }
    static void Read(JsonValue json, E& value) {
        if constexpr (ListedEnum<E>) {
            if (const auto named = json.IsString() ? EnumFromName<E>(json.AsString()) : std::nullopt) {
                value = *named;
            } else if (const E numbered = ReadNumber(json, value); IsEnumMember(numbered)) {
                value = numbered;
            }
        } else {
            value = ReadNumber(json, value);
        }
    }

private:
    static E ReadNumber(JsonValue json, E fallback) {
        auto number = static_cast<std::underlying_type_t<E>>(fallback);
        ReadJson(json, number);
        return static_cast<E>(number);
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(JsonWriter& writer, const std::string& text) {
        text.empty() ? writer.Null() : writer.String(text);
    }
    static void Read(JsonValue json, std::string& text) { text = json.IsNull() ? std::string_view() : json.AsString(); }
};

// Writes a value that is known to be there, so that an empty text stays a text.
template <class T>
void WritePresentJson(JsonWriter& writer, const T& value) {
    if constexpr (std::same_as<T, std::string>) {
        writer.String(value);
    } else {
        WriteJson(writer, value);
    }
}

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        value ? WritePresentJson(writer, *value) : writer.Null();
    }
    static void Read(JsonValue json, std::optional<T>& value) {
        json.IsNull() ? value.reset() : ReadJson(json, value.emplace());
    }
};

template <class Range>
void WriteJsonArray(JsonWriter& writer, const Range& range) {
    writer.BeginArray();
    for (const auto& element : range) WriteJson(writer, element);
    writer.EndArray();
}

// A pointer, in a list or a row nested in an element of a TolerantList, that could not be read and was left out.
struct LeftOutPiece {
    std::string path;  // within the element: "equipments[0] (Amulet_X)"
    std::string reason;
};

namespace JsonElements {

// While a TolerantList reads one of its elements, the pieces left out of it. Null at any other time, when an error in
// any piece is an error in the whole.
inline thread_local std::vector<LeftOutPiece>* leftOut = nullptr;

class LeftOutScope {
public:
    explicit LeftOutScope(std::vector<LeftOutPiece>& pieces) : outer_(std::exchange(leftOut, &pieces)) {}
    LeftOutScope(const LeftOutScope&) = delete;
    LeftOutScope& operator=(const LeftOutScope&) = delete;
    ~LeftOutScope() { leftOut = outer_; }

private:
    std::vector<LeftOutPiece>* outer_;
};

// The number of pieces left out so far, to hand to PrefixPaths.
inline std::size_t LeftOutCount() {
    return leftOut != nullptr ? leftOut->size() : 0;
}

// Puts `prefix`, a member's name or an index, before the paths of the pieces left out from `first` on.
inline void PrefixPaths(std::size_t first, std::string_view prefix) {
    if (leftOut == nullptr) return;
    for (std::size_t i = first; i < leftOut->size(); ++i) {
        std::string& path = (*leftOut)[i].path;
        path.insert(0, std::string(prefix).append(path.starts_with('[') ? "" : "."));
    }
}

// An element's "id", when it has one to tell.
inline std::string IdOf(JsonValue element) {
    try {
        const std::optional<JsonValue> id = element.Find("id");
        return id && id->IsString() ? std::string(id->AsString()) : std::string();
    } catch (const JsonError&) {
        return {};
    }
}

// The loop of every list: calls readOne(index, element) for each element but a null pointer, which a list leaves out.
template <class T, class ReadOne>
void ForEach(JsonValue json, ReadOne readOne) {
    const std::size_t count = json.IsNull() ? 0 : json.ElementCount();
    for (std::size_t i = 0; i < count; ++i) {
        const JsonValue element = json.Element(i);
        if (kIsSharedPtr<T> && element.IsNull()) continue;
        readOne(i, element);
    }
}

// Reads one element of a list or a row. Within an element of a TolerantList, a pointer that cannot be read is left
// null and noted, and false tells the list to leave it out.
template <class T>
bool Read(JsonValue element, [[maybe_unused]] std::size_t index, T& value) {
    if constexpr (kIsSharedPtr<T>) {
        if (leftOut != nullptr) {
            const std::string indexPath = "[" + std::to_string(index) + "]";
            const std::size_t first = leftOut->size();
            try {
                ReadJson(element, value);
            } catch (const JsonError& error) {
                leftOut->erase(leftOut->begin() + static_cast<std::ptrdiff_t>(first), leftOut->end());
                value = nullptr;
                const std::string id = IdOf(element);
                leftOut->push_back({id.empty() ? indexPath : indexPath + " (" + id + ")", error.what()});
                return false;
            }
            PrefixPaths(first, indexPath);
            return true;
        }
    }
    ReadJson(element, value);
    return true;
}

}  // namespace JsonElements

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(JsonWriter& writer, const std::vector<T>& list) { WriteJsonArray(writer, list); }
    static void Read(JsonValue json, std::vector<T>& list) {
        list.clear();
        JsonElements::ForEach<T>(json, [&list](std::size_t i, JsonValue element) {
            T value{};
            if (JsonElements::Read(element, i, value)) list.push_back(std::move(value));
        });
    }
};

// An element that a TolerantList left out, or a piece that it left out of an element that it kept.
struct DroppedElement {
    std::size_t index = 0;
    std::string id;  // the element's "id", when it has one to tell
    std::string reason;
    std::string piece;  // the path to the piece within the element; empty when the whole element was left out

    // "entry 3 (Lantern_X): no class is named Lantern",
    // "equipments[0] (Amulet_X) of entry 0 (Hero_1): no class is named Amulet"
    std::string Describe() const {
        std::string text = "entry " + std::to_string(index);
        if (!id.empty()) text += " (" + id + ")";
        if (!piece.empty()) text = piece + " of " + text;
        return text + ": " + reason;
    }
};

// A list from text that another version of the game, or a damaged disk, may have written, so that one element that
// cannot be read costs none of the others. It is written as the plain list.
template <class T>
struct TolerantList {
    std::vector<T> elements;
    std::vector<DroppedElement> dropped;
};

template <class T>
struct JsonCodec<TolerantList<T>> {
    static void Write(JsonWriter& writer, const TolerantList<T>& list) { WriteJsonArray(writer, list.elements); }
    static void Read(JsonValue json, TolerantList<T>& list) {
        list = {};
        JsonElements::ForEach<T>(json, [&list](std::size_t i, JsonValue element) {
            // The element itself is read whole, so that its own error leaves it out.
            std::vector<LeftOutPiece> pieces;
            try {
                T value{};
                {
                    const JsonElements::LeftOutScope scope(pieces);
                    ReadJson(element, value);
                }
                for (LeftOutPiece& piece : pieces) {
                    list.dropped.push_back({i, JsonElements::IdOf(element), piece.reason, std::move(piece.path)});
                }
                list.elements.push_back(std::move(value));
            } catch (const JsonError& error) {
                list.dropped.push_back({i, JsonElements::IdOf(element), error.what()});
            }
        });
    }
};

template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    static void Write(JsonWriter& writer, const std::array<T, N>& slots) { WriteJsonArray(writer, slots); }
    static void Read(JsonValue json, std::array<T, N>& slots) {
        const std::size_t count = json.IsNull() ? 0 : std::min(N, json.ElementCount());
        for (std::size_t i = 0; i < count; ++i) JsonElements::Read(json.Element(i), i, slots[i]);
    }
};

template <class T, class Order>
struct JsonCodec<std::map<std::string, T, Order>> {
    static void Write(JsonWriter& writer, const std::map<std::string, T, Order>& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.Key(key);
            WritePresentJson(writer, value);
        }
        writer.EndObject();
    }
    static void Read(JsonValue json, std::map<std::string, T, Order>& map) {
        map.clear();
        const std::size_t count = json.IsNull() ? 0 : json.MemberCount();
        for (std::size_t i = 0; i < count; ++i) ReadJson(json.Member(i), map[std::string(json.MemberName(i))]);
    }
};

}  // namespace kelmora
