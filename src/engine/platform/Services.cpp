/*
 * Holds the one process-wide set of service pointers, which the log helpers read on each call.
 */
#include "engine/platform/Services.h"

namespace engine {

namespace {
Services gServices;
}

Services& GetServices() {
    return gServices;
}

// Replaces the whole set, so a service left null in the argument is uninstalled.
void SetServices(const Services& services) {
    gServices = services;
}

void LogInfo(std::string_view line) {
    if (gServices.log)
        gServices.log->Write(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
    if (gServices.log)
        gServices.log->Write(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
    if (gServices.log)
        gServices.log->Write(LogLevel::Error, line);
}

}  // namespace engine
