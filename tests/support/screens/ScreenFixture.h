// The real scenes and templates, with the test in place of the server and the store platform. For what a scenario
// script cannot reach: odd replies, exact timings, the members of a view.
#pragma once

#include <string>
#include <vector>

#include "screens/shell/GameManager.h"
#include "support/engine/FakePlatform.h"
#include "support/game/FakeServer.h"
#include "support/game/StoreFixture.h"

namespace kelmora {

class ScreenFixture : public StoreFixture {
protected:
    static constexpr int kUserId = 7;

    ScreenFixture();

    // Stores an account that has a token and a leader.
    void CreatePlayer();
    // Loads the scene and lets it start.
    void Enter(std::string_view scene);

    // The first active object of that name; throws when there is none.
    Widget Find(std::string_view name);
    // A press at its centre, through the real hit test, and the frames in which the result appears.
    void Click(Widget target);
    void Click(std::string_view name) { Click(Find(name)); }
    void Tap(Vec2 point);
    // Every visible text, without its tags.
    std::vector<std::string> Texts();

    FakeNetwork& network = InstallFakeServer(engine);
    FakePlatform& platform = engine.Install<StorePlatform, FakePlatform>();
};

}  // namespace kelmora
