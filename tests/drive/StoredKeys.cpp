/*
 * Lists the names under which the game keeps its values, many with a sample value in JSON, and
 * decides whether a full key belongs to that list. The samples are put together from small
 * builders: Detail goes into Item, and Item into Stones and Exp, while Counter serves Today and
 * ThisSeason. StoredKeys builds the list once, and the check searches that same list. A full key
 * is taken apart from the outside: side prefix, trailing number, account's number, then the name
 * with its season's day.
 */
#include "drive/StoredKeys.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "game/foundation/UtilStore.h"

namespace kelmora {
namespace {

// The name is put between quotes here, but `desc` goes in as it stands, so the caller passes
// finished JSON: null, or a text with its own quotes. Nothing is escaped, so a quote or backslash
// in `name` would break the JSON. The id is used three times, for the type, the id and the icon's
// path. Doubled braces in the format come out as single ones.
std::string Detail(std::string_view id, std::string_view name, std::string_view desc) {
    return fmt::format(R"({{"$type":"{0}, Kelmora","id":"{0}","name":"{1}","desc":{2},"icon":"Icons/Common/{0}",)"
                       R"("quality":0,"addFlag":true,"lockFlag":false,"power":0}})",
                       id, name, desc);
}

// The count is written as a text, so 300 gives "count":"300", unlike the bare numbers inside the
// detail.
std::string Item(std::string_view id, int count, std::string_view name, std::string_view desc) {
    return fmt::format(
        R"({{"id":"{0}","count":"{1}","type":"{0}, Kelmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",)"
        R"("detail":{2}}})",
        id, count, Detail(id, name, desc));
}

std::string Stones(int count) {
    // The raw string's own quotes are part of the description, as Detail adds none.
    return Item("FairyStone", count, "灵石", R"("玄枢大陆通用货币")");
}

std::string Exp(int count) {
    return Item("DirectExp", count, "修为", "null");
}

// `data` is finished JSON and goes in without quotes. Today(5, 1) gives
// {"date":"{today}","maxTimes":5,"currentTimes":1,"resetTimes":0,"data":null}.
std::string Counter(std::string_view date, int maxTimes, int currentTimes, std::string_view data) {
    return fmt::format(R"({{"date":"{}","maxTimes":{},"currentTimes":{},"resetTimes":0,"data":{}}})", date, maxTimes,
                       currentTimes, data);
}

// A daily counter of the day the game runs on.
std::string Today(int maxTimes, int currentTimes, std::string_view data = "null") {
    // The mark is an argument and not part of the format, so fmt leaves its braces alone and it
    // stays in the value as {today}.
    return Counter("{today}", maxTimes, currentTimes, data);
}

// A counter of the arena's running season, which is dated by its last day.
std::string ThisSeason(int maxTimes, int currentTimes) {
    return Counter("{seasonEnd}", maxTimes, currentTimes, "null");
}

// Marks in braces, such as {today} and {hero3}, must come out with single braces. A plain raw
// string therefore writes them as they are, while a string that goes through fmt::format doubles
// them, as {{hero2}} does. A format that uses an argument twice numbers all its places, because
// fmt does not allow {} and {0} in one format.
std::vector<StoredKey> MakeKeys() {
    constexpr std::string_view kNoTeam = "[null,null,null,null,null]";
    // The entrustList text holds a bracket followed by a quote, which would end an ordinary raw
    // string early, hence its ~ delimiters. An entry with {} brings no sample, but its name still
    // counts as listed.
    return {
        // The way in.
        {StoreKey::kUserInfo, {}},
        {StoreKey::kStsData, {}},
        {StoreKey::kAgreeFlag, {}},
        {StoreKey::kUserGameData, {}},
        {StoreKey::kLogoutFlag, {}},
        {StoreKey::kGuideFlag, {}},
        // The late-game save.
        {"attrLevel", {}},
        {"gameProgress", {}},
        {"myAsset", {}},
        {"myBattleArray", {}},
        {"myHeroList", {}},
        {"myInventoryList", {}},

        {"settingData", R"({"musicVolume":0.2,"soundEffectVolume":0.8})"},
        {"now", "1767268000"},
        {"cheatCount", "1"},
        {"checkVersionTime", "1767268000"},
        {"syncTime", "1767268000"},
        {"syncUserDataTime", "1767268000"},
        {"energyRecoverTime", "1767268000"},
        {"achievementList",
         R"([{"type":0,"receiveFlag":true,"targetIndex":1},{"type":1,"receiveFlag":false,"targetIndex":2}])"},
        {"emailList",
         fmt::format(R"([{{"id":"EmailItem_LSE5L9QXLM","title":"包裹已满","content":null,)"
                     R"("createTime":"2026-01-01T11:00:00+00:00","fromUserId":0,"fromUserName":"系统邮件",)"
                     R"("toUserId":0,"readFlag":false,"receiveFlag":false,"ext":null,"extList":[{}]}}])",
                     Stones(300))},

        {"StageInfo", fmt::format(R"({{"index":0,"exp":"100","fairyStone":"500","receiveFlag":false,)"
                                  R"("awardList":[{}],"team":{}}})",
                                  Exp(100), kNoTeam)},
        {"StageCompleteAward", R"([{"index":0,"receiveFlag":true},{"index":1,"receiveFlag":false}])"},
        {"TowerInfo", fmt::format(R"({{"index":0,"exp":"100","fairyStone":"1000","enhancementStone":"10",)"
                                  R"("receiveFlag":false,"awardList":[{}],"team":{}}})",
                                  Stones(1000), kNoTeam)},
        {"TowerStepAward", R"([{"index":0,"receiveFlag":true}])"},
        {"invadeInfo", fmt::format(R"({{"memberNum":"25","exp":"100","fairyStone":"50000","battleFlag":false,)"
                                   R"("awardList":[{0}],"punishmentList":[{0}],"heroList":[],"actionList":[],)"
                                   R"("team":{1},"invadeTime":1767268000,"interval":1800}})",
                                   Stones(50000), kNoTeam)},
        {"invadeRefreshData", Today(5, 1)},

        {"travelTaskList", fmt::format(R"([{{"id":"TravelTask_DT17D57OAF","heroId":"{{hero2}}",)"
                                       R"("startTime":"1767268000","completeFlag":false,"interval":"1800",)"
                                       R"("supTime":"0","exp":0,"awardList":[{}]}}])",
                                       Exp(40000))},
        {"travelRefreshData", Today(25, 1)},
        {"liveSkillTasks", R"([{"id":"LiveSkillTaskItem_9L274Q6J61","liveSkillType":3,"liveSkillLevel":1,)"
                           R"("heroId":"{hero3}","startTime":"1767268000","incomeTime":"1767268000",)"
                           R"("interval":"600","addition":0.4}])"},
        {"LiveSkillRefreshDataMining", Today(5, 1)},
        {"LiveSkillRefreshDataWoodcutting", Today(5, 1)},
        {"LiveSkillRefreshDataHerbalism", Today(5, 1)},
        {"LiveSkillRefreshDataFishing", Today(5, 1)},
        {"LiveSkillRefreshDataHunting", Today(5, 1)},

        {"entrustList", R"~([{"type":11,"desc":"弟子游历5次  (<color=red>0</color>/5)","currentValue":8,)~"
                        R"("targetValue":13,"diffValue":5,"level":0,"completeFlag":false,"receiveFlag":false,)"
                        R"("date":"{today}"}])"},
        {"entrustData", Today(1, 0)},
        {"fairyStoneContributeRefreshData", Today(3, 1)},
        {"jadeContributeRefreshData", Today(3, 1)},
        {"moneyTreeData", Today(10000, 3)},
        {"moneyTreeTime", Today(600, 0)},
        {"welfareGoods",
         Today(1, 0,
               fmt::format(R"({{"$type":"WelfareGoods[], Kelmora","$values":[{{"id":"WelfareGoods","name":null,)"
                           R"("desc":null,"icon":null,"quality":0,"addFlag":true,"lockFlag":false,"power":0,)"
                           R"("receiveFlag":true,"count":"1000","detail":{}}}]}})",
                           Detail("FairyStone", "灵石", R"("玄枢大陆通用货币")")))},
        {"shopGoods",
         Today(1, 0,
               R"({"$type":"SellGoods[], Kelmora","$values":[{"id":"SellGoods","name":null,"desc":null,)"
               R"("icon":null,"quality":0,"addFlag":true,"lockFlag":false,"power":0,"price":"40","discount":"1",)"
               R"("sellType":0,"ratio":100,"count":"5","selloutFlag":true,"detail":{"$type":"Elixir, Kelmora",)"
               R"("id":"Elixir_Exp_Health_4","name":"四品修为丹","desc":null,"icon":"Icons/Elixir/Exp",)"
               R"("quality":3,"addFlag":true,"lockFlag":false,"power":400,"type":0,"stateType":0,"level":"4"}}]})")},
        {"shopRefreshData", Today(10, 2)},
        {"adRefreshTimes", Today(5, 1)},

        {"ArenaBattleTimes", Today(5, 2)},
        {"ArenaRefreshData", Today(5, 1)},
        {"arenaTotalTimes", ThisSeason(200, 12)},
        {"ArenaTimesAwards_", R"([{"id":"TimesAward_HHNCGNBOKR","times":"10","jadeNum":"500","receiveFlag":true}])",
         true},
    };
}

// These are kept without an account's number. IsListedValueKey accepts them bare and refuses them
// behind a number.
constexpr std::array kGlobalNames{StoreKey::kUserInfo, StoreKey::kStsData, StoreKey::kAgreeFlag};

bool AreDigits(std::string_view text) {
    // The test for empty is needed because all_of holds for an empty range, and ":myAsset" would
    // then pass as having an account's number. The cast is needed because isdigit is undefined for
    // negative values, which the bytes of non-ASCII text can be where char is signed.
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Whether a name, without an account's number, is the listed key's, with a season's last day after it if it takes one.
bool Matches(const StoredKey& key, std::string_view name) {
    if (!key.bySeason) return name == key.name;
    constexpr std::size_t kDateLength = 8;
    // "ArenaTimesAwards_" has 17 characters, so only names of 25 that begin with it and end in
    // digits match, and the bare name does not. The day is checked for its length and digits, not
    // for being a real date. The length comes first, so that the last part is exactly the eight
    // characters after the name.
    return name.size() == key.name.size() + kDateLength && name.starts_with(key.name) &&
           AreDigits(name.substr(key.name.size()));
}

// Whether a full key under which the game keeps a value, "123:myAsset" or "userInfo", is listed. A side key is not one.
bool IsListedValueKey(std::string_view fullKey) {
    if (IsGlobal(fullKey)) return true;
    const std::size_t colon = fullKey.find(':');
    // The first colon ends the account's number: "123:myAsset" splits into "123" and "myAsset". A
    // key with no colon, or with anything but digits before it, is not listed.
    if (colon == std::string_view::npos || !AreDigits(fullKey.substr(0, colon))) return false;
    const std::string_view name = fullKey.substr(colon + 1);
    return !IsGlobal(name) &&
           std::ranges::any_of(StoredKeys(), [name](const StoredKey& key) { return Matches(key, name); });
}

}  // namespace

const std::vector<StoredKey>& StoredKeys() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<StoredKey> keys = MakeKeys();
    return keys;
}

bool IsGlobal(std::string_view name) {
    return std::ranges::count(kGlobalNames, name) > 0;
}

bool IsStoredKeyListed(std::string_view fullKey) {
    // Without the side prefix a key must be a value's key as it stands, and no trailing number is
    // allowed.
    if (!fullKey.starts_with(StoreKey::kSidePrefix)) return IsListedValueKey(fullKey);
    const std::string_view kept = fullKey.substr(StoreKey::kSidePrefix.size());
    // The last colon is sought here, as the first one may belong to the account. After the prefix,
    // "123:myAsset" is accepted whole. "123:myAsset:5" is not, so its "5" is cut off and
    // "123:myAsset" is tried. "userInfo:5" passes the same way through the global names.
    const std::size_t colon = kept.rfind(':');
    return IsListedValueKey(kept) || (colon != std::string_view::npos && AreDigits(kept.substr(colon + 1)) &&
                                      IsListedValueKey(kept.substr(0, colon)));
}

}  // namespace kelmora
