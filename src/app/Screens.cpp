#include "app/Screens.h"

#include "engine/core/Engine.h"

namespace kelmora {

void RegisterScreens(Engine& engine) {
    engine.RegisterScene("Login", [](Object& /*scene*/) {});
}

}  // namespace kelmora
