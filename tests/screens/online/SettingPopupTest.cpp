/*
 * Tests the settings popup, which the fixture opens from the avatar on Home: the volume sliders,
 * the push of user data and the gift codes. The helpers act through the popup's own controls, and
 * results are read from the last toast, the requests sent and the stored settings. Push and Redeem
 * step the engine twice so that a prepared reply can arrive before the test looks.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/model/GiftCode.h"
#include "game/model/Goods.h"
#include "game/online/UserDataPush.h"
#include "screens/online/SettingPopup.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::Not;

class SettingPopupTest : public ScreenFixture {
protected:
    SettingPopupTest() {
        CreatePlayer();
        Enter("Home");
        Click("AvatarBtn");
    }

    void Move(std::string_view group, float value) {
        auto& slider = Find(group).As<Slider>();
        slider.SetValue(value);
        // Raises the change event by hand after setting the value, so that the popup's listeners
        // run.
        slider.onValueChanged.Raise(value);
    }
    // Has to be called before a push that should reach the server; other accounts get a toast and
    // no request.
    void MakeVip() {
        UserInfo account = Util::GetUserInfo();
        account.vip = 1;
        Util::SetStore(StoreKey::kUserInfo, account, StoreScope::Global);
    }
    void Push() {
        Click("SyncBtn");
        Step(2);
    }
    std::string LastToast() {
        const auto toasts = engine.Root().GetComponentsInChildren<Msg>();
        return toasts.empty() ? std::string() : toasts.back()->content;
    }
    void Redeem(std::string_view code) {
        Find("Input").As<TextField>().SetText(code);
        Click("SubmitBtn");
        Step(2);
    }
};

TEST_F(SettingPopupTest, BothVolumesStayStoredAndShowTheirHundredthsCutDown) {
    EXPECT_THAT(Texts(), Contains("玄枢子 1级"));
    EXPECT_EQ(Widget(Find("Music"))["Val"].As<Text>().VisibleText(), "50%");

    Move("Music", 0.999f);
    Move("SoundEffect", 0.2f);
    EXPECT_EQ(Widget(Find("Music"))["Val"].As<Text>().VisibleText(), "99%");
    const Setting stored = Setting::Load();
    // The text is cut to 99%, but the stored volume keeps its full value.
    EXPECT_FLOAT_EQ(stored.musicVolume, 0.999f);
    EXPECT_FLOAT_EQ(stored.soundEffectVolume, 0.2f);

    // 0.125 is 12.5 hundredths and shows as 12%, so the fraction is dropped and not rounded up.
    for (const auto& [volume, text] : {std::pair{0.5f, "50%"}, {0.0f, "0%"}, {1.0f, "100%"}, {0.125f, "12%"}}) {
        EXPECT_EQ(SettingPopup::VolumeText(volume), text);
    }
}

TEST_F(SettingPopupTest, AVipPushesAtMostOnceInFiveMinutesAndAFailedPushMayBeRepeated) {
    Push();
    EXPECT_EQ(LastToast(), "暂未开放");
    EXPECT_EQ(network.CountOf("/user/pushUserData"), 0);

    MakeVip();
    network.Serve("/user/pushUserData", 500, "");
    Push();
    Push();
    EXPECT_EQ(network.CountOf("/user/pushUserData"), 2);
    // A failed push leaves no time behind, which is why the second press went out at once.
    EXPECT_EQ(Util::GetStoreOr<std::int64_t>(UserDataPush::kTimeKey), 0);

    network.Serve("/user/pushUserData", 200, Envelope(NoData{}));
    Push();
    EXPECT_EQ(LastToast(), "同步成功");
    const std::string body = Util::Decode(network.requests.back().body).value();
    EXPECT_THAT(body, testing::HasSubstr(R"("7:myHeroList")"));
    // The player's own keys travel with the push, but the stored access credentials must stay on
    // the device.
    EXPECT_THAT(body, Not(testing::HasSubstr("stsData")));

    // Two seconds short of the interval the push is refused, and the next two complete it. Two
    // failed, one successful and this last one make four requests.
    clock.Advance(UserDataPush::kLeastSecondsBetween - 2);
    Push();
    EXPECT_EQ(LastToast(), "已经同步过了");
    clock.Advance(2);
    Push();
    EXPECT_EQ(network.CountOf("/user/pushUserData"), 4);

    Click("ChangeAccountBtn");
    EXPECT_EQ(LastToast(), "暂未开放");
}

TEST_F(SettingPopupTest, AGiftCodeIsSentAsTypedAndItsAwardsReachTheBagEvenAfterThePopupCloses) {
    Click("GiftCodeBtn");
    Redeem("");
    EXPECT_EQ(LastToast(), "请输入礼包码");
    EXPECT_EQ(network.CountOf("/giftCode/convert"), 0);

    Redeem("SPRING");
    // Neither another press nor retyping the same code may send it twice while the first request
    // is open.
    Click("SubmitBtn");
    Redeem("");  // wiping the code while it is on its way does not let it go again
    Redeem("SPRING");
    EXPECT_EQ(network.CountOf("/giftCode/convert"), 1);
    Click("CancelBtn");
    GiftCode gift;
    // The awards are JSON inside a string field. The null entry must not keep the 88 jade from
    // being paid out.
    gift.awards = ToJson(ItemList{BuildItem(Jade(), 88), nullptr});
    network.Answer("/giftCode/convert", 200, Envelope(gift));
    Wait(0.2);
    EXPECT_EQ(Player::Current().myAsset.GetJade(), 88);
    EXPECT_THAT(Texts(), Contains("恭喜您获得"));
    Tap({10, 700});

    Click("GiftCodeBtn");
    network.Serve("/giftCode/convert", 409, R"({"code":409,"msg":"该礼包已经领取过了"})");
    Redeem(" Spring ");
    // Spaces and letter case go out untouched, and after a refusal the text stays in the field.
    EXPECT_EQ(Util::Decode(network.requests.back().body), R"({"code":" Spring "})");
    EXPECT_EQ(LastToast(), "该礼包已经领取过了");
    EXPECT_EQ(Find("Input").As<TextField>().GetText(), " Spring ");

    // A gift without awards counts as failed, yet the popup closes and the jade stays at 88.
    network.Serve("/giftCode/convert", 200, Envelope(GiftCode()));
    Redeem("EMPTY");
    EXPECT_EQ(LastToast(), "兑换失败");
    EXPECT_FALSE(engine.FindActive("SubmitBtn"));
    EXPECT_EQ(Player::Current().myAsset.GetJade(), 88);
}

}  // namespace
}  // namespace kelmora
