/*
 * Runs real figures, built by BuildFigure in an engine with graphics, through their controller and
 * then reads the results off the objects: the sprite path on the face layer, the badge's text and
 * rectangle, and the controller's state. Time moves only when a test calls Step or Wait, so the
 * animation checks depend on how much has been waited so far. The last test also scripts the
 * random sources, which fixes when the figure blinks and what it does when left alone.
 */
#include "engine/core/Random.h"
#include "engine/desktop/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "screens/shell/avatar/Figure.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

// A missing sprite, state or joint is a fault, and so fails any of these tests.
class FigureTest : public EngineFixture {
protected:
    FigureTest() { InstallGraphics(engine); }

    AvatarController& Add(FigureKind kind) {
        Object& root = engine.Root().AddChild("Figure", [kind](Object& figure) { BuildFigure(figure, kind); });
        root.transform.Place({0, 0, 96, 128});
        return root.Require<AvatarController>();
    }

    static std::string_view FaceOf(const AvatarController& figure) {
        return figure.GetObject().Child("FaceLayer").Require<Image>().SpritePath();
    }
};

TEST_F(FigureTest, EveryVariantHasItsSpritesInEveryCut) {
    for (const FigureKind kind : {FigureKind::Full, FigureKind::Bust, FigureKind::Head}) {
        AvatarController& figure = Add(kind);
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            const auto counts = AvatarBuilder::GetPartCounts(gender);
            // The loop runs to the longest of the three lists and the remainders wrap the shorter
            // ones. With 3 faces and 5 hairs, i = 4 pairs face 1 with hair 4, so each part is worn
            // at least once without trying every combination.
            for (int i = 0; i < std::max({counts.faces, counts.hairs, counts.clothes}); ++i) {
                Avatar look(gender);
                look.face = AvatarBuilder::FacePath(gender, i % counts.faces);
                look.hair = std::to_string(i % counts.hairs);
                look.clothes = AvatarBuilder::ClothesName(gender, i % counts.clothes);
                figure.SetAvatar(look);
                EXPECT_EQ(FaceOf(figure), look.face);
                // Expressions are separate sprites named after the face: "Face/Male/0" needs
                // "Face/Male/0_close" and its two siblings.
                for (const char* expression : {"_close", "_hurt", "_joy"}) NeedSprite(look.face + expression);
            }
        }
        for (const auto type : {HeroType::Tank, HeroType::Warrior, HeroType::Mage, HeroType::Support}) {
            figure.HoldWeapon(type);
        }
    }
}

TEST_F(FigureTest, AForeignLookFallsBackToKnownPartsAndStaysOpaque) {
    Avatar look(Gender::Female);
    look.face = "UI/panel";
    look.hair = "99";
    look.clothes = "../MaleClothes9";
    // The last two digits are the alpha, so this asks for invisible skin; the layers must come out
    // with alpha 1 all the same.
    look.skinColor = "#00000000";
    look.hairColor = "nonsense";
    look.heroName = "\xFF";
    AvatarController& figure = Add(FigureKind::Head);
    figure.SetAvatar(look);
    Add(FigureKind::Full).SetAvatar(look);

    EXPECT_EQ(FaceOf(figure), "Face/Female/0");
    for (const Image* layer : figure.GetObject().GetComponentsInChildren<Image>()) EXPECT_EQ(layer->GetColor().a, 1);
}

TEST_F(FigureTest, ItFollowsItsRootsSizeTakesNoHitsAndKeepsItsBadgeReadable) {
    AvatarController& figure = Add(FigureKind::Full);
    Object& root = figure.GetObject();
    const Object& badge = root.Child("BadgeCharacter");
    const Rect before = badge.CanvasRect();

    // The root stays at the origin and doubles from 96 by 128, so a badge that scales with it has
    // its centre at twice the old y.
    root.transform.Place({0, 0, 192, 256});
    root.Touch();
    EXPECT_NEAR(badge.CanvasRect().Center().y, before.Center().y * 2, 0.01);
    EXPECT_THAT(engine.Service<Ui>().RayCast(badge.CanvasPosition()), testing::IsEmpty());

    figure.SetFacing(Facing::Left);
    EXPECT_LT(root.Child("LeftArmEffect").CanvasPosition().x, root.CanvasRect().Center().x);
    // Facing left mirrors the figure, but the badge's own x axis must still run rightwards on the
    // canvas, or its character would read backwards.
    EXPECT_LT(badge.ToCanvas().Apply({0, 0}).x, badge.ToCanvas().Apply({1, 0}).x);
}

TEST_F(FigureTest, ACopyWincesFallsAndRisesOnItsOwn) {
    AvatarController& original = Add(FigureKind::Full);
    auto& copy = engine.Root().AddCopyOf(original.GetObject()).Require<AvatarController>();
    copy.Play("Hit");
    Step(2);
    EXPECT_EQ(FaceOf(copy), "Face/Male/0_hurt");
    EXPECT_EQ(FaceOf(original), "Face/Male/0");

    copy.SetBool("IsDead", true);
    // Played after the flag is set, and still the figure must end in "Dead" while the flag holds.
    copy.Play("Success");
    Wait(2);
    EXPECT_EQ(copy.State(), "Dead");

    copy.SetBool("IsDead", false);
    Step(2);
    EXPECT_EQ(copy.State(), "Idle");
    EXPECT_EQ(FaceOf(copy), "Face/Male/0");
}

TEST_F(FigureTest, ItBlinksAndPassesTheTimeWithoutTouchingTheRulesDice) {
    // One value that nothing here may draw: the last line expects it to be left over.
    GameRandom().Script({0.5});
    IdRandom().Script({0, 0, 0.99, 0, 0.3});  // the badge, the blink, the pastime's pause, the next blink, the pastime
    AvatarController& figure = Add(FigureKind::Full);
    figure.actionFlag = true;
    Avatar look;
    look.heroName = "云风";
    figure.SetAvatar(look);
    EXPECT_EQ(figure.GetObject().Require<Text>().GetText(), "云");

    Wait(5.15);
    EXPECT_EQ(FaceOf(figure), "Face/Male/0_close");
    Wait(0.5);
    EXPECT_EQ(FaceOf(figure), "Face/Male/0");
    // By now 5.15 + 0.5 + 3.6 = 9.25 seconds have passed since the look was set.
    Wait(3.6);
    EXPECT_EQ(figure.State(), "Hello");
    EXPECT_EQ(GameRandom().ScriptedLeft(), 1u);
}

}  // namespace
}  // namespace kelmora
