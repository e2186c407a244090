#include "drive/Monkey.h"

#include "drive/DriveError.h"
#include "drive/Finger.h"
#include "drive/SceneView.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextField.h"

namespace kelmora {
namespace {

enum class Antic { PressControl, TapAnywhere, Drag, Wait };

constexpr Antic kAntics[] = {
    Antic::PressControl, Antic::PressControl, Antic::PressControl, Antic::PressControl, Antic::PressControl,
    Antic::PressControl, Antic::PressControl, Antic::TapAnywhere,  Antic::Drag,         Antic::Wait,
};

constexpr std::string_view kTypings[] = {"云游子", "7", " ", "<color=red><size=999>", "道可道，非常道；名可名，非常名"};
constexpr float kLongestWait = 3;

Vec2 AnyPoint(Random& chance) {
    return {chance.Range(0.0f, kCanvasSize.x), chance.Range(0.0f, kCanvasSize.y)};
}

// One of the objects with such a handler that a press would get to; null when there is none.
template <class... Handlers>
const Object* AnyControl(Random& chance) {
    std::vector<Object*> objects = ActiveObjects();
    std::erase_if(objects, [](const Object* object) { return !(object->GetComponent<Handlers>() || ...); });
    chance.Shuffle(objects);
    const auto found = std::ranges::find_if(objects, [](const Object* object) { return IsWithinReach(*object); });
    return found == objects.end() ? nullptr : *found;
}

// Says in `deed` what it is about to do.
void Perform(Antic antic, VirtualDevice& device, Random& chance, std::string& deed) {
    if (antic == Antic::Wait) {
        deed = "a wait";
        return device.Wait(chance.Range(0.0f, kLongestWait));
    }

    const Object* control = nullptr;
    if (antic == Antic::PressControl) control = AnyControl<ClickHandler, PressHandler>(chance);
    if (antic == Antic::Drag) control = AnyControl<DragHandler>(chance);
    const Vec2 point = control ? control->CanvasRect().Center() : AnyPoint(chance);
    const std::string place = control ? control->Path() : fmt::format("{:.0f} {:.0f}", point.x, point.y);

    if (antic == Antic::Drag) {
        deed = "a drag from " + place;
        return Finger(device).Drag(point, AnyPoint(chance));
    }
    deed = "a press on " + place;
    Finger(device).Press(point);
    if (TextField* field = TextField::Focused()) field->Insert(chance.Pick(kTypings));
}

}  // namespace

void RunMonkey(VirtualDevice& device, Random& chance, int steps) {
    for (int step = 1; step <= steps; ++step) {
        std::string deed;
        try {
            Perform(chance.Pick(kAntics), device, chance, deed);
            device.CheckFaults();
        } catch (const DriveError& error) {
            throw DriveError("step {}, {}: {}", step, deed, error.what());
        }
    }
}

}  // namespace kelmora
