// Reads one of the JSON tables that ship with the game.
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/AssetFolder.h"
#include "engine/core/Fault.h"
#include "engine/core/Record.h"

namespace kelmora {

// A resource that is missing or damaged is reported as a fault, and gives a default T.
template <class T>
T LoadDataAsset(std::string_view resource) {
    std::optional<T> data = TryFromJson<T>(AssetFolder::ReadText(resource, ".json").value_or(""));
    if (data) return std::move(*data);
    ReportFault(fmt::format("the resource {} is missing or damaged", resource));
    return T{};
}

}  // namespace kelmora
