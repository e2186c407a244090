/*
 * Brings up a player in a fixed order: load it, take its time from the test clock, then add the
 * systems around it. SetUp slips in a leader before the systems; Relaunch does not, since the
 * roster comes back from the save.
 */
#include "support/game/PlayerFixture.h"

#include "game/model/HeroBuilder.h"

namespace kelmora {

void RecordedNotices::ShowMsg(std::string_view text) {
    toasts.emplace_back(text);
}

void RecordedNotices::ShowAward(const ItemList& items, std::string_view title, float interval) {
    awards.push_back({items, std::string(title), interval});
}

void RecordedNotices::RedrawBadge(RedPointType type) {
    badges.push_back(type);
}

bool RecordedNotices::Mail(const ItemPtr& item, std::string_view title) {
    // A full mailbox records nothing and reports the refusal to the caller.
    if (!mailboxFull) mails.push_back({item, std::string(title)});
    return !mailboxFull;
}

std::vector<std::string> Summary(const ItemList& items) {
    std::vector<std::string> lines;
    for (const ItemPtr& item : items) lines.push_back(fmt::format("{} x{}", item->id, item->count));
    return lines;
}

void PlayerFixture::SetUp() {
    StoreFixture::SetUp();
    Object& manager = LoadPlayer();

    const auto leader = HeroBuilder::StartingLeader();
    leader->name = "玄枢子";
    Roster().Add(leader);

    AddSystems(manager);
}

void PlayerFixture::Relaunch(double secondsAway) {
    Step();
    player->GetObject().Destroy();
    // The clock moves between the two players, so the new one loads with the time away already
    // passed.
    clock.Advance(secondsAway);
    AddSystems(LoadPlayer());
}

std::shared_ptr<HeroInfo> PlayerFixture::AddHero(int level) {
    auto hero = HeroBuilder::RandomHero();
    hero->level = level;
    Roster().Add(hero);
    return hero;
}

void PlayerFixture::FillBagWithEquipment(int pieces) {
    // Pieces already held count: with 3 in the bag and 10 asked for, 7 are added.
    for (int held = Bag().EquipmentCount(); held < pieces; ++held) Bag().Add(Equipment());
}

Object& PlayerFixture::LoadPlayer() {
    player = Spawn<Player>(notices);
    player->Init();
    player->now = clock.Now();
    return player->GetObject();
}

}  // namespace kelmora
