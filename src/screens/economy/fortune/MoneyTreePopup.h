// The money tree: a shake pays fairy stones, which fall from it as coins. It can shake itself for a few minutes a day,
// and an ad renews those minutes.
#pragma once

#include "game/economy/MoneyTree.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class MoneyTreePopup final : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "MoneyTreePopup";
    static void Build(Node root);

private:
    void Start() override;

    // One shake; with `initFlag` it only shows what the next would pay.
    void Exec(bool initFlag);
    void StopAuto(bool flag);
    void HandleAuto();
    void SetTime(int seconds) const;
    Routine ShowCopper();

    Handle<MoneyTree::AutoShake> auto_;
    bool loading = false;
};

}  // namespace kelmora
