/*
 * Each line is read as Words and goes through Dispatch to a nested script, the monkey or the
 * device's commands, and a check for faults follows before its answer counts. A script's lines
 * take the same path through Run, so an include enters RunScript again from within Dispatch. The
 * list of running scripts tells an include where to look and how deep it is.
 */
#include "drive/Driver.h"

#include <fstream>

#include "drive/Commands.h"
#include "drive/Monkey.h"

namespace kelmora {
namespace {

// A script that includes itself fails at the include in its sixteenth running copy, instead of
// using up the stack.
constexpr std::size_t kDeepestInclude = 16;

// Keeps a script on the list of those running until it ends, however it ends.
class ScriptScope {
public:
    ScriptScope(std::vector<std::filesystem::path>& running, std::filesystem::path file) : running_(running) {
        running_.push_back(std::move(file));
    }
    // A copy would take a second entry off the list when it is destroyed.
    ScriptScope(const ScriptScope&) = delete;
    ScriptScope& operator=(const ScriptScope&) = delete;
    ~ScriptScope() { running_.pop_back(); }

private:
    std::vector<std::filesystem::path>& running_;
};

}  // namespace

// Members are built in the order the class declares them, so the seed is read before the options
// are moved away. Declaring device_ above monkeyChance_ would break that.
Driver::Driver(DriveOptions options) : monkeyChance_(options.seed), device_(std::move(options)) {}

std::string Driver::Run(std::string_view line) {
    Words words(line);
    std::string answer;
    try {
        answer = Dispatch(words);
    } catch (const std::exception& error) {
        // A fault is the likelier cause of whatever else went wrong.
        device_.CheckFaults();
        throw DriveError("{}", error.what());
    }
    device_.CheckFaults();
    return answer;
}

void Driver::RunScript(const std::filesystem::path& file, const AnswerListener& answered) {
    std::ifstream script(file);
    // On some platforms a directory opens as a stream but yields no lines, and would pass for an
    // empty script.
    if (!script || std::filesystem::is_directory(file)) throw DriveError("cannot read {}", file.string());
    const ScriptScope scope(runningScripts_, file);

    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        if (Words(line).AtEnd()) continue;
        try {
            const std::string answer = Run(line);
            if (answered) answered(answer);
        } catch (const DriveError& error) {
            // Each level of include puts its own place in front, so a failure reads like "outer:3:
            // inner:7: ...".
            throw DriveError("{}:{}: {}", file.string(), number, error.what());
        }
    }
}

std::string Driver::Dispatch(Words& words) {
    const std::string_view name = words.Next("a command");
    std::string answer;
    if (name == "include") {
        Include(Unquoted(words.Next("a file")));
    } else if (name == "monkey") {
        device_.RequireRunning();
        RunMonkey(device_, monkeyChance_, static_cast<int>(words.Number("a number of steps")));
    } else {
        answer = RunDeviceCommand(device_, name, words);
    }
    words.RequireEnd();
    return answer;
}

void Driver::Include(const std::filesystem::path& file) {
    if (runningScripts_.size() == kDeepestInclude) throw DriveError("scripts include each other without end");
    // A name is tried beside the including script first, and then as it was written.
    const auto beside = runningScripts_.empty() ? file : runningScripts_.back().parent_path() / file;
    RunScript(std::filesystem::exists(beside) ? beside : file);
}

}  // namespace kelmora
