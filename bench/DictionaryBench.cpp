// Word list: loading and one dictionary-page recomputation (the window around the typed word, its anagrams,
// the longest words its letters spell), against the plain one-pass-per-search way of doing the same.
//
// Runs on the French list the data builder makes when it exists, else on a generated list of the same
// shape: about 320,000 sorted French-like words of 2 to 25 letters (verb conjugations, plurals, feminines,
// derived nouns), ANTICONSTITUTIONNELLEMENT included.
//
// The recomputation benchmarks time every word of a fixed set of 3 to 25 letters on its own, keep each
// word's fastest run, and report the median, the 90th percentile and the worst word (in ms).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../tests/words/PlainDictionary.h"
#include "engine/headless/HeadlessServices.h"
#include "words/CDictionary.h"

namespace {

namespace fs = std::filesystem;

// --- A French-like word list ----------------------------------------------------------------------------

class FrenchLikeWords {
public:
    // The list depends on the seed alone, so runs of the same build work on the same words and
    // their times can be compared.
    explicit FrenchLikeWords(std::uint32_t seed) : m_Random(seed) {}

    // The set drops duplicates and keeps the words sorted, so the loop counts distinct words, the
    // fixed ones below included. A family of forms is added whole, so the result can end a little
    // above `target`.
    std::vector<std::string> Make(std::size_t target) {
        std::set<std::string> words = {"ANTICONSTITUTIONNELLEMENT",
                                       "INCONSTITUTIONNELLEMENT",
                                       "CONSTITUTIONNELLEMENT",
                                       "ANTICONSTITUTIONNEL",
                                       "ANTICONSTITUTIONNELLE",
                                       "ANTICONSTITUTIONNELLES",
                                       "ANTICONSTITUTIONNELS",
                                       "DESINSTITUTIONNALISATION",
                                       "INTERGOUVERNEMENTALES",
                                       "INCOMPREHENSIBILITES",
                                       "CONSTITUTION",
                                       "CONSTITUTIONNEL",
                                       "INSTITUTION",
                                       "CONTENTIONS"};
        while (words.size() < target) {
            // The shares are of families, not of words: 14 in 100 are first-group verbs, 5
            // second-group verbs and 81 nouns or adjectives. A first-group verb brings about 40
            // forms and a noun two or four, so before duplicates are dropped the verbs make up
            // most of the list.
            const unsigned kind = Pick(100);
            if (kind < 14)
                AddFirstGroupVerb(words);
            else if (kind < 19)
                AddSecondGroupVerb(words);
            else
                AddNounOrAdjective(words);
        }
        return {words.begin(), words.end()};
    }

private:
    // `n` must not be 0.
    unsigned Pick(unsigned n) { return static_cast<unsigned>(m_Random() % n); }
    // The array's size is deduced, so a table can grow without a count to update. Each entry is
    // equally likely; repeating an entry is how the tables below make it more frequent.
    template <std::size_t N>
    const char* Pick(const char* const (&choices)[N]) {
        return choices[Pick(N)];
    }

    std::string Syllable() {
        static const char* const onsets[] = {"B",  "C",  "D",  "F",  "G",  "J",  "L",  "M",  "N",  "P",  "R",
                                             "S",  "T",  "V",  "L",  "M",  "R",  "S",  "T",  "P",  "D",  "C",
                                             "BR", "CR", "DR", "FR", "GR", "PR", "TR", "BL", "CL", "FL", "PL",
                                             "CH", "PH", "QU", "GN", "ST", "",   "",   "",   "V",  "N",  "Z"};
        // E stands three times among the 18 entries, so it is drawn one time in six, and Y one
        // time in 18.
        static const char* const vowels[] = {"A", "E",  "I",  "O",  "U",  "A",  "E",  "I", "E",
                                             "A", "OU", "AI", "EU", "OI", "AU", "IE", "Y", "EAU"};
        static const char* const codas[] = {"",  "",  "",  "",  "",  "",  "N", "R",
                                            "S", "L", "N", "R", "T", "X", "M"};
        return std::string(Pick(onsets)) + Pick(vowels) + Pick(codas);
    }

    // Mostly one or two syllables before the ending, as in the real list (about 10 letters a word).
    std::string Root() {
        static const char* const prefixes[] = {"RE",     "DE",  "DES",  "PRE", "IN",
                                               "CONTRE", "SUR", "ANTI", "EN",  "IM"};
        std::string root = Pick(8) == 0 ? Pick(prefixes) : "";
        const unsigned roll = Pick(100);
        // Out of 100 rolls, 45 give one syllable, 43 give two, 10 give three and 2 give four: a
        // roll of 90 gives three. The average is about 1.7.
        const unsigned count = roll < 45 ? 1 : roll < 88 ? 2 : roll < 98 ? 3 : 4;
        for (unsigned i = 0; i < count; ++i)
            root += Syllable();
        return root;
    }

    void AddFirstGroupVerb(std::set<std::string>& words) {
        static const char* const endings[] = {
            "ER",      "E",      "ES",    "ONS",    "EZ",      "ENT",    "AIS",    "AIT",    "IONS",
            "IEZ",     "AIENT",  "AI",    "AS",     "A",       "AMES",   "ATES",   "ERENT",  "ERAI",
            "ERAS",    "ERA",    "ERONS", "EREZ",   "ERONT",   "ERAIS",  "ERAIT",  "ERIONS", "ERIEZ",
            "ERAIENT", "ASSE",   "ASSES", "AT",     "ASSIONS", "ASSIEZ", "ASSENT", "ANT",    "EE",
            "EES",     "ERIONS", "ATION", "ATIONS", "EMENT",   "EMENTS", "EUR",    "EURS",   "EUSE"};
        // Drawn once, outside the loop, so that all the forms share their root, as a conjugated
        // verb's do.
        const std::string root = Root();
        for (const char* ending : endings) {
            // Leaves out about one form in ten, so the families have gaps and differ from one
            // another.
            if (Pick(10) < 9)
                words.insert(root + ending);
        }
    }

    void AddSecondGroupVerb(std::set<std::string>& words) {
        static const char* const endings[] = {
            "IR",      "IS",     "IT",       "ISSONS", "ISSEZ", "ISSENT", "ISSAIS",   "ISSAIT",
            "ISSIONS", "ISSIEZ", "ISSAIENT", "IMES",   "ITES",  "IRENT",  "IRAI",     "IRAS",
            "IRA",     "IRONS",  "IREZ",     "IRONT",  "IRAIS", "IRAIT",  "IRIONS",   "IRIEZ",
            "IRAIENT", "ISSE",   "ISSES",    "ISSANT", "IE",    "IES",    "ISSEMENT", "ISSEMENTS"};
        const std::string root = Root();
        for (const char* ending : endings) {
            if (Pick(10) < 9)
                words.insert(root + ending);
        }
    }

    void AddNounOrAdjective(std::set<std::string>& words) {
        static const char* const derivations[] = {"",        "",     "",     "",     "ION",     "MENT",
                                                  "EUR",     "ISME", "ISTE", "ABLE", "ITE",     "AGE",
                                                  "ETTE",    "ELLE", "IQUE", "ALE",  "ALEMENT", "ATION",
                                                  "ISATION", "IER",  "IERE", "ERIE", "OIR",     "ANCE"};
        const std::string base = Root() + Pick(derivations);
        // A base this short adds nothing, not even its plural; the loop in Make goes on until it
        // has enough words.
        if (base.size() < 2)
            return;
        words.insert(base);
        words.insert(base + "S");
        if (Pick(3) == 0) {
            words.insert(base + "E");
            words.insert(base + "ES");
        }
    }

    // The single source of every draw: adding, removing or moving a call to Pick changes all the
    // words made after it, and with them the figures measured on a generated list.
    std::mt19937 m_Random;
};

// --- The list the benchmarks use ------------------------------------------------------------------------

struct WordListSetup {
    fs::path root;  // resources folder holding dic-fr-full/ods8
    // True when `root` is a temporary folder made by this process. The destructor deletes `root`
    // on the strength of this flag, so it must stay false when `root` is the builder's own folder.
    bool generated = false;
    // The file's content as read, kept beside the parsed `entries` so that the plain baseline can
    // be loaded from the same bytes.
    std::string text;
    std::vector<std::string> entries;
    std::vector<std::string> queries;

    // Settles `root` first, then reads the list back from it, whether built or generated, so that
    // `text` holds what the benchmarks load through the services. The queries come last because
    // they are chosen from `entries`.
    WordListSetup() {
        const fs::path built = fs::path(VORKAL_RESOURCES_DIR);
        if (fs::is_regular_file(built / "dic-fr-full" / "ods8")) {
            root = built;
        } else {
            generated = true;
            // The process number keeps two benchmark runs at the same time out of each other's
            // folder.
            root = fs::temp_directory_path() / ("vorkal-bench-words-" + std::to_string(::getpid()));
            fs::create_directories(root / "dic-fr-full");
            std::string list;
            for (const std::string& word : FrenchLikeWords(8).Make(320000))
                list += word + "\n";
            // The stream is a temporary, closed at the end of this statement; the file is
            // therefore complete when it is opened for reading below.
            std::ofstream(root / "dic-fr-full" / "ods8", std::ios::binary) << list;
        }
        std::ifstream in(root / "dic-fr-full" / "ods8", std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        PlainDictionary plain;
        plain.Load(text);
        entries = plain.Words();
        MakeQueries();
    }

    ~WordListSetup() {
        if (generated) {
            // With an error code a failed removal is ignored; an exception leaving a destructor
            // would end the program.
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    }

    // Up to 40 words of each length from 3 to 25, spread over the list, the longest word of all, and a few
    // typed texts that are not in the list.
    void MakeQueries() {
        for (std::size_t length = 3; length <= 25; ++length) {
            std::vector<const std::string*> ofLength;
            for (const std::string& entry : entries) {
                if (entry.size() == length)
                    ofLength.push_back(&entry);
            }
            // Starting half a step in keeps the picks centred. With 1,000 words of a length the
            // step is 25 and the picks are 12, 37 and so on to 987, 40 in all. With fewer than 80
            // the step is 1 and each word is taken; with none the loop does not run.
            const std::size_t step = std::max<std::size_t>(1, ofLength.size() / 40);
            for (std::size_t i = step / 2; i < ofLength.size(); i += step)
                queries.push_back(*ofLength[i]);
        }
        for (const char* typed : {"ANTICONSTITUTIONNELLEMENT", "ANTICONSTITUTIONNELLEMENTS", "XYZW",
                                  "QWERTYUIOP", "ZZZZZZZZZZZZ", "EAUEAUEAUEAU", "AAAAAAAAAAAAAAAAAAAAAAAAA"})
            queries.emplace_back(typed);
    }

    double AverageLength() const {
        std::size_t letters = 0;
        for (const std::string& entry : entries)
            letters += entry.size();
        return static_cast<double>(letters) / static_cast<double>(entries.size());
    }
};

// Built on the first call and destroyed at exit, which is when a generated list is deleted. Each
// benchmark gets here through InstalledServices before its loop, so making the list is not timed.
WordListSetup& Setup() {
    static WordListSetup setup;
    return setup;
}

// Services reading from the set-up's folder, installed for as long as the object lives. Each
// benchmark declares it first, so that it is destroyed after the dictionaries that were loaded
// while it was installed.
struct InstalledServices {
    engine::HeadlessServices services{Setup().root};
    InstalledServices() { services.Install(); }
};

// Called after the timing loop, since the average walks the whole list. The label tells figures
// from a generated list apart from those of the built one, which are not comparable.
void Describe(benchmark::State& state) {
    const WordListSetup& setup = Setup();
    state.SetLabel(setup.generated ? "generated list" : "built list");
    state.counters["words"] = static_cast<double>(setup.entries.size());
    state.counters["bytes"] = static_cast<double>(setup.text.size());
    state.counters["avg_len"] = setup.AverageLength();
}

// --- Loading --------------------------------------------------------------------------------------------

void BM_LoadDictionary_Fresh(benchmark::State& state) {
    InstalledServices installed;
    for (auto _ : state) {
        // Made inside the loop, so each load starts from an empty object; its construction and
        // destruction are timed too.
        CDictionary dictionary;
        benchmark::DoNotOptimize(dictionary.LoadDictionary(CGlobalVar::EDictionary::French));
    }
    Describe(state);
}
BENCHMARK(BM_LoadDictionary_Fresh)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LoadDictionary_Reload(benchmark::State& state) {
    InstalledServices installed;
    // Kept across iterations, unlike in the fresh benchmark, so from the second one on each load
    // replaces a list already held.
    CDictionary dictionary;
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.LoadDictionary(CGlobalVar::EDictionary::French));
    Describe(state);
}
BENCHMARK(BM_LoadDictionary_Reload)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The resource read alone, the floor under any load.
void BM_LoadText(benchmark::State& state) {
    InstalledServices installed;
    for (auto _ : state)
        benchmark::DoNotOptimize(installed.services.resources().LoadText("dic-fr-full/ods8"));
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Includes the resource read; take away BM_LoadText's time to see what the plain parsing costs.
void BM_LoadPlain(benchmark::State& state) {
    InstalledServices installed;
    for (auto _ : state) {
        PlainDictionary plain;
        plain.Load(*installed.services.resources().LoadText("dic-fr-full/ods8"));
        benchmark::DoNotOptimize(plain.Words().data());
    }
}
BENCHMARK(BM_LoadPlain)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// --- One dictionary-page recomputation ------------------------------------------------------------------

struct PageResult {
    bool found = false;
    std::vector<std::string> window;
    std::string anagrams, longest;
    // Compares every field, and so the order of the words as well: the check against the plain way
    // fails if the same words come in another order.
    bool operator==(const PageResult&) const = default;
};

// The lines are separated, not ended, by line feeds: "A\nB" has one and counts as 2, while an
// empty string counts as 0.
int CountLines(const std::string& joined) {
    return joined.empty() ? 0 : static_cast<int>(std::count(joined.begin(), joined.end(), '\n')) + 1;
}

// A template so that CDictionary and PlainDictionary go through exactly the same calls, which
// makes both their times and their results comparable.
template <typename Dictionary>
PageResult Recompute(Dictionary& dictionary, const std::string& word) {
    PageResult result;
    result.found = dictionary.GetWordsAround(word, 2, 8, result.window);
    result.anagrams = dictionary.GetAnagrams(word);
    // The anagrams and the longer words share eight lines, so the anagrams must be found first.
    // Three anagrams leave room for five words; ten are capped at eight and leave 0 rather than
    // -2.
    result.longest = dictionary.GetLongerWordsPossible(word, 8 - std::min(CountLines(result.anagrams), 8));
    return result;
}

// Times each query word separately; keeps each word's fastest run over the iterations.
template <typename Dictionary>
void TimePerWord(benchmark::State& state, Dictionary& dictionary) {
    const std::vector<std::string>& queries = Setup().queries;
    // Larger than any real time, so the first iteration always replaces it.
    std::vector<double> best(queries.size(), 1e30);
    for (auto _ : state) {
        for (std::size_t i = 0; i < queries.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            PageResult result = Recompute(dictionary, queries[i]);
            // Read before `result` goes out of scope, so freeing its strings is not counted.
            const auto stop = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(result);
            best[i] = std::min(best[i], std::chrono::duration<double, std::milli>(stop - start).count());
        }
    }
    // Sorted as a copy: `best` has to stay in the order of `queries` for the index of the worst
    // word to name the right one.
    std::vector<double> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t worst =
        static_cast<std::size_t>(std::max_element(best.begin(), best.end()) - best.begin());
    state.counters["queries"] = static_cast<double>(queries.size());
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    // With 900 queries this is index 810 of the sorted times. The lookups need at least one query,
    // which the fixed typed texts in MakeQueries guarantee.
    state.counters["p90_ms"] = sorted[sorted.size() * 9 / 10];
    state.counters["worst_ms"] = sorted.back();
    state.SetLabel("worst word " + queries[worst]);
}

void BM_PageRecompute(benchmark::State& state) {
    InstalledServices installed;
    CDictionary dictionary;
    if (!dictionary.LoadDictionary(CGlobalVar::EDictionary::French)) {
        state.SkipWithError("no word list");
        return;
    }
    TimePerWord(state, dictionary);
}
// Seven passes over the queries, so each word's figure is the best of seven.
BENCHMARK(BM_PageRecompute)->Unit(benchmark::kMillisecond)->Iterations(7);

// Right after a load: each length's masks are made the first time a search needs them, so the first
// recomputations pay for them. Cold: every query word is the first search after a fresh load. Typing: each
// tenth query word is typed letter by letter after a fresh load, and the slowest keystroke counts.
void BM_PageRecomputeCold(benchmark::State& state) {
    InstalledServices installed;
    const std::vector<std::string>& queries = Setup().queries;
    std::vector<double> cold, typing;
    for (auto _ : state) {
        for (std::size_t i = 0; i < queries.size(); ++i) {
            // A new dictionary for each word, so nothing prepared by an earlier search is left.
            // The load happens before the clock is read: the counters leave it out, while the
            // benchmark's own time includes it.
            CDictionary dictionary;
            benchmark::DoNotOptimize(dictionary.LoadDictionary(CGlobalVar::EDictionary::French));
            const auto start = std::chrono::steady_clock::now();
            PageResult result = Recompute(dictionary, queries[i]);
            const auto stop = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(result);
            cold.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
            // The typing part needs another load and one recomputation per letter, so only queries
            // 0, 10, 20 and so on go through it. Query 0 always does, which keeps `typing` from
            // being empty below.
            if (i % 10 != 0)
                continue;
            // The search just timed has already used this dictionary, so it is loaded again before
            // the first letter.
            benchmark::DoNotOptimize(dictionary.LoadDictionary(CGlobalVar::EDictionary::French));
            double slowest = 0;
            // Each prefix stands for one keystroke: EAU is searched as E, EA and EAU, and only the
            // slowest of the three is kept.
            for (std::size_t length = 1; length <= queries[i].size(); ++length) {
                const std::string typed = queries[i].substr(0, length);
                const auto keyStart = std::chrono::steady_clock::now();
                PageResult keyResult = Recompute(dictionary, typed);
                const auto keyStop = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(keyResult);
                slowest =
                    std::max(slowest, std::chrono::duration<double, std::milli>(keyStop - keyStart).count());
            }
            typing.push_back(slowest);
        }
    }
    std::sort(cold.begin(), cold.end());
    std::sort(typing.begin(), typing.end());
    state.counters["cold_median_ms"] = cold[cold.size() / 2];
    state.counters["cold_worst_ms"] = cold.back();
    state.counters["typing_median_ms"] = typing[typing.size() / 2];
    state.counters["typing_worst_ms"] = typing.back();
}
// A single iteration already loads the list at least once for each query.
BENCHMARK(BM_PageRecomputeCold)->Unit(benchmark::kMillisecond)->Iterations(1);

// The plain way, as the baseline; it also checks that both give the same results on every query word.
void BM_PageRecomputePlain(benchmark::State& state) {
    InstalledServices installed;
    CDictionary dictionary;
    if (!dictionary.LoadDictionary(CGlobalVar::EDictionary::French)) {
        state.SkipWithError("no word list");
        return;
    }
    PlainDictionary plain;
    // Loaded from the text the set-up read from the same file, so a difference below comes from
    // the searches and not from the data.
    plain.Load(Setup().text);
    for (const std::string& word : Setup().queries) {
        // Checked before any timing, stopping at the first word that differs, so no baseline is
        // reported for results that disagree.
        if (!(Recompute(dictionary, word) == Recompute(plain, word))) {
            state.SkipWithError(("results differ for " + word).c_str());
            return;
        }
    }
    TimePerWord(state, plain);
}
BENCHMARK(BM_PageRecomputePlain)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The word list is made only when a benchmark first asks for it, so listing the benchmarks does
// not generate one.
BENCHMARK_MAIN();
