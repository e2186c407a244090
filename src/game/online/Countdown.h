// How long is left, as the mailbox and the arena write it: whole days, else whole hours, else whole minutes.
#pragma once

#include <cstdint>
#include <string>

namespace kelmora {

// "3天", "5小时", "0分钟"; a time that has passed counts down below 0 minutes.
std::string CountdownText(std::int64_t seconds);

}  // namespace kelmora
