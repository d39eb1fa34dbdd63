/*
 * Two sub-commands that ask the game's definition lookup what a player would see. One prints the
 * definitions of given words; the other gathers the solutions of the grid files, classifies each
 * distinct word and prints the totals as Markdown tables. MeasureGridCoverage and FormatCoverage
 * share one convention: the numeric value of a Meaning is its index in the counters, with 0 for
 * nothing, 1 for form lines and 2 for a meaning.
 */
#include "DefinitionCommands.h"

#include <algorithm>
#include <ostream>
#include <unordered_map>

#include <fmt/format.h>

#include "CommandLine.h"
#include "DataError.h"
#include "GridSet.h"
#include "TextFile.h"

namespace datatool {

namespace {

namespace fs = std::filesystem;

fs::path ResourcesOption(const CommandLine& options) {
    const fs::path resources = options.ValueOr("--resources", "resources");
    if (!fs::is_directory(resources)) {
        throw DataError(resources.string() + " is not a resources folder (give --resources DIR)");
    }
    return resources;
}

// Changes a to z only; the bytes of accented letters pass through as they are.
std::string Upper(std::string word) {
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return word;
}

const char* MeaningName(Meaning meaning) {
    switch (meaning) {
        case Meaning::Nothing:
            return "nothing";
        case Meaning::FormsOnly:
            return "form lines only";
        case Meaning::Meaning:
            return "a meaning";
    }
    return "";
}

// An empty total gives a dash instead of a division by zero; 1 of 8 gives "12.5 %".
std::string Share(std::size_t part, std::size_t total) {
    return total == 0
               ? "—"
               : fmt::format("{:.1f} %", 100.0 * static_cast<double>(part) / static_cast<double>(total));
}

}  // namespace

int RunDefineCommand(const std::vector<std::string>& args, std::ostream& out) {
    std::vector<std::string> optionArgs;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Options and words may come in any order, so the options are split off first, each
        // together with the argument after it. From "--dict fr chat" CommandLine gets "--dict fr"
        // and the word is CHAT. Unknown names are still refused, by CommandLine.
        if (args[i].rfind("--", 0) == 0) {
            optionArgs.push_back(args[i]);
            if (i + 1 < args.size()) {
                optionArgs.push_back(args[++i]);
            }
        } else {
            words.push_back(Upper(args[i]));
        }
    }
    const CommandLine options(optionArgs, {"--resources", "--dict"}, {});
    const DictionaryInfo& dictionary = DictionaryNamed(options.ValueOr("--dict", "fr"));
    if (words.empty()) {
        throw DataError("define needs words to look up");
    }
    const GameDefinitions definitions(ResourcesOption(options));
    for (const auto& word : words) {
        // The raw text is kept because it is used twice: to classify the word and, formatted, to
        // print it.
        const std::string full = definitions.Full(word, dictionary.id);
        out << word << " (" << MeaningName(ClassifyFullDefinition(full)) << ")\n";
        out << "short: " << definitions.Short(word, dictionary.id) << "\n";
        out << "full:\n" << FormatFullDefinition(full) << "\n";
    }
    return 0;
}

// Tallies the solutions over all grid files first, then looks up each distinct word once and
// weighs it by its tally: a word seen 7 times adds 1 to distinct and 7 to occurrences. A
// dictionary without grid files gives zero counts, not an error.
DictionaryCoverage MeasureGridCoverage(const GameDefinitions& definitions, const fs::path& resources,
                                       const DictionaryInfo& dictionary, std::size_t top) {
    DictionaryCoverage coverage;
    coverage.title = dictionary.title;
    std::unordered_map<std::string, std::size_t> occurrences;
    const fs::path folder = resources / dictionary.gridFolder;
    // The first missing number ends the loop, so the files must be numbered from 0 without gaps,
    // as the build writes them.
    for (int file = 0;; ++file) {
        const fs::path path = folder / ("allgrids_" + std::to_string(file));
        if (!fs::exists(path)) {
            break;
        }
        for (const auto& grid : ParseGridFile(ReadWholeFile(path))) {
            ++coverage.grids;
            for (const auto& word : grid.solutions) {
                // Empty entries in a grid's solutions are not words and would distort both counts.
                if (!word.empty()) {
                    ++occurrences[word];
                }
            }
        }
    }
    std::vector<std::pair<std::string, std::size_t>> words(occurrences.begin(), occurrences.end());
    // Alphabetical, so that neighbouring lookups read the same definition file.
    std::sort(words.begin(), words.end());
    for (const auto& [word, count] : words) {
        const Meaning meaning = ClassifyFullDefinition(definitions.Full(word, dictionary.id));
        // Reordering the values of Meaning would shift these counters and the columns of
        // FormatCoverage, which reads them by fixed numbers.
        const auto index = static_cast<std::size_t>(meaning);
        ++coverage.distinct.counts[index];
        coverage.occurrences.counts[index] += count;
        if (meaning != Meaning::Meaning) {
            coverage.topMissing.push_back({word, count, meaning});
        }
    }
    // The sort is stable and the input alphabetical, so words with equal counts stay in
    // alphabetical order. That also makes the cut below repeatable, although the hash map's own
    // order is not fixed.
    std::stable_sort(coverage.topMissing.begin(), coverage.topMissing.end(),
                     [](const auto& a, const auto& b) { return a.occurrences > b.occurrences; });
    if (coverage.topMissing.size() > top) {
        coverage.topMissing.resize(top);
    }
    return coverage;
}

std::string FormatCoverage(const std::vector<DictionaryCoverage>& coverage) {
    std::string text =
        "Solutions of the shipped grids, by what the game's full definition gives the player.\n\n"
        "| Dictionary | Grids | Words | a meaning | form lines only | nothing | Occurrences | a meaning | "
        "form lines only | nothing |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    // Each row reads the counters from 2 down to 0 to match the header's columns. Shares are taken
    // within their own group, distinct words or occurrences, so the three of a group add up to 100
    // % apart from rounding.
    for (const auto& c : coverage) {
        text += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", c.title, c.grids,
                            c.distinct.Total(), Share(c.distinct.counts[2], c.distinct.Total()),
                            Share(c.distinct.counts[1], c.distinct.Total()),
                            Share(c.distinct.counts[0], c.distinct.Total()), c.occurrences.Total(),
                            Share(c.occurrences.counts[2], c.occurrences.Total()),
                            Share(c.occurrences.counts[1], c.occurrences.Total()),
                            Share(c.occurrences.counts[0], c.occurrences.Total()));
    }
    for (const auto& c : coverage) {
        text += fmt::format("\nMost frequent solutions without a meaning, {}:", c.title);
        if (c.topMissing.empty()) {
            text += " none";
        }
        for (std::size_t i = 0; i < c.topMissing.size(); ++i) {
            const auto& missing = c.topMissing[i];
            // The comma belongs to the entry that follows it, so the first gets only the space
            // after the colon: " AB (12, nothing), CD (3, forms)".
            text += fmt::format("{} {} ({}, {})", i == 0 ? "" : ",", missing.word, missing.occurrences,
                                missing.meaning == Meaning::Nothing ? "nothing" : "forms");
        }
        text += "\n";
    }
    return text;
}

int RunCoverageCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CommandLine options(args, {"--resources", "--top"}, {});
    const fs::path resources = ResourcesOption(options);
    const auto top = static_cast<std::size_t>(options.Number("--top", 25, 0, 100000));
    // Loaded once and shared by all dictionaries; the folder has already been checked by
    // ResourcesOption.
    const GameDefinitions definitions(resources);
    std::vector<DictionaryCoverage> coverage;
    for (const auto& dictionary : Dictionaries()) {
        coverage.push_back(MeasureGridCoverage(definitions, resources, dictionary, top));
    }
    out << FormatCoverage(coverage);
    return 0;
}

}  // namespace datatool
