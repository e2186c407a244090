// The envelope around every server reply, every chat frame and the cloud-save file.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Record.h"
#include "game/foundation/Enums.h"

namespace kelmora {

// A payload that nobody looks at: it is written as null, and reads from anything.
struct NoData {};

template <>
struct JsonCodec<NoData> {
    static void Write(JsonWriter& writer, NoData) { writer.Null(); }
    static void Read(JsonValue, NoData&) {}
};

template <class T = NoData>
struct ResData {
    MsgType type = MsgType::Chat;  // only chat frames use it
    int code = 0;
    std::optional<std::string> msg;  // for the player
    T data{};

    KELMORA_FIELDS(type, code, msg, data)
};

}  // namespace kelmora
