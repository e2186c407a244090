// The badges and the quests' tutorial find their buttons by name, and stay silent when a name is missing. These tests
// walk every badge's track and every quest's tutorial through the real scenes.
#include "game/goals/QuestChain.h"
#include "game/model/Elixir.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/LevelConfig.h"
#include "screens/shell/Guide.h"
#include "screens/shell/GuideHandler.h"
#include "screens/shell/RedPointSystem.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

class GoalLandmarksTest : public ScreenFixture {
protected:
    GoalLandmarksTest() {
        CreatePlayer();
        Enter("Home");
        // What the steps inside the roster and the bag need to show, and a quest that is not finished, which would
        // have the home view point at itself.
        Player& player = Player::Current();
        player.myInventory.Add(*EquipmentBuilder::RandomEquipment(1, ValueMode::Default));
        player.myInventory.Add(*ElixirBuilder::RandomElixir(ElixirType::Attack, 1), 3);
        player.gameProgress.Set(&GameProgress::questIndex, EnumIndex(QuestType::Recruit10));
    }

    RedPointSystem& Badges() { return Player::Current().System<RedPointSystem>(); }

    // The names that the tutorial pointed at, in order, pressing each as the player would.
    std::vector<std::string> Walk(const std::vector<std::string>& names) {
        std::vector<std::string> pointedAt;
        GuideHandler::Find()->Mask(names);
        for (Object* mask = engine.FindActive("GuideMask"); mask; mask = engine.FindActive("GuideMask")) {
            pointedAt.push_back(mask->Require<Guide>().Target()->name);
            if (GuideHandler::Find()->TargetNames().empty()) break;
            Click(Find("Focus"));
            Wait(GuideHandler::kStepSeconds + 0.2);
        }
        return pointedAt;
    }
};

TEST_F(GoalLandmarksTest, EveryBadgeIsDrawnWhereItBelongs) {
    for (const RedPointType type : kEnumValues<RedPointType>) {
        for (const std::string_view track : RedPointSystem::Tracks(type)) {
            Enter(track.substr(0, track.find('.')));
            Object* const badge = RedPointSystem::GetRedPointObj(track);
            ASSERT_TRUE(badge) << track;
            Badges().Check(type, true);
            EXPECT_TRUE(badge->IsActiveInHierarchy()) << track;
        }
    }
}

TEST_F(GoalLandmarksTest, EveryQuestsTutorialFindsItsWay) {
    for (const QuestType type : kEnumValues<QuestType>) {
        // Only a hero at the end of a realm is offered the breakthrough, and only one below it the upgrade.
        HeroInfo& leader = *Player::Current().myHero.Leader();
        leader.SetLevel(type == QuestType::Advance31 ? LevelConfig::levelStep : 10);
        leader.AddExp(LevelConfig::GetLevelExp(leader.level));
        Enter("Home");
        const std::vector<std::string> names = QuestItem(type).targetNames;
        const std::vector<std::string> pointedAt = Walk(names);

        // A chain that starts where the player stands skips that scene.
        auto expected = names.begin() + (!names.empty() && names.front() == "Home");
        auto walked = pointedAt.begin();
        for (; walked != pointedAt.end() && expected != names.end(); ++walked, ++expected) {
            if (*walked != *expected) break;
        }
        EXPECT_EQ(expected, names.end()) << EnumName(type) << " finds no " << *expected;
    }
}

}  // namespace
}  // namespace kelmora
