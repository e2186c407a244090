/*
 * Cuts a script line into words from its front, with a view of the unread part in rest_. The
 * constructor trims the line and drops its comment, and every read leaves rest_ without blanks at
 * either end, so an empty rest_ means the line is finished. Nothing is copied: the words point
 * into the caller's text, which has to outlive them.
 */
#include "drive/Words.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "drive/DriveError.h"

namespace kelmora {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Within quotes a backslash passes the character after it, so \" does not close them. An unclosed
// quote takes the rest of the line.
std::string_view FirstWord(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (quoted && text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && kBlanks.find(text[i]) != std::string_view::npos) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::string_view AfterFirstWord(std::string_view text) {
    return Trimmed(text.substr(FirstWord(text).size()));
}

}  // namespace

Words::Words(std::string_view line) : rest_(Trimmed(line)) {
    // The walk goes by whole words, so `tap a#1 # note` loses just its last six characters. What
    // it stops at is a suffix of rest_, so its length is enough to cut it off.
    std::string_view comment = rest_;
    while (!comment.empty() && !comment.starts_with('#')) comment = AfterFirstWord(comment);
    rest_ = Trimmed(rest_.substr(0, rest_.size() - comment.size()));
}

void Words::RequireEnd() const {
    if (!AtEnd()) throw DriveError("did not expect {}", rest_);
}

std::string_view Words::Next(std::string_view what) {
    if (AtEnd()) throw DriveError("expected {}", what);
    return FirstWord(std::exchange(rest_, AfterFirstWord(rest_)));
}

bool Words::Take(std::string_view word) {
    if (FirstWord(rest_) != word) return false;
    rest_ = AfterFirstWord(rest_);
    return true;
}

double Words::Number(std::string_view what) {
    const std::string_view word = Next(what);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops without an error at the x of 3x, and it reads inf and nan as numbers, hence
    // the other two checks.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw DriveError("expected {}, not {}", what, word);
    }
    return number;
}

std::string_view Words::Rest() {
    return std::exchange(rest_, {});
}

std::string_view Unquoted(std::string_view text) {
    // The size keeps a lone quote from counting as both ends.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace kelmora
