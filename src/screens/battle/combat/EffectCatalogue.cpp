#include "screens/battle/combat/EffectCatalogue.h"

#include <algorithm>

namespace kelmora::EffectCatalogue {
namespace {

// The tables are laid out by hand, a course or a spray to a line.
// clang-format off

constexpr Vec2 kChest{0, -40};
constexpr Vec2 kSmall{0.4f, 0.4f};

// --- Courses that arrive at their moment ---

constexpr EffectCourse kDart{.from = {-150, -44}, .to = kChest, .lead = 0.2f, .travel = 0.2f, .linger = 0.1f,
                             .ease = Ease::In, .waver = 5};
constexpr EffectCourse kDive{.from = {-130, -255}, .to = {-6, -40}, .heading = 60, .lead = 0.25f, .travel = 0.25f,
                             .linger = 0.14f, .ease = Ease::In};
constexpr EffectCourse kPlunge{.from = {0, -330}, .to = {0, -72}, .heading = 90, .lead = 0.3f, .linger = 0.55f,
                               .ease = Ease::In};
constexpr EffectCourse kFall{.from = {0, -300}, .to = {0, -50}, .lead = 0.3f, .linger = 0.6f, .ease = Ease::In};
constexpr EffectCourse kSweep{.from = {-30, -42}, .to = {-8, -42}, .fromScale = kSmall, .heading = -45, .spin = 70,
                              .lead = 0.1f, .travel = 0.16f, .waver = 40};
constexpr EffectCourse kErupt{.from = {0, 8}, .to = {0, 8}, .fromScale = {0.7f, 0}, .lead = 0.12f, .travel = 0.22f,
                              .linger = 0.5f, .ease = Ease::Back, .pivot = Gravity::kBottom, .waver = 16};
constexpr EffectCourse kStrike{.from = {0, -222}, .to = {0, -222}, .fromScale = {0.5f, 0.1f}, .lead = 0.08f,
                               .travel = 0.08f, .linger = 0.24f, .pivot = Gravity::kTop, .waver = 4};
constexpr EffectCourse kSurge{.from = {-110, -36}, .to = {16, -44}, .fromScale = kSmall, .lead = 0.25f,
                              .travel = 0.45f, .ease = Ease::Sine};
constexpr EffectCourse kGale{.from = {-100, -80}, .to = {56, -20}, .spin = 500, .lead = 0.3f, .travel = 0.45f,
                             .ease = Ease::Linear, .waver = 22};
constexpr EffectCourse kDrizzle{.from = {0, -150}, .to = {0, -10}, .lead = 0.3f, .travel = 0.35f, .linger = 0.08f,
                                .ease = Ease::Linear};

// --- Courses that unfold where they are ---

constexpr EffectCourse kFlash{.from = kChest, .to = kChest, .fromScale = kSmall, .toScale = {1.2f, 1.2f},
                              .travel = 0.12f, .linger = 0.18f, .waver = 30};
constexpr EffectCourse kScatter{.from = kChest, .to = {48, -40}, .toScale = {0.6f, 0.6f}, .spin = 200, .waver = 180};
constexpr EffectCourse kRise{.from = {0, -14}, .to = {0, -76}, .fromScale = kSmall, .travel = 0.5f, .linger = 0.25f};
constexpr EffectCourse kAscend{.from = {0, -30}, .to = {0, -104}, .fromScale = kSmall, .lead = 0.3f, .travel = 0.8f,
                               .linger = 0.4f};
constexpr EffectCourse kBloom{.from = {0, 18}, .to = {0, 18}, .fromScale = {0.2f, 0.2f}, .lead = 0.3f, .travel = 0.55f,
                              .linger = 0.55f, .ease = Ease::Back, .pivot = Gravity::kBottom};
constexpr EffectCourse kWheel{.from = kChest, .to = kChest, .fromScale = kSmall, .spin = 300, .lead = 0.35f,
                              .travel = 0.6f, .linger = 0.55f};
constexpr EffectCourse kSigil{.fromScale = kSmall, .spin = 240, .lead = 0.35f, .travel = 0.55f, .linger = 0.5f,
                              .flat = true};
constexpr EffectCourse kShockwave{.fromScale = {0.2f, 0.2f}, .toScale = {1.3f, 1.3f}, .flat = true};

constexpr Color kSteel = Color::Hex(0x9FE4FF);
constexpr Color kEmber = Color::Hex(0xFF8A3E);
constexpr Color kWater = Color::Hex(0x54B4EE);
constexpr Color kViolet = Color::Hex(0xC08CFF);
constexpr Color kSap = Color::Hex(0x7CF08C);
constexpr Color kDust = Color::Hex(0xE0B070);
constexpr Color kLight = Color::Hex(0xFFE89A);

constexpr Spray Sparks(Color tint, int count = 6) {
    return {"UI/sparkle", kScatter, {.count = count, .scale = 0.7f, .tint = tint}};
}
constexpr Spray Glimmer(Color tint) {
    return {"UI/sparkle", kRise, {.count = 7, .over = 0.4f, .spread = 28, .scale = 0.6f, .tint = tint}};
}
constexpr Spray Sigil(Color tint) { return {"Effect/Ring", kSigil, {.scale = 0.9f, .tint = tint}}; }
constexpr Spray Shockwave(Color tint) { return {"Effect/Ripple", kShockwave, {.tint = tint}}; }
constexpr Spray Pillar(Color tint) { return {"Effect/Beam", kBloom, {.tint = tint.WithAlpha(0.75f)}}; }

constexpr Spray kRubble{"Effect/Crag", kScatter, {.count = 6, .scale = 0.2f}};

// --- Blades ---

constexpr Spray kSlash[] = {{"Effect/Slash", kSweep, {.count = 2, .over = 0.07f, .scale = 1.15f}}, Sparks(kSteel)};
constexpr Spray kFlurry[] = {
    {"Effect/Sword", kDart, {.count = 7, .over = 0.36f, .spread = 18, .scale = 0.8f}},
    {"Effect/Slash", kSweep, {.count = 4, .over = 0.36f, .scale = 0.7f}}};
constexpr Spray kSwordRain[] = {
    Sigil(kSteel),
    {"Effect/Sword", kDive, {.count = 7, .over = 0.5f, .spread = 26, .scale = 0.85f}}};
constexpr Spray kGiantSword[] = {
    Sigil(kSteel), {"Effect/Sword", kPlunge, {.scale = 2.4f}}, Shockwave(kWhite), Sparks(kSteel)};

// --- Fire ---

constexpr Spray kFlame[] = {
    {"Effect/Meteor", kDart, {.count = 2, .over = 0.2f, .scale = 0.8f}},
    {"Effect/Flame", kErupt, {.count = 4, .at = 0.1f, .over = 0.25f, .spread = 18, .scale = 0.85f}},
    Glimmer(kEmber)};
constexpr Spray kFireLotus[] = {
    Sigil(kEmber),
    {"Effect/RedLotus", kBloom, {.scale = 1.1f}},
    {"Effect/Flame", kRise, {.count = 6, .over = 0.4f, .spread = 26, .scale = 0.5f}}};
constexpr Spray kMeteorShower[] = {
    {"Effect/Meteor", kDive, {.count = 4, .over = 0.45f, .spread = 22, .scale = 0.8f}},
    {"Effect/Flame", kErupt, {.count = 3, .at = 0.1f, .over = 0.4f, .spread = 24, .scale = 0.5f}},
    Shockwave(kEmber)};

// --- Ice and water ---

constexpr Spray kIceSpike[] = {
    Sigil(kSteel),
    {"Effect/Crystal", kErupt, {.count = 5, .over = 0.1f, .spread = 22, .scale = 0.9f}},
    {"Effect/Snowflake", kScatter, {.count = 5, .scale = 0.7f}}};
constexpr Spray kBlizzard[] = {
    {"Effect/Snowflake", kGale, {.count = 9, .over = 0.5f, .spread = 30, .scale = 0.8f}},
    {"Effect/Crystal", kErupt, {.count = 3, .over = 0.4f, .spread = 24, .scale = 0.6f}}};
constexpr Spray kTide[] = {
    {"Effect/Wave", kSurge, {.count = 2, .over = 0.25f}},
    {"Effect/Drop", kScatter, {.count = 8, .over = 0.3f, .scale = 0.7f, .tint = kSteel}},
    Shockwave(kWater)};

// --- Thunder ---

constexpr Spray kThunderPalm[] = {
    {"Effect/Ripple", kDart, {.count = 3, .over = 0.1f, .scale = 0.55f, .tint = kViolet}},
    {"Effect/Bolt", kScatter, {.count = 7, .over = 0.15f, .scale = 0.36f}},
    {"UI/glow", kFlash, {.scale = 1.3f, .tint = kViolet}}};
constexpr Spray kLightning[] = {
    Sigil(kViolet),
    {"Effect/Bolt", kStrike, {.count = 3, .over = 0.4f, .spread = 8}},
    Sparks(kViolet)};
constexpr Spray kThunderstorm[] = {
    {"Effect/Bolt", kStrike, {.count = 4, .over = 0.45f, .spread = 24}},
    {"Effect/Ripple", kShockwave, {.count = 3, .over = 0.4f, .tint = kViolet}}};

// --- Wood, earth and wind ---

constexpr Spray kVines[] = {
    {"Effect/Vine", kErupt, {.count = 4, .over = 0.25f, .spread = 22, .scale = 0.9f}},
    {"Effect/Leaf", kScatter, {.count = 6, .over = 0.2f, .scale = 0.8f}}};
constexpr Spray kPetalStorm[] = {
    {"Effect/Petal", kGale, {.count = 9, .over = 0.45f, .spread = 30}},
    {"Effect/Leaf", kGale, {.count = 5, .over = 0.45f, .spread = 30, .scale = 0.8f}}};
constexpr Spray kRockSpike[] = {
    Shockwave(kDust), {"Effect/Crag", kErupt, {.count = 4, .over = 0.2f, .spread = 22}}, kRubble};
constexpr Spray kMountain[] = {Shockwave(kDust), {"Effect/Mountain", kFall, {.scale = 1.35f, .shared = true}}, kRubble};
constexpr Spray kWhirlwind[] = {
    {"Effect/Tornado", kSurge, {.count = 3, .over = 0.24f, .spread = 8}},
    {"Effect/Leaf", kGale, {.count = 5, .over = 0.3f, .spread = 20, .scale = 0.7f}}};

// --- Sorcery ---

constexpr Spray kCurse[] = {
    Sigil(kViolet),
    {"Effect/Wraith", kSurge, {}},
    {"Effect/Wraith", kRise, {.count = 4, .at = 0.1f, .over = 0.3f, .spread = 26, .scale = 0.5f}}};
constexpr Spray kTaiji[] = {
    Sigil(kLight),
    {"Effect/Taiji", kWheel, {.scale = 1.8f, .tint = kWhite.WithAlpha(0.75f), .shared = true}},
    Sparks(kLight)};

// --- Healing and revival ---

constexpr Spray kSprout[] = {
    Sigil(kSap), {"Effect/Leaf", kRise, {.count = 8, .at = -0.2f, .over = 0.5f, .spread = 30}}};
constexpr Spray kHealingRain[] = {
    {"Effect/Drop", kDrizzle, {.count = 10, .over = 0.6f, .spread = 32, .scale = 0.7f, .tint = kSteel}},
    {"Effect/Ripple", kShockwave, {.count = 3, .over = 0.5f, .scale = 0.7f, .tint = kSap}}};
constexpr Spray kLotus[] = {
    {"Effect/Lotus", kBloom}, {"Effect/Petal", kRise, {.count = 6, .over = 0.4f, .spread = 30}}};
constexpr Spray kRadiance[] = {Sigil(kLight), Pillar(kLight), Glimmer(kWhite)};
constexpr Spray kPhoenix[] = {Sigil(kEmber), Pillar(kEmber), {"Effect/Phoenix", kAscend}, Glimmer(kLight)};
constexpr Spray kSevenStars[] = {Sigil(kSteel), Pillar(kSteel), {"Effect/Dipper", kAscend}, Glimmer(kLight)};

// --- The small ones ---

constexpr Spray kHit[] = {{"Effect/Burst", kFlash, {.scale = 0.75f}}, Sparks(kLight, 4)};
constexpr Spray kCriticalHit[] = {
    {"Effect/Ripple", kFlash, {.tint = kEmber}}, {"Effect/Burst", kFlash, {.scale = 1.2f}}, Sparks(kEmber)};
constexpr Spray kBlock[] = {{"Effect/Shield", kFlash, {.scale = 0.8f, .tint = kSteel}}, Sparks(kWhite, 4)};
constexpr Spray kRestore[] = {Glimmer(kSap)};
constexpr Spray kConjure[] = {{"UI/rays", kWheel, {.scale = 0.7f, .tint = kLight.WithAlpha(0.45f)}}, Glimmer(kLight)};
constexpr Spray kConjureRing[] = {Sigil(kLight), Shockwave(kWhite)};

// clang-format on

struct SkillEffect {
    std::string_view path;
    Sprays sprays;
};

constexpr SkillEffect kSkillEffects[] = {
    {"SkillEffect/Slash", kSlash},
    {"SkillEffect/Flurry", kFlurry},
    {"SkillEffect/SwordRain", kSwordRain},
    {"SkillEffect/GiantSword", kGiantSword},
    {"SkillEffect/Flame", kFlame},
    {"SkillEffect/FireLotus", kFireLotus},
    {"SkillEffect/MeteorShower", kMeteorShower},
    {"SkillEffect/IceSpike", kIceSpike},
    {"SkillEffect/Blizzard", kBlizzard},
    {"SkillEffect/Tide", kTide},
    {"SkillEffect/ThunderPalm", kThunderPalm},
    {"SkillEffect/Lightning", kLightning},
    {"SkillEffect/Thunderstorm", kThunderstorm},
    {"SkillEffect/Vines", kVines},
    {"SkillEffect/PetalStorm", kPetalStorm},
    {"SkillEffect/RockSpike", kRockSpike},
    {"SkillEffect/Mountain", kMountain},
    {"SkillEffect/Whirlwind", kWhirlwind},
    {"SkillEffect/Curse", kCurse},
    {"SkillEffect/Taiji", kTaiji},
    {"SkillEffect/Sprout", kSprout},
    {"SkillEffect/HealingRain", kHealingRain},
    {"SkillEffect/Lotus", kLotus},
    {"SkillEffect/Radiance", kRadiance},
    {"SkillEffect/Phoenix", kPhoenix},
    {"SkillEffect/SevenStars", kSevenStars},
};

}  // namespace

Sprays OfSkill(std::string_view path) {
    const auto* found = std::ranges::find(kSkillEffects, path, &SkillEffect::path);
    return found != std::end(kSkillEffects) ? found->sprays : Sprays();
}

Sprays Hit() {
    return kHit;
}

Sprays CriticalHit() {
    return kCriticalHit;
}

Sprays Block() {
    return kBlock;
}

Sprays Restore() {
    return kRestore;
}

Sprays Conjure() {
    return kConjure;
}

Sprays ConjureRing() {
    return kConjureRing;
}

}  // namespace kelmora::EffectCatalogue
