// The program kelmora-server itself, run as an operator would.
#include <csignal>
#include <cstdio>

#include <gmock/gmock.h>

#include "engine/io/SystemNetwork.h"
#include "game/model/EmailItem.h"
#include "server/ServerProcess.h"
#include "support/engine/TemporaryFolder.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

TEST(ProgramTest, WhatWasAcknowledgedSurvivesAKill) {
    const TemporaryFolder data;
    // The second server has to come back on this port, because the network and Ann keep the first
    // one's address.
    ServerProcess first(data, PortForRestarts());
    SystemNetwork network(first.Url());
    ApiClient ann(OverHttp(network, first.Url()), "ann");
    const std::map<std::string, std::string> code{{"code", "SPRING"}};

    ann.Login();
    ann.Publish(123);
    ASSERT_TRUE(Succeeds(data, "gift-code --item Jade=5 SPRING --item FairyStone=100"));
    ASSERT_EQ(ann.Post("/giftCode/convert", code).status, Status::Ok);
    // SIGKILL cannot be caught, so whatever survives was already stored when the replies were
    // sent.
    first.End(SIGKILL);

    // The operator's command works on the data folder while no server is running.
    ASSERT_TRUE(Succeeds(data, fmt::format("mail --to {} --title 补偿 --item Jade=1", ann.account.id)));
    ServerProcess second(data, first.Port());
    EXPECT_EQ(DataOf<std::vector<UserBattleArray>>(ann.Get("/userBattleArray/listTopByPower")).at(0).power, 123);
    // A conflict, not a second payment: the redemption was kept as well.
    EXPECT_EQ(ann.Post("/giftCode/convert", code).status, Status::Conflict);
    EXPECT_EQ(DataOf<std::vector<EmailItem>>(ann.Get("/email/list")).at(0).title, "补偿");
    // End gives the wait status, and 0 means a normal exit with code 0.
    EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST(ProgramTest, AMistakeFailsTheCommand) {
    const TemporaryFolder data;
    // Among these are a port above 65535, a code without items and an item that the game does not
    // have.
    for (const char* arguments : {"serve --listen nowhere", "serve --listen 127.0.0.1:70000", "mail --to 5 --title T",
                                  "gift-code EMPTY", "gift-code CODE --item Gold=1"}) {
        EXPECT_FALSE(Succeeds(data, arguments)) << arguments;
    }
}

}  // namespace
}  // namespace kelmora::server
