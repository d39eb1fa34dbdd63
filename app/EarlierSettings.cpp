/*
 * Moves a player's files from one folder to another by renaming them, the settings database first,
 * and tells the caller to stay with the old folder when that first rename fails.
 */
#include "EarlierSettings.h"

#include <array>
#include <system_error>

namespace fs = std::filesystem;

EarlierSettingsMove MoveEarlierSettings(const fs::path& earlier, const fs::path& now) {
    std::error_code ec;
    // `equivalent` gives false when `now` does not exist yet, so a first move still goes on.
    if (earlier.empty() || now.empty() || fs::equivalent(earlier, now, ec) ||
        !fs::is_regular_file(earlier / "settings.db", ec) || fs::exists(now / "settings.db", ec))
        return {};
    // The database first: without it the rest is of no use, and a failure leaves everything in place.
    constexpr std::array<const char*, 5> kFiles = {"settings.db", "settings.db-wal", "settings.db-shm",
                                                   "analytics.jsonl", "analytics.jsonl.1"};
    // If this fails, the first rename fails too and reports it.
    fs::create_directories(now, ec);
    for (const char* name : kFiles) {
        if (!fs::exists(earlier / name, ec))
            continue;
        fs::rename(earlier / name, now / name, ec);
        if (ec) {
            if (std::string(name) == "settings.db")
                return {"the settings in " + earlier.string() + " could not be moved to " + now.string() +
                            " (" + ec.message() + "); they are used where they are",
                        true};
            ec.clear();
        }
    }
    // A folder that still holds something makes `remove` set `ec`, which keeps the parent as well.
    fs::remove(earlier, ec);  // only when empty
    if (!ec)
        fs::remove(earlier.parent_path(), ec);
    return {"settings moved from " + earlier.string() + " to " + now.string(), false};
}
