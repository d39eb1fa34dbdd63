// Arbitrary text as a definition file, as a key table and as stored definition lines: the lookups and the
// shorthand expansion must never read out of bounds, loop or crash, whatever the bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../tests/words/MapResources.h"
#include "../tests/words/TestPeers.h"
#include "FuzzHarness.h"
#include "engine/headless/HeadlessServices.h"
#include "words/CWikiDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHarness& harness = GetHarness();
    harness.services.log.lines.clear();
    FuzzedDataProvider input(data, size);
    const bool fuzzKeys = input.ConsumeBool();
    const std::string word = input.ConsumeRandomLengthString(40);
    const std::string keys = fuzzKeys ? input.ConsumeRandomLengthString(200) : std::string("A\nM\n");
    const std::string file = input.ConsumeRemainingBytesAsString();

    // The shorthand and the ranking, on the whole text and on its first line.
    CWikiDictionaryTestPeer::DecompressDefinition(file);
    CWikiDictionaryTestPeer::GetDefinitionHeuristic(file);
    const std::string firstLine = file.substr(0, file.find('\n'));
    CWikiDictionaryTestPeer::DecompressDefinition(firstLine);

    // The record search over the text, both modes, with the cap reached easily too.
    CWikiDictionary dictionary;
    dictionary.dataAsset = file;
    dictionary.FindDefinition(word, true);
    dictionary.FindDefinition(word, false);
    dictionary.gNbDefMax = 2;
    dictionary.FindDefinition(word, true);

    // The whole lookup: key table, file choice, load, search.
    harness.resources->texts.clear();
    harness.resources->texts["dic-fr-full/keys"] = keys;
    harness.resources->texts["dic-fr-full/dic_A"] = file;
    harness.resources->texts["dic-fr-full/dic_M"] = file;
    CWikiDictionary::ResetKeyTables();
    CWikiDictionary::GetDefinition(word, CGlobalVar::EDictionary::French);
    CWikiDictionary::GetFullDefinition(word, CGlobalVar::EDictionary::French);
    return 0;
}
