/*
 * Makes random looks, converts them to and from JSON, and holds stored ones to the parts that
 * exist. Part names are built in one place from gender and index, so generating a look and
 * checking one agree on the spelling.
 */
#include "game/model/Avatar.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"

namespace kelmora {
namespace {

// Four generated looks in ten have coloured clothes; the others get plain "#FFF".
constexpr float kDyedClothesChance = 0.4f;

// Compares with each valid name instead of parsing an index out of the text, so malformed or empty
// text falls back as well. With ten male faces numbered 0 to 9, "Face/Male/10" becomes
// "Face/Male/0".
void HoldToVariants(std::string& part, int count, const auto& nameOf) {
    for (int i = 0; i < count; ++i) {
        if (part == nameOf(i)) return;
    }
    part = nameOf(0);
}

}  // namespace

// The gender is declared first and so is set first, which the two names built from it rely on.
Avatar::Avatar(Gender ofGender)
    : gender(ofGender), face(AvatarBuilder::FacePath(gender, 0)), clothes(AvatarBuilder::ClothesName(gender, 0)) {}

Avatar Avatar::Parse(std::string_view json) {
    return TryFromJson<Avatar>(json).value_or(Avatar());
}

std::string Avatar::ToString() const {
    return ToJson(*this);
}

void Avatar::AfterRead() {
    // The counts follow the gender that was read, so parts left from the other gender are replaced
    // too.
    const AvatarBuilder::PartCounts counts = AvatarBuilder::GetPartCounts(gender);
    HoldToVariants(face, counts.faces, [this](int i) { return AvatarBuilder::FacePath(gender, i); });
    HoldToVariants(hair, counts.hairs, [](int i) { return std::to_string(i); });
    HoldToVariants(clothes, counts.clothes, [this](int i) { return AvatarBuilder::ClothesName(gender, i); });
}

std::string AvatarBuilder::FacePath(Gender gender, int index) {
    return fmt::format("Face/{}/{}", EnumName(gender), index);
}

std::string AvatarBuilder::ClothesName(Gender gender, int index) {
    return fmt::format("{}Clothes{}", EnumName(gender), index);
}

Avatar AvatarBuilder::GetAvatar(Gender gender, std::string heroName) {
    Random& random = GameRandom();
    const PartCounts counts = GetPartCounts(gender);
    Avatar avatar(gender);
    avatar.face = FacePath(gender, random.Range(0, counts.faces));
    avatar.hair = std::to_string(random.Range(0, counts.hairs));
    avatar.clothes = ClothesName(gender, random.Range(0, counts.clothes));
    avatar.clothesColor = Util::IsHit(kDyedClothesChance) ? Util::RandomColor() : "#FFF";
    avatar.skinColor = random.Pick(skinColors);
    avatar.hairColor = Util::RandomColor();
    avatar.pantsColor = Util::RandomColor();
    avatar.heroName = std::move(heroName);
    return avatar;
}

}  // namespace kelmora
