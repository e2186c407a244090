/*
 * Keeps one lit flag per badge type and draws it in the active scene. A check gets the type's
 * state from the rule, stores the flag, draws the inner buttons, then works out the outermost one
 * from the stored flags of the types that share it. StartInit has to get past its first frame
 * before Check does anything, since it sets the flag that Check tests.
 */
#include "screens/shell/RedPointSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace kelmora {
namespace {

// Unused places at the end of `tracks` are empty views, and Tracks stops at the first of them.
struct Badge {
    RedPointType type;
    std::array<std::string_view, 3> tracks;
};

constexpr auto kBadges = std::to_array<Badge>({
    {RedPointType::WelfareGoods, {"Home.Nav.Home", "Home.Home.WelfareBtn"}},
    {RedPointType::Chat, {"Home.Nav.Home", "Home.Home.ChatBtn"}},
    {RedPointType::Email, {"Home.Nav.Home", "Home.Home.EmailBtn"}},
    {RedPointType::Crafting, {"Home.Nav.Home", "Home.Home.CraftingBtn.Tag"}},
    {RedPointType::Alchemy, {"Home.Nav.Home", "Home.Home.AlchemyBtn.Tag"}},
    {RedPointType::Recruite, {"Home.Nav.Home", "Home.Home.RecruitBtn.Tag"}},
    {RedPointType::Library, {"Home.Nav.Home", "Home.Home.LibraryBtn.Tag"}},
    {RedPointType::Shop, {"Home.Nav.Home", "Home.Home.ShopBtn.Tag"}},
    {RedPointType::Hall, {"Home.Nav.Home", "Home.Home.HallBtn.Tag"}},
    {RedPointType::Invade, {"Home.Nav.Home", "Home.Home.InvadeBtn.Tag"}},
    {RedPointType::Achievement, {"Home.Nav.Home", "Home.Home.AchievementBtn"}},
    {RedPointType::Woodcutting, {"Home.Nav.ResourceArea", "ResourceArea.WoodcuttingBtn.Tag"}},
    {RedPointType::Hunting, {"Home.Nav.ResourceArea", "ResourceArea.HuntingBtn.Tag"}},
    {RedPointType::Mining, {"Home.Nav.ResourceArea", "ResourceArea.MiningBtn.Tag"}},
    {RedPointType::Fishing, {"Home.Nav.ResourceArea", "ResourceArea.FishingBtn.Tag"}},
    {RedPointType::Herbalism, {"Home.Nav.ResourceArea", "ResourceArea.HerbalismBtn.Tag"}},
    {RedPointType::Arena, {"Home.Nav.Trial", "Trial.Main.Arena"}},
    {RedPointType::Travel, {"Home.Nav.Trial", "Trial.Main.Travel"}},
    {RedPointType::Tower, {"Home.Nav.Trial", "Trial.Main.Tower", "Tower.Main.AwardBtn"}},
    {RedPointType::BattleArray, {"Home.Nav.Follower", "Follower.Main.BattleArrayBtn"}},
    {RedPointType::Stage, {"Home.Nav.Adventure", "Adventure.Main.Award"}},
    {RedPointType::StageBatch, {"Home.Nav.Adventure", "Adventure.Main.Batch"}},
    {RedPointType::Energy, {"Home.MyAsset.Energy"}},
    {RedPointType::FairyStone, {"Home.MyAsset.FairyStone"}},
});
// The table is indexed by enum position, so a missing or misplaced entry would light another
// feature's button. This stops the build instead.
static_assert(std::ranges::equal(kBadges, kEnumValues<RedPointType>, {}, &Badge::type));

void Draw(std::string_view track, const RedPoint& redPoint) {
    Object* badge = RedPointSystem::GetRedPointObj(track);
    if (!badge) return;
    badge->SetActive(redPoint.remindFlag);
    auto* number = badge->GetComponentInChildren<Text>();
    if (number && redPoint.unreadCount > 0) number->SetText(std::to_string(redPoint.unreadCount));
}

}  // namespace

Routine RedPointSystem::StartInit() {
    co_await NextFrame();
    // Has to come before the loop, because Check returns at once while this is false.
    built_ = true;
    for (const RedPointType type : kEnumValues<RedPointType>) Check(type);
}

void RedPointSystem::Check(RedPointType type, bool remindFlag) {
    if (!built_) return;
    const RedPoint redPoint = rule_ && !remindFlag ? rule_(type) : RedPoint{remindFlag};
    // Stored before the drawing below, because IsAnyLitUnder reads it. If Chat goes off while
    // Email is lit, "Home.Nav.Home" stays on.
    lit_[EnumIndex(type)] = redPoint.remindFlag;

    const auto tracks = Tracks(type);
    // Energy and FairyStone have a single track, so this loop skips them and the next line draws
    // them.
    for (const std::string_view track : tracks.subspan(1)) Draw(track, redPoint);
    Draw(tracks.front(), {IsAnyLitUnder(tracks.front())});
}

bool RedPointSystem::IsAnyLitUnder(std::string_view navTrack) const {
    return std::ranges::any_of(
        kBadges, [&](const Badge& badge) { return lit_[EnumIndex(badge.type)] && badge.tracks.front() == navTrack; });
}

std::span<const std::string_view> RedPointSystem::Tracks(RedPointType type) {
    const auto& tracks = kBadges[EnumIndex(type)].tracks;
    // Chat's span ends after two entries; Tower fills all three places, so the search runs to the
    // end. The span points into the constant table and stays valid.
    return {tracks.begin(), std::ranges::find(tracks, std::string_view())};
}

Object* RedPointSystem::GetRedPointObj(std::string_view track) {
    Object* object = Engine::Current().FindActive("Canvas");
    // For "Trial.Main.Tower" the first pass drops "Trial." and looks up "Main", the second drops
    // "Main." and looks up "Tower" below it. The scene's name is skipped, not compared.
    for (size_t dot = track.find('.'); object && dot != track.npos; dot = track.find('.')) {
        track.remove_prefix(dot + 1);
        object = object->FindChild(track.substr(0, track.find('.')));
    }
    return object ? object->Find("RedPoint") : nullptr;
}

}  // namespace kelmora
