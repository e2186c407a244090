// The base of everything that is drawn. A graphic fills its object's rectangle, behind the object's children.
#pragma once

#include <limits>

#include "engine/core/Object.h"
#include "engine/ui/Renderer.h"

namespace kelmora {

// Where and how a graphic appears in this frame.
struct DrawContext {
    Affine toCanvas;                 // from the object's own space, whose origin is its top left corner
    Vec2 size;                       // of the object
    Color tint;                      // from the object and its ancestors; multiplies every colour drawn
    const Sprite* sprite = nullptr;  // stands in for an image's own
};

class Graphic : public Component {
public:
    static constexpr float kAnyWidth = std::numeric_limits<float>::infinity();

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // Whether the pointer stops here, however transparent it is. Images do unless told otherwise, and texts do not.
    bool TakesHits() const { return takesHits_; }
    void SetTakesHits(bool takesHits) { takesHits_ = takesHits; }

    // Must not change the scene.
    virtual void Draw(Renderer& renderer, const DrawContext& context) const = 0;
    // The room it needs when it may be `width` wide at most. Touch the object whenever the answer may have changed.
    virtual Vec2 PreferredSize(float width) const = 0;

protected:
    explicit Graphic(bool takesHits = false) : takesHits_(takesHits) {}

private:
    Color color_;
    bool takesHits_;
};

}  // namespace kelmora
