/*
 * Runs the app's own screens on the test engine. CreatePlayer only writes to the store, so it
 * serves the scenes that Enter loads after it. Click and Tap then send pointer events and step
 * frames, so that Find and Texts see the result.
 */
#include "support/screens/ScreenFixture.h"

#include "app/Screens.h"
#include "engine/desktop/Graphics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/model/HeroBuilder.h"

namespace kelmora {

ScreenFixture::ScreenFixture() {
    // The fake network and platform are already installed here, as member initializers run before
    // this body.
    InstallGraphics(engine);
    RegisterScreens(engine);
}

void ScreenFixture::CreatePlayer() {
    const auto leader = HeroBuilder::StartingLeader();
    leader->name = "玄枢子";
    // The account goes in first, because the keys below belong to the current account.
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = kUserId, .token = "token", .openId = "open"},
                   StoreScope::Global);
    Util::SetStore("myHeroList", std::vector{leader});
    Util::SetStore(StoreKey::kGuideFlag, true);
}

void ScreenFixture::Enter(std::string_view scene) {
    engine.LoadScene(scene);
    Step(3);
}

Widget ScreenFixture::Find(std::string_view name) {
    Object* found = engine.FindActive(name);
    if (!found) throw std::runtime_error(fmt::format("nothing on screen is called {}", name));
    return *found;
}

void ScreenFixture::Click(Widget target) {
    Tap(target->CanvasRect().Center());
}

void ScreenFixture::Tap(Vec2 point) {
    Ui::Current().PointerDown(point);
    Step();
    Ui::Current().PointerUp(point);
    Step(2);
}

std::vector<std::string> ScreenFixture::Texts() {
    std::vector<std::string> texts;
    for (const Text* text : engine.Root().GetComponentsInChildren<Text>()) {
        if (text->IsEnabled()) texts.push_back(text->VisibleText());
    }
    return texts;
}

}  // namespace kelmora
