/*
 * Builds one signed S3 request from a bucket and an object name, and either sends it or hands it
 * out as an address. Both ways start in Locate, which checks the name and builds the encoded path,
 * and both then sign that same path and host. Whatever is signed must be complete before signing
 * and stay unchanged after it, or the store will compute another signature.
 */
#include "engine/io/ObjectStorage.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/Files.h"

namespace kelmora {
namespace {

// The region that S3-compatible services accept when they have none of their own.
constexpr std::string_view kRegion = "us-east-1";
constexpr int kStored = 200;

// Any hop on the way may resolve these, and the request would then reach another object.
bool IsRelativeStep(std::string_view segment) {
    return segment == "." || segment == "..";
}

SignatureV4::Request RequestTo(const Url& url, std::string method) {
    // The host is signed, so it has to be the authority that the address itself names.
    return {.method = std::move(method), .path = url.path, .headers = {{"host", url.Authority()}}};
}

}  // namespace

ObjectStorage::ObjectStorage(Network& network, std::string endpoint, StorageKey key)
    : network_(&network), endpoint_(std::move(endpoint)), key_(std::move(key)) {}

std::string ObjectStorage::Put(std::string_view bucket, std::string_view name, const std::filesystem::path& file,
                               std::int64_t now) const {
    const Url url = Locate(bucket, name);
    auto content = ReadWholeFile(file);
    if (!content) throw std::runtime_error(fmt::format("{} does not exist", file.string()));

    SignatureV4::Request request = RequestTo(url, "PUT");
    request.headers.emplace_back("content-type", "application/octet-stream");
    // Signed after content-type is added, so that it is covered too, and before the content is
    // moved away below.
    SignatureV4::SignHeaders(request, *content, key_, kRegion, now);

    const HttpReply reply =
        network_->SendAndWait({request.method, url.ToString(), std::move(request.headers), std::move(*content)});
    if (reply.status == 0) throw std::runtime_error(reply.FailureText());
    // Another success, such as 204, also counts as a refusal; only 200 means stored.
    if (reply.status != kStored) throw StorageRefusal(reply.status, reply.FailureText());

    const std::string* tag = FindValue(reply.headers, "etag");
    return tag ? *tag : std::string();
}

std::string ObjectStorage::PresignedGet(std::string_view bucket, std::string_view name, std::int64_t now,
                                        std::int64_t lifetime) const {
    Url url = Locate(bucket, name);
    SignatureV4::Request request = RequestTo(url, "GET");
    SignatureV4::SignQuery(request, key_, kRegion, now, lifetime);
    // The signature is itself a query field, so the query can be written only now.
    url.query = Url::EncodeQuery(request.query);
    return url.ToString();
}

Url ObjectStorage::Locate(std::string_view bucket, std::string_view name) const {
    auto url = Url::Parse(endpoint_);
    if (!url) throw std::runtime_error("The storage endpoint is no web address");

    const std::string path = fmt::format("/{}/{}", bucket, name);
    // The joined path is checked step by step: "a/../b" is refused for its middle step, and so is
    // a bucket called "..".
    if (bucket.empty() || name.empty() || std::ranges::any_of(SplitAt(path, '/'), IsRelativeStep)) {
        throw std::runtime_error("The object name is not allowed");
    }
    // An endpoint path of "/base/" would otherwise give "/base//bucket/name".
    if (url->path.ends_with('/')) url->path.pop_back();
    url->path += Url::EncodePath(path);
    return *url;
}

}  // namespace kelmora
