// What the player has picked from a list, in the order picked. Picks are compared by identity.
#pragma once

#include <algorithm>
#include <vector>

namespace kelmora {

template <class T>
bool IsChosen(const std::vector<T>& choice, const T& candidate) {
    return std::ranges::find(choice, candidate) != choice.end();
}

// Takes a pick back, or makes it. With a `limit` above 0, a pick too many pushes the oldest out.
template <class T>
void ToggleChoice(std::vector<T>& choice, const T& candidate, int limit = 0) {
    if (std::erase(choice, candidate) > 0) return;
    if (limit > 0 && std::ssize(choice) >= limit) choice.erase(choice.begin());
    choice.push_back(candidate);
}

}  // namespace kelmora
