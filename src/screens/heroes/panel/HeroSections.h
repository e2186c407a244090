// The parts of the hero screen that draw its current hero and turn presses into calls of the growth rules: the slots
// around the stage, and the five tabs. Each has a file of its own; their layouts are in HeroSectionsLayout.cpp.
#pragma once

#include <string>

#include "game/heroes/HeroGrowth.h"
#include "game/heroes/HeroOutfit.h"
#include "screens/heroes/panel/HeroPanel.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class InventoryPopup;

class HeroSection : public ObjectPool {
public:
    virtual void Draw() = 0;

protected:
    HeroPanel& Panel() const { return *GetObject().GetComponentInParent<HeroPanel>(); }
    HeroInfo& Hero() const { return Panel().Hero(); }
    HeroGrowth Growth() const { return {Player::Current(), Hero()}; }
    HeroOutfit Outfit() const { return {Player::Current(), Hero()}; }
};

// The four pieces of gear and the two removable books.
class HeroSlots final : public HeroSection {
public:
    static void Build(Node slots);
    void Draw() override;

private:
    void Start() override;
    void DrawSlot(EquipmentType type);
    void DrawSlot(BookKind kind);
    void ShowEquipmentDetail(std::shared_ptr<InventoryItemDetail> detail, std::function<void()> change,
                             std::function<void()> takeOff) const;
    void OpenInventoryPopup(EquipmentType type) const;
    void OpenInventoryBook(BookKind kind) const;
    void FinishPick(const InventoryPopup& chooser, const Outcome<void>& outcome) const;
    void HandleChangeAllEquipment() const;
};

// The base attributes, with the level-up or, at a bottleneck, the breakthrough.
class AttrTab final : public HeroSection {
public:
    static void Build(Node box);
    void Draw() override;

private:
    void Start() override;
    void InitExpItem();
    void InitAdvanceItem() const;
    void HandleUpgrade(Outcome<LevelUp> (HeroGrowth::*upgrade)()) const;
    void HandleAdvanced();
    void SetAdvanceLoading(bool loading) const;
    Routine PlayHeroAni(Breakthrough result);
};

// The books, innate and removable alike.
class SkillTab final : public HeroSection {
public:
    static void Build(Node box);
    void Draw() override;

private:
    void BuildSkillItem(Widget row, const std::shared_ptr<Book>& book) const;
};

class TalentStateTab final : public HeroSection {
public:
    static void Build(Node box);
    void Draw() override;
};

// The refined elixirs, by grade.
class ElixirTab final : public HeroSection {
public:
    static void Build(Node box);
    void Draw() override;

private:
    void ShowDetail(int grade) const;
    void HandleReset(int grade) const;
    void OpenChooser(int grade) const;
    void Refine(InventoryPopup& chooser) const;
};

class StarTab final : public HeroSection {
public:
    static void Build(Node box);
    void Draw() override;

private:
    void Start() override;
    void DrawBonuses();
    void HandleStar() const;
};

}  // namespace kelmora
