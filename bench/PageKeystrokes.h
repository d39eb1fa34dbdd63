#pragma once
// The cost of a keystroke on the dictionary page, end to end: the key reaches the field, the page folds
// the text, runs the three searches, looks the definition up, rebuilds both lists' buttons and lays the
// definition out, and the frame ends (layout, the old buttons destroyed). Measured in thread CPU time over
// 500 real words of the built French list: 480 typed letter by letter, 20 long ones pasted whole (the
// longest words of the list, and texts of 40 and 64 letters, the field's limit).
//
// Reported: the median and the worst keystroke, over the first typing after the page opened (each word
// length's first search builds that length's masks) and as the best of three passes; the worst
// keystroke's text; and the share of the keystrokes' time spent in the three searches and in the
// definition lookups (the same calls timed again on the page's own list, right after each keystroke).

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Utf8.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/ui/InputField.h"
#include "scenes/SceneRegistry.h"
#include "words/CPageDictionary.h"
#include "words/CWikiDictionary.h"

namespace page_keystrokes {

namespace fs = std::filesystem;

inline double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline fs::path Resources() {
    return fs::path(VORKAL_RESOURCES_DIR);
}

inline bool HasFrenchList() {
    std::error_code ec;
    return fs::is_regular_file(Resources() / "dic-fr-full" / "ods8", ec);
}

// One thing the player does: a key (one character) or a paste (a whole text).
struct Stroke {
    std::string text;
    bool startsWord = false;
};

inline std::vector<Stroke> MakeStrokes() {
    std::ifstream in(Resources() / "dic-fr-full" / "ods8", std::ios::binary);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            words.push_back(line);
    }
    std::vector<Stroke> strokes;
    if (words.empty())
        return strokes;
    auto lower = [](std::string word) {
        for (char& c : word)
            c = static_cast<char>(c - 'A' + 'a');
        return word;
    };
    std::mt19937 random(14);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    for (int i = 0; i < 480; ++i) {
        const std::string word = lower(words[pick(random)]);
        for (std::size_t k = 0; k < word.size(); ++k)
            strokes.push_back({word.substr(k, 1), k == 0});
    }
    std::vector<std::string> longest = words;
    std::partial_sort(longest.begin(), longest.begin() + 10, longest.end(),
                      [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (int i = 0; i < 10; ++i)
        strokes.push_back({lower(longest[static_cast<std::size_t>(i)]), true});
    for (std::size_t length : {40u, 40u, 40u, 40u, 40u, 64u, 64u, 64u, 64u, 64u}) {
        std::string text;
        while (text.size() < length)
            text += lower(words[pick(random)]);
        text.resize(length);
        strokes.push_back({text, true});
    }
    return strokes;
}

struct Figures {
    std::vector<double> keystrokeMs;
    // The field's text after each stroke.
    std::vector<std::string> fieldAfter;
    double searchMs = 0;
    double definitionMs = 0;
};

// Plays the strokes on an open page once; `inner` times the searches and lookups again after each one.
inline Figures Play(engine::HeadlessApp& app, CPageDictionary& page, const std::vector<Stroke>& strokes) {
    Figures figures;
    figures.keystrokeMs.reserve(strokes.size());
    std::vector<std::string> window;
    for (const Stroke& stroke : strokes) {
        if (stroke.startsWord) {
            page.OnButtonDeleteWord();
            app.Frame();
        }
        const double start = ThreadMs();
        app.Type(stroke.text);
        app.Frame();
        figures.keystrokeMs.push_back(ThreadMs() - start);

        const std::string word = page.m_InputField->text();
        figures.fieldAfter.push_back(word);
        if (word.empty())
            continue;
        const double searchStart = ThreadMs();
        const bool found = page.m_Dic->GetWordsAround(word, 2, 8, window);
        const std::string anagrams = page.m_Dic->GetAnagrams(word);
        const int count =
            anagrams.empty() ? 0 : static_cast<int>(std::count(anagrams.begin(), anagrams.end(), '\n')) + 1;
        if (count < 8)
            benchmark::DoNotOptimize(page.m_Dic->GetLongerWordsPossible(word, 8 - count));
        const double searchStop = ThreadMs();
        figures.searchMs += searchStop - searchStart;
        if (found) {
            benchmark::DoNotOptimize(CWikiDictionary::GetFullDefinition(word, page.m_DictionaryLanguage));
            figures.definitionMs += ThreadMs() - searchStop;
        }
    }
    return figures;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the measure on a headless page; `prepare` may install other services (a real text measurer) once
// the app is up.
template <typename Prepare>
void Run(benchmark::State& state, Prepare&& prepare) {
    if (!HasFrenchList()) {
        state.SkipWithError("no built French list: build the data first");
        return;
    }
    const std::vector<Stroke> strokes = MakeStrokes();
    engine::HeadlessServices services(Resources());
    CWikiDictionary::ResetKeyTables();
    engine::HeadlessApp app(services);
    prepare();
    scenes::RegisterAll(app.engine());
    if (!app.engine().LoadSceneNow("Dictionary")) {
        state.SkipWithError("no dictionary scene");
        return;
    }
    app.RunFrames(2);
    const auto pages = engine::FindObjectsOfType<CPageDictionary>();
    if (pages.size() != 1 || !pages.front()->m_Dic) {
        state.SkipWithError("no dictionary page");
        return;
    }
    CPageDictionary& page = *pages.front();

    Figures first;
    std::vector<double> best;
    double keystrokesMs = 0, searchMs = 0, definitionMs = 0;
    int passes = 0;
    for (auto _ : state) {
        const Figures pass = Play(app, page, strokes);
        if (passes == 0) {
            first = pass;
            best = pass.keystrokeMs;
        }
        for (std::size_t i = 0; i < best.size(); ++i)
            best[i] = std::min(best[i], pass.keystrokeMs[i]);
        for (double ms : pass.keystrokeMs)
            keystrokesMs += ms;
        searchMs += pass.searchMs;
        definitionMs += pass.definitionMs;
        ++passes;
    }
    const std::size_t worst =
        static_cast<std::size_t>(std::max_element(best.begin(), best.end()) - best.begin());
    state.counters["keystrokes"] = static_cast<double>(strokes.size());
    state.counters["first_median_ms"] = Median(first.keystrokeMs);
    state.counters["first_worst_ms"] = *std::max_element(first.keystrokeMs.begin(), first.keystrokeMs.end());
    state.counters["median_ms"] = Median(best);
    state.counters["worst_ms"] = best[worst];
    state.counters["search_share"] = searchMs / keystrokesMs;
    state.counters["definition_share"] = definitionMs / keystrokesMs;
    state.SetLabel("worst: " + std::string(strokes[worst].text.size() > 1 ? "pasted " : "typed ") + "to " +
                   first.fieldAfter[worst]);
}

}  // namespace page_keystrokes
