// A running engine with the interface installed, an empty canvas to build on, and a finger.
#pragma once

#include <ostream>
#include <string>

#include "engine/ui/Resources.h"
#include "engine/ui/Ui.h"
#include "support/engine/EngineFixture.h"
#include "support/ui/RecordingRenderer.h"

namespace kelmora {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);
// Matches a Rect to within rounding.
testing::Matcher<Rect> IsAbout(const Rect& expected);

class UiFixture : public EngineFixture {
protected:
    UiFixture() { canvas.transform.Stretch(); }

    // A child that covers `box`, measured from the parent's top left corner.
    static Object& AddBox(Object& parent, std::string name, const Rect& box);

    void Tap(Vec2 point);
    void Tap(const Object& object) { Tap(object.CanvasRect().Center()); }
    // Presses and moves evenly over some frames, and does not let go.
    void Pull(Vec2 from, Vec2 to, int frames = 5);
    // What one frame draws.
    const RecordingRenderer& Drawn();

    Resources& resources = engine.Install<Resources>();
    Ui& ui = engine.Install<Ui>();
    Object& canvas = engine.Root().AddChild("Canvas");

private:
    RecordingRenderer renderer_;
};

}  // namespace kelmora
