/*
 * Builds the one node tree that serves as both forge and alchemy room, with its fires, level list,
 * kind tabs, recipe and buttons. Whatever differs between the crafts is either built twice, like
 * the two standing flames, or left without a picture, and Furnish then shows or fills the right
 * one. Lists hold a single template entry that the drawing code repeats.
 */
#include "engine/ui/Appearance.h"
#include "screens/economy/gathering/LiveSkillLevel.h"
#include "screens/economy/workshop/CraftingPopup.h"

namespace kelmora {
namespace {

constexpr Color kEmber = Color::Hex(0xFF9A40);
constexpr Vec2 kIngredientSize{100, 102};

AnimationSet Flicker(float period) {
    // The flame narrows as it rises and widens as it sinks. The keys are shares of the period, so
    // at 0.3 s the tallest moment comes at 0.09 s; the first and last key agree, so the loop has
    // no jump.
    const Keyframes<Vec2> licks = {
        {0, {1, 1}}, {period * 0.3f, {0.94f, 1.12f}}, {period * 0.7f, {1.05f, 0.92f}}, {period, {1, 1}}};
    return {AnimationClip("Idle", period).Default().Loop().Stretch("", licks, Ease::Sine)};
}

// A spark keeps its full light for half the way and fades over the other half, so it is gone when
// the loop puts it back at the start.
AnimationSet SparkFlight(Vec2 to, float seconds) {
    return {AnimationClip("Idle", seconds)
                .Default()
                .Loop()
                .Move("", {{0, {}}, {seconds, to}})
                .Fade("", {{seconds / 2, 1}, {seconds, 0}})};
}

// It stands on `foot`, and grows from there.
void AddFlame(Node parent, std::string name, Vec2 foot, float scale, float period) {
    const Node flame = parent.Picture(std::move(name), "Workshop/Fire");
    const Vec2 size = flame->transform.size * scale;
    // With the pivot at the bottom the stretching moves only the tip, and the foot stays on the
    // hearth.
    flame->transform.pivot = Gravity::kBottom;
    // The foot is turned into the upper left corner: a flame 60 wide and 80 high on {175, 200} is
    // placed at {145, 120}.
    flame.At(foot.x - size.x / 2, foot.y - size.y, size.x, size.y).Animated(Flicker(period));
}

// What flares up for the second that a making takes.
void AddBlaze(Node room) {
    // Stays hidden until ShowResult shows it, and is hidden again before the award appears.
    const Node fire = room.Group("Fire").Fill().Animated(Motion::FadeIn()).Hidden();
    fire.Picture("Glow", "UI/glow")
        .Sized(300, 200)
        .CenterAt(175, 110)
        .Tinted(kEmber)
        .Glowing()
        .Animated(Motion::Twinkle(0.5f, 0.3f));
    // The three periods differ, so the flames do not flicker in step.
    AddFlame(fire, "Flame", {140, 196}, 0.95f, 0.27f);
    AddFlame(fire, "Flame", {210, 196}, 0.95f, 0.33f);
    AddFlame(fire, "Flame", {175, 200}, 1.6f, 0.3f);
    for (const Vec2 to : {Vec2{-96, -70}, {-58, -104}, {-22, -82}, {30, -110}, {66, -76}, {104, -92}}) {
        // All sparks rise at 220 units a second: a climb of 110 takes 0.5 s, one of 70 about 0.32
        // s. Each target needs a negative y, or the duration would not be positive.
        const float seconds = -to.y / 220;
        fire.Picture("Spark", "UI/sparkle")
            .Sized(15, 15)
            .CenterAt(175, 150)
            .Tinted(Theme::kPaleGold)
            .Animated(SparkFlight(to, seconds));
    }
}

// They only show which of the two rooms this is.
void AddModeMarks(Node room) {
    const Node marks = room.Group("Modes").Sized(62, 26).Pin(Gravity::kBottomRight).AsRow(0);
    for (const LiveSkillType mode : {LiveSkillType::Crafting, LiveSkillType::Alchemy}) {
        const Node mark = marks.Picture(fmt::format("{}Mode", EnumName(mode)), "UI/btn_common_page").Sized(30, 26);
        mark.Picture("Icon", LiveSkillLevel::IconOf(mode)).Fill(3);
    }
}

void AddRoom(Node panel) {
    const Node room = panel.Picture("Room").Sized(350, 210);
    // Both flames are built here, and Furnish leaves just one of them visible.
    AddFlame(room, "HearthFire", {175, 166}, 0.95f, 0.9f);
    AddFlame(room, "FurnaceFire", {175, 192}, 0.62f, 0.7f);
    room.Picture("Bench").At(107, 84, 136, 118);

    // Rays and preview share this group, so they drift up and down together.
    const Node vision =
        room.Group("Vision").Sized(Theme::kSlotSize).CenterAt(175, 45).Animated(Motion::Drift({0, 2.5f}, 3));
    vision.Picture("Rays", "UI/rays")
        .Sized(128, 128)
        .Tinted(Theme::kPaleGold.WithAlpha(0.55f))
        .Animated(Motion::Spin(16));
    vision.ItemSlot("Preview");
    AddBlaze(room);
    AddModeMarks(room);
    room.With<ClipMask>();
    room.Picture("Rim", "UI/box_outline").Fill().Tinted(Theme::kGold);
}

void AddKinds(Node panel) {
    // The panel is 350 wide inside its padding, so seven tabs fit: 7 * 47 + 6 * 3 = 347.
    const Node tab = panel.Group("TypeList").Sized(0, 66).AsRow(3).Plate("Kind").Sized(47, 64).Clickable();
    tab.Picture("Img").Sized(38, 38).Pin(Gravity::kTop, {0, 4});
    tab.Label("Name", {}, Theme::kSmall.Centered()).Sized(43, 18).Pin(Gravity::kBottom, {0, -4});
    tab.WithSelection();
}

// Returns its slot.
Node AddIngredient(Node parent, std::string name, std::string slotName) {
    const Node place = parent.Group(std::move(name)).Sized(kIngredientSize);
    const Node slot = place.ItemSlot(std::move(slotName)).Pin(Gravity::kTop);
    place.Label("Num", {}, Theme::kBody.Sized(14).Centered()).Sized(100, 38).Pin(Gravity::kBottom);
    return slot;
}

void AddRecipe(Node panel) {
    const Node recipe = panel.Well("Recipe").Sized(0, 116).Group("Row").Fill({.top = 6}).AsRow(8);
    // The talisman stands beside "Materials" and not in it, because the rows in there are redrawn
    // from the formula, which does not list it. Its slot is named "ExtBtn", the name Start looks
    // for to open the chooser.
    AddIngredient(recipe.Group("Materials").AsRow(8).Fitted(Fit::Both), "Material", "InventoryItem");
    AddIngredient(recipe, "Talisman", "ExtBtn").Picture("Plus", "UI/plus").Animated(Motion::Twinkle(0.5f, 1.6f));
}

// The price hangs above the button. In a row 64 high with its buttons at the bottom, a height of
// 42 leaves 22 for it.
void AddMakeButton(Node row, std::string name, const Theme::ButtonLook& look) {
    row.TextButton(std::move(name), {}, look)
        .Sized(136, 42)
        .Amount("Expend", "Icons/Common/FairyStone", Theme::kBody.Centered())
        .Pin(Gravity::kTop, {0, -23});
}

}  // namespace

void CraftingPopup::Build(Node root) {
    root.With<CraftingPopup>();
    const Node panel = root.PopupFrame({}, {386, 0}).AsColumn(Theme::kGap, {18, 32, 18, 18}).Fitted();
    LiveSkillLevel::AddTo(panel);
    // Four level tabs fit side by side, 4 * 85 + 3 * 3 = 349 of 350; further ones wrap and the
    // panel grows with them.
    panel.Group("LevelList").AsGrid({85, 34}, {3, 3}).Fitted().Tab("Level", {});
    AddRoom(panel);
    AddKinds(panel);
    AddRecipe(panel);

    const Node buttons = panel.Group("Buttons").Sized(0, 64).AsRow(20, Gravity::kBottom);
    AddMakeButton(buttons, "BatchBtn", Theme::kJadeButton);
    AddMakeButton(buttons, "BuildBtn", Theme::kGoldButton);
}

}  // namespace kelmora
