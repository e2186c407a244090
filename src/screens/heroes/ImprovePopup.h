// The two popups that enhance something: a piece of gear, or a skill book. They differ only in their preview.
#pragma once

#include <memory>

#include "game/heroes/Enhancer.h"
#include "screens/shell/kit/ObjectPool.h"
#include "screens/shell/widgets/DescTip.h"

namespace kelmora {

class ImprovePopup : public ObjectPool, public ItemImprover {
protected:
    virtual std::shared_ptr<InventoryItemDetail> Subject() const = 0;
    virtual Enhancer MakeEnhancer() const = 0;
    virtual void DrawPreview() = 0;

private:
    void Start() override;
    void UpdateView();
    void HandleEnhancement(int times);
};

class EnhancementPopup final : public ImprovePopup {
public:
    static constexpr std::string_view kTemplate = "EnhancementPopup";
    static void Build(Node root);

    std::shared_ptr<Equipment> equipment;

    void SetSubject(std::shared_ptr<InventoryItemDetail> detail) override { equipment = RecordCast<Equipment>(detail); }

private:
    std::shared_ptr<InventoryItemDetail> Subject() const override { return equipment; }
    Enhancer MakeEnhancer() const override { return {Player::Current(), *equipment}; }
    void DrawPreview() override;
    void InitAttrItem(const AttrMember& member);
    void AddRow(std::string_view key, std::string val, std::string newVal);
};

class BookUpgradePopup final : public ImprovePopup {
public:
    static constexpr std::string_view kTemplate = "BookUpgradePopup";
    // The two descriptions scroll past this height, so that the popup stays within the screen.
    static constexpr float kTallestDescriptions = 240;
    static void Build(Node root);

    std::shared_ptr<Skill> skill;

    void SetSubject(std::shared_ptr<InventoryItemDetail> detail) override { skill = RecordCast<Skill>(detail); }

private:
    std::shared_ptr<InventoryItemDetail> Subject() const override { return skill; }
    Enhancer MakeEnhancer() const override { return {Player::Current(), *skill}; }
    void DrawPreview() override;
};

}  // namespace kelmora
