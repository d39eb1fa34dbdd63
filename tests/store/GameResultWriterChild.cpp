// Plays games as fast as it can until it is killed, writing each game's result through the game records
// and reporting the game's number on stdout once the result has been written. Game k scores k points with
// k words, so the totals and the top-ten table of a store it wrote can be checked against each other.
//
//   vorkal_game_result_writer FILE COUNT

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/CGameRecords.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/store/SqliteStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE COUNT\n", argv[0]);
        return 64;
    }
    engine::HeadlessServices services;
    services.log.echo = true;
    services.Install();
    std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(argv[1]);
    if (!dynamic_cast<engine::SqliteStore*>(store.get())) {
        std::fprintf(stderr, "the store fell back to memory\n");
        return 2;
    }
    services.UseStore(std::move(store));

    const long count = std::strtol(argv[2], nullptr, 10);
    const int played = settings::Read(settings::kTotalGamesPlayed);
    for (long i = 1; i <= count; ++i) {
        const int game = played + static_cast<int>(i);
        if (CGameRecords::UpdateAtTimeOver({game, game, 0, game % 50, 1, "SONTEROSEDANTENS", 180}) < 0)
            return 4;
        const std::string line = std::to_string(game) + "\n";
        // One write call per line, so that a line on the pipe is either whole or absent.
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 3;
        // The log keeps every line; a long run must not grow without bound.
        services.log.lines.clear();
    }
    return 0;
}
