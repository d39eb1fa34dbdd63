// Grid rolling and the grid file format: floor, repeats by mirror, determinism, what a file holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "Board.h"
#include "DataError.h"
#include "DiceInUse.h"
#include "DiceSet.h"
#include "GridSet.h"
#include "Lexicon.h"
#include "Rng.h"
#include "TextFile.h"
#include "ToolTestSupport.h"
#include "WordScore.h"

using namespace datatool;

namespace {

WordList FixtureWords() {
    std::size_t skipped = 0;
    return ParseUserWordList(ReadWholeFile(tooltest::Fixture("words_en.txt")), skipped);
}

}  // namespace

TEST(Board, MirrorsSwapRowsOrColumns) {
    const Board board = *ParseBoard("ABCDEFGHIJKLMNOP");
    // The string is the board row by row, ABCD / EFGH / IJKL / MNOP. Top-bottom reverses the order
    // of the rows, left-right reverses the letters within each row.
    EXPECT_EQ(BoardToString(MirrorTopBottom(board)), "MNOPIJKLEFGHABCD");
    EXPECT_EQ(BoardToString(MirrorLeftRight(board)), "DCBAHGFELKJIPONM");
    EXPECT_EQ(BoardToString(MirrorLeftRight(MirrorTopBottom(board))), "PONMLKJIHGFEDCBA");
    for (const Board& mirror :
         {MirrorTopBottom(board), MirrorLeftRight(board), MirrorLeftRight(MirrorTopBottom(board))}) {
        // A board and its three mirrored forms share one canonical form, which is what lets a
        // mirrored repeat be recognised. For this board it is the alphabetically first of the four
        // strings.
        EXPECT_EQ(CanonicalForm(mirror), CanonicalForm(board));
    }
    EXPECT_EQ(BoardToString(CanonicalForm(*ParseBoard("PONMLKJIHGFEDCBA"))), "ABCDEFGHIJKLMNOP");
}

TEST(Board, ParsesSixteenCapitalsOnly) {
    EXPECT_TRUE(ParseBoard("ABCDEFGHIJKLMNOP\r\n"));
    EXPECT_FALSE(ParseBoard("ABCDEFGHIJKLMNO"));
    EXPECT_FALSE(ParseBoard("ABCDEFGHIJKLMNOPQ"));
    EXPECT_FALSE(ParseBoard("abcdefghijklmnop"));
    EXPECT_FALSE(ParseBoard("ABCDEFGH JKLMNOP"));
    // Cells are numbered row by row, so 0 is a corner, 1 lies on an edge and 5 is inside. The mask
    // leaves out the cell itself: cell 0 has 1 to its right, 4 below and 5 on the diagonal.
    EXPECT_EQ(__builtin_popcount(NeighbourMask(0)), 3);
    EXPECT_EQ(__builtin_popcount(NeighbourMask(1)), 5);
    EXPECT_EQ(__builtin_popcount(NeighbourMask(5)), 8);
    EXPECT_EQ(NeighbourMask(0), (1u << 1) | (1u << 4) | (1u << 5));
}

TEST(DiceInUse, CountsTheDiceOfEveryTracingOfEveryWord) {
    // Row by row: CATS / XXXX / XXXX / XXXQ. CAT uses 0-2; the S only through CATS; the Q never.
    const Board board = *ParseBoard("CATSXXXXXXXXXXXQ");
    // Bit n stands for cell n, so 0b111 is the C, A and T in cells 0 to 2.
    EXPECT_EQ(DiceInUse(board, {"CAT"}), 0b111u);
    EXPECT_EQ(DiceInUse(board, {"CAT", "CATS"}), 0b1111u);
    // XX runs through any two neighbouring Xs: every X counts, the Q beside them does not.
    EXPECT_EQ(DiceInUse(board, {"XX"}) & (1u << 15), 0u);
    // The Xs fill cells 4 to 14, hence eleven ones above four zeros, with bit 15 clear for the Q.
    EXPECT_EQ(DiceInUse(board, {"XX"}), 0b0111111111110000u);
    // CATS covers cells 0 to 3, XX covers 4 to 14 and QX adds 15, which together make all sixteen.
    EXPECT_EQ(DiceInUse(board, {"QX", "XX", "CATS"}), kAllDice);
    EXPECT_EQ(DiceInUse(board, {"DOG"}), 0u);
}

TEST(GridSet, KeepsOnlyStrongNewGridsAndWritesThemInTheGameFormat) {
    const WordList words = FixtureWords();
    const Lexicon lexicon(words, 3, 16);
    const GridSetSpec plan{"grids-test", 3, 20, 99, {12, 2, 5, true}};
    const GridSet set = RollGridSet(plan, DiceSet::English(), lexicon, 3);
    ASSERT_EQ(set.grids.size(), 60u);
    // Each rolled board is either kept or counted under exactly one reason for rejection, so a
    // board counted twice or not at all breaks this sum.
    EXPECT_EQ(set.rolled, 60 + set.rejectedWeak + set.rejectedDeadDie + set.rejectedRepeat);
    // Without a weak board among the rolls, the floor would not have been put to the test.
    EXPECT_GT(set.rejectedWeak, 0u);
    for (const auto& grid : set.grids) {
        EXPECT_EQ(DiceInUse(grid.letters, grid.words, lexicon), kAllDice) << BoardToString(grid.letters);
    }

    // Keyed by canonical form, so the insertion fails for a mirrored copy as well as for an
    // identical board.
    std::set<Board> canonical;
    for (const auto& grid : set.grids) {
        EXPECT_TRUE(canonical.insert(CanonicalForm(grid.letters)).second)
            << "repeated " << BoardToString(grid.letters);
    }

    for (int file = 0; file < plan.fileCount; ++file) {
        // At two lines a grid, twenty grids give 40 line feeds, and (40 + 1) / 2 rounds down to
        // 20, the count checked below.
        const std::string text = FormatGridFile(set, plan, file, lexicon);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find('\r'), std::string::npos);
        // The game counts the line feeds plus one and halves that, rounding down.
        EXPECT_EQ((std::count(text.begin(), text.end(), '\n') + 1) / 2, plan.gridsPerFile);
        const auto entries = ParseGridFile(text);
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(plan.gridsPerFile));
        for (int g = 0; g < plan.gridsPerFile; ++g) {
            // The set is one flat list cut into files in order: with 20 grids per file, grid 5 of
            // file 2 is number 45.
            const Grid& grid = set.grids[static_cast<std::size_t>(file * plan.gridsPerFile + g)];
            const auto& entry = entries[static_cast<std::size_t>(g)];
            EXPECT_EQ(entry.letters, BoardToString(grid.letters));
            ASSERT_EQ(entry.solutions.size(), grid.words.size());
            int longWords = 0;
            int score = 0;
            for (std::size_t w = 0; w < entry.solutions.size(); ++w) {
                const std::string& word = entry.solutions[w];
                // A grid stores its words as references into the lexicon, so they can be read back
                // only through the lexicon the set was rolled with.
                EXPECT_EQ(word, lexicon.Word(grid.words[w]));
                EXPECT_GE(word.size(), 3u);
                EXPECT_TRUE(tooltest::Traceable(entry.letters, word)) << word << " on " << entry.letters;
                if (w > 0) {
                    // Strictly less, so one comparison catches both a wrong order and a repeated
                    // word.
                    EXPECT_LT(entry.solutions[w - 1], word) << "order or repeat";
                }
                longWords += word.size() >= 5 ? 1 : 0;
                score += WordScore(word.size());
            }
            EXPECT_GE(static_cast<int>(entry.solutions.size()), plan.floor.minWords);
            EXPECT_GE(longWords, plan.floor.minLongWords);
            // The score is added up again from the words in the file's text, which ties the stored
            // maximum to what is actually written.
            EXPECT_EQ(score, grid.maxScore);
        }
    }
}

TEST(GridSet, SameSeedSameGridsWhateverTheThreads) {
    const WordList words = FixtureWords();
    const Lexicon lexicon(words, 3, 16);
    const GridSetSpec plan{"grids-test", 2, 30, 1234, {10, 1, 5}};
    const GridSet one = RollGridSet(plan, DiceSet::French(), lexicon, 1);
    const GridSet four = RollGridSet(plan, DiceSet::French(), lexicon, 4);
    for (int file = 0; file < plan.fileCount; ++file) {
        // Comparing the formatted text also fixes the order of the grids, which must not depend on
        // which thread finishes first.
        EXPECT_EQ(FormatGridFile(one, plan, file, lexicon), FormatGridFile(four, plan, file, lexicon));
    }
    // Guards the check above: a roll that ignored its seed would pass it, but would also give the
    // same file for 1235 as for 1234.
    GridSetSpec other = plan;
    other.seed = 1235;
    EXPECT_NE(FormatGridFile(RollGridSet(other, DiceSet::French(), lexicon, 2), other, 0, lexicon),
              FormatGridFile(one, plan, 0, lexicon));
}

TEST(GridSet, GivesUpOnAFloorNoBoardReaches) {
    const WordList words = {"CAT", "DOG"};
    const Lexicon lexicon(words, 3, 16);
    const GridSetSpec plan{"grids-test", 1, 2, 1, {3, 0, 5}};
    // No board can hold more than the lexicon's two words, while the floor asks for three. Rolling
    // has to end in an error instead of going on forever.
    EXPECT_THROW(RollGridSet(plan, DiceSet::English(), lexicon, 2), DataError);
}

namespace {

// Each cell shows a face of its own die: the cells can be matched one to one with dice holding their letter.
bool IsRollOf(const Board& board, const DiceSet& dice) {
    int dieOfCell[16];
    // The cell each die is currently given to, or -1 while the die is free.
    int cellOfDie[16];
    std::fill(std::begin(dieOfCell), std::end(dieOfCell), -1);
    std::fill(std::begin(cellOfDie), std::end(cellOfDie), -1);
    const auto holds = [&](int die, int cell) {
        const auto& faces = dice.Dice()[static_cast<std::size_t>(die)];
        return std::find(faces.begin(), faces.end(), board[static_cast<std::size_t>(cell)]) != faces.end();
    };
    // Augmenting paths (Kuhn's matching).
    std::function<bool(int, std::vector<bool>&)> place = [&](int cell, std::vector<bool>& tried) {
        // Takes a free die that holds the cell's letter, or moves the cell that has such a die to
        // another one. If die 0 holds A and B and die 1 only A, cell 0 (A) first takes die 0; when
        // cell 1 (B) needs it, cell 0 moves to die 1.
        for (int die = 0; die < 16; ++die) {
            if (holds(die, cell) && !tried[static_cast<std::size_t>(die)]) {
                // Marked before the recursion, which could otherwise come back to the same die
                // without end.
                tried[static_cast<std::size_t>(die)] = true;
                if (cellOfDie[die] < 0 || place(cellOfDie[die], tried)) {
                    // Reached only once the displaced cell has found a new die, so a failed search
                    // leaves the matching as it was.
                    cellOfDie[die] = cell;
                    dieOfCell[cell] = die;
                    return true;
                }
            }
        }
        return false;
    };
    for (int cell = 0; cell < 16; ++cell) {
        // Fresh for each cell, because a die that was no help in an earlier search may be needed
        // in this one.
        std::vector<bool> tried(16, false);
        if (!place(cell, tried)) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(DiceSet, RollsEachDieOnceWithFairFaces) {
    for (const DiceSet* dice : {&DiceSet::English(), &DiceSet::French()}) {
        // Expected letters per board: each die gives each of its faces a sixth of the time.
        double expected[26] = {};
        for (const auto& die : dice->Dice()) {
            for (char face : die) {
                // A letter repeated on a die counts once per face: two equal faces add a third of
                // a letter per board.
                expected[face - 'A'] += 1.0 / 6.0;
            }
        }
        // The fixed seed makes the run repeatable, so the statistical check below does not pass or
        // fail by chance from run to run.
        Rng rng(3);
        constexpr int kBoards = 20000;
        double seen[26] = {};
        for (int roll = 0; roll < kBoards; ++roll) {
            const Board board = dice->Roll(rng);
            ASSERT_TRUE(IsRollOf(board, *dice)) << BoardToString(board);
            for (char letter : board) {
                seen[letter - 'A'] += 1;
            }
        }
        for (int letter = 0; letter < 26; ++letter) {
            // A letter on a single face has a mean of 20000 / 6, about 3333, and may stray by
            // about 289. The square root of the mean is never below the true deviation. A letter
            // on no face has mean 0 and must not turn up.
            const double mean = expected[letter] * kBoards;
            // Within five standard deviations of a sum of independent faces.
            EXPECT_NEAR(seen[letter], mean, 5 * std::sqrt(mean) + 1e-9) << static_cast<char>('A' + letter);
        }
    }
}

TEST(DiceSet, RejectsFacesThatAreNotSixteenDiceOfSixLetters) {
    EXPECT_NO_THROW(
        DiceSet::FromFaces("AAAAAA BBBBBB CCCCCC DDDDDD EEEEEE FFFFFF GGGGGG HHHHHH "
                           "IIIIII JJJJJJ KKKKKK LLLLLL MMMMMM NNNNNN OOOOOO PPPPPP"));
    EXPECT_THROW(DiceSet::FromFaces("AAAAAA BBBBBB"), std::invalid_argument);
    // The count and length of the dice are right here; the lower-case last face alone must cause
    // the rejection.
    EXPECT_THROW(DiceSet::FromFaces("AAAAAA BBBBBB CCCCCC DDDDDD EEEEEE FFFFFF GGGGGG HHHHHH "
                                    "IIIIII JJJJJJ KKKKKK LLLLLL MMMMMM NNNNNN OOOOOO PPPPPa"),
                 std::invalid_argument);
}
