// How a view joins the game: it names its template (kTemplate) or its scene (kScene), has a static Build(Node) in its
// layout file, and is listed in its folder's Register…Screens function.
#pragma once

#include "engine/core/Engine.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void AddGameManager(Object& scene);

template <class... Views>
void RegisterTemplates([[maybe_unused]] Engine& engine) {
    (engine.RegisterTemplate(Views::kTemplate, Views::Build), ...);
}

// Each scene gets a copy of the manager, which wakes before anything else in it.
template <class... Views>
void RegisterScenes(Engine& engine) {
    (engine.RegisterScene(Views::kScene,
                          [](Object& scene) {
                              AddGameManager(scene);
                              Views::Build(scene);
                          }),
     ...);
}

void RegisterShellScreens(Engine& engine);

}  // namespace kelmora
