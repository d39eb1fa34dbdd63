// vorkal-data solve: one line of words per board, or one summary line with --bench.

#include <gtest/gtest.h>

#include <cstdio>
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
    // Exceptions are not caught here, so a DataError reaches the test, as RejectsBadOptions needs.
    const int status = RunSolveCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(SolveCommand, PrintsEachBoardsWordsInOrderAndSkipsBadLines) {
    tooltest::ScratchFolder scratch("solve");
    const auto dict = scratch.Path() / "words.txt";
    // Nine Z's: one more than the board holds.
    WriteWholeFile(dict, "QUA\nQUART\nSTAR\nEAT\nTAR\nRAT\nARTS\nZZZZZZZZ\nZZZZZZZZZ\nit's\n");
    // Four lines: a board read as QUAT / XERS / ZZZZ / ZZZZ, a bad line, a blank one, and a board
    // that holds none of the words and ends in a carriage return.
    const std::string boards = "QUATXERSZZZZZZZZ\nnot a board\n\nBBBBBBBBBBBBBBBB\r\n";
    const SolveRun run = Solve({"--dict", dict.string()}, boards);
    EXPECT_EQ(run.status, 1);
    // The second line feed is the empty answer for the board of Bs. The bad line and the blank one
    // print nothing.
    EXPECT_EQ(run.out, "ARTS EAT QUA QUART RAT STAR TAR ZZZZZZZZ\n\n");
    EXPECT_NE(run.err.find("input line 2 is not a board"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1 lines of"), std::string::npos) << run.err;

    const SolveRun longer =
        Solve({"--dict", dict.string(), "--min-length", "4", "--threads", "3"}, "QUATXERSZZZZZZZZ\n");
    // The word list is the same as before, so the status of 1 above came from the bad board line
    // and not from the list's unusable entries.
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
    unsigned long long boards = 0, words = 0, score = 0, perSecond = 0;
    double seconds = -1;
    // Takes the character after the last number, so that the line is known to end right there;
    // sscanf returns 6 only if there is one.
    char rest = 0;
    ASSERT_EQ(
        std::sscanf(run.out.c_str(), "boards=%llu words=%llu score=%llu seconds=%lf boards_per_second=%llu%c",
                    &boards, &words, &score, &seconds, &perSecond, &rest),
        6)
        << run.out;
    EXPECT_EQ(boards, 3u);
    // Three words on each of two equal boards: a repeated board counts again, and the board of Bs
    // adds to boards alone.
    EXPECT_EQ(words, 6u);
    EXPECT_EQ(score, 8u);
    EXPECT_GE(seconds, 0);
    EXPECT_EQ(rest, '\n');
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line only";
}

TEST(SolveCommand, RejectsBadOptions) {
    // The input is empty in each case, so the error can come only from the options or the word
    // list.
    EXPECT_THROW(Solve({}, ""), DataError);
    EXPECT_THROW(Solve({"--dict"}, ""), DataError);
    EXPECT_THROW(Solve({"--dict", "x", "--threads", "0"}, ""), DataError);
    EXPECT_THROW(Solve({"--dict", "x", "--frobnicate"}, ""), DataError);
    EXPECT_THROW(Solve({"--dict", "/nonexistent/words"}, ""), DataError);
}
