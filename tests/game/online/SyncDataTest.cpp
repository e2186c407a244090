/*
 * Tests SyncData, which obtains temporary storage credentials from /oss/sts, uploads the whole
 * save with Sync and downloads one with GetUserData. Credentials come first: without them both
 * transfers fail and ask for a new set. Launch starts a new manager with an empty request log, so
 * that the counts in a test begin with that manager's own requests. The fake network either serves
 * a standing reply to a path or answers a single waiting request, and Step or Wait lets replies
 * arrive.
 */
#include "engine/io/Files.h"
#include "game/online/SyncData.h"
#include "support/engine/TemporaryFolder.h"
#include "support/game/FakeServer.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::HasSubstr;

constexpr const char* kSaveAddress = "http://server.test/kelmora-saves/31/123_ann.txt";

class SyncDataTest : public PlayerFixture {
protected:
    void SetUp() override {
        // The folder and the account are in place before the base set-up, so the player is created
        // with them.
        engine.Install<DataFolder>(DataFolder{folder.Path()});
        Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 123, .username = "ann", .token = "t", .area = 31},
                       StoreScope::Global);
        PlayerFixture::SetUp();
    }

    void AddSystems(Object& manager) override { manager.AddComponent<SyncData>(); }
    // A new manager's cloud save, past its first requests, with the earlier requests forgotten.
    void Launch() {
        // Lets what is still under way go out before the log is cleared, so it is not counted
        // against the new manager.
        Step();
        network.requests.clear();
        Relaunch();
        Step(2);
    }
    SyncData& Cloud() const { return player->System<SyncData>(); }

    // The lifetime counts from the test clock's present moment, so waiting in a test uses it up.
    Sts Credentials(std::string id, std::int64_t expiresIn) const {
        return {.AccessKeyId = std::move(id),
                .AccessKeySecret = "secret",
                .SecurityToken = "token",
                .Expiration = {clock.Now() + expiresIn}};
    }
    void ServeCredentials(std::string id, std::int64_t expiresIn = 4 * 3600) {
        network.Serve("/oss/sts", 200, Envelope(Credentials(std::move(id), expiresIn)));
    }
    // The key id that signed the latest upload.
    std::string UploadKeyId() const {
        // Searches from the end because credentials change during a test and only the last upload
        // shows which set is in use. The header is returned whole, so callers look for the key id
        // followed by a slash.
        for (auto request = network.requests.rbegin(); request != network.requests.rend(); ++request) {
            if (request->method != "PUT") continue;
            const std::string* authorization = FindValue(request->headers, "authorization");
            return authorization ? *authorization : std::string();
        }
        return {};
    }

    // What one download came to, and whether it came at all.
    std::optional<CloudSave> Download() {
        // An empty result means that the callback never ran, which differs from a failed download.
        // The callback writes into this local, so it has to run within the two steps below.
        std::optional<CloudSave> outcome;
        EXPECT_TRUE(
            Cloud().GetUserData(31, 123, "ann", *player, [&outcome](CloudSave save) { outcome = std::move(save); }));
        Step(2);
        return outcome;
    }

    TemporaryFolder folder;
    FakeNetwork& network = InstallFakeServer(engine);
};

TEST_F(SyncDataTest, StoredCredentialsAreUsedWhileMoreThanHalfAnHourIsLeftAndRenewedOnTime) {
    struct Case {
        std::optional<std::int64_t> storedFor;  // seconds left of the stored set
        bool reused;
        double firstRenewal;
    };
    // The limit is strict: 1,801 seconds left are enough and the renewal is due after 1801 - 1800
    // = 1 second, while 1,800 are not and a new set is requested at launch. After such a request
    // the next follows three and a half hours later, 12,600 seconds.
    const Case cases[] = {{1801, true, 1}, {1800, false, SyncData::kRenewalSeconds}, {{}, false, 12600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedFor.value_or(0));
        // An empty value removes the set left by the previous case, which would otherwise be
        // reused.
        Util::SetStore(StoreKey::kStsData, c.storedFor ? std::optional(Credentials("old", *c.storedFor)) : std::nullopt,
                       StoreScope::Global);
        Launch();
        EXPECT_EQ(Cloud().HasClient(), c.reused);
        EXPECT_EQ(network.CountOf("/oss/sts"), c.reused ? 0 : 1);

        // The count is taken half a second before the renewal is due and again half a second after
        // it, which leaves room for the time that the launch itself took.
        Wait(c.firstRenewal - 0.5, 0.25);
        EXPECT_EQ(network.CountOf("/oss/sts"), c.reused ? 0 : 1);
        Wait(1, 0.25);
        EXPECT_EQ(network.CountOf("/oss/sts"), c.reused ? 1 : 2);
    }
}

TEST_F(SyncDataTest, RenewedCredentialsReplaceTheClientAndTheStoredSetButIncompleteOnesChangeNothing) {
    ServeCredentials("first");
    Launch();
    network.Serve("/kelmora-saves/", 200, "");
    ASSERT_TRUE(Cloud().Sync());
    EXPECT_THAT(UploadKeyId(), HasSubstr("first/"));

    // A reply with an empty key id is successful as HTTP but no usable set, so both the client and
    // the stored copy must stay with "first".
    Sts broken = Credentials("", 4 * 3600);
    network.Serve("/oss/sts", 200, Envelope(broken));
    Cloud().GetSts();
    Step();
    EXPECT_EQ(Cloud().Credentials()->AccessKeyId, "first");
    EXPECT_EQ(Util::GetStore<Sts>(StoreKey::kStsData, StoreScope::Global)->AccessKeyId, "first");

    ServeCredentials("second");
    // Nothing calls GetSts here; the new set has to come from the renewal timer alone.
    Wait(SyncData::kRenewalSeconds, 1);
    Step(2);
    ASSERT_TRUE(Cloud().Sync());
    EXPECT_THAT(UploadKeyId(), HasSubstr("second/"));
    EXPECT_EQ(Util::GetStore<Sts>(StoreKey::kStsData, StoreScope::Global)->AccessKeyId, "second");
}

TEST_F(SyncDataTest, AnUploadIsTheWholeSaveInTheFormThatOtherDevicesReadAndLeavesNoFileBehind) {
    ServeCredentials("key");
    Launch();
    Util::SetStore("progress", 7);
    network.Serve(kSaveAddress, 200, "");

    ASSERT_TRUE(Cloud().Sync());

    const HttpRequest& put = network.requests.back();
    EXPECT_EQ(put.url, kSaveAddress);
    const auto save = FromJson<ResData<StoreMap>>(put.body);
    // Compared as text because parsing would hide a changed field order or a missing null msg.
    EXPECT_THAT(put.body, testing::StartsWith(R"({"type":0,"code":0,"msg":null,"data":{)"));
    // Values travel in their stored, encoded form and are not decoded for the upload.
    EXPECT_EQ(save.data.at("123:progress"), store.Get("123:progress"));
    EXPECT_EQ(save.data.at("userInfo"), store.Get("userInfo"));
    // The storage credentials are kept in the same store but must not go into the save.
    EXPECT_FALSE(save.data.contains("stsData"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / SyncData::kUploadFile));
}

TEST_F(SyncDataTest, WhatAnUploadAnswersWhenItCannotOrNeedNotRun) {
    // Before any credentials: they are asked for, and nothing is sent.
    network.Serve("/oss/sts", 500, "");
    Launch();
    EXPECT_FALSE(Cloud().Sync());
    // One request from the launch and one from the upload that found no credentials.
    EXPECT_EQ(network.CountOf("/oss/sts"), 2);
    EXPECT_EQ(network.CountOf("/kelmora-saves/"), 0);

    // Logged out: done, with nothing sent.
    ServeCredentials("key");
    Cloud().GetSts();
    Step();
    Util::SetStore(StoreKey::kLogoutFlag, true);
    EXPECT_TRUE(Cloud().Sync());
    EXPECT_EQ(network.CountOf("/kelmora-saves/"), 0);
    Util::SetStore(StoreKey::kLogoutFlag, false);

    // A broken transfer keeps the credentials; a refusal drops them and asks anew.
    network.Serve("/kelmora-saves/", 0, "");
    EXPECT_FALSE(Cloud().Sync());
    EXPECT_TRUE(Cloud().HasClient());

    network.Serve("/kelmora-saves/", 403, "<Error><Code>AccessDenied</Code></Error>");
    // The refusal makes SyncData ask for new credentials. This reply fails on purpose, so that no
    // new set can hide that the old one was dropped.
    network.Serve("/oss/sts", 500, "");
    EXPECT_FALSE(Cloud().Sync());
    EXPECT_FALSE(Cloud().HasClient());
    EXPECT_FALSE(Util::GetStore<Sts>(StoreKey::kStsData, StoreScope::Global));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / SyncData::kUploadFile));

    ServeCredentials("fresh");
    Cloud().GetSts();
    Step();
    network.Serve("/kelmora-saves/", 200, "");
    EXPECT_TRUE(Cloud().Sync());
    EXPECT_THAT(UploadKeyId(), HasSubstr("fresh/"));
}

TEST_F(SyncDataTest, OnlyAMissingObjectMeansThatThereIsNoSave) {
    struct Case {
        std::string name;
        int status;
        std::string body;
        bool answered;
        bool found;
    };
    // A save counts as absent only on the 404. Every other failure, even a 200 whose data is no
    // map, is reported as unanswered, so that a fault is not mistaken for an account that never
    // saved.
    const Case cases[] = {
        {"found", 200, Envelope(StoreMap{{"userInfo", "x"}}), true, true},
        {"missing", 404, "<Error><Code>NoSuchKey</Code></Error>", true, false},
        {"no save inside", 200, "<html>", false, false},
        {"no map inside", 200, R"({"data":[1]})", false, false},
        {"nothing inside", 200, R"({"data":null})", false, false},
        {"refused", 403, "<Error/>", false, false},
        {"server error", 500, R"({"code":500,"msg":"忙"})", false, false},
        {"broken off", 0, "", false, false},
    };
    ServeCredentials("key");
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have cost the client, and without one the download would fail before
        // it reached the reply under test.
        if (!Cloud().HasClient()) {
            Cloud().GetSts();
            Step();
        }
        // The question mark belongs to the match: a download's address carries a query after the
        // file name, whereas the upload above goes to the bare address.
        network.Serve("/kelmora-saves/31/123_ann.txt?", c.status, c.body);
        const auto outcome = Download();
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->answered, c.answered);
        EXPECT_EQ(outcome->map.has_value(), c.found);
        const auto download = std::ranges::find_if(network.requests, [](const HttpRequest& request) {
            return request.url.find("/kelmora-saves/") != std::string::npos;
        });
        ASSERT_NE(download, network.requests.end());
        // The storage request must not carry the header with the player's login token.
        EXPECT_FALSE(FindValue(download->headers, "token"));
        Wait(0.5);
    }
}

TEST_F(SyncDataTest, ADownloadWhileAnotherRunsIsDroppedAndOneWithoutCredentialsFails) {
    network.Serve("/oss/sts", 500, "");
    Launch();
    const auto withoutCredentials = Download();
    // The callback still runs without credentials, so the caller learns of the failure and does
    // not wait in vain.
    ASSERT_TRUE(withoutCredentials);
    EXPECT_TRUE(withoutCredentials->Failed());
    EXPECT_EQ(network.CountOf("/oss/sts"), 2);

    ServeCredentials("key");
    Cloud().GetSts();
    Wait(0.5);
    // The two callbacks add 1 and 10, so the sum tells which of them ran. A final 1 means that the
    // first was heard once and the second never.
    int heard = 0;
    EXPECT_TRUE(Cloud().GetUserData(31, 123, "ann", *player, [&heard](const CloudSave&) { ++heard; }));
    EXPECT_FALSE(Cloud().GetUserData(31, 123, "ann", *player, [&heard](const CloudSave&) { heard += 10; }));
    // Answered only now, which kept the first download open while the second was attempted.
    network.Answer("/kelmora-saves/", 404, "");
    Step();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(network.CountOf("/kelmora-saves/"), 1);
}

}  // namespace
}  // namespace kelmora
