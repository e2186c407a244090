/*
 * Rolls heroes, gear and books through the model's builders, then sets stars, elixir uses and
 * leadership directly. Fill puts the results into a player: the roster first, since the formation
 * is taken from it, then the bag and the sect arts. The rolls share one random source, so changing
 * their order changes what a seed gives.
 */
#include "support/game/LateGame.h"

#include "game/foundation/Util.h"
#include "game/model/Elixir.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/Goods.h"
#include "game/model/HeroBuilder.h"
#include "game/model/HeroStarInfo.h"
#include "game/model/LevelConfig.h"
#include "game/model/SectArts.h"
#include "game/model/SkillBuilder.h"
#include "game/model/TalentBuilder.h"

namespace kelmora::LateGame {
namespace {

constexpr int kFortune = 100'000'000;

void RefineElixirs(HeroInfo& hero) {
    for (int grade = 1; grade <= Elixir::kMaxLevel; ++grade) {
        for (int i = 0; i < hero.CanUseElixirNum(grade); ++i) {
            const auto elixir = ElixirBuilder::RandomElixir(Util::RandomValue<ElixirType>({ElixirType::Exp}), grade);
            // Only the use is recorded; the rolled elixir itself is dropped and goes into no bag.
            hero.elixirUses.push_back({elixir->type, elixir->stateType, grade});
        }
    }
}

void FillBag(MyInventory& bag) {
    for (int i = 0; i < MyInventory::kMaxCapacity; ++i) {
        bag.Add(BuildItem(EquipmentBuilder::RandomEquipment(LevelConfig::maxLevel)));
        HeroBuilderConfig config;
        // Each turn offers the bag one piece of equipment and one book, a skill when `i` is even
        // and a talent when it is odd.
        bag.Add(i % 2 == 0 ? BuildItem(SkillBuilder::RandomSkill(config))
                           : BuildItem(TalentBuilder::RandomTalent(config)));
    }
    bag.Add(BuildItem(Jade(), kFortune));
    bag.Add(BuildItem(FairyStone(), kFortune));
}

}  // namespace

std::shared_ptr<HeroInfo> MakeHero() {
    HeroBuilderConfig config;
    config.valueMode = ValueMode::Max;
    config.level = LevelConfig::maxLevel;
    config.star = HeroStarInfo::kMaxStar;

    auto hero = HeroBuilder::RandomHero(config);
    hero->skills.push_back(SkillBuilder::RandomSkill(config));
    hero->talents.push_back(TalentBuilder::RandomTalent(config));
    // Comes after the extra skill is added, so that it is raised along with the rolled ones.
    for (const auto& skill : hero->skills) skill->star = config.level;
    for (EquipmentType slot : kEnumValues<EquipmentType>) {
        auto piece = EquipmentBuilder::RandomEquipment(slot, config.level, ValueMode::Max);
        piece->star = config.level;
        hero->equipments[EnumIndex(slot)] = std::move(piece);
    }
    RefineElixirs(*hero);
    return hero;
}

std::vector<std::shared_ptr<HeroInfo>> MakeRoster() {
    std::vector<std::shared_ptr<HeroInfo>> roster(MyHero::kMaxCapacity);
    std::ranges::generate(roster, MakeHero);
    roster.front()->isLeader = true;
    roster.front()->fiveElement = FiveElement::All;
    return roster;
}

void Fill(Player& player) {
    player.myHero.list = MakeRoster();
    player.myHero.Store();
    HeroTeam formation;
    // The first heroes of the roster make up the formation, the leader among them.
    std::copy_n(player.myHero.list.begin(), formation.size(), formation.begin());
    player.myHero.SetBattleArray(formation);

    FillBag(player.myInventory);

    Attr levels;
    for (const AttrMember& member : kAttrMembers) levels[member] = SectArts::kMaxLevel;
    // Written straight to the store, not through `player`.
    Util::SetStore(SectArts::kStoreKey, levels);
}

}  // namespace kelmora::LateGame
