// What every fuzz target shares: its entry point, the input as text, and a promise that stops the run when it breaks.
// libFuzzer reports the stop as a finding; the replay program, as a failed test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#define KELMORA_FUZZ_TARGET(input)                                                      \
    void FuzzOne(std::string_view input);                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        FuzzOne({reinterpret_cast<const char*>(data), size});                           \
        return 0;                                                                       \
    }                                                                                   \
    void FuzzOne(std::string_view input)

namespace kelmora::fuzz {

inline void Promise(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}

// The text before the first `separator`, and the rest behind it; the whole text and nothing when there is none.
inline std::pair<std::string_view, std::string_view> CutAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace kelmora::fuzz
