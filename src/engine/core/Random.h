// Chance. The generator and the way its bits become numbers are our own, so a seed gives the same draws with any
// standard library.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace kelmora {

class Random {
public:
    explicit Random(uint64_t seed) { Seed(seed); }

    // A seed from the operating system.
    static uint64_t FreshSeed();

    void Seed(uint64_t seed);
    // The next draws land at these shares of their ranges (0 the lowest value, 1 the highest); then chance resumes.
    void Script(std::initializer_list<double> shares);
    size_t ScriptedLeft() const { return scripted_.size(); }

    // In [0, 1].
    float Value() { return static_cast<float>(NextShare()); }
    // In [min, max].
    float Range(float min, float max);
    // In [min, max); `min` when that is empty.
    int Range(int min, int max);

    // One element of a list, which must not be empty.
    template <class List>
    auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
            std::swap(list[left - 1], list[Range(0, left)]);
        }
    }

private:
    double NextShare();

    std::array<uint64_t, 4> state_{};
    std::deque<double> scripted_;
};

// The running engine's source for every roll of the game.
Random& GameRandom();
// The source for ids and keys, so that making one never disturbs a roll. A thread without an engine has its own.
Random& IdRandom();

}  // namespace kelmora
