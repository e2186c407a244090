#include "screens/shell/Registry.h"

#include "engine/io/PreferenceStore.h"
#include "engine/ui/Ui.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/Guide.h"
#include "screens/shell/widgets/AttrPanel.h"
#include "screens/shell/widgets/DescTip.h"
#include "screens/shell/widgets/PlatformScreens.h"

namespace kelmora {
namespace {

// Tells the player when the save was damaged or cannot be written, in whatever scene that comes to light.
class SaveWatch : public Component {
    void Awake() override {
        Engine::Current().Service<PreferenceStore>().problem.Subscribe(
            *this, [this](const std::string& text) { After(0, [text] { OpenPopup<Dialog>().content = text; }); });
    }
};

}  // namespace

void AddGameManager(Object& scene) {
    scene.AddChild("GameManager").AddComponent<GameManager>();
}

void RegisterShellScreens(Engine& engine) {
    RegisterNotices(engine);
    RegisterTemplates<AdBreak, AttrPanel, DescTip, Guide>(engine);
    engine.Install<PlatformPresenter, PlatformScreens>();
    engine.Root().AddChild("SaveWatch").AddComponent<SaveWatch>();
    engine.Service<Ui>().buttonTapped.Subscribe(engine.Root(), [] { PlayEffect("SoundEffect/Tap"); });
}

}  // namespace kelmora
