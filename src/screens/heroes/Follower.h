// The roster: a card for each hero, filtered by class. A card leads to the hero screen, and a button to the formation.
#pragma once

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class Follower : public ObjectPool {
public:
    static constexpr std::string_view kScene = "Follower";
    static void Build(Node root);

private:
    void Start() override;
    void ChangeType(const std::string& type);
    void UpdateView();
};

}  // namespace kelmora
