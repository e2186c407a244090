// Goods: the currencies, tickets and materials of the game. The id of a kind is its class name, with the grade where
// it has one, so that all copies land in one bag entry. Currencies, contribution and experience are goods only on
// their way to the player: the bag credits them and keeps no entry.
#pragma once

#include "game/model/InventoryItem.h"

namespace kelmora {

class Goods : public InventoryItemDetail {
public:
    KELMORA_RECORD(Goods, InventoryItemDetail)

    Goods() : Goods(kClass) {}

protected:
    // The icon is the one named after the class, unless another is given.
    Goods(const RecordClass& actualClass, std::string goodsName, int goodsQuality, std::string goodsDesc = {},
          std::string goodsIcon = {});
    explicit Goods(const RecordClass& actualClass);
};

// The common currency.
struct FairyStone final : Goods {
    KELMORA_RECORD(FairyStone, Goods)
    FairyStone();
};

// The rare currency.
struct Jade final : Goods {
    KELMORA_RECORD(Jade, Goods)
    Jade();
};

// Sect contribution, which pays for the sect's arts.
struct ContributeVal final : Goods {
    KELMORA_RECORD(ContributeVal, Goods)
    ContributeVal();
};

// Experience for the leader.
struct DirectExp final : Goods {
    KELMORA_RECORD(DirectExp, Goods)
    DirectExp();
};

// Pays for enhancing equipment.
struct EnhancementStone final : Goods {
    KELMORA_RECORD(EnhancementStone, Goods)
    EnhancementStone();
};

// Pays for a hero's stars, together with Spirit.
struct StarStone final : Goods {
    KELMORA_RECORD(StarStone, Goods)
    StarStone();
};

struct Spirit final : Goods {
    KELMORA_RECORD(Spirit, Goods)
    Spirit();
};

// Pays for upgrading books.
struct BookFragment final : Goods {
    KELMORA_RECORD(BookFragment, Goods)
    BookFragment();
};

// Pays for inheritance.
struct ExtendStone final : Goods {
    KELMORA_RECORD(ExtendStone, Goods)
    ExtendStone();
};

// Clears the elixirs that a hero has refined.
struct ElixirReset final : Goods {
    KELMORA_RECORD(ElixirReset, Goods)
    ElixirReset();
};

struct SkillExpBook final : Goods {
    KELMORA_RECORD(SkillExpBook, Goods, value)
    SkillExpBook();

    int value = 50;  // experience for a live skill
};

// The qualities in which tickets come.
inline constexpr int kCommonTicket = 0;
inline constexpr int kGoldTicket = 3;
inline constexpr int kRedTicket = 4;

struct RecruitTicket final : Goods {
    KELMORA_RECORD(RecruitTicket, Goods)
    explicit RecruitTicket(int grade = kCommonTicket);
};

struct LibraryTicket final : Goods {
    KELMORA_RECORD(LibraryTicket, Goods)
    explicit LibraryTicket(int grade = kCommonTicket);
};

// Pays for the breakthrough into one realm.
struct AdvanceElixir final : Goods {
    KELMORA_RECORD(AdvanceElixir, Goods, level)
    explicit AdvanceElixir(int realm = 1);

    int level;  // the realm, counted from 0: 1 to 7

    // Derives everything else from `level`.
    void Init();
    std::string GetSetpName() const;

    std::string GetDesc() const override;
    std::string GetExt() const override;
    void AfterRead() override { Init(); }
};

struct EnergyElixir final : Goods {
    KELMORA_RECORD(EnergyElixir, Goods, value, level)

    static constexpr int kSmall = 1;
    static constexpr int kLarge = 2;
    explicit EnergyElixir(int size = kSmall);

    EncryptInt value;  // energy restored
    int level;

    // Derives everything else from `level`.
    void Init();
    void AfterRead() override { Init(); }
};

// The game hands out neither packages nor fragments, but a mail may hold one: its slot shows the content's icon.
struct GoodsPackage final : Goods {
    KELMORA_RECORD(GoodsPackage, Goods, level, count, detail)
    GoodsPackage();
    GoodsPackage(std::shared_ptr<InventoryItemDetail> content, int packageLevel);

    int level = 1;
    int count = 0;
    std::shared_ptr<InventoryItemDetail> detail;  // may be null
};

struct GoodsFragment final : Goods {
    KELMORA_RECORD(GoodsFragment, Goods, count, detail)
    GoodsFragment() : Goods(kClass) {}
    explicit GoodsFragment(std::shared_ptr<InventoryItemDetail> content);

    int count = 100;
    std::shared_ptr<InventoryItemDetail> detail;  // may be null
};

// Fragments of a hero, an elixir or a piece of gear. They stack, each under an id of its own, and nothing in the game
// makes them; they are known so that a mail that holds one can still be read.
struct HeroFragment final : InventoryItemDetail {
    KELMORA_RECORD(HeroFragment, InventoryItemDetail)
    HeroFragment() : InventoryItemDetail(kClass) {}
};

struct ElixirFragment final : InventoryItemDetail {
    KELMORA_RECORD(ElixirFragment, InventoryItemDetail)
    ElixirFragment() : InventoryItemDetail(kClass) {}
};

struct EquipmentFragment final : InventoryItemDetail {
    KELMORA_RECORD(EquipmentFragment, InventoryItemDetail)
    EquipmentFragment() : InventoryItemDetail(kClass) {}
};

}  // namespace kelmora
