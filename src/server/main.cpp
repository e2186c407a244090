// kelmora-server: serves the game to several players, and lets its operator send mail and make gift codes.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "engine/core/Clock.h"
#include "engine/core/Version.h"
#include "server/EmbeddedServer.h"
#include "server/Operator.h"

namespace kelmora::server {
namespace {

constexpr const char* kDefaultAddress = "127.0.0.1:7380";

// Splits at the last colon, since an IPv6 address has colons of its own: "[::1]:7380" gives port
// 7380 and host "[::1]", which loses its brackets to become "::1". A port that does not fit 16
// bits, such as 70000, is refused like a missing one.
void SetAddress(ServerOptions& options, const std::string& address) {
    const std::size_t colon = address.rfind(':');
    // The colon is tested first: npos + 1 wraps to 0, and a bare "7380" would then pass as a port.
    if (colon == std::string::npos || !CLI::detail::lexical_cast(address.substr(colon + 1), options.port)) {
        throw CLI::ValidationError("--listen", "expected IP:PORT");
    }
    options.host = address.substr(0, colon);
    std::erase_if(options.host, [](char letter) { return letter == '[' || letter == ']'; });
}

// Each connection holds a file descriptor, and the usual soft limit of 1024 would cap the server below its own
// connection caps. The game's own server serves one player and leaves the game's limit alone.
void AllowAllFileDescriptors() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    // A process may raise its soft limit as far as the hard one without privileges. Should that
    // fail, the server runs on with the limit it has.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Returns after the first SIGINT or SIGTERM. The locals are then destroyed in reverse order, so
// the clock must stay declared before the server to outlive it.
void ServeUntilSignalled(const ServerOptions& options) {
    AllowAllFileDescriptors();

    // Blocked before the server's thread starts, so that they reach nothing but the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const SystemClock clock;
    const EmbeddedServer server(options, clock);
    fmt::print("listening on {}\n", server.Url());
    // Into a pipe or a file, stdout is fully buffered, and the line would otherwise stay unseen
    // while the process waits.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

// The options of all three commands write into this one object and their callbacks read it, so it
// must stay in place until parsing ends. Run requires exactly one command, so no two of them mix
// their values here.
struct Arguments {
    ServerOptions options;
    std::string address = kDefaultAddress;
    Letter letter;
    std::string code;
    std::vector<std::string> items;

    std::vector<ItemGrant> Items() const {
        std::vector<ItemGrant> grants;
        for (const std::string& item : items) grants.push_back(ItemGrant::Parse(item));
        return grants;
    }
};

CLI::App& AddCommand(CLI::App& program, Arguments& arguments, const std::string& name, const std::string& purpose) {
    CLI::App& command = *program.add_subcommand(name, purpose);
    command.add_option("--data", arguments.options.dataFolder, "The server's data folder")
        ->type_name("DIR")
        ->required();
    return command;
}

// Takes one value for each --item. A list option would otherwise go on taking the words after it,
// and in `--item Jade=100 SPRING` the code would be read as an item.
CLI::Option* AddItemOption(CLI::App& command, Arguments& arguments) {
    return command.add_option("--item", arguments.items, "A stackable item, such as Jade=100; may be repeated")
        ->type_name("ID=COUNT")
        ->allow_extra_args(false);
}

void AddServe(CLI::App& program, Arguments& arguments) {
    CLI::App& command = AddCommand(program, arguments, "serve", "Serve the game until interrupted");
    ServerOptions& options = arguments.options;
    command.add_option("--listen", arguments.address, "Port 0 picks a free one")
        ->type_name("IP:PORT")
        ->capture_default_str();
    command.add_option("--newest-version", options.newestVersion, "Ask older games to update to this version");
    command.add_flag("--force-update", options.forceUpdate, "The update cannot be declined");
    command.add_flag("--vip", options.newRolesAreVip, "New roles may upload their save by hand");
    // CLI11 runs this once the options are read but still inside the parse, so a ValidationError
    // from SetAddress is reported as a usage error.
    command.callback([&arguments] {
        SetAddress(arguments.options, arguments.address);
        ServeUntilSignalled(arguments.options);
    });
}

void AddMail(CLI::App& program, Arguments& arguments) {
    CLI::App& command = AddCommand(program, arguments, "mail", "Send a mail to a role");
    // Mail needs a role that exists, so a folder that is not there yet is refused while parsing.
    command.get_option("--data")->check(CLI::ExistingDirectory);
    command.add_option("--to", arguments.letter.to, "The role's id")->type_name("USER_ID")->required();
    command.add_option("--title", arguments.letter.title, "The mail's heading")->required();
    command.add_option("--content", arguments.letter.content, "The mail's text");
    AddItemOption(command, arguments);
    command.callback([&arguments] {
        arguments.letter.items = arguments.Items();
        Operator(arguments.options.dataFolder).SendMail(arguments.letter, SystemClock().Now());
    });
}

void AddGiftCode(CLI::App& program, Arguments& arguments) {
    CLI::App& command = AddCommand(program, arguments, "gift-code", "Make a code that each role can redeem once");
    command.add_option("CODE", arguments.code, "What players type, letter for letter")->required();
    AddItemOption(command, arguments)->required();
    command.callback(
        [&arguments] { Operator(arguments.options.dataFolder).AddGiftCode(arguments.code, arguments.Items()); });
}

int Run(int argc, char** argv) {
    CLI::App program("The game server, chat and cloud saves of Kelmora", "kelmora-server");
    program.set_version_flag("--version", std::string(kVersion));
    program.require_subcommand(1);
    Arguments arguments;
    AddServe(program, arguments);
    AddMail(program, arguments);
    AddGiftCode(program, arguments);
    // Runs the chosen command's callback. The macro itself catches CLI11's errors, --help and
    // --version among them, and returns their exit code from Run; other exceptions go on to main.
    CLI11_PARSE(program, argc, argv);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kelmora::server

int main(int argc, char** argv) {
    try {
        return kelmora::server::Run(argc, argv);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "kelmora-server: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
