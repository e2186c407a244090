// One line of a script, read from the left. A "#" that begins a word outside double quotes starts a comment.
#pragma once

#include <string>
#include <string_view>

namespace kelmora {

class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest_.empty(); }
    void RequireEnd() const;

    // The next word. Blanks between double quotes do not end it, and it keeps the quotes. `what` names it in the error.
    std::string_view Next(std::string_view what);
    // Passes the next word if it is this one.
    bool Take(std::string_view word);
    double Number(std::string_view what);
    // All that is left of the line.
    std::string_view Rest();

private:
    std::string_view rest_;
};

// The text between the quotes, or the text itself when it has none around it.
std::string_view Unquoted(std::string_view text);

}  // namespace kelmora
