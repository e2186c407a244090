// Draws the badges: the red dots on a feature's button and on the hub bar's button above it. Nothing polls them. They
// are rebuilt when a hub scene opens, and checked singly by whoever changes what one of them watches.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "engine/core/Object.h"
#include "game/goals/BadgeRules.h"

namespace kelmora {

class RedPointSystem final : public Component {
public:
    using Rule = std::function<RedPoint(RedPointType)>;

    // Without a rule every badge stays off.
    explicit RedPointSystem(Rule rule = {}) : rule_(std::move(rule)) {}

    // Rebuilds every badge in the next frame.
    void Init() { StartRoutine(StartInit()); }
    // Asks the badge's rule again or, with `remindFlag`, lights it unasked. Does nothing before the first rebuild.
    void Check(RedPointType type, bool remindFlag = false);

    // Where a badge is drawn, from the outermost place inwards. A track is the scene in which the button lives, then
    // the names of objects, each somewhere below the one before: "Trial.Main.Tower".
    static std::span<const std::string_view> Tracks(RedPointType type);
    // The track's "RedPoint" in the active scene, or null.
    static Object* GetRedPointObj(std::string_view track);

private:
    Routine StartInit();
    bool IsAnyLitUnder(std::string_view navTrack) const;

    Rule rule_;
    std::array<bool, kEnumCount<RedPointType>> lit_{};
    bool built_ = false;
};

}  // namespace kelmora
