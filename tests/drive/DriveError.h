// Why a command of the driver failed.
#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace kelmora {

class DriveError : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace kelmora
