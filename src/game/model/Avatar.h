// The look of a hero or a player: which parts make up the figure, and how they are tinted. It is stored inside the hero
// and travels as JSON text in the account, chat and published-team records.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"
#include "game/foundation/Enums.h"

namespace kelmora {

struct Avatar {
    Gender gender = Gender::Male;
    std::string heroName;
    std::string face;  // the sprite's path
    std::string hair = "0";
    std::string clothes;
    std::string skinColor = "#FFF";
    std::string hairColor = "#FFF";
    std::string clothesColor;
    std::string pantsColor;
    std::vector<std::string> ext;  // reserved

    KELMORA_FIELDS(gender, heroName, face, hair, clothes, skinColor, hairColor, clothesColor, pantsColor, ext)

    Avatar() : Avatar(Gender::Male) {}
    explicit Avatar(Gender ofGender);

    // The default look for a text that is empty or cannot be read.
    static Avatar Parse(std::string_view json);
    std::string ToString() const;

    // A part that the gender does not have becomes its first one.
    void AfterRead();

    bool operator==(const Avatar&) const = default;
};

namespace AvatarBuilder {

struct PartCounts {
    int faces;
    int hairs;
    int clothes;
};

constexpr PartCounts GetPartCounts(Gender gender) {
    return gender == Gender::Male ? PartCounts{10, 7, 10} : PartCounts{7, 4, 6};
}

inline constexpr std::array<std::string_view, 6> skinColors = {"#FFF",    "#FFDFC4", "#F0D5BE",
                                                               "#D2B48C", "#B8A38F", "#8B5A2B"};
// The palette of the leader's look editor; generated heroes have hair of any colour.
inline constexpr std::array<std::string_view, 13> hairColors = {"#FFF",    "#ccc",    "#999",    "#666",    "#333",
                                                                "#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#FFA500",
                                                                "#800080", "#FFC0CB", "#00FFFF"};

// "Face/Male/3" and "MaleClothes3".
std::string FacePath(Gender gender, int index);
std::string ClothesName(Gender gender, int index);

// A random look.
Avatar GetAvatar(Gender gender, std::string heroName);

}  // namespace AvatarBuilder
}  // namespace kelmora
