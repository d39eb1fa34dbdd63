/*
 * Checks the options, then rolls the boards one after another from a single seeded generator, so
 * each roll continues the stream where the last one stopped.
 */
#include "RollCommand.h"

#include <ostream>

#include "CommandLine.h"
#include "DataError.h"
#include "DiceSet.h"
#include "Rng.h"

namespace datatool {

int RunRollCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CommandLine options(args, {"--dice", "--count", "--seed"}, {});
    const std::string dice = options.ValueOr("--dice", "en");
    if (dice != "en" && dice != "fr") {
        throw DataError("--dice is en or fr, not '" + dice + "'");
    }
    const DiceSet& set = dice == "en" ? DiceSet::English() : DiceSet::French();
    // A count of 0 is accepted and prints nothing.
    const long long count = options.Number("--count", 1, 0, 100'000'000);
    Rng rng(static_cast<std::uint64_t>(options.Number("--seed", 1, 0, (1ll << 62))));
    std::string text;
    for (long long i = 0; i < count; ++i) {
        const Board board = set.Roll(rng);
        text.append(board.begin(), board.end());
        text += '\n';
        // Writing out at about 1 MiB keeps memory bounded even for 100 million boards.
        if (text.size() > (1u << 20)) {
            out << text;
            text.clear();
        }
    }
    out << text;
    out.flush();
    return 0;
}

}  // namespace datatool
