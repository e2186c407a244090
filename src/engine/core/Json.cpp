#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <utf8cpp/utf8.h>

namespace kelmora {
namespace {

constexpr std::size_t kFirstBufferSize = 512;
constexpr std::size_t kLongestNumber = 32;
constexpr double kIntegerLimit = 0x1p63;

bool NeedsEscape(char c) {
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
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void CheckDepth(const rapidjson::Value& node, int allowed) {
    if (!node.IsArray() && !node.IsObject()) return;
    if (allowed == 0) throw JsonError("nested too deeply");
    if (node.IsArray()) {
        for (const auto& element : node.GetArray()) CheckDepth(element, allowed - 1);
    } else {
        for (const auto& member : node.GetObject()) CheckDepth(member.value, allowed - 1);
    }
}

}  // namespace

void JsonWriter::AppendNumber(auto value) {
    char* out = Extend(kLongestNumber);
    char* end = std::to_chars(out, out + kLongestNumber - 1, value).ptr;
    *end++ = ',';
    size_ = end - buffer_.data();
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    buffer_[size_ - 1] = ':';
}

void JsonWriter::Integer(std::int64_t value) {
    AppendNumber(value);
}

void JsonWriter::Real(float value) {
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
        const std::size_t plain = std::ranges::find_if(text, NeedsEscape) - text.begin();
        Append(text.substr(0, plain));
        if (plain == text.size()) return;
        Append(Escape(text[plain]));
        text.remove_prefix(plain + 1);
    }
}

void JsonWriter::Grow(std::size_t length) {
    buffer_.resize(std::max({kFirstBufferSize, 2 * buffer_.size(), size_ + length}));
}

void JsonWriter::Close(char bracket) {
    if (buffer_[size_ - 1] == ',') --size_;
    char* out = Extend(2);
    out[0] = bracket;
    out[1] = ',';
}

std::string JsonWriter::Finish() && {
    buffer_.resize(size_ == 0 ? 0 : size_ - 1);
    return std::move(buffer_);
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

std::int64_t JsonValue::AsInteger() const {
    if (Node(node_).IsInt64()) return Node(node_).GetInt64();
    if (IsString()) {
        if (const auto quoted = ParseNumber<std::int64_t>(AsString())) return *quoted;
    }
    const double real = AsReal();
    Expect(real == std::trunc(real) && std::abs(real) < kIntegerLimit, "a whole number");
    return static_cast<std::int64_t>(real);
}

double JsonValue::AsReal() const {
    std::optional<double> real;
    if (Node(node_).IsNumber()) real = Node(node_).GetDouble();
    if (IsString()) real = ParseNumber<double>(AsString());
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
    rapidjson::Document& document = tree_->document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        throw JsonError(fmt::format("at byte {}: {}", document.GetErrorOffset(),
                                    rapidjson::GetParseError_En(document.GetParseError())));
    }
    CheckDepth(document, kMaxDepth);
}

JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::Root() const {
    return JsonValue(static_cast<const rapidjson::Value*>(&tree_->document));
}

}  // namespace kelmora
