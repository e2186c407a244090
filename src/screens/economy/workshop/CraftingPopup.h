// The workshop, as the forge or as the alchemy room: the player picks a kind and a level, sees what it takes, and
// makes one item or a batch.
#pragma once

#include "game/economy/Workshop.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class CraftingPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "CraftingPopup";
    static void Build(Node root);

    LiveSkillType liveSkillType = LiveSkillType::Crafting;  // or Alchemy

private:
    void Start() override;
    void Furnish() const;

    void UpdateView();
    void DrawLevels();
    template <class Kind>
    void DrawKinds(std::string_view iconFolder);
    void DrawMaterials();
    void DrawTalisman() const;
    void DrawButtons() const;

    void Make(int items);
    Routine ShowResult(ItemList items);
    void SetExtRawMaterial();
    void Explain() const;

    WorkshopOrder order_;
    bool loading_ = false;  // the last making's result is still to be shown
};

}  // namespace kelmora
