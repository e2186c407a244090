// Cloud saves, behind as much of the S3 protocol as the game speaks: PUT and GET of "/BUCKET/NAME", signed with
// temporary credentials. There is one bucket, under whatever name, and in it one object for each role.
#pragma once

#include "server/Backend.h"
#include "server/Message.h"
#include "server/Role.h"

namespace kelmora::server {

// Credentials that reach the saves of the caller's account and no others.
Reply IssueStorageKey(Backend& backend, const Request& request, const Role& caller);

// Its refusals are the protocol's XML documents, not envelopes.
Reply ServeObject(Backend& backend, const Request& request);

// The refusal for a request whose header alone shows that it is not signed by the owner of the object it names.
std::optional<Reply> RefuseUnsignedUpload(Backend& backend, const Request& header);

}  // namespace kelmora::server
