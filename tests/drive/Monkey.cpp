#include "drive/Monkey.h"

#include "drive/DriveError.h"
#include "drive/Finger.h"
#include "drive/SceneView.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "game/model/Player.h"
#include "screens/shell/kit/Popup.h"
#include "screens/shell/widgets/DescTip.h"

namespace kelmora {
namespace {

// Leaving the game stands for switching to another program, and the cable for the network going and coming back.
enum class Antic { PressControl, TapAnywhere, Drag, Wait, Leave, Cable };

constexpr Antic kAntics[] = {
    Antic::PressControl, Antic::PressControl, Antic::PressControl, Antic::PressControl, Antic::PressControl,
    Antic::PressControl, Antic::PressControl, Antic::TapAnywhere,  Antic::Drag,         Antic::Wait,
    Antic::PressControl, Antic::PressControl, Antic::PressControl, Antic::PressControl, Antic::PressControl,
    Antic::PressControl, Antic::PressControl, Antic::TapAnywhere,  Antic::Drag,         Antic::Wait,
    Antic::Leave,        Antic::Cable,
};

constexpr std::string_view kTypings[] = {"云游子", "7", " ", "<color=red><size=999>", "道可道，非常道；名可名，非常名"};
constexpr float kLongestWait = 3;
constexpr float kLongestAbsence = 2 * 60 * 60;

// How often the monkey makes sure that it could still go home, and how hard it tries. A move is a press, or a wait
// of a few seconds while nothing takes a press (a battle plays out, a popup closes by itself).
constexpr int kStepsBetweenWaysHome = 250;
constexpr int kMostMovesHome = 60;
constexpr double kWaitWhenStuck = 5;

// The scenes before the sect: their way on is the way in, which the first-run scenarios play.
constexpr std::string_view kWayInScenes[] = {"Login", "Guide"};
constexpr std::string_view kHomeScene = "Home";
// A scene's back button, the formation's, a button that says so, and the bar's way home.
constexpr std::string_view kBackText = "返回";
constexpr std::string_view kWaysBack[] = {"BackBtn", "Back", kBackText, "Home"};

constexpr std::pair<Currency, std::string_view> kBalances[] = {
    {Currency::Jade, "jade"},
    {Currency::FairyStone, "fairy stones"},
    {Currency::Energy, "energy"},
    {Currency::Contribution, "contribution"},
};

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
    if (antic == Antic::Leave) {
        deed = "a while away";
        Engine& engine = device.GetEngine();
        engine.SetFocus(false);
        engine.SetPaused(true);
        device.MoveBothClocks(chance.Range(0.0f, kLongestAbsence));
        engine.SetPaused(false);
        engine.SetFocus(true);
        return device.LetReact();
    }
    if (antic == Antic::Cable) {
        const bool down = !device.IsNetworkDown();
        deed = down ? "the network going down" : "the network coming back";
        return device.SetNetworkDown(down);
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

// What no play may leave: a balance below nothing, or a stack of nothing in the bag.
void CheckHoldings() {
    const Player* const player = Player::Find();
    if (!player) return;
    for (const auto& [currency, name] : kBalances) {
        const std::int64_t balance = player->myAsset.Get(currency);
        if (balance < 0) throw DriveError("the balance of {} is {}", name, balance);
    }
    for (const ItemPtr& item : player->myInventory.list) {
        if (item->count < 1) throw DriveError("the bag holds {} of {}", static_cast<int>(item->count), item->id);
    }
}

// The visible texts within the object, one after another.
std::string TextsWithin(const Object& parent) {
    std::string texts;
    for (const Object* object : ActiveObjects()) {
        const std::string text = VisibleTextOf(*object);
        if (!text.empty() && object->IsWithin(parent)) texts += (texts.empty() ? "" : " ") + text;
    }
    return texts;
}

// A button's label is its child "Text".
std::string LabelOf(const Object& button) {
    const Object* const label = button.FindChild("Text");
    return label ? VisibleTextOf(*label) : std::string();
}

// The popup drawn over all others; null when none is open.
const Popup* TopPopup() {
    const Popup* top = nullptr;
    for (const Object* object : ActiveObjects()) {
        if (const auto* popup = object->GetComponent<Popup>()) top = popup;
    }
    return top;
}

// The corners of the screen, where a player taps to dismiss what covers it.
constexpr float kMargin = 4;
constexpr Vec2 kCorners[] = {{kMargin, kMargin},
                             {kCanvasSize.x - kMargin, kMargin},
                             {kMargin, kCanvasSize.y - kMargin},
                             {kCanvasSize.x - kMargin, kCanvasSize.y - kMargin}};

// A point where a press lands on the cover itself, rather than on the panel over it.
std::optional<Vec2> OnBackdrop(const Object& cover) {
    for (const Vec2 corner : kCorners) {
        if (Ui::Current().HitAt(corner) == &cover) return corner;
    }
    return std::nullopt;
}

// What a player looking for the way home would press next: off an item's tooltip, unless a popup that opened later
// lies over it; the top popup's close button or its backdrop, or, while the tutorial's pointer lies over that, the open
// sky, which sets the pointer aside; in a popup that may not be closed, any of its controls; with none open, the
// scene's back button or the bar's way home.
std::optional<Vec2> NextMoveHome(Random& chance) {
    const auto reachable = [](const Widget& widget) {
        return widget && widget->IsActiveInHierarchy() && IsWithinReach(*widget);
    };
    for (const Object* object : ActiveObjects()) {
        if (object->GetComponent<DescTip>()) {
            if (const std::optional<Vec2> point = OnBackdrop(*object)) return point;
        }
    }
    if (const Popup* popup = TopPopup()) {
        if (popup->closeable && reachable(popup->closeBtn)) return popup->closeBtn->CanvasRect().Center();
        if (popup->closeable) return OnBackdrop(popup->GetObject()).value_or(kCorners[0]);

        std::vector<const Object*> controls;
        for (const Object* object : ActiveObjects()) {
            const bool control = object->GetComponent<ClickHandler>() || object->GetComponent<PressHandler>();
            if (control && object->IsWithin(*popup->popup) && IsWithinReach(*object)) controls.push_back(object);
        }
        if (controls.empty()) return std::nullopt;
        return chance.Pick(controls)->CanvasRect().Center();
    }
    for (const std::string_view way : kWaysBack) {
        for (const Object* object : ActiveObjects()) {
            const bool named = object->name == way || (way == kBackText && LabelOf(*object) == kBackText);
            if (named && object->GetComponent<ClickHandler>() && IsWithinReach(*object)) {
                return object->CanvasRect().Center();
            }
        }
    }
    return std::nullopt;
}

bool IsHomeWithNothingOpen() {
    return Engine::Current().SceneName() == kHomeScene && !TopPopup();
}

// As a player who finds the network gone would do: switch to the system's settings, connect, and come back.
void Reconnect(VirtualDevice& device) {
    Engine& engine = device.GetEngine();
    engine.SetFocus(false);
    device.SetNetworkDown(false);
    engine.SetFocus(true);
    device.LetReact();
}

// Fails when the player, pressing what any screen offers as its way back, cannot reach home with nothing open.
void GoHome(VirtualDevice& device, Random& chance) {
    if (std::ranges::count(kWayInScenes, Engine::Current().SceneName()) > 0) return;
    Reconnect(device);
    for (int move = 0; move < kMostMovesHome && !IsHomeWithNothingOpen(); ++move) {
        if (const std::optional<Vec2> point = NextMoveHome(chance)) {
            Finger(device).Press(*point);
        } else {
            device.Wait(kWaitWhenStuck);
        }
        device.CheckFaults();
    }
    if (IsHomeWithNothingOpen()) return;
    const Popup* const popup = TopPopup();
    throw DriveError(
        "there is no way home from {}{}", Engine::Current().SceneName(),
        popup ? fmt::format(" and its popup {}, which says {}", popup->popup->Path(), TextsWithin(*popup->popup)) : "");
}

}  // namespace

void RunMonkey(VirtualDevice& device, Random& chance, int steps) {
    for (int step = 1; step <= steps; ++step) {
        std::string deed;
        try {
            Perform(chance.Pick(kAntics), device, chance, deed);
            device.CheckFaults();
            CheckHoldings();
            if (step % kStepsBetweenWaysHome == 0 || step == steps) {
                deed += ", and then the way home";
                GoHome(device, chance);
                CheckHoldings();
            }
        } catch (const DriveError& error) {
            throw DriveError("step {}, {}: {}", step, deed, error.what());
        }
    }
}

}  // namespace kelmora
