// Shows a look on a figure made by BuildFigure. A full figure also blinks, holds a weapon and plays the states of
// FigureClips.h; a still one ignores all that.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/model/Avatar.h"

namespace kelmora {

class Animator;
class Image;
class Text;

enum class Facing { Right, Left };

class AvatarController : public Component {
public:
    // A still figure has only the face.
    struct Parts {
        Handle<Image> face;
        Handle<Image> weapon;
        Handle<Text> heroName;
        Handle<Animator> animator;
    };

    explicit AvatarController(Parts parts) : parts_(std::move(parts)) {}

    const Avatar& GetAvatar() const { return avatar_; }
    // A part that the gender does not have becomes its first one, and a colour that cannot be read the usual one.
    void SetAvatar(const Avatar& avatar);
    // Puts one character of the name, picked by chance, on the badge.
    void UpdateHeroName();

    // Figures start with empty hands.
    void HoldWeapon(std::optional<HeroType> type);
    // Anything else in the weapon's place; an empty path empties the hand.
    void Hold(std::string_view sprite);
    // Figures start facing right. The badge stays readable either way.
    void SetFacing(Facing facing);
    void SetSortingOrder(int order);

    void Play(std::string_view state);
    void SetBool(std::string_view parameter, bool value);
    // Empty on a still figure.
    std::string_view State() const;

    // Whether an idle figure now and then waves, jumps or flies of its own accord.
    bool actionFlag = false;

private:
    void Awake() override;
    void Start() override;

    Routine RandomAction();
    Routine Blink();
    void ShowFace();

    Parts parts_;
    Avatar avatar_;
    std::string expression_;
    bool blinking_ = false;
};

}  // namespace kelmora
