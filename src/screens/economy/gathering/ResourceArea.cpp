/*
 * Shows on each gathering site the first hero at work there and opens the skill's popup on a
 * click. A change reported by the popup runs Init again, which redraws the sites from the current
 * tasks.
 */
#include "screens/economy/gathering/ResourceArea.h"

#include "game/economy/LiveSkillTask.h"
#include "game/model/RawMaterial.h"
#include "screens/economy/gathering/GatheringWorker.h"
#include "screens/economy/gathering/LiveSkillPopup.h"
#include "screens/shell/RedPointSystem.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void ResourceArea::Start() {
    Init();
    Player::Current().System<RedPointSystem>().Init();
}

void ResourceArea::Init() {
    for (const GatheringSkill& skill : kGatheringSkills) InitLiveSkill(skill.type);
}

void ResourceArea::InitLiveSkill(LiveSkillType type) {
    const Widget site = Child(fmt::format("{}Btn", EnumName(type)));
    const Widget slot = site["InventoryItem"];
    // Bound before the early return below, so a site without a worker still opens its popup.
    for (const Widget& button : {site, slot}) button.OnClick([this, type] { ShowLiveSkill(type); });

    const Player& player = Player::Current();
    const GatheringTasks tasks = player.System<LiveSkillTask>().TasksOf(type);
    // A skill without tasks and a hero id that is not found both end as null, and the site then
    // hides its slot and worker.
    const auto hero = tasks.empty() ? nullptr : player.myHero.Find(tasks.front()->heroId);
    slot.Show(hero != nullptr);
    site["Worker"].Show(hero != nullptr);
    if (!hero) return;

    slot.As<InventoryItemSlot>().SetItem(BuildItem(hero));
    site.As<GatheringWorker>().Show(*hero, type);
}

void ResourceArea::ShowLiveSkill(LiveSkillType type) {
    auto& popup = OpenPopup<LiveSkillPopup>();
    // The popup's own default is Woodcutting, so the type is set at each opening.
    popup.liveSkillType = type;
    popup.change.Subscribe(*this, [this] { Init(); });
}

}  // namespace kelmora
