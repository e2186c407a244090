#include "drive/Target.h"

#include <charconv>

#include "drive/DriveError.h"
#include "drive/SceneView.h"
#include "drive/Words.h"

namespace kelmora {
namespace {

// What is left of the path once `name` is taken off its end; none when it does not end in that name.
std::optional<std::string_view> WithoutLast(std::string_view path, std::string_view name) {
    if (path == name) return std::string_view();
    if (!path.ends_with(name) || path[path.size() - name.size() - 1] != '/') return std::nullopt;
    return path.substr(0, path.size() - name.size() - 1);
}

// Ancestors may be left out, so that a script outlives a wrapper added to a layout.
bool IsAt(const Object& object, std::string_view path) {
    std::optional<std::string_view> rest = WithoutLast(path, object.name);
    if (!rest) return false;
    for (const Object* ancestor = object.Parent(); ancestor && !rest->empty(); ancestor = ancestor->Parent()) {
        rest = WithoutLast(*rest, ancestor->name).value_or(*rest);
    }
    return rest->empty();
}

}  // namespace

Target::Target(std::string_view written) : written_(written) {
    if (const std::size_t at = written.rfind('@'); at != std::string_view::npos && !written.ends_with('"')) {
        const char* const end = written.data() + written.size();
        if (std::from_chars(written.data() + at + 1, end, ordinal_).ptr != end || ordinal_ < 1) {
            throw DriveError("expected a number from 1 after the @ of {}", written);
        }
        written = written.substr(0, at);
    }
    pattern_ = Unquoted(written);
    byText_ = pattern_ != written;
    if (pattern_.empty()) throw DriveError("the target is empty");
}

Object* Target::Find() const {
    int left = ordinal_;
    for (Object* object : ActiveObjects()) {
        if (Matches(*object) && --left == 0) return object;
    }
    return nullptr;
}

Object& Target::Require() const {
    Object* const found = Find();
    if (!found) throw DriveError("there is no {}", written_);
    return *found;
}

bool Target::Matches(const Object& object) const {
    return byText_ ? VisibleTextOf(object).find(pattern_) != std::string::npos : IsAt(object, pattern_);
}

}  // namespace kelmora
