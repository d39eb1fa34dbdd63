#pragma once
// Earlier versions kept the settings, totals and best games in another user data folder (named after a
// maker the game no longer names). Moving them into today's folder the first time keeps a player's records.

#include <filesystem>
#include <string>

struct EarlierSettingsMove {
    // What was done, for the log; empty when there was nothing to move.
    std::string message;
    // The settings could not be moved: they are to be used where they are, so that nothing is lost.
    bool useEarlier = false;
};

// Moves the settings file, its journal files and the analytics files from `earlier` into `now` when `now`
// holds no settings file yet and `earlier` does; then removes `earlier` if it is left empty.
EarlierSettingsMove MoveEarlierSettings(const std::filesystem::path& earlier,
                                        const std::filesystem::path& now);
