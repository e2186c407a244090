/*
 * Builds the tree of objects behind each cut of a figure and hands the parts that change later to
 * an AvatarController. Each builder opens a view whose origin lies between the feet, then adds
 * layers from back to front, as later ones lie over earlier ones. The full cut hangs its layers on
 * named joints for the clips to move, while the still cuts place most of theirs straight on the
 * rig. The controller then puts on the default look, which gives the layers their sprites.
 */
#include "screens/shell/avatar/Figure.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Text.h"
#include "screens/shell/avatar/FigureClips.h"
#include "screens/shell/avatar/FigureLayer.h"

namespace kelmora {
namespace {

// The part of the drawing that each cut shows, measured from between the feet.
constexpr Rect kFullView{-48, -128, 96, 128};
// The lower edge is at -123 + 90 = -33, higher than the hips at -22, so this cut needs no legs.
constexpr Rect kBustView{-42, -123, 84, 90};
constexpr Rect kHeadView{-46, -126, 92, 92};

// The points that the sprites are baked around (assets/studio/figure.py).
constexpr Vec2 kHeadCenter{0, -76};
constexpr Vec2 kBodyCenter{0, -32};
// Measured from the shoulder, as kLegCenter is from the hip and kWeaponCenter from the wrist.
constexpr Vec2 kSleeveCenter{9, 13};
constexpr Vec2 kLegCenter{0, 9};
constexpr Vec2 kWeaponCenter{0, -16};

constexpr Vec2 kNeck{0, -50};
constexpr Vec2 kFrontShoulder{10, -46};
constexpr Vec2 kBackShoulder{-10, -46};
constexpr Vec2 kFrontHip{7, -22};
constexpr Vec2 kBackHip{-7, -22};
constexpr Vec2 kGrip{16, 18};  // from the shoulder
constexpr Vec2 kBuckle{1, -28};
constexpr float kWeaponTilt = 24;

Object& AddAt(Object& parent, std::string_view name, Vec2 position, Vec2 size = {}) {
    Object& child = parent.AddChild(std::string(name));
    child.transform.position = position;
    child.transform.size = size;
    return child;
}

void AddLayers(Object& joint, Vec2 center, std::initializer_list<LayerStyle> styles) {
    for (const LayerStyle& style : styles) AddAt(joint, "Layer", center).AddComponent<FigureLayer>(style);
}

// Returns the point between the feet.
Object& AddView(Object& root, const Rect& view) {
    Object& window = AddAt(root, "FigureView", {}, view.Size());
    // Anchor and pivot are both at the bottom, so the window stays on the root's lower edge at any
    // scale.
    window.transform.anchorMin = window.transform.anchorMax = window.transform.pivot = Gravity::kBottom;
    window.AddComponent<ScaleToFit>();
    window.AddComponent<IgnorePointer>();
    // Puts the view's centre on the window's centre. The full view's centre is (0, -64), so its
    // rig goes to (0, 64), the bottom edge of a window 128 high.
    return AddAt(window, "Rig", Vec2{} - view.Center());
}

// The face is a plain Image because the controller swaps it with each expression, while layers
// change only with the look. It goes in between the skin and the front hair, so that the hair can
// fall over it.
Image& AddHead(Object& joint, Vec2 center, std::string_view hair, std::string_view trim) {
    AddLayers(joint, center, {{LayerSet::Body, "Head", LayerDye::Skin}});
    auto& face = AddAt(joint, "FaceLayer", center).AddComponent<Image>();
    AddLayers(joint, center, {{LayerSet::Hair, hair, LayerDye::Hair}, {LayerSet::Hair, trim}});
    return face;
}

void AddCape(Object& body) {
    // The last value marks the layer as optional: a set of clothes may come without a cape.
    AddLayers(body, kBodyCenter, {{LayerSet::Clothes, "Cape", LayerDye::None, true}});
}

void AddGarment(Object& body) {
    AddLayers(body, kBodyCenter, {{LayerSet::Clothes, "Garment", LayerDye::Clothes}, {LayerSet::Clothes, "Trim"}});
}

void DressArm(Object& arm) {
    AddLayers(arm, kSleeveCenter,
              {{LayerSet::Body, "Hand", LayerDye::Skin},
               {LayerSet::Clothes, "Sleeve", LayerDye::Clothes},
               {LayerSet::Clothes, "Cuff"}});
}

void AddBackArm(Object& body) {
    Object& arm = AddAt(body, FigureJoint::kBackArm, kBackShoulder);
    // Mirrors the shared arm: the sleeve's centre at 9 from the shoulder lands at -9, which is -19
    // from the middle.
    arm.transform.scale.x = -1;
    DressArm(arm);
}

Object& AddLeg(Object& body, std::string_view name, Vec2 hip) {
    Object& leg = AddAt(body, name, hip);
    AddLayers(leg, kLegCenter, {{LayerSet::Body, "Shoe"}, {LayerSet::Body, "Leg", LayerDye::Pants}});
    return leg;
}

// The wrist is added before the arm is dressed, so hand and sleeve lie over the weapon. The weapon
// starts inactive, and Hold turns it on. "LeftArmEffect" hangs on the arm, so it follows the arm
// but not the turning of the wrist.
Image& AddWeaponArm(Object& body) {
    Object& arm = AddAt(body, FigureJoint::kFrontArm, kFrontShoulder);
    Object& wrist = AddAt(arm, FigureJoint::kWrist, kGrip);
    wrist.transform.rotation = kWeaponTilt;
    Object& weapon = AddAt(wrist, "WeaponLayer", kWeaponCenter);
    weapon.SetActive(false);
    DressArm(arm);
    AddAt(arm, "LeftArmEffect", kGrip);
    return weapon.AddComponent<Image>();
}

Text& AddBadge(Object& body) {
    AddLayers(body, kBuckle, {{LayerSet::Body, "Badge"}});
    return AddAt(body, "BadgeCharacter", kBuckle, {14, 14})
        .AddComponent<Text>("", TextStyle{.size = 9, .plain = true}, Color::Hex(0xFAF2E4));
}

AvatarController::Parts BuildFull(Object& root) {
    AvatarController::Parts parts;
    Object& rig = AddView(root, kFullView);
    AddAt(rig, FigureJoint::kShadow, {0, -1}, {60, 15}).AddComponent<Image>("UI/shadow", kBlack.WithAlpha(0.3f));

    Object& body = AddAt(rig, FigureJoint::kBody, {});
    // The joint is at the neck so that a nod turns about it. Subtracting kNeck leaves (0, -26),
    // which brings the hair back to kHeadCenter.
    AddLayers(AddAt(body, FigureJoint::kBackHair, kNeck), kHeadCenter - kNeck,
              {{LayerSet::Hair, "Back", LayerDye::Hair}});
    AddCape(body);
    AddLeg(body, FigureJoint::kBackLeg, kBackHip);
    // Twice the centre's offset is (0, 18), near the lower end of the leg.
    AddAt(AddLeg(body, FigureJoint::kFrontLeg, kFrontHip), "LeftLegEffect", kLegCenter * 2);
    AddBackArm(body);
    AddGarment(body);
    parts.heroName = AddBadge(body);
    parts.weapon = AddWeaponArm(body);
    parts.face = AddHead(AddAt(body, FigureJoint::kHead, kNeck), kHeadCenter - kNeck, "Front", "Trim");
    // Sits on the rig, above both shadow and body, so that one clip can move either. SetFacing
    // mirrors this same object.
    parts.animator = rig.AddComponent<Animator>(FigureClips());
    return parts;
}

// Returns only the face. The other handles stay empty, and by that the controller knows a still
// figure.
AvatarController::Parts BuildBust(Object& root) {
    root.AddComponent<ClipMask>();
    Object& rig = AddView(root, kBustView);
    AddLayers(rig, kHeadCenter, {{LayerSet::Hair, "Back", LayerDye::Hair}});
    AddCape(rig);
    AddBackArm(rig);
    AddGarment(rig);
    DressArm(AddAt(rig, FigureJoint::kFrontArm, kFrontShoulder));
    return {.face = AddHead(rig, kHeadCenter, "Front", "Trim")};
}

AvatarController::Parts BuildHead(Object& root) {
    Object& rig = AddView(root, kHeadView);
    AddLayers(rig, kHeadCenter,
              {{LayerSet::Hair, "RoundBack", LayerDye::Hair},
               {LayerSet::Clothes, "RoundGarment", LayerDye::Clothes},
               {LayerSet::Clothes, "RoundTrim"}});
    return {.face = AddHead(rig, kHeadCenter, "RoundFront", "RoundTrim")};
}

}  // namespace

void BuildFigure(Object& root, FigureKind kind) {
    const auto build = kind == FigureKind::Full ? BuildFull : kind == FigureKind::Bust ? BuildBust : BuildHead;
    // The builder runs first, as the argument, so the layers exist by the time SetAvatar looks for
    // them.
    root.AddComponent<AvatarController>(build(root)).SetAvatar(Avatar());
}

}  // namespace kelmora
