/*
 * Fetches the ranking once at the start and draws it in the order received, so a place is simply
 * the row's position. Until the reply comes, the player's own rank reads as loading; a failed
 * request ends in a dash and the empty mark.
 */
#include "screens/online/RankPopup.h"

#include <fmt/format.h>

#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilStore.h"
#include "game/online/ArenaSeason.h"
#include "screens/online/TeamRows.h"
#include "screens/shell/theme/Theme.h"

namespace kelmora {
namespace {

// Gold, silver and bronze for the first three places.
constexpr auto kMedalColors = std::to_array<Color>({Theme::kGold, Color::Hex(0xC9D3D9), Color::Hex(0xC98A55)});
constexpr int kMedals = static_cast<int>(kMedalColors.size());

}  // namespace

void RankPopup::Start() {
    RemoveAllObj(Child("UserWrapper"));
    Child("MyRank").SetText("我的排名：加载中");
    HttpUtil::Get<std::vector<TeamPtr>>(
        *this, "/userBattleArray/listTopByPower", [this](std::vector<TeamPtr> ranking) { Init(ranking); },
        [this](const HttpFailure&) {
            Child("MyRank").SetText("我的排名：-");
            Child("Empty").Show();
        });
}

void RankPopup::Init(const std::vector<TeamPtr>& ranking) {
    // Copies the list, then drops null entries from the copy before places are counted: A, null, B
    // gives A place 1 and B place 2. The rows dereference each team and rely on this.
    std::erase(ranking_ = ranking, nullptr);
    int place = 0;
    ShowRows(Child("UserWrapper"), ranking_, [this, &place](Widget row, const TeamPtr& team) {
        ++place;
        DrawTeam(row, *team);
        row["Rank"].SetText(std::to_string(place));
        // The colour is looked up even for a hidden medal, so the index is clamped: place 7 gives
        // min(7, 3) - 1 = 2, still inside the array.
        row["Medal"].Show(place <= kMedals).SetImageColor(kMedalColors[std::min(place, kMedals) - 1]);
        row.OnClick([this, team] { OpenUserDetail(detail_, *this, team); });
    });
    const int mine = ArenaSeason::MyRank(ranking_, Util::GetUserId());
    // The rank counts from zero and is negative for a player who isn't listed, so 0 is shown as 1.
    Child("MyRank").SetText("我的排名：" + (mine < 0 ? std::string("未上榜") : fmt::format("第{}名", mine + 1)));
    Child("Empty").Show(ranking_.empty());
}

}  // namespace kelmora
