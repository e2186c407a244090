// kelmora: the game in its window.
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "app/Game.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/Version.h"
#include "engine/desktop/Mixer.h"
#include "engine/desktop/SystemScreenSleep.h"
#include "engine/desktop/Window.h"
#include "engine/ui/Resources.h"

namespace kelmora {
namespace {

constexpr const char* kTitle = "玄枢无限";

// XDG_DATA_HOME counts only when it is an absolute path; otherwise the folder lies under HOME.
// With HOME=/home/p and no XDG_DATA_HOME the result is /home/p/.local/share/kelmora.
std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* const value = std::getenv(name);
        // An unset variable gives a null pointer, from which no path can be made, so it becomes an
        // empty path.
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "kelmora";
}

// Binds each option to a field of `options` by reference, so `options` must outlive the parsing. A
// field whose option is not given keeps its value.
void AddOptions(CLI::App& program, GameOptions& options) {
    program.set_help_flag("-h,--help", "显示帮助");
    program.set_version_flag("--version", std::string(kVersion), "显示版本");
    program.add_option("--data", options.dataFolder, "存档目录")->type_name("DIR")->capture_default_str();
    program.add_option("--open-id", options.openId, "登录另一台设备的账号（见其存档目录中的 open-id 文件）")
        ->type_name("ID");

    Common& settings = options.settings;
    CLI::App& group = *program.add_option_group("设置", "优先于存档目录中的 settings.json");
    group.add_option("--server", settings.remoteUrl, "游戏服务器，默认使用内置服务器")->type_name("URL");
    group.add_option("--storage", settings.endPoint, "云存档服务器，默认同游戏服务器")->type_name("URL");
    group.add_option("--bucket", settings.bucketName, "云存档的存储桶")->type_name("NAME");
    group.add_option("--client-id", settings.paviloClientId, "游戏在平台上的编号")->type_name("ID");
    group.add_option("--ad-media-id", settings.adMediaId, "广告媒体编号")->type_name("N");
    group.add_option("--ad-ids", settings.androidAdIds, "广告位编号")->type_name("N");
}

// The objects are destroyed in reverse order: the game before the window, and both before the
// clock, which the game must not outlive.
void Play(const GameOptions& options) {
    const SystemClock clock;
    Window window(kTitle, AssetFolder::Find("UI/app_icon", ".png").value_or(""));
    Game game(options, clock, clock);
    Engine& engine = game.GetEngine();
    // The mixer is built from the Resources service, so it can be installed only once the game has
    // been constructed.
    engine.Install<AudioDevice, Mixer>(engine.Service<Resources>());
    engine.Install<ScreenSleep, SystemScreenSleep>();

    window.Run(engine);
    // A refused write becomes an exception, so that main reports it and the program ends with a
    // failure code.
    if (!game.Close()) throw std::runtime_error("存档写入失败，最近的进度未能保存");
}

int Run(int argc, char** argv) {
    CLI::App program(kTitle, "kelmora");
    GameOptions options{.dataFolder = DefaultDataFolder()};
    AddOptions(program, options);

    // The arguments say where the settings are, and then override them.
    CLI11_PARSE(program, argc, argv);
    // Loading replaces the whole settings object, including what the first parse put there. With
    // `--data D --server S`, the first pass finds D, the settings in D overwrite S, and the second
    // pass puts S back.
    options.settings = Common::Load(options.dataFolder);
    CLI11_PARSE(program, argc, argv);

    Play(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kelmora

int main(int argc, char** argv) {
    // Each thread that allocates gets a pool of the allocator's own, which keeps what that thread freed; two pools
    // are enough for the frame's thread and the few that read pictures and write the store.
    mallopt(M_ARENA_MAX, 2);
    // Failures to start and to save both arrive here as exceptions. Catching them also makes sure
    // the stack unwinds, so that the destructors of the game and its window run.
    try {
        return kelmora::Run(argc, argv);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "kelmora: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
