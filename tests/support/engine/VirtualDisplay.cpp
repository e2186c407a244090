/*
 * Runs Xvfb as a child process that reports its display number over a pipe; the constructor blocks
 * on that pipe and then exports the number as DISPLAY, and the destructor unsets it, ends the
 * server and reaps it.
 */
#include "support/engine/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelmora {

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe could be made");
    const std::string writeEnd = std::to_string(ends[1]);

    server_ = fork();
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x800x24", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // Unless this copy is closed, the read below never sees the end of the pipe when Xvfb fails to
    // start.
    close(ends[1]);

    // The server picks a free display, and writes its number when it is ready.
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", display.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace kelmora
