#include "support/ui/UiFixture.h"

namespace kelmora {

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.width << " by " << box.height << " at (" << box.x << ", " << box.y << ")";
}

testing::Matcher<Rect> IsAbout(const Rect& expected) {
    const auto near = [](float value) { return testing::FloatNear(value, 0.01f); };
    return testing::FieldsAre(near(expected.x), near(expected.y), near(expected.width), near(expected.height));
}

Object& UiFixture::AddBox(Object& parent, std::string name, const Rect& box) {
    Object& child = parent.AddChild(std::move(name));
    child.transform.Place(box);
    return child;
}

void UiFixture::Tap(Vec2 point) {
    ui.PointerDown(point);
    ui.PointerUp(point);
}

void UiFixture::Pull(Vec2 from, Vec2 to, int frames) {
    ui.PointerDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        ui.PointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

const RecordingRenderer& UiFixture::Drawn() {
    renderer_.Clear();
    ui.Draw(renderer_);
    return renderer_;
}

}  // namespace kelmora
