#include "screens/battle/combat/FieldView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Tween.h"
#include "game/model/SkillAsset.h"
#include "screens/battle/combat/EffectCatalogue.h"
#include "screens/battle/combat/FieldPlan.h"
#include "screens/battle/combat/FloatingText.h"
#include "screens/battle/combat/Hero.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr float kMoveSpeed = 600;
constexpr float kReach = 46;  // how far before its target a fighter stops
constexpr Vec2 kChest{0, -38};
constexpr int kConjureStates = 3;

constexpr Color kMyColor = Color::Hex(0x3FC0A4);
constexpr Color kEnemyColor = Color::Hex(0xF0503C);

Color ColorOf(BattleSide side) {
    return side == BattleSide::Left ? kMyColor : kEnemyColor;
}

float SecondsFor(Vec2 way) {
    return way.Length() / kMoveSpeed;
}

// Returns the seconds that it takes.
float Travel(Object& mover, Vec2 way, Ease ease) {
    const float seconds = SecondsFor(way);
    Tween(mover).MoveTo(mover.transform.position + way, seconds, ease);
    return seconds;
}

bool CoinFlip() {
    return IdRandom().Range(0, 2) == 0;
}

void SetHeroSort(const Hero& hero, bool raised) {
    SetSortingOrder(hero.GetObject(), raised ? FieldPlan::kRaisedOrder : FieldPlan::OrderOf(hero.Unit()));
}

}  // namespace

void FieldView::ClearField() {
    StopAllRoutines();
    flying_.clear();
    textsEnded_ = false;
    for (const std::string_view layer : {"Floor", "Figures", "Effects", "Texts"}) {
        for (Object& child : Layer(layer)->Children()) child.Destroy();
    }
    Layer("Modal").Hide();
    Layer("SkillBanner").Hide();
}

void FieldView::EndTexts() {
    textsEnded_ = true;
    DropWaitingTexts(Layer("Texts"));
    const double now = Engine::Current().Time();
    std::erase_if(flying_, [now](const FloatingCourse& course) { return course.time > now; });
}

void FieldView::BuildHero(const BattleUnit& unit) {
    Object& figure = Layer("Figures")->AddChild(unit.heroInfo->id, [&unit](Object& root) { Hero::Build(root, unit); });
    figure.SetCanvasPosition(FieldPlan::HomeOf(unit));
    Hero& hero = figure.Require<Hero>();
    heroes_[static_cast<std::size_t>(unit.side)][unit.slot] = hero;
    SetHeroSort(hero, false);
}

void FieldView::Cheer(const BattleUnit& unit) const {
    HeroOf(unit).Figure().Play(CoinFlip() ? "Success" : "Hail");
}

void FieldView::ShowUnit(const BattleUnit& unit) {
    HeroOf(unit).UpdateView();
}

void FieldView::ShowText(const BattleUnit& unit, const std::string& text, BattleText kind) {
    FloatOver(unit, text, FloatingStyle::Of(kind));
}

// --- Normal attacks ---

float FieldView::TravelTime(const BattleUnit& from, const BattleUnit& to) {
    return SecondsFor(HeroOf(to).Feet() - HeroOf(from).Feet());
}

float FieldView::Rush(const BattleUnit& attacker, const BattleUnit& defender) {
    Hero& hero = HeroOf(attacker);
    SetHeroSort(hero, true);
    hero.Figure().Play("Rush");
    const Vec2 post = HeroOf(defender).Feet() + Vec2{attacker.side == BattleSide::Left ? -kReach : kReach, 0};
    return Travel(hero.GetObject(), post - hero.Feet(), Ease::Sine);
}

float FieldView::GoBack(const BattleUnit& unit) {
    Hero& hero = HeroOf(unit);
    SetHeroSort(hero, false);
    hero.Figure().Play("Back");
    return Travel(hero.GetObject(), FieldPlan::HomeOf(unit) - hero.Feet(), Ease::Sine);
}

float FieldView::LaunchProjectile(const BattleUnit& attacker, const BattleUnit& defender) {
    const Vec2 from = HeroOf(attacker).Child(attacker.IsRemote() ? "LeftArmEffect" : "LeftLegEffect")->CanvasPosition();
    const Vec2 way = HeroOf(defender).Feet() + kChest - from;

    const Node projectile = Layer("Effects").Group("Projectile").CenterAt(from.x, from.y);
    projectile.Rotated(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
    projectile.Picture("Wake", "UI/glow").Sized(110, 26).CenterAt(-30, 0).Tinted(ColorOf(attacker.side)).Glowing();
    projectile.Picture("Shot", fmt::format("Icons/Common/NormalAttack_{}", EnumName(attacker.heroInfo->type)));

    const float seconds = Travel(*projectile, way, Ease::Linear);
    projectile->DestroyAfter(seconds);
    return seconds;
}

void FieldView::PlayNormalAttackAni(const BattleUnit& attacker) {
    AvatarController& figure = HeroOf(attacker).Figure();
    if (attacker.IsRemote()) return figure.Play("NormalAttackRemote");
    figure.Play(attacker.IsSingleClose() && CoinFlip() ? "NormalAttackHand" : "NormalAttackLeg");
}

// --- Skills ---

void FieldView::ShowConjureAction(const BattleUnit& caster, const Skill& skill) {
    Hero& hero = HeroOf(caster);
    hero.Figure().Play(fmt::format("Conjure_{}", IdRandom().Range(0, kConjureStates)));
    SetHeroSort(hero, true);
    Layer("Modal").Show().As<Animator>().Play("Fall");
    ShowAt(caster, EffectCatalogue::ConjureRing(), "Floor");
    ShowAt(caster, EffectCatalogue::Conjure());
    PlaySoundEffect("SkillConjure");

    const Widget banner = Layer("SkillBanner").Show();
    banner["Ribbon"].SetImageColor(ColorOf(caster.side));
    banner["Icon"].SetSprite(KnownSprite(skill.icon));
    banner["Name"].SetText(skill.name);
    banner.As<Animator>().Play(caster.side == BattleSide::Left ? "FromLeft" : "FromRight");
}

void FieldView::EndConjureAction(const BattleUnit& caster, const Skill& skill) {
    ShowText(caster, skill.name, BattleText::Notice);
    SetHeroSort(HeroOf(caster), false);
    Layer("Modal").As<Animator>().Play("Lift");
}

float FieldView::PlaceSkillEffect(const BattleUnit& caster, const Skill& skill, const std::vector<BattleUnit*>& targets,
                                  int targetIndex) {
    const SkillAsset& asset = SkillAssetUtil::Get(skill.assetId);
    const auto sprays = EffectCatalogue::OfSkill(asset.assetTemplatePath);
    if (sprays.empty()) return 0;

    std::vector<Vec2> places;
    for (const BattleUnit* target : asset.oneByOneFlag ? std::span(targets).subspan(targetIndex, 1) : targets) {
        places.push_back(HeroOf(*target).Feet());
    }
    ShowEffect(
        Layer("Effects"), sprays,
        {.targets = places, .mirrored = caster.side == BattleSide::Right, .strike = EffectCatalogue::kSkillStrike});
    return EffectCatalogue::kSkillStrike;
}

void FieldView::Shake() {
    Child("Bg").As<Animator>().Play("Shake");
}

// --- Blows and heals ---

void FieldView::PlayHitAni(const BattleHit& hit) {
    HitSequence sequence{.sound = hit.attacker.IsSingleClose() ? "NormalAttackClose" : "NormalAttackRemote",
                         .damage = hit.damage,
                         .critical = hit.isCriticalStrike};
    if (hit.skill) {
        const SkillAsset& asset = SkillAssetUtil::Get(hit.skill->assetId);
        if (!asset.soundEffect.empty()) sequence.sound = asset.soundEffect;
        sequence.hits = asset.hitTimes;
        sequence.interval = asset.hitInterval;
    }
    StartRoutine(ShowHits(hit.defender, std::move(sequence)));
}

Routine FieldView::ShowHits(const BattleUnit& defender, HitSequence sequence) {
    const float perHit = std::trunc(sequence.damage / static_cast<float>(sequence.hits));
    for (int left = sequence.hits; left > 0; --left) {
        const float shown = left == 1 ? std::max(perHit, 1.0f) : perHit;
        HeroOf(defender).Figure().Play("Hit");
        PlaySoundEffect(sequence.sound);
        FloatOver(defender, fmt::format("{}-{:.0f}", sequence.critical ? "暴击" : "", shown),
                  FloatingStyle::OfHit(sequence.critical));
        ShowAt(defender, sequence.critical ? EffectCatalogue::CriticalHit() : EffectCatalogue::Hit());
        co_await Seconds(sequence.interval);
    }
}

void FieldView::PlayDodge(const BattleUnit& defender) {
    HeroOf(defender).Figure().Play("Dodge");
    PlaySoundEffect("Dodge");
}

void FieldView::PlayBlock(const BattleUnit& defender) {
    HeroOf(defender).Figure().Play("Block");
    ShowAt(defender, EffectCatalogue::Block());
    PlaySoundEffect("Block");
}

void FieldView::PlayRestore(const BattleUnit& target) {
    ShowAt(target, EffectCatalogue::Restore());
    PlaySoundEffect(target.IsDead() ? "SkillRevive" : "Restore");
}

// --- Helpers ---

Hero& FieldView::HeroOf(const BattleUnit& unit) const {
    return *heroes_[static_cast<std::size_t>(unit.side)][unit.slot];
}

Node FieldView::Layer(std::string_view name) const {
    return Node(Child("Position")[name]);
}

void FieldView::ShowAt(const BattleUnit& unit, std::span<const Spray> sprays, std::string_view layer) const {
    const Vec2 feet = HeroOf(unit).Feet();
    ShowEffect(Layer(layer), sprays, {.targets = {&feet, 1}});
}

// A text rises from where its figure stands as it is asked for, moved up or down or put off for at most a second (or
// until its turn on the figure) to keep clear of the others.
void FieldView::FloatOver(const BattleUnit& unit, std::string text, const FloatingStyle& style) {
    if (textsEnded_) return;
    const double now = Engine::Current().Time();
    std::erase_if(flying_, [now](const FloatingCourse& course) { return course.time + kFloatingSeconds <= now; });

    const Node label = AddFloatingText(Layer("Texts"), std::move(text), style);
    const int owner = static_cast<int>(unit.side) * kTeamSize + unit.slot;
    const Vec2 start = HeroOf(unit).Feet() - Vec2{0, style.height};
    const FloatingCourse course = PlanFloatingText(owner, start, label->transform.size, now, flying_);
    flying_.push_back(course);
    Fly(label, course);
}

void FieldView::PlaySoundEffect(std::string_view name) {
    const double now = Engine::Current().Time();
    if (name == lastSound_ && now == lastSoundTime_) return;

    lastSound_ = name;
    lastSoundTime_ = now;
    PlayEffect(fmt::format("SoundEffect/{}", name));
}

}  // namespace kelmora
