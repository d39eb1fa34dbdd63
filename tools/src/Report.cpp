/*
 * Condenses kept grids into figures and writes a build's figures as one Markdown text.
 * SummariseGrids turns one dictionary's grid set into a GridSummary, which the caller places in a
 * BuildSummary. FormatReport then walks that summary several times, once for each table or list,
 * so rows follow the order of its vectors. Nothing is written to disk here; the text is returned.
 */
#include "Report.h"

#include <fmt/format.h>

namespace datatool {

namespace {

// A percentage with one decimal: 1 of 8 gives "12.5 %". A whole of zero gives "-", which avoids
// dividing by zero and keeps the table cell filled.
std::string Share(std::size_t part, std::size_t whole) {
    if (whole == 0) {
        return "-";
    }
    return fmt::format("{:.1f} %", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

// Writes nine cells, the label and eight figures, which must stay in step with the columns of
// `header` in FormatReport.
std::string Row(const std::string& label, const Distribution& d) {
    return fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {:.1f} |\n", label, d.min, d.p10, d.p25,
                       d.median, d.p75, d.p90, d.max, d.mean);
}

}  // namespace

// Copies the counters of the set and reduces its grids to two distributions, one over the number
// of words found in each grid and one over its best score.
GridSummary SummariseGrids(const std::string& dictionary, const DiceSet& dice, const GridSetSpec& plan,
                           const GridSet& set) {
    GridSummary summary;
    summary.dictionary = dictionary;
    for (const auto& die : dice.Dice()) {
        // The faces of a die are run together and the dice are parted by one space, with none
        // before the first.
        summary.dice += (summary.dice.empty() ? "" : " ") + std::string(die.begin(), die.end());
    }
    summary.plan = plan;
    summary.grids = set.grids.size();
    summary.rolled = set.rolled;
    summary.rejectedWeak = set.rejectedWeak;
    summary.rejectedRepeat = set.rejectedRepeat;
    summary.rejectedDeadDie = set.rejectedDeadDie;
    std::vector<int> counts;
    std::vector<int> scores;
    for (const auto& grid : set.grids) {
        counts.push_back(static_cast<int>(grid.words.size()));
        scores.push_back(grid.maxScore);
    }
    summary.solutions = Summarise(counts);
    summary.maxScores = Summarise(scores);
    return summary;
}

std::string FormatReport(const BuildSummary& summary) {
    std::string text = "# Vorkal data report\n\n";
    text += fmt::format("Built by `vorkal-data build` with seed {}.\n\n", summary.seed);

    text += "## Word lists\n\n| List | Resource | Source | Words |\n|---|---|---|---:|\n";
    for (const auto& list : summary.lists) {
        // An empty resource path marks a list that serves the grids only, so the cell says so
        // instead of staying blank.
        text += fmt::format("| {} | {} | {} | {} |\n", list.name,
                            list.resource.empty() ? "(grids only)" : list.resource, list.source, list.words);
    }

    text += "\n## Grids\n\n";
    text +=
        "Each grid was rolled from its dictionary's 16 dice and solved against its word list (every word of "
        "3 "
        "letters or more that can be traced). A grid was kept when it passed the quality floor, every die "
        "was part of at least one solution, and neither it nor one of its mirrors was kept before.\n\n";
    text +=
        "| Dictionary | Folder | Files | Grids per file | Grids | Floor | Rolled | Too weak | A die unused | "
        "Repeats |\n"
        "|---|---|---:|---:|---:|---|---:|---:|---:|---:|\n";
    for (const auto& g : summary.grids) {
        // The floor fills one cell from three values: 50, 3 and 6 would read "50 words, 3 of 6+
        // letters". The dead-die count comes before the repeats to match the heading above.
        text += fmt::format("| {} | {} | {} | {} | {} | {} words, {} of {}+ letters | {} | {} | {} | {} |\n",
                            g.dictionary, g.plan.folder, g.plan.fileCount, g.plan.gridsPerFile, g.grids,
                            g.plan.floor.minWords, g.plan.floor.minLongWords, g.plan.floor.longLength,
                            g.rolled, g.rejectedWeak, g.rejectedDeadDie, g.rejectedRepeat);
    }
    text += "\nDice, die by die:\n\n";
    for (const auto& g : summary.grids) {
        text += fmt::format("- {}: {}\n", g.dictionary, g.dice);
    }
    // Shared by both distribution tables. The first line lacks its leading cell, which each table
    // supplies as "| Dictionary ", while the rule below it already counts all nine columns.
    const std::string header =
        "| min | 10 % | 25 % | median | 75 % | 90 % | max | mean |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    text += "\nSolutions per grid:\n\n| Dictionary " + header;
    for (const auto& g : summary.grids) {
        text += Row(g.dictionary, g.solutions);
    }
    text +=
        "\nBest possible score per grid (the game's points for all its solutions):\n\n| Dictionary " + header;
    for (const auto& g : summary.grids) {
        text += Row(g.dictionary, g.maxScores);
    }

    text += "\n## Definitions\n\n";
    text +=
        "A word counts when the game finds its record in the definition file its key table points to: "
        "\"any\" when the record has a heading (the game then shows something), \"gloss\" when it also has a "
        "definition line that says what the word means rather than only which form of another word it "
        "is.\n\n";
    text +=
        "| List | Words | Definition files | With any | Share | With a gloss | Share |\n"
        "|---|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& list : summary.lists) {
        const auto& d = list.definitions;
        // Without definition data the row still gets its seven cells, so the table keeps its
        // shape.
        if (!d.present) {
            text += fmt::format("| {} | {} | none | - | - | - | - |\n", list.name, list.words);
            continue;
        }
        // Both shares are taken of the coverage's own count, d.words, while the Words column
        // prints list.words.
        text += fmt::format("| {} | {} | {} | {} | {} | {} | {} |\n", list.name, list.words, d.files,
                            d.withAny, Share(d.withAny, d.words), d.withGloss, Share(d.withGloss, d.words));
    }
    // The section appears only when a step was skipped, so a full build ends with the definitions
    // table.
    if (!summary.skippedSteps.empty()) {
        text += "\n## Steps not run\n\n";
        for (const auto& step : summary.skippedSteps) {
            text += "- " + step + "\n";
        }
    }
    return text;
}

}  // namespace datatool
