/*
 * Builds one button for each entry of kHubScenes, whose name serves as child name, icon file and
 * scene to load, and marks the button of the scene that is open.
 */
#include "screens/shell/widgets/Nav.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr float kButtonWidth = kCanvasSize.x / kHubScenes.size();

bool IsOpen(std::string_view scene) {
    return Engine::Current().SceneName() == scene;
}

}  // namespace

Node Nav::AddTo(Node canvas) {
    const Node bar = canvas.Group("Nav").With<Image>("UI/nav_bar").With<Nav>();
    bar.At(0, kCanvasSize.y - Theme::kNavHeight, kCanvasSize.x, Theme::kNavHeight).AsRow(0);
    for (const HubScene& scene : kHubScenes) {
        const std::string name(scene.name);
        const Node button = bar.Group(name).Sized(kButtonWidth, Theme::kNavHeight).Clickable();
        button.Picture("Selected", "UI/nav_selected").CenterAt(kButtonWidth / 2, 14).Hidden();
        button.Picture("Icon", "Icons/Nav/" + name).Sized(40, 40).CenterAt(kButtonWidth / 2, 23);
        button.Label("Text", std::string(scene.label), Theme::kCaption.Sized(14).In(Theme::kMist))
            .At(0, 41, kButtonWidth, 20);
        button.WithRedDot({-18, 8});
    }
    return bar;
}

void Nav::Start() {
    for (const HubScene& scene : kHubScenes) {
        // The captured name is a view into kHubScenes, which lasts as long as the program, so it
        // outlives the button.
        Child(scene.name).OnClick([name = scene.name] {
            if (!IsOpen(name)) LoadScene(name);
        });
    }
    UpdateView();
}

void Nav::UpdateView() const {
    for (const HubScene& scene : kHubScenes) {
        if (!IsOpen(scene.name)) continue;
        const Widget button = Child(scene.name).SelectAlone().SetTextColor(Theme::kPaleGold);
        // The open scene's icon grows from 40 to 48 and its centre rises from 23 to 14, onto the
        // centre of the Selected picture.
        Node(button["Icon"]).Sized(48, 48).CenterAt(kButtonWidth / 2, 14);
    }
}

}  // namespace kelmora
