// The driver's commands that need nothing but the device.
#pragma once

#include <string>
#include <string_view>

#include "drive/VirtualDevice.h"
#include "drive/Words.h"

namespace kelmora {

// Gives the answer as JSON, or empty when the command has none. Throws for a name that no command has.
std::string RunDeviceCommand(VirtualDevice& device, std::string_view name, Words& arguments);

}  // namespace kelmora
