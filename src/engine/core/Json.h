// JSON text, at the level of tokens: a writer of compact text, and a parsed document whose values check their type
// on every access. Whole records are written and read with ToJson and FromJson (JsonCodec.h).
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelmora {

// Text that is malformed, nested too deeply, or not of the shape that its reader expects.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whatever it is given, the text it makes can be read back: broken UTF-8 is replaced, and NaN and infinity become 0.
class JsonWriter {
public:
    JsonWriter();

    void BeginObject() { Append("{"); }
    void EndObject() { Close('}'); }
    void BeginArray() { Append("["); }
    void EndArray() { Close(']'); }

    // A member name known to need no escaping.
    void Name(std::string_view name) { AppendQuoted(name, ':'); }
    void Key(std::string_view key);

    void Null() { Append("null,"); }
    void Bool(bool value) { Append(value ? "true," : "false,"); }
    void Integer(std::int64_t value);
    void Real(float value);
    void Real(double value);
    void String(std::string_view text);
    // A text known to need no escaping.
    void Symbol(std::string_view text) { AppendQuoted(text, ','); }

    std::string Finish() &&;

private:
    char* Extend(std::size_t length) {
        if (size_ + length > buffer_.size()) Grow(length);
        size_ += length;
        return buffer_.data() + size_ - length;
    }
    void Append(std::string_view text) { std::memcpy(Extend(text.size()), text.data(), text.size()); }
    void AppendQuoted(std::string_view text, char suffix) {
        char* out = Extend(text.size() + 3);
        out[0] = '"';
        std::memcpy(out + 1, text.data(), text.size());
        out[text.size() + 1] = '"';
        out[text.size() + 2] = suffix;
    }
    void AppendEscaped(std::string_view text);
    void AppendNumber(auto value);
    void Grow(std::size_t length);
    void Close(char bracket);

    // Every value is followed by a comma, which the closing bracket takes back.
    std::string buffer_;
    std::size_t size_ = 0;
};

// A view of one value of a JsonDocument. Asking it for what it is not throws JsonError.
class JsonValue {
public:
    bool IsNull() const;
    bool IsString() const;

    bool AsBool() const;
    // Numbers may also be quoted.
    std::int64_t AsInteger() const;
    double AsReal() const;
    std::string_view AsString() const;

    std::size_t ElementCount() const;
    JsonValue Element(std::size_t index) const;

    std::size_t MemberCount() const;
    std::string_view MemberName(std::size_t index) const;
    JsonValue Member(std::size_t index) const;
    std::optional<JsonValue> Find(std::string_view name) const;
    // Starts looking at `cursor` and leaves it behind the hit, so members read in written order cost one comparison.
    std::optional<JsonValue> Find(std::string_view name, std::size_t& cursor) const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node) : node_(node) {}

    const void* node_;
};

class JsonDocument {
public:
    static constexpr int kMaxDepth = 64;

    // Throws JsonError.
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();

    JsonValue Root() const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace kelmora
