/*
 * Writes JSON into a reused buffer and reads it through RapidJSON. The writer puts a comma after
 * each value, and Key, Close and Finish replace or drop the last one, so no call has to know
 * whether another value follows. A JsonDocument parses its whole text into a tree at once; a
 * JsonValue points at one node of it and throws JsonError when the node is not of the kind asked
 * for. Values and the texts they return must not outlive the document.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <utf8cpp/utf8.h>

namespace kelmora {
namespace {

constexpr std::size_t kFirstBufferSize = 512;
// Room for the comma as well: the shortest form of a double takes at most 24 characters, an int64
// at most 20.
constexpr std::size_t kLongestNumber = 32;
constexpr double kIntegerLimit = 0x1p63;
// Numbers arrive at RawNumber as text, and the iterative parser does not use the call stack for
// nesting.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;

// A finished writer leaves its buffer to the next one: for a large text, fresh pages cost more than the writing does.
thread_local std::string spareBuffer;

bool NeedsEscape(char c) {
    // Where char is signed, the bytes of non-ASCII UTF-8 are negative; without the cast they would
    // count as control characters.
    return static_cast<unsigned char>(c) < ' ' || c == '"' || c == '\\';
}

std::string Escape(char c) {
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return fmt::format("\\u{:04x}", static_cast<int>(c));
    }
}

const rapidjson::Value& Node(const void* node) {
    return *static_cast<const rapidjson::Value*>(node);
}

void Expect(bool holds, const char* what) {
    if (!holds) throw JsonError(fmt::format("expected {}", what));
}

std::string_view TextOf(const rapidjson::Value& node) {
    return {node.GetString(), node.GetStringLength()};
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: as an integer, both 12abc and 1.5 are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Passes the parser's tokens on to a document. It limits their depth, and converts numbers itself, because the
// library's own conversion reads outside a table on an extreme exponent.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    explicit TreeBuilder(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    // Member names come here too, because the base handler forwards Key to String.
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool StartObject() { return Descend() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType count) { return Ascend() && document_.EndObject(count); }
    bool StartArray() { return Descend() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return Ascend() && document_.EndArray(count); }

    // 7 is kept as an integer; 7.0 and 9223372036854775808, which is one too large for an int64,
    // become doubles. 1e999 fits neither, and the false stops the parser.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        if (const auto whole = ParseNumber<std::int64_t>({text, length})) return document_.Int64(*whole);
        const auto real = ParseNumber<double>({text, length});
        return real && document_.Double(*real);
    }

private:
    // False past the limit makes the reader stop with kParseErrorTermination, which the
    // JsonDocument constructor puts into words.
    bool Descend() { return ++depth_ <= JsonDocument::kMaxDepth; }
    bool Ascend() { return --depth_ >= 0; }

    rapidjson::Document& document_;
    int depth_ = 0;
};

}  // namespace

// The exchange leaves the spare empty, so a second writer open on this thread gets a buffer of its
// own. Old bytes may remain in the buffer; size_ marks where the written text ends.
JsonWriter::JsonWriter() : buffer_(std::exchange(spareBuffer, {})) {}

void JsonWriter::AppendNumber(auto value) {
    char* out = Extend(kLongestNumber);
    char* end = std::to_chars(out, out + kLongestNumber - 1, value).ptr;
    *end++ = ',';
    // Extend took room for the longest number, so size_ is set back to just after the comma: 42
    // adds three characters.
    size_ = end - buffer_.data();
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    // String has just ended with a comma, which turns into the colon.
    buffer_[size_ - 1] = ':';
}

void JsonWriter::Integer(std::int64_t value) {
    AppendNumber(value);
}

void JsonWriter::Real(float value) {
    // JSON has no NaN or infinity, so these become 0. The float overload keeps the digits short:
    // 0.1f is written as 0.1, where a double would give 0.10000000149011612.
    AppendNumber(std::isfinite(value) ? value : 0);
}

void JsonWriter::Real(double value) {
    AppendNumber(std::isfinite(value) ? value : 0);
}

void JsonWriter::String(std::string_view text) {
    Append("\"");
    if (utf8::is_valid(text.begin(), text.end())) {
        AppendEscaped(text);
    } else {
        // The blank ends a sequence that was cut short, which the library would otherwise refuse to mend.
        const std::string padded = std::string(text) + ' ';
        std::string mended;
        utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(mended));
        mended.pop_back();
        AppendEscaped(mended);
    }
    Append("\",");
}

void JsonWriter::AppendEscaped(std::string_view text) {
    while (!text.empty()) {
        // Copies unescaped runs whole: for a"b it appends a, then the escaped quote, then b.
        const std::size_t plain = std::ranges::find_if(text, NeedsEscape) - text.begin();
        Append(text.substr(0, plain));
        if (plain == text.size()) return;
        Append(Escape(text[plain]));
        text.remove_prefix(plain + 1);
    }
}

void JsonWriter::Grow(std::size_t length) {
    // Doubling keeps repeated growth cheap, and the last term covers a long piece: with 512 bytes,
    // 500 of them used, 2000 more give 2500.
    buffer_.resize(std::max({kFirstBufferSize, 2 * buffer_.size(), size_ + length}));
}

void JsonWriter::Close(char bracket) {
    // [1,2, becomes [1,2], while an empty array has its opening bracket last and loses nothing.
    // The container must have been opened, or there is no last character to look at.
    if (buffer_[size_ - 1] == ',') --size_;
    char* out = Extend(2);
    out[0] = bracket;
    out[1] = ',';
}

std::string JsonWriter::Finish() && {
    // Drops the last comma; a writer that wrote nothing gives an empty text. The text is a copy,
    // so the large buffer can go back to the spare.
    std::string text(buffer_, 0, size_ > 0 ? size_ - 1 : 0);
    spareBuffer = std::move(buffer_);
    return text;
}

bool JsonValue::IsNull() const {
    return Node(node_).IsNull();
}

bool JsonValue::IsString() const {
    return Node(node_).IsString();
}

bool JsonValue::AsBool() const {
    Expect(Node(node_).IsBool(), "true or false");
    return Node(node_).GetBool();
}

// 5, "5", 5.0 and "5.0" all give 5, and 5.5 throws. Quoted digits are tried as an integer first,
// since a double would round large ones.
std::int64_t JsonValue::AsInteger() const {
    if (Node(node_).IsInt64()) return Node(node_).GetInt64();
    if (IsString()) {
        if (const auto quoted = ParseNumber<std::int64_t>(AsString())) return *quoted;
    }
    const double real = AsReal();
    // The strict limit of 2 to the power of 63 keeps the cast below within range.
    Expect(real == std::trunc(real) && std::abs(real) < kIntegerLimit, "a whole number");
    return static_cast<std::int64_t>(real);
}

double JsonValue::AsReal() const {
    std::optional<double> real;
    if (Node(node_).IsNumber()) real = Node(node_).GetDouble();
    if (IsString()) real = ParseNumber<double>(AsString());
    // The finite check matters for quoted texts, since from_chars also accepts inf and nan.
    Expect(real && std::isfinite(*real), "a number");
    return *real;
}

std::string_view JsonValue::AsString() const {
    Expect(IsString(), "a text");
    return TextOf(Node(node_));
}

std::size_t JsonValue::ElementCount() const {
    Expect(Node(node_).IsArray(), "an array");
    return Node(node_).Size();
}

JsonValue JsonValue::Element(std::size_t index) const {
    Expect(index < ElementCount(), "a longer array");
    return JsonValue(Node(node_).Begin() + index);
}

std::size_t JsonValue::MemberCount() const {
    Expect(Node(node_).IsObject(), "an object");
    return Node(node_).MemberCount();
}

std::string_view JsonValue::MemberName(std::size_t index) const {
    Expect(index < MemberCount(), "more members");
    return TextOf(Node(node_).MemberBegin()[static_cast<std::ptrdiff_t>(index)].name);
}

JsonValue JsonValue::Member(std::size_t index) const {
    Expect(index < MemberCount(), "more members");
    return JsonValue(&Node(node_).MemberBegin()[static_cast<std::ptrdiff_t>(index)].value);
}

std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
    std::size_t cursor = 0;
    return Find(name, cursor);
}

// Searches from the cursor and wraps round once, so reading members in their written order takes
// one comparison each. With members a, b, c and the cursor at 2, a search for a tries c, wraps,
// finds a and leaves the cursor at 1. A miss leaves the cursor alone. Of duplicate names, the
// first one met from the cursor wins.
std::optional<JsonValue> JsonValue::Find(std::string_view name, std::size_t& cursor) const {
    const std::size_t count = MemberCount();
    for (std::size_t tried = 0, index = cursor; tried < count; ++tried, ++index) {
        if (index >= count) index = 0;
        if (MemberName(index) == name) {
            cursor = index + 1;
            return Member(index);
        }
    }
    return std::nullopt;
}

struct JsonDocument::Tree {
    rapidjson::Document document;
};

JsonDocument::JsonDocument(std::string_view text) : tree_(std::make_unique<Tree>()) {
    if (text.empty()) throw JsonError("the text is empty");
    rapidjson::ParseResult result;
    // Populate takes the finished root from the document when this returns true. The result is
    // kept outside for the error message, and MemoryStream stops at the given length, so the text
    // needs no closing zero.
    auto parse = [&](rapidjson::Document& document) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        TreeBuilder builder(document);
        result = rapidjson::Reader().Parse<kParseFlags>(bytes, builder);
        return !result.IsError();
    };
    tree_->document.Populate(parse);
    if (!result.IsError()) return;

    // Termination means that a TreeBuilder method returned false, which its depth limit and
    // RawNumber can cause.
    const bool refused = result.Code() == rapidjson::kParseErrorTermination;
    throw JsonError(
        fmt::format("at byte {}: {}", result.Offset(),
                    refused ? "nested too deeply, or a number out of range" : GetParseError_En(result.Code())));
}

// Defined here because the unique_ptr needs the complete Tree to delete it.
JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::Root() const {
    // Node casts the stored void pointer back to a Value, so the document has to be converted to
    // its base first.
    return JsonValue(static_cast<const rapidjson::Value*>(&tree_->document));
}

}  // namespace kelmora
