// The numbers and words that pop up over a figure, rise and fade.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/ui/Appearance.h"
#include "game/battle/BattlePresenter.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

struct FloatingStyle {
    Theme::Font font;
    bool gilded = false;
    float height = 52;  // above the feet, where it starts

    static FloatingStyle Of(BattleText kind);
    static FloatingStyle OfHit(bool critical);
};

// How long a text floats until it has faded, in engine seconds. With the speed button on, the field's moves and its
// texts both run faster, so the texts keep the distances that they set out at.
inline constexpr double kFloatingSeconds = 0.8;
// Texts over one figure start at least so many engine seconds apart, in the order they were asked for.
inline constexpr double kFloatingTextSpacing = 0.15;
// A text waits no longer than this for a way clear of the others, or else until its turn on its figure, if that comes
// later; and it starts no further above or below the place where it was asked for than these.
inline constexpr double kLongestTextDelay = 1.0;
inline constexpr float kHighestTextLift = 36;
inline constexpr float kDeepestTextDrop = 18;

// The way of one floating text, which it follows in engine time.
struct FloatingCourse {
    int owner = 0;    // the figure that it floats over
    Vec2 start;       // its centre as it appears
    Vec2 size;        // at rest
    double time = 0;  // when it appears

    // How it is drawn at `now`: unseen before its time, then popping, rising and fading.
    Pose PoseAt(double now) const;
    // The box that it takes up then; nothing before it appears or once it has faded.
    std::optional<Rect> BoxAt(double now) const;
};

// The course of a text of `size` that `owner` wants to show from `start` at `now`: moved well inside the canvas, in
// its turn after the texts that its owner has already shown or put off, and moved up or down or put off, whichever
// keeps it nearest to its place and time, as far as it would otherwise meet one of `flying` on its way up.
FloatingCourse PlanFloatingText(int owner, Vec2 start, Vec2 size, double now, std::span<const FloatingCourse> flying);

// Adds a text to `parent`, which covers the canvas. Its size is at once the one that it has at rest.
Node AddFloatingText(Node parent, std::string text, const FloatingStyle& style);
// Sends it along `course`; it goes once it has faded.
void Fly(Node label, const FloatingCourse& course);
// Removes the texts of `parent` that are still waiting to appear.
void DropWaitingTexts(Node parent);

}  // namespace kelmora
