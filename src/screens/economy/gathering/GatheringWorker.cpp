/*
 * Shows one hero with a tool and replays the stroke of its skill in an endless routine, with a
 * random pause before each stroke.
 */
#include "screens/economy/gathering/GatheringWorker.h"

#include "engine/core/Engine.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

struct Labour {
    std::string_view state;
    float seconds;  // from one stroke to the next, at the quickest
};

// In the order of LiveSkillType.
constexpr auto kLabours = std::to_array<Labour>({
    {"NormalAttackHand", 0.9f},
    {"NormalAttackRemote", 1.8f},
    {"NormalAttackHand", 0.8f},
    {"Block", 4},
    {"NormalAttackHand", 1.5f},
});
// Each wait is stretched by 1 to 1.6: a stroke of 0.9 s comes after 0.9 to 1.44 s, which keeps
// workers out of step.
constexpr float kSlowestPace = 1.6f;

}  // namespace

Node GatheringWorker::AddTo(Node parent, Vec2 feet, float height) {
    // The figure is placed by its centre: feet at y 200 and a height of 80 give 160.
    return parent.Figure("Worker", height).CenterAt(feet.x, feet.y - height / 2).With<GatheringWorker>().Hidden();
}

void GatheringWorker::Show(const HeroInfo& hero, LiveSkillType type) {
    auto& figure = Self().Show().As<AvatarController>();
    figure.SetAvatar(hero.avatar);
    figure.SetFacing(Facing::Left);
    figure.Hold(fmt::format("ResourceArea/{}Tool", EnumName(type)));
    // A repeated Show changes the look but keeps the running routine, and with it the first type's
    // stroke.
    if (!toil_.IsRunning()) toil_ = StartRoutine(Toil(type));
}

Routine GatheringWorker::Toil(LiveSkillType type) {
    const Labour& labour = kLabours.at(EnumIndex(type));
    while (true) {
        co_await Seconds(labour.seconds * IdRandom().Range(1.0f, kSlowestPace));
        if (IsEnabled()) Self().As<AvatarController>().Play(labour.state);
    }
}

}  // namespace kelmora
