// The badges and the quest tutorial find their buttons by name, and say nothing when a name is missing. These tests
// hold every scene and popup that is built to the names they look for.
#include "screens/shell/RedPointSystem.h"
#include "screens/shell/kit/View.h"
#include "screens/shell/widgets/Nav.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

struct Landmarks {
    std::string_view holder;  // a scene, a popup or a panel of a scene
    std::vector<std::string_view> names;
    // For a popup or a panel: what the player presses to open it, and where.
    std::string_view scene = {};
    std::string_view door = {};
};

// Where the tutorial's steps lead, and what it points at there.
const Landmarks kTutorialStops[] = {
    {"Home", {"RecruitBtn", "CraftingBtn", "AlchemyBtn", "InventoryBtn", "LibraryBtn", "HallBtn", "FairyStone"}},
    {"Follower", {"HeroItem", "BattleArrayBtn"}},
    {"Adventure", {"Combat"}},
    {"ResourceArea", {"MiningBtn", "WoodcuttingBtn", "HerbalismBtn"}},
    {"Trial", {"Travel", "Tower", "Arena", "Challenge"}},
    {"HeroPanel", {"Upgrade", "ChangeAll", "Elixir", "UseElixirBtn", "AdvanceBtn"}},
    {"Tower", {"CombatBtn"}},
    {"InventoryPopup", {"InventoryItem"}, "Home", "InventoryBtn"},
    {"LiveSkillPopup", {"AddAllBtn"}, "ResourceArea", "MiningBtn"},
    {"CraftingPopup", {"BuildBtn", "Attack"}, "Home", "AlchemyBtn"},
    {"RecruitPopup", {"BatchRecruit"}, "Home", "RecruitBtn"},
    {"LibraryPopup", {"BatchRealize", "AttrBtn"}, "Home", "LibraryBtn"},
    {"MoneyTreePopup", {"MoneyBtn"}, "Home", "FairyStone"},
    {"TravelPopup", {"AddHero"}, "Trial", "Travel"},
    {"HallPopup", {"ContributeBtn", "AttrType"}, "Home", "HallBtn"},
};

class LandmarksTest : public ScreenFixture {
protected:
    LandmarksTest() { CreatePlayer(); }

    // False for a scene that is not built yet.
    bool TryEnter(std::string_view scene) {
        try {
            Enter(scene);
        } catch (const std::runtime_error&) {
            return false;
        }
        EXPECT_EQ(engine.SceneName(), scene);
        return true;
    }

    // Calls `look` with what the player would see there, unless it is not built yet.
    void LookInto(const Landmarks& stop, const std::function<void(const Object&)>& look) {
        if (TryEnter(stop.holder)) return look(*Canvas());
        if (!TryEnter(stop.scene)) return;
        if (!engine.HasTemplate(stop.holder) && !Canvas()->FindChild(stop.holder)) return;

        Click(stop.door);
        const Object* const opened = engine.FindActive(stop.holder);
        ASSERT_TRUE(opened) << stop.door << " opens no " << stop.holder;
        look(*opened);
    }
};

TEST_F(LandmarksTest, EveryBadgeOfABuiltSceneHasItsDot) {
    for (const RedPointType type : kEnumValues<RedPointType>) {
        for (const std::string_view track : RedPointSystem::Tracks(type)) {
            const std::string_view scene = track.substr(0, track.find('.'));
            if (!TryEnter(scene)) continue;
            EXPECT_TRUE(RedPointSystem::GetRedPointObj(track)) << track;
        }
    }
}

TEST_F(LandmarksTest, EveryHubHasTheWholeBar) {
    for (const HubScene& hub : kHubScenes) {
        ASSERT_TRUE(TryEnter(hub.name));
        for (const HubScene& button : kHubScenes) {
            const std::string track = fmt::format("Home.Nav.{}", button.name);
            EXPECT_TRUE(RedPointSystem::GetRedPointObj(track)) << track << " in " << hub.name;
        }
    }
}

TEST_F(LandmarksTest, TheTutorialFindsWhatItPointsAt) {
    for (const Landmarks& stop : kTutorialStops) {
        LookInto(stop, [&stop](const Object& opened) {
            for (const std::string_view name : stop.names)
                EXPECT_TRUE(opened.FindChild(name)) << name << " in " << stop.holder;
        });
    }
}

}  // namespace
}  // namespace kelmora
