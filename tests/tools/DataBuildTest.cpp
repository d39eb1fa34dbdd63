// The whole build on small fixtures: what it writes, that it repeats itself byte for byte, the steps of
// the other builders and the manifest.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "DataBuild.h"
#include "DataError.h"
#include "GridSet.h"
#include "Sha256.h"
#include "TextFile.h"
#include "ToolTestSupport.h"
#include "WordSources.h"

using namespace datatool;
namespace fs = std::filesystem;

namespace {

// Runs RunDataBuild on small word lists inside a scratch folder and examines the folder it leaves.
// The fixture prepares the sources, Options describes a build into a named subfolder, Build runs
// it and returns the log, and Files loads a result for comparison. Each test changes a few options
// before building, so what differs in the result comes from those. Builds in one test share the
// scratch folder and need different output names.
const fs::path kPython = "/usr/bin/python3";

class DataBuildTest : public ::testing::Test {
protected:
    DataBuildTest() : m_Scratch("data-build") {
        // SOWPODS comes in capitals; the fixture list is in lower case.
        std::string sowpods = ReadWholeFile(tooltest::Fixture("words_en.txt"));
        for (char& c : sowpods) {
            // Only a to z change; line ends and other bytes stay as they were.
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        WriteWholeFile(m_Scratch.Path() / "SOWPODS.txt", sowpods);
    }

    BuildOptions Options(const std::string& out) const {
        BuildOptions options;
        options.out = m_Scratch.Path() / out;
        options.sowpods = m_Scratch.Path() / "SOWPODS.txt";
        options.frenchWords = tooltest::Fixture("french.json");
        options.americanList = tooltest::Fixture("words_en.txt");
        // Neither script exists. The build notes that in its log and goes on, so tests of the word
        // lists and grids need no Python.
        options.definitionsScript = m_Scratch.Path() / "no-such-step.py";
        options.assetsScript = m_Scratch.Path() / "no-such-step.py";
        options.python = kPython;
        // With several threads, the byte-for-byte comparison of two builds also shows that the
        // result does not depend on how the threads take turns.
        options.threads = 3;
        options.gridsPerFile = 2;
        options.frenchFloor = {4, 0, 5};
        options.englishFloor = {8, 1, 5};
        return options;
    }

    // A DataError passes through to the caller, and the log is then lost; tests of failures look
    // at the error's text instead.
    std::string Build(const BuildOptions& options) const {
        std::ostringstream log;
        RunDataBuild(options, log);
        return log.str();
    }

    // Maps each file's path, relative to `root` and with forward slashes, to its bytes. Comparing
    // two such maps therefore compares the sets of names and the contents at once, wherever the
    // folders lie.
    static std::map<std::string, std::string> Files(const fs::path& root) {
        std::map<std::string, std::string> files;
        for (const auto& item : fs::recursive_directory_iterator(root)) {
            if (item.is_regular_file()) {
                files[item.path().lexically_relative(root).generic_string()] = ReadWholeFile(item.path());
            }
        }
        return files;
    }

    tooltest::ScratchFolder m_Scratch;
};

}  // namespace

TEST_F(DataBuildTest, WritesEveryFileTheGameReadsAndRepeatsItselfExactly) {
    const auto log = Build(Options("first"));
    EXPECT_NE(log.find("does not exist yet"), std::string::npos) << log;
    Build(Options("second"));
    const auto first = Files(m_Scratch.Path() / "first");
    const auto second = Files(m_Scratch.Path() / "second");
    // The two builds went to different folders, so no file, the report and manifest included, may
    // contain the output path or the time of the build.
    EXPECT_EQ(first, second);

    std::vector<std::string> expected = {"MANIFEST.txt", "REPORT.md", "dic-en-full/sowpods",
                                         "dic-fr-full/ods8"};
    for (int f = 0; f < 10; ++f) {
        expected.push_back("grids-fr/allgrids_" + std::to_string(f));
    }
    for (int f = 0; f < 20; ++f) {
        expected.push_back("grids-en-sowpods/allgrids_" + std::to_string(f));
        expected.push_back("grids-en-twl/allgrids_" + std::to_string(f));
    }
    // Names taken from the map come in byte order: capitals before small letters, and allgrids_10
    // before allgrids_2. The expected list has to be in the same order.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names;
    for (const auto& [name, content] : first) {
        names.push_back(name);
    }
    EXPECT_EQ(names, expected);

    // Word lists: sorted, capitals, one a line, LF only, each line ended.
    for (const char* list : {"dic-en-full/sowpods", "dic-fr-full/ods8"}) {
        const std::string& text = first.at(list);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        std::size_t skipped = 0;
        EXPECT_EQ(FormatWordList(ParseUserWordList(text, skipped)), text) << list;
        EXPECT_EQ(skipped, 0u);
    }
    // Newlines on both sides demand a whole line, so a longer word ending in COEUR would not do.
    // The next check is the opposite: AUJOURD may not appear even as part of a word.
    EXPECT_NE(first.at("dic-fr-full/ods8").find("\nCOEUR\n"), std::string::npos);
    EXPECT_EQ(first.at("dic-fr-full/ods8").find("AUJOURD"), std::string::npos);

    // The manifest names every other file with its size and hash.
    const std::string& manifest = first.at("MANIFEST.txt");
    for (const auto& [name, content] : first) {
        if (name != "MANIFEST.txt") {
            // The manifest is left out because it has no line for itself. The two spaces between
            // hash, size and name are part of the format.
            const std::string line =
                Sha256Hex(content) + "  " + std::to_string(content.size()) + "  " + name + "\n";
            EXPECT_NE(manifest.find(line), std::string::npos) << line;
        }
    }
    // 10 French files of 2 grids each make 20. The file count leaves out the manifest: 2 lists,
    // the report and 50 grid files give 53.
    EXPECT_NE(manifest.find("grids grids-fr 20\n"), std::string::npos);
    EXPECT_NE(manifest.find("files " + std::to_string(first.size() - 1) + "\n"), std::string::npos);
}

TEST_F(DataBuildTest, ASeedGivesItsOwnGridsAndTheUsersTwlListReplacesTheAmericanOne) {
    Build(Options("seed1"));
    BuildOptions other = Options("seed2");
    other.seed = 2;
    Build(other);
    EXPECT_NE(ReadWholeFile(m_Scratch.Path() / "seed1/grids-en-twl/allgrids_0"),
              ReadWholeFile(m_Scratch.Path() / "seed2/grids-en-twl/allgrids_0"));

    BuildOptions withTwl = Options("twl");
    WriteWholeFile(m_Scratch.Path() / "twl.txt", "cat\nrat\ntar\nart\nsat\nvat\nvet\nbad\n");
    withTwl.twl = m_Scratch.Path() / "twl.txt";
    // The list has only eight words, so this build takes a lower floor than the one in Options.
    withTwl.englishFloor = {1, 0, 5};
    Build(withTwl);
    // In capitals although the file is in small letters, as the grids' solutions are, and sorted
    // for the binary search. A word that only the American list has would fail it.
    const WordList twl = {"ART", "BAD", "CAT", "RAT", "SAT", "TAR", "VAT", "VET"};
    for (int file = 0; file < 20; ++file) {
        const auto path = m_Scratch.Path() / "twl/grids-en-twl" / ("allgrids_" + std::to_string(file));
        for (const auto& grid : ParseGridFile(ReadWholeFile(path))) {
            for (const auto& word : grid.solutions) {
                EXPECT_TRUE(std::binary_search(twl.begin(), twl.end(), word)) << word;
            }
        }
    }
    EXPECT_NE(ReadWholeFile(m_Scratch.Path() / "twl/REPORT.md").find("twl.txt"), std::string::npos);
}

TEST_F(DataBuildTest, RunsTheOtherStepsWithTheirArgumentsAndCountsTheirDefinitions) {
    // Only the tests that run a real script need the interpreter.
    if (!fs::exists(kPython)) {
        GTEST_SKIP() << kPython << " is not installed";
    }
    BuildOptions options = Options("steps");
    options.definitionsScript = tooltest::Fixture("steps/write_definitions.py");
    Build(options);
    const fs::path out = options.out;
    // The script's arguments, one a line, pin their order and spelling. The word lists it is given
    // are the built ones in the output folder, not the sources.
    EXPECT_EQ(ReadWholeFile(out / "step-args/definitions.txt"),
              "--out\n" + out.string() + "\n--fr-words\n" + (out / "dic-fr-full/ods8").string() +
                  "\n--en-words\n" + (out / "dic-en-full/sowpods").string() + "\n");
    const std::string manifest = ReadWholeFile(out / "MANIFEST.txt");
    // A file made by the step is listed, so the manifest has to be written after the steps have
    // run.
    EXPECT_NE(manifest.find("  dic-en-full/dic_A\n"), std::string::npos);
    // Of the fixture's words, CAT and CATS have a record the game reads (CAT with a gloss); ZEBRA's is not
    // read.
    const std::string report = ReadWholeFile(out / "REPORT.md");
    // Of 928 words, 2 with any definition are 0.22 % and 1 with a gloss is 0.11 %, each shown to
    // one decimal. French, for which the step leaves no definitions, shows "none" rather than
    // zeros.
    EXPECT_NE(report.find("| English SOWPODS | 928 | 2 | 2 | 0.2 % | 1 | 0.1 % |"), std::string::npos)
        << report;
    EXPECT_NE(report.find("| French | 282 | none |"), std::string::npos) << report;
}

TEST_F(DataBuildTest, AFailedStepFailsTheBuildAndLeavesNoManifest) {
    if (!fs::exists(kPython)) {
        GTEST_SKIP() << kPython << " is not installed";
    }
    BuildOptions options = Options("failing");
    options.assetsScript = tooltest::Fixture("steps/fail.py");
    try {
        Build(options);
        // FAIL returns from the test at once, so the checks below run only after a DataError. An
        // exception of another type is not caught here and fails the test too.
        FAIL() << "the build went through";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("assets (exit status 3)"), std::string::npos)
            << error.what();
    }
    // Other tests take the manifest as the sign of a complete build, so a failed one must not
    // leave it behind.
    EXPECT_FALSE(fs::exists(options.out / "MANIFEST.txt"));
}

TEST_F(DataBuildTest, MissingSourcesAreNamed) {
    BuildOptions options = Options("missing");
    // The other word sources are in place, so the message has to name this one. Unlike a missing
    // script, a missing word list stops the build.
    options.sowpods = m_Scratch.Path() / "nothing.txt";
    try {
        Build(options);
        FAIL() << "the build went through";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("nothing.txt is missing"), std::string::npos)
            << error.what();
    }
}
