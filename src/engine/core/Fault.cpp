/*
 * Hands a fault to the thread's engine, or just to the log when none is running.
 */
#include "engine/core/Fault.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace kelmora {

void ReportFault(std::string_view what) {
    if (Engine::IsRunning()) {
        Engine::Current().ReportFault(what);
    } else {
        Log::Error("{}", what);
    }
}

void ReportCaughtException(std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type; outside a catch block this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        ReportFault(fmt::format("exception in {}: {}", where, error.what()));
    } catch (...) {
        ReportFault(fmt::format("exception in {}", where));
    }
}

}  // namespace kelmora
