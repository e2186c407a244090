#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "support/ui/UiFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;

const AnimationSet kFigure{
    AnimationClip("Idle", 1).Default().Loop().Fire(0.5f, "Breath"),
    AnimationClip("Attack", 1)
        .Move("Arm", {{0, {}}, {1, {60, 0}}}, Ease::Linear)
        .Show("Arm", {{0.25f, "fist"}, {0.75f, ""}})
        .Fire(1, "End")
        .Fire(0.5f, "Hit"),
    AnimationClip("Dead", 0.5f).While("IsDead").Fade("", {{0, 1}, {0.5f, 0.25f}}),
};

class AnimatorTest : public UiFixture {
protected:
    AnimatorTest() {
        resources.Add(Sprite{"fist", {10, 10}});
        arm.AddComponent<Image>();
        animator.fired.Subscribe(canvas, [this](std::string_view event) { events.emplace_back(event); });
    }

    Object& figure = AddBox(canvas, "Figure", {0, 0, 100, 100});
    Animator& animator = figure.AddComponent<Animator>(kFigure);
    Object& arm = AddBox(figure, "Arm", {0, 0, 10, 10});
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, AClipPosesItsPartsAndGivesWayToTheDefault) {
    animator.Play("Attack");
    Wait(0.5);
    EXPECT_THAT(events, ElementsAre("Hit"));
    EXPECT_THAT(Drawn().quads.at(0).area, IsAbout({30, 0, 10, 10}));
    EXPECT_EQ(Drawn().quads.at(0).sprite, "fist");
    EXPECT_EQ(arm.CanvasRect().x, 0);

    Wait(0.5);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_THAT(Drawn().quads.at(0).area, IsAbout({0, 0, 10, 10}));
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEvent) {
    Wait(2.6, 2.6);
    animator.Play("Attack");
    Wait(5, 5);
    EXPECT_THAT(events, ElementsAre("Breath", "Breath", "Breath", "Hit", "End"));
}

TEST_F(AnimatorTest, AListenerMayDestroyTheFigure) {
    animator.fired.Subscribe(canvas, [this](std::string_view) { figure.Destroy(); });
    animator.Play("Attack");
    Wait(10, 5);
    EXPECT_THAT(events, ElementsAre("Hit"));
}

TEST_F(AnimatorTest, AParameterHoldsItsClipUntilItIsFalse) {
    animator.SetBool("IsDead", true);
    animator.Play("Attack");
    Wait(2);
    EXPECT_EQ(animator.State(), "Dead");
    EXPECT_EQ(Drawn().quads.at(0).tint.a, 0.25f);

    animator.SetBool("IsDead", false);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_EQ(Drawn().quads.at(0).tint.a, 1);
}

TEST_F(AnimatorTest, ACopyPosesItsOwnParts) {
    animator.Play("Attack");
    Wait(0.5);
    canvas.AddCopyOf(figure);
    Wait(0.25);
    EXPECT_NEAR(Drawn().quads.at(0).area.x, 45, 0.01);
    EXPECT_NEAR(Drawn().quads.at(1).area.x, 15, 0.01);
}

TEST_F(AnimatorTest, WhatIsMissingIsAFault) {
    animator.Play("Dance");
    arm.Destroy();
    animator.Play("Attack");
    Step();
    EXPECT_THAT(engine.TakeFaults(), ElementsAre(testing::HasSubstr("Dance"), testing::HasSubstr("Arm")));
}

using TweenTest = UiFixture;

TEST_F(TweenTest, ANewMovementTakesOverAndHidingFinishesAll) {
    Object& coin = canvas.AddChild("Coin");
    Tween(coin).MoveTo({100, 0}, 1, Ease::Linear).FadeTo(0, 4);
    Wait(0.5);
    Tween(coin).MoveTo({0, 0}, 1, Ease::Linear);
    Wait(0.5);
    EXPECT_NEAR(coin.transform.position.x, 25, 0.01);
    EXPECT_NEAR(TintOf(coin).a, 0.75, 0.01);

    coin.SetActive(false);
    EXPECT_EQ(coin.transform.position.x, 0);
    EXPECT_EQ(TintOf(coin).a, 0);
    EXPECT_FALSE(Tween(coin).IsRunning());
}

}  // namespace
}  // namespace kelmora
