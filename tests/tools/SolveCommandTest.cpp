// vorkal-data solve: one line of words per board, or one summary line with --bench.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "DataError.h"
#include "SolveCommand.h"
#include "TextFile.h"
#include "ToolTestSupport.h"

using namespace datatool;

namespace {

struct SolveRun {
    int status;
    std::string out, err;
};

SolveRun Solve(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunSolveCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(SolveCommand, PrintsEachBoardsWordsInOrderAndSkipsBadLines) {
    tooltest::ScratchFolder scratch("solve");
    const auto dict = scratch.Path() / "words.txt";
    // Nine Z's: one more than the board holds.
    WriteWholeFile(dict, "QUA\nQUART\nSTAR\nEAT\nTAR\nRAT\nARTS\nZZZZZZZZ\nZZZZZZZZZ\nit's\n");
    const std::string boards = "QUATXERSZZZZZZZZ\nnot a board\n\nBBBBBBBBBBBBBBBB\r\n";
    const SolveRun run = Solve({"--dict", dict.string()}, boards);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "ARTS EAT QUA QUART RAT STAR TAR ZZZZZZZZ\n\n");
    EXPECT_NE(run.err.find("input line 2 is not a board"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1 lines of"), std::string::npos) << run.err;

    const SolveRun longer =
        Solve({"--dict", dict.string(), "--min-length", "4", "--threads", "3"}, "QUATXERSZZZZZZZZ\n");
    EXPECT_EQ(longer.status, 0);
    EXPECT_EQ(longer.out, "ARTS QUART STAR ZZZZZZZZ\n");
}

TEST(SolveCommand, BenchPrintsOneSummaryLine) {
    tooltest::ScratchFolder scratch("solve-bench");
    const auto dict = scratch.Path() / "words.txt";
    WriteWholeFile(dict, "QUA\nQUART\nSTAR\n");
    const SolveRun run = Solve({"--dict", dict.string(), "--bench", "--threads", "2"},
                               "QUATXERSZZZZZZZZ\nQUATXERSZZZZZZZZ\nBBBBBBBBBBBBBBBB\n");
    EXPECT_EQ(run.status, 0);
    // QUA 1 + QUART 2 + STAR 1, twice.
    EXPECT_TRUE(std::regex_match(
        run.out, std::regex("boards=3 words=6 score=8 seconds=[0-9.]+ boards_per_second=[0-9]+\n")))
        << run.out;
}

TEST(SolveCommand, RejectsBadOptions) {
    EXPECT_THROW(Solve({}, ""), DataError);
    EXPECT_THROW(Solve({"--dict"}, ""), DataError);
    EXPECT_THROW(Solve({"--dict", "x", "--threads", "0"}, ""), DataError);
    EXPECT_THROW(Solve({"--dict", "x", "--frobnicate"}, ""), DataError);
    EXPECT_THROW(Solve({"--dict", "/nonexistent/words"}, ""), DataError);
}
