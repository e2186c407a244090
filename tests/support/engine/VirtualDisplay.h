// An X server of the test's own (Xvfb), which is this process's DISPLAY for as long as the object lives.
#pragma once

#include <sys/types.h>

namespace kelmora {

class VirtualDisplay {
public:
    // Returns once the server takes connections, and throws when it cannot be started.
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t server_ = 0;
};

}  // namespace kelmora
