#pragma once
// What the desktop program asks of SDL outside the window, so that the program itself sees no SDL type:
// the time stamp its start-up figure counts from, the user's data folder, and shutting SDL down.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// SDL's high-resolution counter now, for SdlWindowOptions::startedAt.
std::uint64_t SdlTimestamp();
// The per-user folder for the game's files (SDL creates it when missing), or empty with the reason in
// `error`.
std::filesystem::path SdlUserDataFolder(const char* organisation, const char* application,
                                        std::string& error);
// Shuts every SDL subsystem down: the program's last call to SDL.
void SdlQuit();

}  // namespace engine
