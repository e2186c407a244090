#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/ObjectStorage.h"
#include "support/engine/FakeNetwork.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

using SignatureV4::Request;
using testing::EndsWith;

// The worked examples of the S3 API reference, with its made-up key, signed on 24 May 2013.
const StorageKey kExampleKey{"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"};
const NamedValues::value_type kExampleHost{"host", "examplebucket.s3.amazonaws.com"};
constexpr std::int64_t kNow = 1'369'353'600;
constexpr std::string_view kRegion = "us-east-1";

bool Accepts(const Request& request, std::string_view body, std::string_view secret, std::int64_t now) {
    const auto claim = SignatureV4::ReadClaim(request);
    return claim && SignatureV4::Verify(request, body, *claim, secret, now);
}

TEST(SignatureV4, SignsHeadersAsThePublishedExamples) {
    struct Example {
        Request request;
        std::string body;
        std::string signature;
    };
    std::vector<Example> examples{
        {{"GET", "/test.txt", {}, {kExampleHost, {"range", "bytes=0-9"}}},
         "",
         "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41"},
        {{"PUT",
          Url::EncodePath("/test$file.text"),
          {},
          {kExampleHost, {"x-amz-storage-class", "REDUCED_REDUNDANCY"}, {"date", "Fri, 24 May 2013 00:00:00 GMT"}}},
         "Welcome to Amazon S3.",
         "98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd"},
        {{"GET", "/", {{"prefix", "J"}, {"max-keys", "2"}}, {kExampleHost}},
         "",
         "34b48302e7b5fa45bde8084f4b7868a86f0a534bc59db6670ed5711ef69dc6f7"},
    };
    for (auto& [request, body, signature] : examples) {
        SignatureV4::SignHeaders(request, body, kExampleKey, kRegion, kNow);
        EXPECT_THAT(*FindValue(request.headers, "authorization"), EndsWith(",Signature=" + signature));
    }
}

TEST(SignatureV4, SignsAQueryAsThePublishedExample) {
    Request request{"GET", "/test.txt", {}, {kExampleHost}};
    SignatureV4::SignQuery(request, kExampleKey, kRegion, kNow, 86400);
    EXPECT_EQ(Url::EncodeQuery(request.query),
              "X-Amz-Algorithm=AWS4-HMAC-SHA256"
              "&X-Amz-Credential=AKIAIOSFODNN7EXAMPLE%2F20130524%2Fus-east-1%2Fs3%2Faws4_request"
              "&X-Amz-Date=20130524T000000Z&X-Amz-Expires=86400&X-Amz-SignedHeaders=host"
              "&X-Amz-Signature=aeeed9bbccd4d02ee5c0109b86d86835f995330da4c265957d157751f604d404");
}

class ObjectStorageTest : public testing::Test {
protected:
    ObjectStorageTest() { WritePrivateFile(file, "the save"); }

    // As the service sees it.
    static Request Received(const HttpRequest& sent) {
        const Url url = Url::Parse(sent.url).value();
        Request request{sent.method, url.path, Url::DecodeQuery(url.query).value(), sent.headers};
        request.headers.emplace_back("host", url.Authority());
        return request;
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "data.txt";
    FakeNetwork network;
    ObjectStorage storage{network, "http://127.0.0.1:9000/", {"id", "secret", "session+token"}};
};

TEST_F(ObjectStorageTest, APutIsGoodForThatObjectAndBodyAlone) {
    network.Serve("/saves/", 200, "");
    storage.Put("saves", "31/7_道 ?#.txt", file, kNow);

    const HttpRequest& sent = network.requests.at(0);
    EXPECT_EQ(sent.url, "http://127.0.0.1:9000/saves/31/7_%E9%81%93%20%3F%23.txt");
    Request request = Received(sent);
    EXPECT_EQ(SignatureV4::ReadClaim(request).value().securityToken, "session+token");
    EXPECT_TRUE(Accepts(request, "the save", "secret", kNow));
    EXPECT_FALSE(Accepts(request, "another save", "secret", kNow));
    EXPECT_FALSE(Accepts(request, "the save", "another secret", kNow));
    EXPECT_FALSE(Accepts(request, "the save", "secret", kNow + 3600));
    request.path = "/saves/31/8.txt";
    EXPECT_FALSE(Accepts(request, "the save", "secret", kNow));
}

TEST_F(ObjectStorageTest, AnAddressIsGoodForReadingUntilItExpires) {
    Request request = Received({.url = storage.PresignedGet("saves", "31/7.txt", kNow, 600)});
    EXPECT_EQ(SignatureV4::ReadClaim(request).value().securityToken, "session+token");
    EXPECT_TRUE(Accepts(request, "", "secret", kNow + 600));
    EXPECT_FALSE(Accepts(request, "", "secret", kNow + 601));
    request.method = "PUT";
    EXPECT_FALSE(Accepts(request, "", "secret", kNow));
}

TEST_F(ObjectStorageTest, RefusesNamesThatLeadElsewhere) {
    for (const char* name : {"31/7_/../../other/8.txt", "./7.txt", "31/..", ""}) {
        EXPECT_THROW(storage.Put("saves", name, file, kNow), std::runtime_error) << name;
        EXPECT_THROW(storage.PresignedGet("saves", name, kNow, 600), std::runtime_error) << name;
    }
    EXPECT_THAT(network.requests, testing::IsEmpty());
}

TEST_F(ObjectStorageTest, APutThatStoredNothingThrows) {
    for (const int status : {0, 307, 403}) {
        network.Serve("/saves/", status, "");
        EXPECT_THROW(storage.Put("saves", "7.txt", file, kNow), std::runtime_error) << status;
    }
}

}  // namespace
}  // namespace kelmora
