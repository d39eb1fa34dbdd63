/*
 * Holds the command line to two promises: the option list in the README equals UsageText()
 * character for character, and ParseCommandLine either fills its fields from the arguments or
 * refuses the whole line with one exact reason. ReadmeOptionList gives the first test its text.
 * The second test works on argument lists alone and reads no file.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The README's list of options: the fenced block under its "Command-line options" heading.
std::string ReadmeOptionList() {
    std::ifstream in(std::string(VORKAL_SOURCE_DIR) + "/README.md");
    std::string line, block;
    bool underHeading = false, inBlock = false;
    while (std::getline(in, line)) {
        if (line.starts_with("#"))
            underHeading = line.find("Command-line options") != std::string::npos;
        else if (underHeading && line.starts_with("```")) {
            // The closing fence ends the search, so a second block under the heading is not read.
            // Without the heading, or with a block left open, the loop runs out and the result is
            // empty, which the test reports as a missing list.
            if (inBlock)
                return block;
            inBlock = true;
        } else if (inBlock)
            block += line + "\n";
    }
    return {};
}

TEST(CommandLineTest, TheReadmeListsTheOptionsAsHelpPrintsThem) {
    const std::string readme = ReadmeOptionList();
    ASSERT_FALSE(readme.empty()) << "no option list under the README's \"Command-line options\"";
    EXPECT_EQ(readme, UsageText());
}

TEST(CommandLineTest, ParsesEveryOptionAndRefusesBadOnes) {
    std::string error;
    const auto line =
        ParseCommandLine({"--script", "a.script", "--resources", "r", "--store", "s.db", "--lang", "fr",
                          "--seed", "7", "--frames", "3", "--timing", "--verbose"},
                         error);
    ASSERT_TRUE(line.has_value()) << error;
    EXPECT_EQ(line->script, "a.script");
    EXPECT_EQ(line->resources, "r");
    EXPECT_EQ(line->store, "s.db");
    EXPECT_EQ(line->language, "fr");
    EXPECT_EQ(line->seed, 7u);
    EXPECT_EQ(line->frames, 3);
    EXPECT_TRUE(line->timing);
    EXPECT_TRUE(line->verbose);
    EXPECT_FALSE(ParseCommandLine({}, error)->verbose);

    // The -1 after --frames is taken as that option's value and then refused, while --headless is
    // a known option that fails for want of --script.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--lang", "de"}, "--lang takes en or fr"},        {{"--seed", "x"}, "--seed takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a count"},     {{"--script"}, "--script needs a value"},
        {{"--headless"}, "--headless needs --script FILE"}, {{"--loud"}, "unknown option --loud"},
    };
    for (const auto& [arguments, reason] : bad) {
        // The text compared below must come from this case, not from the one before.
        error.clear();
        EXPECT_FALSE(ParseCommandLine(arguments, error).has_value()) << reason;
        EXPECT_EQ(error, reason);
    }
}

}  // namespace
