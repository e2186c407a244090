/*
 * Carries out one command of a drive script on a VirtualDevice. RunDeviceCommand finds the name in
 * a table, makes sure that a game runs where the entry needs one, and hands the entry a Call, from
 * which it takes its words and in which it leaves its answer. Words are used up from left to
 * right, so the order in which a handler reads them is the syntax of its command. Commands on the
 * save reach the store through the device and also work while no game runs.
 */
#include "drive/Commands.h"

#include <algorithm>

#include "drive/DriveError.h"
#include "drive/Finger.h"
#include "drive/SceneView.h"
#include "engine/io/PreferenceStore.h"
#include "game/foundation/UtilScramble.h"
#include "game/foundation/UtilStore.h"

namespace kelmora {
namespace {

// One command under way.
struct Call {
    // Borrowed, like the words, for the length of one command.
    VirtualDevice& device;
    Words& arguments;
    // Stays empty for a command that has nothing to tell.
    std::string answer;

    // Uses up a word at each call, so two calls give two different targets.
    Target NextTarget() const { return Target(arguments.Next("a target")); }
    double Seconds() const { return arguments.Number("a number of seconds"); }
};

// --- Time and the application ---

void MoveClock(Call& call) {
    // Take uses up the word only if it is there: `clock device -100` moves one clock, `clock 500`
    // both.
    if (call.arguments.Take("device")) return call.device.MoveDeviceClock(call.Seconds());
    call.device.MoveBothClocks(call.Seconds());
}

// The method and its value are template arguments so that each use is a plain function, which the
// table can point to.
template <void (Engine::*kTell)(bool), bool kValue>
void TellApplication(Call& call) {
    (call.device.GetEngine().*kTell)(kValue);
    call.device.LetReact();
}

void SetNetwork(Call& call) {
    // A word that is neither is refused before the network is touched.
    const bool down = call.arguments.Take("down");
    if (!down && !call.arguments.Take("up")) throw DriveError("expected up or down");
    call.device.SetNetworkDown(down);
}

// --- Pointer and keyboard ---

void Hold(Call& call) {
    // Read in a statement of its own, because the target stands before the seconds.
    const Vec2 point = Reach(call.NextTarget());
    Finger(call.device).Press(point, call.Seconds());
}

void Drag(Call& call) {
    // Taken before the call below: the order in which a call evaluates its arguments is
    // unspecified, and the two ends could be swapped.
    const Target from = call.NextTarget();
    Finger(call.device).Drag(from, call.NextTarget());
}

void Type(Call& call) {
    const Target field = call.NextTarget();
    Finger(call.device).Type(field, Unquoted(call.arguments.Rest()));
}

void Tap(Call& call) {
    const auto coordinate = [&call] { return static_cast<float>(call.arguments.Number("a coordinate")); };
    // Braces evaluate from left to right, so x is read before y; parentheses would not promise
    // that.
    Finger(call.device).Press({coordinate(), coordinate()});
}

// --- Checks ---

// `scene NAME`, `no TARGET` or `TARGET`. Gives what is wrong, or nothing while it holds.
using Condition = std::function<std::string()>;

// Reads the words once and returns a check that can be repeated, as `until` needs. Each check
// keeps its own name or target and looks at the scene afresh whenever it is called.
Condition ReadCondition(Call& call) {
    if (call.arguments.Take("scene")) {
        return [wanted = call.arguments.Next("a scene's name")] {
            const std::string& scene = Engine::Current().SceneName();
            return scene == wanted ? "" : fmt::format("the scene is {}, not {}", scene, wanted);
        };
    }
    if (call.arguments.Take("no")) {
        return [target = call.NextTarget()] {
            const Object* const found = target.Find();
            return found ? fmt::format("{} is there, as {}", target.Written(), found->Path()) : "";
        };
    }
    return [target = call.NextTarget()] { return target.Find() ? "" : "there is no " + target.Written(); };
}

void Expect(Call& call) {
    if (const std::string wrong = ReadCondition(call)(); !wrong.empty()) throw DriveError("{}", wrong);
}

void Until(Call& call) {
    const double seconds = call.Seconds();
    const Condition whatIsWrong = ReadCondition(call);
    if (call.device.WaitUntil(seconds, [&] { return whatIsWrong().empty(); })) return;
    // Asks once more, so the message tells how things stand when the time is up, such as "after 4
    // s there is no 到了".
    throw DriveError("after {} s {}", seconds, whatIsWrong());
}

// --- The save ---

StoreScope ScopeOf(std::string_view key) {
    // These keys are stored without an account. With user 7, `row` becomes `7:row` while
    // `userInfo` keeps its bare name.
    constexpr std::array kGlobalKeys{StoreKey::kUserInfo, StoreKey::kStsData, StoreKey::kAgreeFlag};
    return std::ranges::count(kGlobalKeys, key) > 0 ? StoreScope::Global : StoreScope::User;
}

void ListKeys(Call& call) {
    call.device.WithStore([&](PreferenceStore& store) { call.answer = ToJson(store.Keys()); });
}

void Get(Call& call) {
    const std::string_view key = call.arguments.Next("a key");
    call.device.WithStore([&](PreferenceStore& store) {
        // A text that cannot be decoded gives no value and is an error; one that decodes to
        // nothing is answered with `null`.
        const std::optional<std::string> json = Util::Decode(store.Get(Util::GetStoreKey(key, ScopeOf(key))));
        if (!json) throw DriveError("the value of {} is damaged", key);
        call.answer = json->empty() ? "null" : *json;
    });
}

void Set(Call& call) {
    const std::string_view key = call.arguments.Next("a key");
    const std::string_view json = call.arguments.Rest();
    // Parsed only as a check, so malformed JSON is refused before anything is noted or written.
    const JsonDocument wellFormed(json);
    call.device.WithStore([&](PreferenceStore& /*store*/) {
        // Noted before the write, so the key counts as the script's and a game that stores it
        // later is not blamed for it.
        call.device.NoteScriptKey(Util::GetStoreKey(key, ScopeOf(key)));
        Util::WriteStore(key, ScopeOf(key), json);
    });
}

// With more words it writes them under the key, without them it reads. The key is used as given,
// account included, and the text is neither encoded nor decoded.
void Raw(Call& call) {
    const std::string_view key = call.arguments.Next("a full key");
    call.device.WithStore([&](PreferenceStore& store) {
        if (!call.arguments.AtEnd()) {
            call.device.NoteScriptKey(std::string(key));
            return store.Set(key, std::string(call.arguments.Rest()));
        }
        // Asks for the key first, so that a missing one gives `null` and an empty text does not.
        call.answer = store.Has(key) ? ToJson(std::optional(store.Get(key))) : "null";
    });
}

enum class Needs { Nothing, RunningGame };

struct Command {
    std::string_view name;
    Needs needs;
    // A plain pointer, so the lambdas in the table must capture nothing.
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"start", Needs::Nothing, [](Call& call) { call.device.Start(); }},
    {"quit", Needs::RunningGame, [](Call& call) { call.device.Quit(); }},
    {"wait", Needs::RunningGame, [](Call& call) { call.device.Wait(call.Seconds()); }},
    {"clock", Needs::Nothing, MoveClock},
    {"blur", Needs::RunningGame, TellApplication<&Engine::SetFocus, false>},
    {"focus", Needs::RunningGame, TellApplication<&Engine::SetFocus, true>},
    {"pause", Needs::RunningGame, TellApplication<&Engine::SetPaused, true>},
    {"resume", Needs::RunningGame, TellApplication<&Engine::SetPaused, false>},
    {"net", Needs::Nothing, SetNetwork},

    {"click", Needs::RunningGame, [](Call& call) { Finger(call.device).Press(Reach(call.NextTarget())); }},
    {"hold", Needs::RunningGame, Hold},
    {"drag", Needs::RunningGame, Drag},
    {"type", Needs::RunningGame, Type},
    {"tap", Needs::RunningGame, Tap},

    {"expect", Needs::RunningGame, Expect},
    {"until", Needs::RunningGame, Until},
    {"scene", Needs::RunningGame, [](Call& call) { call.answer = ToJson(Engine::Current().SceneName()); }},
    {"texts", Needs::RunningGame, [](Call& call) { call.answer = ToJson(VisibleTexts()); }},
    {"tree", Needs::RunningGame, [](Call& call) { call.answer = DescribeScene(); }},
    {"shot", Needs::RunningGame,
     [](Call& call) { call.device.SaveScreenshot(Unquoted(call.arguments.Next("a file"))); }},

    {"keys", Needs::Nothing, ListKeys},
    {"get", Needs::Nothing, Get},
    {"set", Needs::Nothing, Set},
    {"raw", Needs::Nothing, Raw},
};

}  // namespace

// Words that a handler leaves unread are not reported here; they remain in `arguments` for the
// caller.
std::string RunDeviceCommand(VirtualDevice& device, std::string_view name, Words& arguments) {
    const auto* const command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw DriveError("there is no command {}", name);
    // Checked before the handler runs, since handlers such as `scene` use the current engine
    // without asking whether there is one.
    if (command->needs == Needs::RunningGame) device.RequireRunning();

    Call call{device, arguments};
    command->run(call);
    // A member of a local is not moved on its own, so without the move a long answer such as a
    // tree would be copied.
    return std::move(call.answer);
}

}  // namespace kelmora
