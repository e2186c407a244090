// One game, played by kelmora-drive against a running server, in conversation: each command answers one line.
#pragma once

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/engine/TemporaryFolder.h"

namespace kelmora::server {

class DriveProcess {
public:
    DriveProcess(const std::string& serverUrl, std::string_view name) : name_(name) {
        int toGame[2];
        int fromGame[2];
        // toGame carries the commands and fromGame the answers. Index 0 is the reading end, index
        // 1 the writing one.
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("no pipe");
        const std::string now = std::to_string(std::time(nullptr));
        const std::string folder = data_.Path().string();
        id_ = fork();
        if (id_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            std::freopen("/dev/null", "w", stderr);
            // The copies on stdin and stdout stay open. Were toGame[1] left open here, the game
            // would hold its own input open and never see it end.
            for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(end);
            execl(KELMORA_DRIVE_PROGRAM, "kelmora-drive", "--server", serverUrl.c_str(), "--now", now.c_str(), "--data",
                  folder.c_str(), nullptr);
            // Reached only if execl fails. Unlike exit, it neither runs the parent's exit handlers
            // nor flushes its copied stdio buffers.
            _exit(127);
        }
        // With the game's ends closed on this side, its exit shows up in Ask as end of file and
        // not as an endless wait.
        close(toGame[0]);
        close(fromGame[1]);
        in_ = fdopen(toGame[1], "w");
        out_ = fdopen(fromGame[0], "r");
    }
    DriveProcess(const DriveProcess&) = delete;
    ~DriveProcess() {
        // Ends the game's input. waitpid then blocks until the program has exited, and data_ is
        // destroyed only after that.
        std::fclose(in_);
        std::fclose(out_);
        waitpid(id_, nullptr, 0);
    }

    // The answer after "ok", or "error: …", which also fails the test.
    std::string Say(std::string_view line) {
        std::string answer = Ask(line);
        EXPECT_THAT(answer, testing::StartsWith("ok")) << name_ << ": " << line;
        // "ok 12" gives "12"; a bare "ok" gives an empty string.
        return answer.size() > 3 ? answer.substr(3) : std::string();
    }
    // Without failing the test.
    std::string Ask(std::string_view line) {
        std::fputs(fmt::format("{}\n", line).c_str(), in_);
        // The stream is buffered, so without the flush the line could stay here while both sides
        // wait.
        std::fflush(in_);
        std::string answer;
        // A game that has exited without a word gives an empty answer, which Say and Holds take
        // for a failure.
        for (int c = std::fgetc(out_); c != EOF && c != '\n'; c = std::fgetc(out_)) answer += static_cast<char>(c);
        return answer;
    }
    bool Holds(std::string_view line) { return Ask(line).starts_with("ok"); }

    // From the first launch to the home view, as `nickName`, with a formation of three fighters of that strength.
    void Begin(std::string_view nickName, int attack) {
        for (const std::string_view line :
             {"start", "click AgreeBtn", "until 5 scene Guide", "until 20 Tip4", "click Tip4"}) {
            Say(line);
        }
        Say(fmt::format("type Input {}", nickName));
        Say("click SubmitBtn");
        Say("until 5 scene Home");
        // The saved values are set between this quit and the next start. An attack of 50 gives
        // each fighter 500 health, and the third place of the formation stays empty.
        Say("quit");
        const std::string attr =
            fmt::format(R"("initAttr":{{"health":{},"attack":{},"defense":30,"speed":50}})", attack * 10, attack);
        Say(fmt::format(R"(set myHeroList [{{"id":"A","name":"{}","isLeader":true,"type":1,{}}},)"
                        R"({{"id":"B","name":"石敢当",{}}},{{"id":"C","name":"苏小小","type":2,{}}}])",
                        nickName, attr, attr, attr));
        Say(R"(set myBattleArray ["A","B",null,"C"])");
        Say("set syncTime 0");  // publish this team at once
        Say("start");
        Say("click LoginBtn");
        Say("until 5 scene Home");
        Say("wait 6");  // the team is published
    }

private:
    std::string name_;
    TemporaryFolder data_;
    pid_t id_ = 0;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

}  // namespace kelmora::server
