// What can lie in the bag or be shown in an item slot (InventoryItemDetail), and such a thing with a count
// (InventoryItem), which is the unit of every bag entry, award, mail attachment and shop lot.
//
//     ItemList awards = {BuildItem(Jade(), 100), BuildItem(EnergyElixir(2), 5), BuildItem(equipment)};
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Encrypt.h"
#include "game/model/BaseEntity.h"

namespace kelmora {

inline constexpr int kMaxQuality = 4;

class InventoryItemDetail : public BaseEntity {
public:
    KELMORA_RECORD(InventoryItemDetail, BaseEntity, name, desc, icon, quality, addFlag, lockFlag,
                   KELMORA_PROPERTY(power, Power(), power_))

    InventoryItemDetail() : InventoryItemDetail(kClass) {}
    InventoryItemDetail(std::string itemName, std::string itemIcon);

    std::string name;
    std::string desc;
    std::string icon;
    int quality = 0;        // 0 to kMaxQuality
    bool addFlag = true;    // it stacks: the bag keeps one entry for each id
    bool lockFlag = false;  // the player keeps it out of resolving

    virtual int Power() const { return power_; }

    // The tooltip's title, body and category, and the line above its body.
    virtual std::string GetName() const { return name; }
    virtual std::string GetDesc() const { return desc; }
    virtual std::string GetCategory() const { return {}; }
    virtual std::string GetPowerVal() const { return {}; }

    // The item slot's corner, level and extra labels.
    virtual std::string GetExt() const { return {}; }
    virtual std::string GetLevel() const { return {}; }
    virtual std::string GetInfo() const { return {}; }

    // Holds the quality in range; an override has to call it.
    void AfterRead() override;

protected:
    explicit InventoryItemDetail(const RecordClass& actualClass) : BaseEntity(actualClass) {}

private:
    int power_ = 0;
};

class InventoryItem final : public BaseEntity {
public:
    KELMORA_RECORD(InventoryItem, BaseEntity, count, KELMORA_COMPUTED(type, Type()), detail)

    InventoryItem() : BaseEntity(kClass) {}

    EncryptInt count;
    std::shared_ptr<InventoryItemDetail> detail = std::make_shared<InventoryItemDetail>();  // never null

    const RecordClass* Type() const { return &detail->GetClass(); }

    // Null unless the detail is a T.
    template <class T>
    std::shared_ptr<T> GetDetail() const {
        return RecordCast<T>(detail);
    }

    // Stops at the largest count there is, rather than wrapping around.
    void AddCount(int amount);

    void AfterRead() override;
};

using ItemPtr = std::shared_ptr<InventoryItem>;
using ItemList = std::vector<ItemPtr>;

// An entry under the detail's id. Given a reference it holds a shallow copy, and given a pointer that very object.
ItemPtr BuildItem(const InventoryItemDetail& detail, int count = 1);
ItemPtr BuildItem(std::shared_ptr<InventoryItemDetail> detail, int count = 1);

// Adds `items` to a list that keeps one entry for each id, in the order first met. `items` are left as they are.
void MergeItems(ItemList& merged, const ItemList& items);

}  // namespace kelmora
