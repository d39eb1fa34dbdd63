// Definition lookups in a definition file of about 200 KB: the short and the full definition of a word near
// the start, in the middle and at the end of the file (the search runs through the text up to the record),
// and of a word the file does not hold (the whole text is searched). Each lookup includes choosing the
// file from the key table, loading the file and searching it, as in the game.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/headless/HeadlessServices.h"
#include "words/CWikiDictionary.h"

namespace {

namespace fs = std::filesystem;

struct DefinitionFileSetup {
    fs::path root;
    std::vector<std::string> words;
    std::size_t fileSize = 0;

    DefinitionFileSetup() {
        root = fs::temp_directory_path() / ("vorkal-bench-definitions-" + std::to_string(::getpid()));
        fs::create_directories(root / "dic-fr-full");
        std::ofstream(root / "dic-fr-full" / "keys", std::ios::binary) << "A\n";

        std::mt19937 random(3);
        const std::string letters = "EEEEAAAIIISSSNNRRTTLLOOUCDMPBGFVHQ";
        std::set<std::string> unique;
        while (unique.size() < 900) {
            std::string word;
            const std::size_t length = 4 + random() % 9;
            for (std::size_t i = 0; i < length; ++i)
                word += letters[random() % letters.size()];
            unique.insert(word);
        }
        words.assign(unique.begin(), unique.end());

        // Records as the data builder writes them: a leading line feed, and one more header at the end.
        static const char* const forms[] = {"@c3", "@N ", "@b2", "@F", "@r5", "@a", "@e6", "@k1"};
        std::string text = "\n";
        for (const std::string& word : words) {
            std::string lower = word;
            for (char& c : lower)
                c = static_cast<char>(c - 'A' + 'a');
            text += "w=" + word + "\n";
            const int headings = 1 + static_cast<int>(random() % 2);
            for (int h = 0; h < headings; ++h) {
                text += "v=" + lower + (h == 0 ? " (nom)" : " (verbe)") + "\n";
                const int definitions = 1 + static_cast<int>(random() % 4);
                for (int d = 0; d < definitions; ++d) {
                    if (random() % 3 == 0)
                        text += std::string("#") + forms[random() % 8] + lower + "\n";
                    else
                        text += std::string("#") + (random() % 5 == 0 ? "(Vieilli) " : "") +
                                "Ce qui se rapporte au mot " + lower + ", dans un sens propre ou figuré.\n";
                }
            }
        }
        text += "w=\n";
        fileSize = text.size();
        std::ofstream(root / "dic-fr-full" / "dic_A", std::ios::binary) << text;
    }

    ~DefinitionFileSetup() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

DefinitionFileSetup& Setup() {
    static DefinitionFileSetup setup;
    return setup;
}

std::string WordAt(std::int64_t where) {
    const std::vector<std::string>& words = Setup().words;
    switch (where) {
        case 0:
            return words.front();
        case 1:
            return words[words.size() / 2];
        case 2:
            return words.back();
        default:
            return "ZZZZZZ";  // absent
    }
}

const char* PlaceName(std::int64_t where) {
    static const char* const names[] = {"first word", "middle word", "last word", "absent word"};
    return names[where];
}

template <bool Full>
void BM_Lookup(benchmark::State& state) {
    engine::HeadlessServices services{Setup().root};
    services.Install();
    CWikiDictionary::ResetKeyTables();
    const std::string word = WordAt(state.range(0));
    std::size_t resultSize = 0;
    for (auto _ : state) {
        const std::string definition =
            Full ? CWikiDictionary::GetFullDefinition(word, CGlobalVar::EDictionary::French)
                 : CWikiDictionary::GetDefinition(word, CGlobalVar::EDictionary::French);
        resultSize = definition.size();
        benchmark::DoNotOptimize(definition.data());
    }
    state.SetLabel(PlaceName(state.range(0)));
    state.counters["file_kb"] = static_cast<double>(Setup().fileSize) / 1024.0;
    state.counters["result_bytes"] = static_cast<double>(resultSize);
    CWikiDictionary::ResetKeyTables();
}

void BM_GetDefinition(benchmark::State& state) {
    BM_Lookup<false>(state);
}
void BM_GetFullDefinition(benchmark::State& state) {
    BM_Lookup<true>(state);
}
BENCHMARK(BM_GetDefinition)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetFullDefinition)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
