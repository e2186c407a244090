/*
 * Builds the stage in layers, with the storm behind the hero and lightning, radiance and sparks in
 * front. Each effect is a hidden node with one clip that starts when the node is shown, so
 * HeroStage needs only its name to play it. The tracks of a clip address children by name, and
 * those names must match the pictures added beside them.
 */
#include <cmath>

#include <fmt/format.h>

#include "screens/heroes/panel/HeroStage.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/theme/Node.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

// The x of the axis that hero and lights share, and below it the y from which ripple, pillar and
// sparks are measured.
constexpr float kMiddle = 203;
constexpr float kFeet = 316;
constexpr Color kCloud = Color::Hex(0xD4EADC);

// It plays when its object is shown, and keeps its last pose.
AnimationClip Effect(float seconds) {
    return AnimationClip("Play", seconds).Default().Hold();
}

// Appears within `in` seconds, and fades from `out` until `end`.
Keyframes<float> Showing(float in, float out, float end) {
    // Showing(0.3f, 1.3f, 1.9f) rises to 1 at 0.3, stays there until 1.3 and is back at 0 at 1.9.
    // The times must ascend, and the end has to lie within the clip.
    return {{0, 0}, {in, 1}, {out, 1}, {end, 0}};
}

void AddStorm(Node stage) {
    const Node storm = stage.Group("Storm").Fill().Hidden();
    storm.Patch("Gloom", Color::Hex(0x120C2A).WithAlpha(0.8f)).Fill();
    storm.Picture("Bank", "Hero/StormCloud").CenterAt(kMiddle, 66);
    // The fade starts at 1.3, just when the waits of 0.3 and 1 in PlayTribulation are over, so the
    // storm clears as the verdict is shown.
    storm.Animated({Effect(1.9f).Fade("", Showing(0.3f, 1.3f, 1.9f)).Move("Bank", {{0, {0, -70}}, {0.4f, {}}})});
}

void AddLightning(Node stage) {
    const Node lightning = stage.Group("Lightning").Fill().Hidden();
    lightning.Picture("First", "Hero/Bolt").CenterAt(kMiddle - 22, 200).Rotated(-9);
    lightning.Picture("Second", "Hero/Bolt").CenterAt(kMiddle + 24, 200).Rotated(10).Mirrored();
    lightning.Picture("Third", "Hero/Bolt").CenterAt(kMiddle, 184).Scaled(1.25f);
    lightning.Picture("Flash", "UI/glow").Sized(460, 460).CenterAt(kMiddle, 220).Tinted(Color::Hex(0x9B7BFF)).Glowing();

    // strike(0.28f) is full at 0.30, holds until 0.42 and is gone at 0.58, before the third bolt
    // at 0.6. That one ends at 0.9, inside the clip of one second.
    const auto strike = [](float at) {
        return Keyframes<float>{{at, 0}, {at + 0.02f, 1}, {at + 0.14f, 1}, {at + 0.3f, 0}};
    };
    lightning.Animated(
        {Effect(1)
             .Fade("First", strike(0))
             .Fade("Second", strike(0.28f))
             .Fade("Third", strike(0.6f))
             .Fade("Flash", {{0, 0.6f}, {0.28f, 0.1f}, {0.32f, 0.6f}, {0.6f, 0.1f}, {0.64f, 0.9f}, {1, 0}})});
}

void AddRadiance(Node stage) {
    const Node radiance = stage.Group("Radiance").Fill().Hidden();
    radiance.Picture("Ripple", "Hero/Ripple").CenterAt(kMiddle, kFeet).Glowing();
    radiance.Picture("Pillar", "Hero/Pillar").CenterAt(kMiddle, kFeet - 126).Glowing();
    radiance.Label("Caption", {}, Theme::kTitle.Sized(30)).Sized(230, 44).CenterAt(kMiddle, 262);
    // The parts end in turn: the ripple at 0.7, the pillar at 0.8 and the caption at 1.1, which
    // sets the length of the clip.
    radiance.Animated({Effect(1.1f)
                           .Stretch("Ripple", {{0, {0.3f, 0.1f}}, {0.7f, {1.7f, 0.5f}}})
                           .Fade("Ripple", Showing(0.05f, 0.35f, 0.7f))
                           .Stretch("Pillar", {{0, {0.2f, 1}}, {0.2f, {1.1f, 1}}, {0.8f, {0.7f, 1}}})
                           .Fade("Pillar", {{0, 0}, {0.1f, 0.85f}, {0.8f, 0}})
                           .Scale("Caption", {{0, 1.7f}, {0.2f, 1}}, Ease::Back)
                           .Move("Caption", {{0.2f, {}}, {1.1f, {0, -26}}})
                           .Fade("Caption", Showing(0.08f, 0.8f, 1.1f))});
}

void AddSparks(Node stage) {
    constexpr int kSparks = 14;
    const Node sparks = stage.Group("Sparks").Fill().Hidden();
    AnimationClip rise = Effect(1);
    for (int i = 0; i < kSparks; ++i) {
        // Two sines that never fall in step scatter them well enough.
        const float across = std::sin(static_cast<float>(i) * 2.4f);
        // The absolute value keeps lift between 0 and 1, so a spark climbs between 60 and 230.
        // Spark 0 has both values at 0: it starts on the axis and rises straight up by 60.
        const float lift = std::abs(std::sin(static_cast<float>(i) * 1.3f));
        // Each spark needs a name of its own, since its tracks find it by that name.
        const std::string name = fmt::format("Spark{}", i);
        sparks.Picture(name, "UI/sparkle").CenterAt(kMiddle + 60 * across, kFeet - 10).Tinted(Theme::kPaleGold);
        rise.Move(name, {{0, {}}, {1, {46 * across, -60 - 170 * lift}}}).Scale(name, {{0, 0.2f}, {0.3f, 1}, {1, 0}});
    }
    sparks.Animated({rise});
}

}  // namespace

void HeroStage::Build(Node stage) {
    stage.With<HeroStage>();
    stage.Picture("Trigrams", "UI/trigram_ring").Sized(236, 236).CenterAt(kMiddle, 196).Animated(Motion::Spin(90));
    AddStorm(stage);
    stage.Picture("Platform", "Hero/Platform").CenterAt(kMiddle, 347);
    // The hero stands inside this group, so replaying Entrance in SetHeroInfo fades in each newly
    // chosen hero.
    const Node entrance = stage.Group("Entrance").Fill().Animated(Motion::FadeIn(0.25f));
    entrance.Figure("Hero", 220).CenterAt(kMiddle, 212).As<AvatarController>().actionFlag = true;
    AddCloud(stage, {122, 345}, 0.6f, kCloud);
    AddCloud(stage, {286, 349}, -0.55f, kCloud);

    AddLightning(stage);
    AddRadiance(stage);
    AddSparks(stage);
    // This label is itself the node that Play hides and shows, so it needs no group around it.
    stage.Label("PowerChange", {}, Theme::kCaption.Sized(19))
        .Sized(200, 26)
        .CenterAt(kMiddle, 350)
        .Hidden()
        .Animated({Effect(1.3f).Move("", {{0, {}}, {1.3f, {0, -18}}}).Fade("", Showing(0.1f, 0.9f, 1.3f))});
}

}  // namespace kelmora
