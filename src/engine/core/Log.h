// The program's log, usable from any thread. Tokens, secrets, open ids and request bodies never go into it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace kelmora {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view text);
// Lines below `level` are not printed. It starts at Info.
void SetLevel(LogLevel level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// While one exists, every line of every level goes to it instead of the terminal.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;

private:
    friend void Log::Write(LogLevel, std::string_view);

    std::vector<std::string> lines_;
};

}  // namespace kelmora
