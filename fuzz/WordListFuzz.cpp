// Arbitrary text as a word list and arbitrary typed words: the indexed searches must give exactly what the
// plain pass over the list gives (any difference stops the run), and never crash.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../tests/words/MapResources.h"
#include "../tests/words/PlainDictionary.h"
#include "FuzzHarness.h"
#include "engine/headless/HeadlessServices.h"
#include "words/CDictionary.h"

namespace {

void Check(bool same) {
    if (!same)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHarness& harness = GetHarness();
    harness.services.log.lines.clear();
    FuzzedDataProvider input(data, size);
    const bool sorted = input.ConsumeBool();
    std::vector<std::string> queries;
    const int queryCount = input.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < queryCount; ++i)
        queries.push_back(input.ConsumeRandomLengthString(40));
    std::string text = input.ConsumeRemainingBytesAsString();
    if (sorted) {
        // Most runs on a list in the order the searches expect, as the real lists are.
        PlainDictionary lines;
        lines.Load(text);
        std::vector<std::string> words = lines.Words();
        std::sort(words.begin(), words.end());
        text.clear();
        for (std::size_t i = 0; i < words.size(); ++i)
            text += (i ? "\n" : "") + words[i];
    }

    harness.resources->texts["dic-fr-full/ods8"] = text;
    CDictionary dictionary;
    if (!dictionary.LoadDictionary(CGlobalVar::EDictionary::French))
        std::abort();
    PlainDictionary plain;
    plain.Load(text);

    std::vector<std::string> window, plainWindow;
    for (const std::string& word : queries) {
        Check(dictionary.GetWordsAround(word, 2, 8, window) == plain.GetWordsAround(word, 2, 8, plainWindow));
        Check(window == plainWindow);
        Check(dictionary.GetAnagrams(word) == plain.GetAnagrams(word));
        for (int limit : {1, 3, 8, 1000})
            Check(dictionary.GetLongerWordsPossible(word, limit) ==
                  plain.GetLongerWordsPossible(word, limit));
    }
    return 0;
}
