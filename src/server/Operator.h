// What the operator of a server can hand out. It works on the server's data folder, from any thread or process, and
// whether or not the server is running.
//
//     Operator(folder).SendMail({.to = userId, .title = "贺礼", .items = {{"Jade", 100}}}, clock.Now());
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/Database.h"

namespace kelmora::server {

struct ItemGrant {
    // The id of a stackable item, such as "Jade" or "RecruitTicket_3".
    std::string id;
    int count = 0;

    // Reads "ID=COUNT".
    static ItemGrant Parse(std::string_view text);
};

struct Letter {
    int to = 0;
    std::string title;
    std::string content;
    std::vector<ItemGrant> items;
};

// Every operation here throws std::runtime_error, with a text for the operator, when it cannot be done.
class Operator {
public:
    explicit Operator(const std::filesystem::path& dataFolder) : database_(dataFolder) {}

    void SendMail(const Letter& letter, std::int64_t now);
    void AddGiftCode(const std::string& code, const std::vector<ItemGrant>& items);

private:
    Database database_;
};

}  // namespace kelmora::server
