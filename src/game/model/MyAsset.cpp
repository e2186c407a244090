/*
 * Holds the balances and passes changes to them through one path. Add and Spend end in Set, which
 * clamps and stores the balance, then credits the progress totals and raises the event through
 * owner_. Init sets that pointer, so Set must not run on a record that was merely
 * default-constructed.
 */
#include "game/model/MyAsset.h"

#include <algorithm>
#include <limits>

#include "game/foundation/UtilStore.h"
#include "game/model/Player.h"
#include "game/model/SaturatingAdd.h"

namespace kelmora {
namespace {

constexpr std::string_view kStoreKey = "myAsset";

template <class Plain>
void HoldInRange(Encrypted<Plain>& balance, std::int64_t value) {
    // Clamped at 64 bits before the cast, so a value too large for a narrower Plain ends at its
    // maximum instead of wrapping.
    balance = static_cast<Plain>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<Plain>::max()));
}

}  // namespace

KELMORA_REGISTER(MyAsset);

MyAsset MyAsset::Init(Player& owner) {
    auto asset = Util::GetStoreOr<MyAsset>(kStoreKey);
    asset.owner_ = &owner;
    return asset;
}

void MyAsset::Store() const {
    Util::SetStore(kStoreKey, *this);
}

std::int64_t MyAsset::Get(Currency currency) const {
    switch (currency) {
        case Currency::Jade: return jade_;
        case Currency::FairyStone: return fairyStone_;
        case Currency::Energy: return energy_;
        case Currency::Contribution: return contributeVal_;
    }
    return 0;
}

void MyAsset::Set(Currency currency, std::int64_t balance) {
    const std::int64_t before = Get(currency);
    Hold(currency, balance);
    Store();

    // Compares the balances held before and after, so a rise cut off at the maximum counts only
    // for the part that was kept.
    if (const std::int64_t gain = Get(currency) - before; gain > 0) {
        if (currency == Currency::Jade) owner_->gameProgress.Add(&GameProgress::jadeTotal, gain);
        if (currency == Currency::FairyStone) owner_->gameProgress.Add(&GameProgress::fairyStoneTotal, gain);
    }
    if (currency != Currency::Contribution) owner_->myAssetEvent.Raise();
}

void MyAsset::Add(Currency currency, std::int64_t amount) {
    // Taking more than there is hands Set a negative total, which is clamped: 30 with -50 is held
    // as 0.
    Set(currency, SaturatingAdd(Get(currency), amount));
}

bool MyAsset::Spend(Currency currency, std::int64_t price) {
    // This turns away a negative price too; without that, -price would add to the balance.
    if (!CanAfford(currency, price)) return false;
    Add(currency, -price);
    return true;
}

void MyAsset::AfterRead() {
    for (Currency currency : {Currency::Jade, Currency::FairyStone, Currency::Energy, Currency::Contribution}) {
        // Writes the balance back through its clamp without Set's save, totals and event, which
        // need owner_.
        Hold(currency, Get(currency));
    }
}

void MyAsset::Hold(Currency currency, std::int64_t balance) {
    switch (currency) {
        case Currency::Jade: return HoldInRange(jade_, balance);
        case Currency::FairyStone: return HoldInRange(fairyStone_, balance);
        case Currency::Energy: return HoldInRange(energy_, balance);
        case Currency::Contribution: return HoldInRange(contributeVal_, balance);
    }
}

}  // namespace kelmora
