/*
 * Turns 64-bit generator output into shares from 0 to 1, which both Range methods scale to their
 * bounds. Shares queued by Script are used up first and leave the generator state untouched. The
 * two free functions choose which generator a caller draws from.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <bit>
#include <random>

#include "engine/core/Engine.h"

namespace kelmora {

uint64_t Random::FreshSeed() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

void Random::Seed(uint64_t seed) {
    // SplitMix64 spreads neighbouring seeds over the whole state.
    for (uint64_t& word : state_) {
        // The four inputs differ and the mixing is reversible, so the words differ too; an
        // all-zero state would yield zeros for ever.
        word = seed += 0x9E3779B97F4A7C15;
        word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
        word = (word ^ word >> 27) * 0x94D049BB133111EB;
        word ^= word >> 31;
    }
    scripted_.clear();
}

void Random::Script(std::initializer_list<double> shares) {
    scripted_.insert(scripted_.end(), shares);
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * NextShare());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const int64_t span = int64_t{max} - min;
    // For Range(0, 6) a share of 0.5 gives 3, and a scripted share of 1 gives 6, which the cap
    // lowers to 5.
    return static_cast<int>(min + std::min(static_cast<int64_t>(static_cast<double>(span) * NextShare()), span - 1));
}

double Random::NextShare() {
    if (!scripted_.empty()) {
        const double share = scripted_.front();
        scripted_.pop_front();
        return share;
    }

    // xoshiro256**
    const uint64_t bits = std::rotl(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 45);
    // The top 53 bits fit a double exactly, so the share stays below 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

Random& GameRandom() {
    return Engine::Current().gameRandom;
}

Random& IdRandom() {
    if (Engine::IsRunning()) return Engine::Current().idRandom;
    thread_local Random own(Random::FreshSeed());
    return own;
}

}  // namespace kelmora
