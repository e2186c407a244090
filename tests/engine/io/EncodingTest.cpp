#include <gmock/gmock.h>

#include "engine/io/Base64.h"
#include "engine/io/Crypto.h"
#include "engine/io/Url.h"

namespace kelmora {
namespace {

TEST(Base64, MatchesTheVectorsOfRfc4648) {
    const NamedValues vectors{{"", ""},
                              {"f", "Zg=="},
                              {"fo", "Zm8="},
                              {"foo", "Zm9v"},
                              {"foob", "Zm9vYg=="},
                              {"fooba", "Zm9vYmE="},
                              {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Base64, RefusesMalformedText) {
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9\n", " m9vYmFy", "Zm9v\xC3\xA9=="}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

TEST(Crypto, MatchesPublishedDigests) {
    EXPECT_EQ(Crypto::Hex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::Hex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Url, IsTakenApartAndPutTogether) {
    const auto url = Url::Parse("wss://[::1]:8443/ips/chat?token=a%20b#part");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host, "::1");
    EXPECT_EQ(url->port, 8443);
    EXPECT_TRUE(url->IsSecure());
    EXPECT_EQ(url->ToString(), "wss://[::1]:8443/ips/chat?token=a%20b");
    EXPECT_EQ(Url::Parse("https://example.com:443?a=/b")->ToString(), "https://example.com/?a=/b");

    for (const char* text : {"", "http", "file:///etc/passwd", "http://", "http://a:", "http://a:65536", "http://a:8x",
                             "http://user@a", "http://::1", "http://a/b c", "http://a/\r\nb"}) {
        EXPECT_FALSE(Url::Parse(text)) << text;
    }
}

TEST(Url, KnowsLoopbackFromALookalike) {
    for (const char* text : {"http://127.0.0.1:1", "http://127.8.9.1", "http://localhost", "http://[::1]"}) {
        EXPECT_TRUE(Url::Parse(text)->IsLoopback()) << text;
    }
    for (const char* text : {"http://127.0.0.1.example.com", "http://10.0.0.127", "http://localhost.example.com"}) {
        EXPECT_FALSE(Url::Parse(text)->IsLoopback()) << text;
    }
}

TEST(Url, QueriesSurviveEncoding) {
    const NamedValues query{{"name", "道 &=+/%"}, {"empty", ""}};
    EXPECT_EQ(Url::EncodeQuery(query), "name=%E9%81%93%20%26%3D%2B%2F%25&empty=");
    EXPECT_EQ(Url::DecodeQuery(Url::EncodeQuery(query)), query);
    for (const char* text : {"a=%", "a=%4", "a=%zz", "%-1=b"}) EXPECT_FALSE(Url::DecodeQuery(text)) << text;
}

}  // namespace
}  // namespace kelmora
