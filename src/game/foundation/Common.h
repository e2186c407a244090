// The settings of a deployment, as an engine service: where the servers are, and what the store platform knows the
// game by. They come from "settings.json" in the data folder, an object with any of these members, and then from the
// command line. Without either, the game plays against its own embedded server.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"

namespace kelmora {

struct Common {
    static constexpr std::string_view kDefaultBucket = "kelmora-saves";

    std::string remoteUrl;  // scheme and host of the game server; empty asks for the embedded one
    std::string endPoint;   // of the object store; empty for the game server's own
    std::string bucketName{kDefaultBucket};
    std::string paviloClientId;
    // A deployment names these too, though the game reads neither: the SDK's client token and the bucket's address.
    std::string paviloClientToken;
    std::string ossUrl;
    std::int64_t adMediaId = 0;
    std::string adMediaKey;
    std::vector<int> androidAdIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    KELMORA_FIELDS(remoteUrl, endPoint, bucketName, paviloClientId, paviloClientToken, ossUrl, adMediaId, adMediaKey,
                   androidAdIds)

    // The defaults when there is no file. Throws a std::runtime_error that names the file when it cannot be read.
    static Common Load(const std::filesystem::path& dataFolder);
    static const Common& Current();

    // Settles `remoteUrl`, and `endPoint` unless that is set. Throws when `url` is no http or https address.
    void UseServer(std::string_view url);

    // Where the paths of the server's API begin.
    std::string BaseUrl() const;
    std::string ChatUrl(std::string_view token) const;
};

}  // namespace kelmora
