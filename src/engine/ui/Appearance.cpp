#include "engine/ui/Appearance.h"

namespace kelmora {
namespace {

// A pose of its own, so that it lasts through presses and animations.
class Tinted final : public Posed {};

}  // namespace

void SetTint(Object& object, Color tint) {
    object.GetOrAddComponent<Tinted>().pose.tint = tint;
}

Color TintOf(const Object& object) {
    const auto* tinted = object.GetComponent<Tinted>();
    return tinted ? tinted->pose.tint : kWhite;
}

void SetOpacity(Object& object, float opacity) {
    SetTint(object, TintOf(object).WithAlpha(opacity));
}

void SetSortingOrder(Object& object, int order) {
    object.GetOrAddComponent<SortingOrder>().order = order;
}

}  // namespace kelmora
