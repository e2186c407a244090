/*
 * Walks the object tree from the engine's root and gives its active part as a flat list, as texts
 * or as nested JSON. Each walk tests a child's own flag on the way down, so an inactive object
 * hides everything below it. The root is described in the JSON but is not in the flat list. The
 * listed pointers belong to the tree, not to the caller.
 */
#include "drive/SceneView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace kelmora {
namespace {

std::vector<Object*> ActiveChildren(const Object& parent) {
    std::vector<Object*> children;
    for (Object& child : parent.Children()) {
        if (child.IsActiveSelf()) children.push_back(&child);
    }
    return children;
}

void CollectActive(const Object& parent, std::vector<Object*>& found) {
    for (Object& child : parent.Children()) {
        if (!child.IsActiveSelf()) continue;
        // An object comes before its children, and they come before its next sibling: A with a
        // child B, followed by C, gives A, B, C. The monkey's TopPopup relies on this order when
        // it takes the last popup found.
        found.push_back(&child);
        CollectActive(child, found);
    }
}

// An empty value leaves out its name as well, so a reader of the JSON must take a missing name for
// an empty text.
void WriteUnlessEmpty(JsonWriter& json, std::string_view name, std::string_view text) {
    if (text.empty()) return;
    json.Name(name);
    json.String(text);
}

void Describe(JsonWriter& json, const Object& object) {
    json.BeginObject();
    WriteUnlessEmpty(json, "name", object.name);

    const Rect rect = object.CanvasRect();
    json.Name("rect");
    json.BeginArray();
    // The order is x, y, width, height. Halves round away from zero, so 10.5 becomes 11 and -10.5
    // becomes -11.
    for (const float measure : {rect.x, rect.y, rect.width, rect.height}) json.Integer(std::lround(measure));
    json.EndArray();

    WriteUnlessEmpty(json, "text", VisibleTextOf(object));
    if (const auto* image = object.GetComponent<Image>()) WriteUnlessEmpty(json, "sprite", image->SpritePath());
    if (const auto* button = object.GetComponent<Button>()) {
        json.Name("button");
        json.Bool(button->IsInteractable());
    }
    if (const std::vector<Object*> children = ActiveChildren(object); !children.empty()) {
        json.Name("children");
        json.BeginArray();
        for (const Object* child : children) Describe(json, *child);
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> found;
    CollectActive(Engine::Current().Root(), found);
    return found;
}

std::string VisibleTextOf(const Object& object) {
    // A label decides alone: when it shows nothing, a text field on the same object is not asked.
    if (const auto* label = object.GetComponent<Text>()) return label->VisibleText();
    if (const auto* field = object.GetComponent<TextField>()) return field->VisibleText();
    return {};
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Object* object : ActiveObjects()) {
        if (std::string text = VisibleTextOf(*object); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::string DescribeScene() {
    JsonWriter json;
    Describe(json, Engine::Current().Root());
    return std::move(json).Finish();
}

}  // namespace kelmora
