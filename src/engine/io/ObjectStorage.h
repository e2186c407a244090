// A client of an S3-compatible object store, with the bucket in the path. It is made from one set of credentials and
// made again when they are renewed. Times are Unix seconds, and every failure is thrown as a std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/Network.h"
#include "engine/io/SignatureV4.h"

namespace kelmora {

// The store answered, and refused. 403 means that the credentials no longer open it.
class StorageRefusal : public std::runtime_error {
public:
    StorageRefusal(int replyStatus, const std::string& text) : std::runtime_error(text), status(replyStatus) {}

    int status;
};

class ObjectStorage {
public:
    ObjectStorage(Network& network, std::string endpoint, StorageKey key);

    // Stores the file under the name and gives its entity tag. Blocks, for a few seconds at most.
    std::string Put(std::string_view bucket, std::string_view name, const std::filesystem::path& file,
                    std::int64_t now) const;

    // An address from which a plain GET reads the object for `lifetime` seconds.
    std::string PresignedGet(std::string_view bucket, std::string_view name, std::int64_t now,
                             std::int64_t lifetime) const;

private:
    Url Locate(std::string_view bucket, std::string_view name) const;

    Network* network_;
    std::string endpoint_;
    StorageKey key_;
};

}  // namespace kelmora
