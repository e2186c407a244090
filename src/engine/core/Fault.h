// A fault is a defect of ours that the game survives: an exception nobody caught, a missing picture. It is logged,
// and it fails the test or the driver command during which it happened.
#pragma once

#include <string_view>

namespace kelmora {

void ReportFault(std::string_view what);
// Call from a catch block.
void ReportCaughtException(std::string_view where);

// Runs `work`; an exception ends only that.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportCaughtException(where);
    }
}

}  // namespace kelmora
