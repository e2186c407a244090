#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace kelmora {
namespace {

struct Destinations {
    std::mutex mutex;
    spdlog::logger terminal{"kelmora", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<LogCapture*> captures;
};

Destinations& TheDestinations() {
    static Destinations destinations;
    return destinations;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Destinations& to = TheDestinations();
    const std::lock_guard lock(to.mutex);
    for (LogCapture* capture : to.captures) capture->lines_.emplace_back(text);
    if (to.captures.empty()) to.terminal.log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
}

void Log::SetLevel(LogLevel level) {
    TheDestinations().terminal.set_level(ToSpdlog(level));
}

LogCapture::LogCapture() {
    const std::lock_guard lock(TheDestinations().mutex);
    TheDestinations().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(TheDestinations().mutex);
    std::erase(TheDestinations().captures, this);
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(TheDestinations().mutex);
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(Lines(), [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace kelmora
