// kelmora-drive: plays the game without a window, from a script or from standard input. See README.md.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Driver.h"
#include "drive/Words.h"

namespace kelmora {
namespace {

void Say(std::string line) {
    // An answer takes exactly one line, so whoever reads the output can pair answers with
    // commands. The flush lets a program at the other end of a pipe see the answer before it sends
    // its next command.
    std::ranges::replace(line, '\n', ' ');
    std::cout << line << '\n' << std::flush;
}

void SayOk(const std::string& answer) {
    Say(answer.empty() ? "ok" : "ok " + answer);
}

void SayError(const std::exception& error) {
    Say(std::string("error: ") + error.what());
}

void Converse(Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines and lines with nothing but a comment get no answer at all.
        if (Words(line).AtEnd()) continue;
        try {
            SayOk(driver.Run(line));
        } catch (const DriveError& error) {
            SayError(error);
        }
    }
}

int Run(int argc, char** argv) {
    CLI::App program("Plays Kelmora without a window, on a virtual clock", "kelmora-drive");
    DriveOptions options;
    std::filesystem::path script;
    program.add_option("--data", options.dataFolder, "The device's folder; a temporary one by default")
        ->type_name("DIR");
    program.add_option("--seed", options.seed, "The same seed gives the same run")
        ->type_name("N")
        ->capture_default_str();
    program.add_option("--now", options.now, "When the clocks start")->type_name("UNIX_SECONDS")->capture_default_str();
    program.add_option("--server", options.serverUrl, "A running server, in place of the embedded one")
        ->type_name("URL");
    program.add_option("--open-id", options.openId, "The account, in place of the device's own")->type_name("ID");
    program.add_option("SCRIPT", script, "One command a line; standard input by default");
    // This macro returns from Run on a bad option and also on --help, so no driver is built then.
    CLI11_PARSE(program, argc, argv);

    Driver driver(options);
    if (script.empty()) {
        Converse(driver);
    } else {
        // Nothing is caught here, unlike in a conversation: what RunScript throws reaches main,
        // which prints it and exits with a failure.
        driver.RunScript(script, SayOk);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kelmora

int main(int argc, char** argv) {
    try {
        return kelmora::Run(argc, argv);
    } catch (const std::exception& error) {
        kelmora::SayError(error);
        return EXIT_FAILURE;
    }
}
