// Writes the driver script that gives the current account a late-game save. The build puts it one folder above each
// scenario's own, so a scenario says: include new-player.txt, quit, include ../late-game.txt, include come-back.txt.
#include <fstream>
#include <iostream>

#include "support/game/LateGame.h"
#include "support/game/PlayerFixture.h"

int main(int argc, char** argv) {
    using namespace kelmora;
    if (argc != 2) {
        std::cerr << "usage: kelmora-late-game SCRIPT\n";
        return 2;
    }

    const ManualClock clock(0);
    RecordedNotices notices;
    Engine engine(clock, 1);
    engine.Install<PreferenceStore>();
    auto& player = engine.Root().AddChild("Manager").AddComponent<Player>(notices);
    player.Init();
    LateGame::Fill(player);

    std::ofstream script(argv[1]);
    const std::string prefix = Util::GetStoreKey("");
    for (const auto& [key, text] : Util::GetUserGameData()) {
        if (key.starts_with(prefix))
            script << "set " << key.substr(prefix.size()) << ' ' << Util::Decode(text).value() << '\n';
    }
    return script.flush() ? 0 : 1;
}
