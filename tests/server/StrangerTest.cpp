// What a stranger on the same network can do to a shared server: little, and nothing to the players on it.
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/io/ObjectStorage.h"
#include "engine/io/SignatureV4.h"
#include "engine/io/SystemNetwork.h"
#include "game/model/Sts.h"
#include "server/EmbeddedServer.h"
#include "support/engine/TemporaryFolder.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

constexpr std::int64_t kAddressLifetime = 600;

class StrangerTest : public testing::Test {
protected:
    StrangerTest() { ann.Login(); }

    StorageKey AnnsKey() const {
        const auto sts = DataOf<Sts>(ann.Get("/oss/sts"));
        return {sts.AccessKeyId, sts.AccessKeySecret, sts.SecurityToken};
    }

    std::string AnnsSaveName() const { return fmt::format("31/{}_{}.txt", ann.account.id, ann.account.username); }

    TemporaryFolder folder;
    ManualClock clock{1'767'784'000};
    EmbeddedServer server{{.dataFolder = folder.Path()}, clock};
    SystemNetwork network{server.Url()};
    ApiClient ann{OverHttp(network, server.Url()), "ann"};
};

TEST_F(StrangerTest, APresignedAddressReadsTheSaveAndNothingElse) {
    const StorageKey key = AnnsKey();
    const ObjectStorage storage(network, server.Url(), key);
    std::ofstream(folder.Path() / "save.txt") << "存档";
    storage.Put("saves", AnnsSaveName(), folder.Path() / "save.txt", clock.Now());

    // Addresses signed by the owner's own key, for whatever method the one who holds them might try.
    Url address = *Url::Parse(server.Url());
    address.path = Url::EncodePath("/saves/" + AnnsSaveName());
    for (const char* method : {"PUT", "POST", "DELETE"}) {
        SignatureV4::Request request{method, address.path, {}, {{"host", address.Authority()}}};
        SignatureV4::SignQuery(request, key, "us-east-1", clock.Now(), kAddressLifetime);
        address.query = Url::EncodeQuery(request.query);
        EXPECT_EQ(network.SendAndWait({.method = method, .url = address.ToString()}).status, 403) << method;
    }
    const std::string download = storage.PresignedGet("saves", AnnsSaveName(), clock.Now(), kAddressLifetime);
    EXPECT_EQ(network.SendAndWait({.url = download}).body, "存档");
}

}  // namespace
}  // namespace kelmora::server
