// The tutorial's mask: it dims the screen around one button and points at it. A press on it goes on to whatever button
// lies under the finger, so the player presses the real thing, and tells the handler whether that was the target.
#pragma once

#include "engine/ui/Pointer.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

class Guide final : public View, public ClickHandler {
public:
    static constexpr std::string_view kTemplate = "GuideMask";
    static void Build(Node root);

    void MaskGuide(Object& target);
    // Null once it is gone.
    Object* Target() const { return target_.Get(); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    // Follows the target, which may still be settling into place when the mask appears.
    void Update() override;
    void Place(const Rect& target);
    void PassEvent(const PointerEvent& event) const;

    Handle<Object> target_;
    Rect hole_;
};

}  // namespace kelmora
