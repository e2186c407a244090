// The player's four balances and live skills. A balance is never negative, and every change of one is saved at once.
// Gains of jade and fairy stones also count towards the totals of GameProgress, and a change of anything but
// contribution raises Player::myAssetEvent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/Attr.h"
#include "game/model/LiveSkill.h"

namespace kelmora {

class Player;

enum class Currency { Jade, FairyStone, Energy, Contribution };

class MyAsset final : public BaseEntity {
public:
    KELMORA_RECORD(MyAsset, BaseEntity, liveSkills, KELMORA_PRIVATE(addition), KELMORA_PLAIN(jade),
                   KELMORA_PLAIN(fairyStone), KELMORA_PLAIN(energy), KELMORA_PLAIN(contributeVal))

    // What a new player has, and where regeneration stops. Elixirs may lift energy above it.
    static constexpr int kFullEnergy = 200;

    MyAsset() : BaseEntity(kClass) {}

    // The stored record, or a new player's, reporting to `owner`.
    static MyAsset Init(Player& owner);
    void Store() const;

    std::vector<std::shared_ptr<LiveSkill>> liveSkills;

    std::int64_t GetJade() const { return jade_; }
    std::int64_t GetFairyStone() const { return fairyStone_; }
    int GetEnergy() const { return energy_; }
    int GetContributeVal() const { return contributeVal_; }

    std::int64_t Get(Currency currency) const;
    void Set(Currency currency, std::int64_t balance);
    // A negative amount takes as much as there is.
    void Add(Currency currency, std::int64_t amount);

    bool CanAfford(Currency currency, std::int64_t price) const { return price >= 0 && Get(currency) >= price; }
    // Takes the whole price, or nothing.
    [[nodiscard]] bool Spend(Currency currency, std::int64_t price);

    void AfterRead() override;

private:
    void Hold(Currency currency, std::int64_t balance);

    Player* owner_ = nullptr;
    std::shared_ptr<Attr> addition_;  // part of the stored form, and always null
    EncryptLong jade_;
    EncryptLong fairyStone_;
    EncryptInt energy_ = kFullEnergy;
    EncryptInt contributeVal_;
};

}  // namespace kelmora
