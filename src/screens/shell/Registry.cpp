#include "screens/shell/Registry.h"

#include "engine/ui/Ui.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/widgets/AttrPanel.h"
#include "screens/shell/widgets/DescTip.h"
#include "screens/shell/widgets/PlatformScreens.h"

namespace kelmora {

void AddGameManager(Object& scene) {
    scene.AddChild("GameManager").AddComponent<GameManager>();
}

void RegisterShellScreens(Engine& engine) {
    RegisterNotices(engine);
    RegisterTemplates<AdBreak, AttrPanel, DescTip>(engine);
    engine.Install<PlatformPresenter, PlatformScreens>();
    engine.Service<Ui>().buttonTapped.Subscribe(engine.Root(), [] { PlayEffect("SoundEffect/Tap"); });
}

}  // namespace kelmora
