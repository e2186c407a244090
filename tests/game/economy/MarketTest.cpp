/*
 * Checks what the market charges, sells, redraws and keeps from one launch to the next. Tests
 * plant known goods with Offer and set the purse with Hold, then make a Market, which works on the
 * goods stored for the day; Offer must therefore come before the Market under test. A second
 * Market, often made after Relaunch, shows what really reached the store. The redraw count is kept
 * apart from the goods in a RefreshData record, which tests read and change through
 * Market::GetRefreshData.
 */
#include <set>

#include "game/economy/Market.h"
#include "game/foundation/UtilNumber.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Elixir.h"
#include "game/model/LevelConfig.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using Lot = std::shared_ptr<SellGoods>;

// Builds a lot of star stones without any random draw. The discount is the factor that is paid, so
// 1 is the full price and 0.7 takes three tenths off.
Lot LotOf(int price, int count, int sellType, float discount = 1) {
    auto lot = std::make_shared<SellGoods>();
    lot->detail = std::make_shared<StarStone>();
    lot->price = price;
    lot->count = count;
    lot->sellType = sellType;
    lot->discount = discount;
    return lot;
}

class MarketTest : public PlayerFixture {
protected:
    // Today's goods, all of them the same lot.
    void Offer(const Lot& lot) {
        Market market(*player);
        std::vector<Lot> goods(9);
        // Each place gets a copy of its own. With one shared object, buying the first lot would
        // set selloutFlag on all nine.
        for (auto& entry : goods) entry = std::make_shared<SellGoods>(*lot);
        // Planting is the last step, so that these goods are the ones a Market made afterwards
        // finds.
        RefreshData::Get("shopGoods").SetData(goods);
    }

    void Hold(std::int64_t jade, std::int64_t fairyStones) {
        // Adds the difference to the present balance, which may be negative, so the result is
        // exact whatever the player started with: from 200 jade, Hold(150, 0) adds -50.
        Asset().Add(Currency::Jade, jade - Asset().GetJade());
        Asset().Add(Currency::FairyStone, fairyStones - Asset().GetFairyStone());
    }

    // Every level of that class met in many draws for a leader at `level`.
    template <class Detail>
    std::set<int> LevelsDrawn(int level) const {
        Leader()->level = level;
        std::set<int> levels;
        // A draw can bring goods of any class, and other classes are skipped by the cast. The
        // number of draws is high because the callers compare exact sets, and one level that never
        // turned up would fail them. The leader keeps the new level afterwards.
        for (int draw = 0; draw < 3000; ++draw) {
            const auto lot = Market::RandomSellGoods();
            if (const auto goods = std::dynamic_pointer_cast<Detail>(lot->detail))
                levels.insert(static_cast<int>(goods->level));
        }
        return levels;
    }
};

TEST_F(MarketTest, EveryPriceAtEveryDiscountIsTheExactFigureAndOutlastsTheStore) {
    struct Row {
        int price;
        int count;
    };
    // The goods table, the materials, the four grades of experience elixir and the seven breakthrough elixirs.
    const auto rows = std::to_array<Row>({{20, 5},
                                          {50, 2},
                                          {100, 1},
                                          {200, 1},
                                          {300, 1},
                                          {500, 1},
                                          {150, 1},
                                          {10, 5},
                                          {20, 5},
                                          {30, 5},
                                          {40, 5},
                                          {50, 1},
                                          {100, 1},
                                          {150, 1},
                                          {200, 1},
                                          {250, 1},
                                          {300, 1},
                                          {350, 1}});
    for (const Row& row : rows) {
        for (int off = 0; off <= 9; ++off) {
            // Most of these discounts have no exact binary form: 1 - 0.3f is only close to 0.7. A
            // price cut down to an integer without care could come out one too low.
            const float discount = off == 0 ? 1.0f : 1 - Util::Round(static_cast<float>(off) / 10, 1);
            // The expected figure uses integers alone and loses nothing, because price times count
            // is a multiple of 10 in each row. For 350 x1 with three tenths off it is 350 * 7 / 10
            // = 245, and sellType 1 asks a hundred times that, 24'500.
            const int jade = row.price * row.count * (10 - off) / 10;
            for (const auto& [sellType, expected] : {std::pair{0, jade}, std::pair{1, jade * 100}}) {
                SCOPED_TRACE(testing::Message() << row.price << " x" << row.count << " at " << discount);
                const Lot lot = LotOf(row.price, row.count, sellType, discount);
                EXPECT_EQ(lot->GetPrice(), expected);
                // The discount also has to come back from the store precisely enough to give the
                // same integer price.
                Util::SetStore("lot", lot);
                EXPECT_EQ(Util::GetStoreOr<Lot>("lot")->GetPrice(), expected);
            }
        }
    }
}

TEST_F(MarketTest, TodaysGoodsComeBackFromTheStoreWithTheirClasses) {
    // The class names are copied into strings, because the Market and its goods do not outlive the
    // lambda and the player is relaunched before the comparison.
    const std::vector<std::string> drawn = [this] {
        std::vector<std::string> names;
        const Market market(*player);
        for (const Lot& lot : market.GetGoods()) names.emplace_back(lot->detail->GetClass().name);
        return names;
    }();
    ASSERT_EQ(drawn.size(), 9);
    Relaunch();

    const Market market(*player);
    ASSERT_EQ(market.GetGoods().size(), 9);
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        EXPECT_EQ(market.GetGoods()[index]->detail->GetClass().name, drawn[index]);
        EXPECT_FALSE(market.GetGoods()[index]->selloutFlag);
    }
}

TEST_F(MarketTest, ALotIsSoldOnceAndAShortPurseChangesNothing) {
    Offer(LotOf(20, 5, SellGoods::kForJade));
    // One lot costs 20 * 5 = 100 jade. The first purchase leaves 50, so the next lot is refused
    // for want of jade and must stay unsold.
    Hold(150, 0);
    Market market(*player);

    ASSERT_TRUE(market.Buy(0));
    EXPECT_FALSE(market.Buy(0));
    EXPECT_EQ(Asset().GetJade(), 50);
    EXPECT_EQ(Bag().Count("StarStone"), 5);

    const auto refused = market.Buy(1);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.RefusalText(), "仙玉不足");
    EXPECT_EQ(Asset().GetJade(), 50);
    EXPECT_FALSE(market.GetGoods()[1]->selloutFlag);

    Relaunch();
    const Market reopened(*player);
    EXPECT_TRUE(reopened.GetGoods()[0]->selloutFlag);
    EXPECT_FALSE(reopened.GetGoods()[1]->selloutFlag);
    EXPECT_EQ(Bag().Count("StarStone"), 5);
}

TEST_F(MarketTest, TheNextDayBringsNewGoods) {
    Offer(LotOf(20, 5, SellGoods::kForJade));
    Hold(100, 0);
    ASSERT_TRUE(Market(*player).Buy(0));

    Relaunch(24 * 60 * 60);

    const Market tomorrow(*player);
    EXPECT_EQ(tomorrow.GetGoods().size(), 9);
    EXPECT_FALSE(tomorrow.GetGoods()[0]->selloutFlag);
}

TEST_F(MarketTest, RedrawsAreCountedAndAnAdResetsThemOnlyWhenTheyAreUsedUp) {
    Offer(LotOf(20, 5, SellGoods::kForJade));
    // Ten redraws at 1000 stones each use 10'000 and leave 500.
    Hold(100, 10'500);
    Market market(*player);
    // One lot is sold before the redraws, so that the later check for sold goods can tell new
    // goods from the old ones.
    ASSERT_TRUE(market.Buy(0));

    for (int redraw = 0; redraw < 10; ++redraw) ASSERT_TRUE(market.Redraw()) << redraw;
    EXPECT_EQ(Asset().GetFairyStone(), 500);
    EXPECT_TRUE(std::ranges::none_of(market.GetGoods(), &SellGoods::selloutFlag));
    EXPECT_EQ(Market::GetRefreshData().currentTimes, 10);
    // With 1500 stones the purse could pay for another redraw, so the refusal can only come from
    // the used-up count.
    Asset().Add(Currency::FairyStone, 1000);
    EXPECT_FALSE(market.Redraw());
    EXPECT_EQ(Asset().GetFairyStone(), 1500);

    Market::Reset();
    // The first reset brings the count back to 0 of 5. The second finds redraws still unused and
    // does nothing, or resetTimes would read 2.
    Market::Reset();  // a late second reward
    RefreshData today = Market::GetRefreshData();
    EXPECT_EQ(today.currentTimes, 0);
    EXPECT_EQ(today.maxTimes, 5);
    EXPECT_EQ(today.resetTimes, 1);

    today.resetTimes = 10;
    // Five of five redraws are used, so a reset would be in order but for the ten already made
    // that day. This leaves the daily limit as the one reason to refuse.
    today.currentTimes = 5;
    today.Store();
    EXPECT_EQ(Market::CanReset().RefusalText(), "今日重置次数已达上限");
    Market::Reset();
    EXPECT_EQ(Market::GetRefreshData().currentTimes, 5);
}

TEST_F(MarketTest, ARedrawThatCannotBePaidChangesNothing) {
    Offer(LotOf(20, 5, SellGoods::kForJade));
    // One stone short of the 1000 a redraw costs. The payment has to be settled before the goods
    // or the count are touched.
    Hold(0, 999);
    Market market(*player);

    const auto refused = market.Redraw();

    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.RefusalText(), "灵石不足");
    EXPECT_EQ(Asset().GetFairyStone(), 999);
    EXPECT_EQ(Market::GetRefreshData().currentTimes, 0);
    const Market reopened(*player);
    EXPECT_EQ(reopened.GetGoods()[0]->price, 20);
}

TEST_F(MarketTest, ElixirsFollowTheLeadersRealm) {
    EXPECT_EQ(LevelsDrawn<AdvanceElixir>(1), std::set<int>{1});
    EXPECT_EQ(LevelsDrawn<Elixir>(1), std::set<int>{1});
    // The two kinds follow the realm differently. AdvanceElixir brings every level up to the
    // leader's own step, while Elixir brings a single grade at a time, still the first at level 45
    // and only the fourth at the highest level.
    EXPECT_EQ(LevelsDrawn<Elixir>(45), std::set<int>{1});
    EXPECT_EQ(LevelsDrawn<AdvanceElixir>(45), (std::set<int>{1, 2}));
    EXPECT_EQ(LevelsDrawn<AdvanceElixir>(LevelConfig::maxLevel), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(LevelsDrawn<Elixir>(LevelConfig::maxLevel), std::set<int>{4});
}

}  // namespace
}  // namespace kelmora
