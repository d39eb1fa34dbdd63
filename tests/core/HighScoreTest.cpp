/*
 * Tests the text form of one game record, a line of fields separated by semicolons. CHighScore has
 * two Set methods: one takes the figures of a game and adds the date and time from the clock
 * service, the other parses a text that GetString wrote. Most tests go round that loop and compare
 * the two records with ExpectSameFields. Text that cannot be read must leave a reset record,
 * because the table of top games treats a score of 0 as a free slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CHighScore.h"
#include "engine/headless/HeadlessServices.h"

namespace {

class HighScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Install();
        // A fixed clock makes the date and time fields exact: 9 * 3600 + 7 * 60 + 30 = 32850.
        services.clock.now = {2026, 12, 23, 9, 7, 30};
    }
    engine::HeadlessServices services;
};

// Compares member by member so that a failure names the field that differs. A field added to
// CHighScore has to be added here too, or the copy and read-back tests will not notice when it is
// lost.
void ExpectSameFields(const CHighScore& a, const CHighScore& b) {
    EXPECT_EQ(a.m_GridFile, b.m_GridFile);
    EXPECT_EQ(a.m_GridNum, b.m_GridNum);
    EXPECT_EQ(a.m_Language, b.m_Language);
    EXPECT_EQ(a.m_Letters, b.m_Letters);
    EXPECT_EQ(a.m_Score, b.m_Score);
    EXPECT_EQ(a.m_NbWordsFound, b.m_NbWordsFound);
    EXPECT_EQ(a.m_Date, b.m_Date);
    EXPECT_EQ(a.m_GameLength, b.m_GameLength);
    EXPECT_EQ(a.m_LettersOrientation, b.m_LettersOrientation);
    EXPECT_EQ(a.m_WordLengthMin, b.m_WordLengthMin);
    EXPECT_EQ(a.m_ConjugatedForms, b.m_ConjugatedForms);
    EXPECT_EQ(a.m_Transformations, b.m_Transformations);
    EXPECT_EQ(a.m_Time, b.m_Time);
    EXPECT_EQ(a.m_GridOfTheDay, b.m_GridOfTheDay);
}

TEST_F(HighScoreTest, RecordOfNowWritesThirteenFieldsAndReadsBackTheSame) {
    CHighScore record;
    record.m_Transformations = 9;  // Set starts from a reset record and always writes 0 here
    record.Set(3, 41, 1, "ABCDEFGHIJKLMNOP", 57, 23, 240, 1, 4, 0);
    EXPECT_EQ(record.GetString(), "3;41;1;ABCDEFGHIJKLMNOP;57;23;23/12/2026;240;1;4;0;0;32850");

    CHighScore read;
    read.Set(record.GetString());
    ExpectSameFields(read, record);
    EXPECT_EQ(read.GetString(), record.GetString());
}

TEST_F(HighScoreTest, GridOfTheDayIsAFourteenthFieldOnlyWhenSet) {
    CHighScore record;
    record.Set(3, 41, 1, "ABCDEFGHIJKLMNOP", 57, 23, 240, 1, 4, 0);
    // -1 stands for a game that is not marked, and GetString then stops after the thirteenth
    // field.
    EXPECT_EQ(record.m_GridOfTheDay, -1);
    record.m_GridOfTheDay = 20810;
    EXPECT_EQ(record.GetString(), "3;41;1;ABCDEFGHIJKLMNOP;57;23;23/12/2026;240;1;4;0;0;32850;20810");
    CHighScore read;
    read.Set(record.GetString());
    ExpectSameFields(read, record);

    // Anything else there leaves the game unmarked and the record readable.
    for (const char* text : {"2;17;1;ABCDEFGHIJKLMNOP;40;12;d;180;0;3;0;0;61",
                             "2;17;1;ABCDEFGHIJKLMNOP;40;12;d;180;0;3;0;0;61;x",
                             "2;17;1;ABCDEFGHIJKLMNOP;40;12;d;180;0;3;0;0;61;-5"}) {
        // The same record is used again on purpose: it still holds 20810 from above, so the -1
        // shows that reading resets the mark when the field is missing, not a number or negative.
        read.Set(text);
        EXPECT_EQ(read.m_Score, 40) << text;
        EXPECT_EQ(read.m_GridOfTheDay, -1) << text;
    }
}

TEST_F(HighScoreTest, MidnightIsNoTime) {
    services.clock.now = {2027, 1, 2, 0, 0, 0};
    CHighScore record;
    record.Set(0, 0, 0, "ABCDEFGHIJKLMNOP", 1, 1, 180, 0, 3, 0);
    // The time counts seconds from midnight, so midnight gives 0, the same value as a record
    // stored without the field.
    EXPECT_EQ(record.m_Time, 0);
    EXPECT_EQ(record.m_Date, "02/01/2027");
}

// A locale whose short date uses ";" would break the record's fields.
class SemicolonClock final : public engine::Clock {
public:
    std::int64_t TickMs() override { return 0; }
    engine::LocalDateTime Now() override { return {2026, 12, 23, 10, 0, 0}; }
    std::string ShortDate(const engine::LocalDateTime&) override { return "23;12;26"; }
};

TEST_F(HighScoreTest, SeparatorNeverEntersTheRecord) {
    SemicolonClock clock;
    // Takes a copy of the services in use and swaps just the clock, so the log and the store stay
    // those of the fixture.
    engine::Services withClock = engine::GetServices();
    withClock.clock = &clock;
    engine::SetServices(withClock);

    CHighScore record;
    record.Set(1, 2, 0, "ABC;EFGHIJKLMNOP", 5, 2, 180, 0, 3, 0);
    // The clock's "23;12;26" would have added two fields and shifted the numbers behind it. A
    // semicolon becomes "/" in the date and "?" in the letters, which keeps the number of letters
    // at sixteen.
    EXPECT_EQ(record.m_Date, "23/12/26");
    EXPECT_EQ(record.m_Letters, "ABC?EFGHIJKLMNOP");
    CHighScore read;
    read.Set(record.GetString());
    ExpectSameFields(read, record);
}

// A record needs twelve fields; the time of day may be missing and then reads as 0. The language
// is lenient, and an empty or unknown one becomes 0. In the other number fields a stray character,
// a leading space, an empty text or a value too large for an integer rejects the whole record, not
// just that field.
TEST_F(HighScoreTest, ReadsTheTextForm) {
    struct Case {
        const char* text;
        int score;
        int language;
        int time;
        const char* date;
    };
    const Case cases[] = {
        // Thirteen fields, and the same record without the time of day.
        {"2;17;2;ABCDEFGHIJKLMNOP;40;12;01/02/2026;180;0;3;0;0;3600", 40, 2, 3600, "01/02/2026"},
        {"2;17;2;ABCDEFGHIJKLMNOP;40;12;01/02/2026;180;0;3;0;0", 40, 2, 0, "01/02/2026"},
        {"2;17;2;ABCDEFGHIJKLMNOP;40;12;01/02/2026;180;0;3;0;0;0", 40, 2, 0, "01/02/2026"},
        // Fields after the thirteenth are ignored, whatever they hold.
        {"2;17;1;ABCDEFGHIJKLMNOP;40;12;01/02/2026;180;0;3;0;0;61;extra;x", 40, 1, 61, "01/02/2026"},
        // A language out of range, or the empty field written for one, reads as French.
        {"2;17;7;ABCDEFGHIJKLMNOP;40;12;d;180;0;3;0;0;5", 40, 0, 5, "d"},
        {"2;17;;ABCDEFGHIJKLMNOP;40;12;d;180;0;3;0;0;5", 40, 0, 5, "d"},
        {"2;17;-1;ABCDEFGHIJKLMNOP;40;12;d;180;0;3;0;0;5", 40, 0, 5, "d"},
        // Negative numbers are plain decimal too.
        {"-1;-1;0;ABCDEFGHIJKLMNOP;-3;0;d;180;0;3;0;0;5", -3, 0, 5, "d"},
        // Unreadable: a free slot, too few fields, numbers that are not decimal integers.
        {"", 0, 0, 0, ""},
        {"2;17;2;ABCDEFGHIJKLMNOP;40;12;01/02/2026;180;0;3;0", 0, 0, 0, ""},
        {"2;17;2;ABCDEFGHIJKLMNOP;4x;12;01/02/2026;180;0;3;0;0;5", 0, 0, 0, ""},
        {"2;17;2;ABCDEFGHIJKLMNOP; 40;12;01/02/2026;180;0;3;0;0;5", 0, 0, 0, ""},
        {"2;17;2;ABCDEFGHIJKLMNOP;40;12;01/02/2026;180;0;3;0;;5", 0, 0, 0, ""},
        {"2;17;2;ABCDEFGHIJKLMNOP;40;12;01/02/2026;180;0;3;0;0;99999999999", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        CHighScore record;
        record.m_Score = 123;  // whatever the record held before is reset
        record.Set(c.text);
        EXPECT_EQ(record.m_Score, c.score) << c.text;
        EXPECT_EQ(record.m_Language, c.language) << c.text;
        EXPECT_EQ(record.m_Time, c.time) << c.text;
        EXPECT_EQ(record.m_Date, c.date) << c.text;
        // In this table a score of 0 marks the unreadable texts, and for those all fields must
        // equal a new record, with nothing kept from the part that did parse. A readable case
        // added with a score of 0 would fail here.
        if (c.score == 0) {
            CHighScore reset;
            ExpectSameFields(record, reset);
        }
    }
    // The two causes are logged with different texts, so both are looked for after the loop.
    EXPECT_TRUE(services.log.Contains("Game record unreadable (fewer than 12 fields)"));
    EXPECT_TRUE(services.log.Contains("Game record unreadable (a number is not a decimal integer)"));
}

TEST_F(HighScoreTest, FreeSlotIsNotLogged) {
    CHighScore record;
    // An empty text is the normal content of a slot nobody has filled, so it must not raise the
    // warning that a damaged record does.
    record.Set("");
    EXPECT_TRUE(services.log.lines.empty());
}

TEST_F(HighScoreTest, LanguageOutOfRangeWritesAnEmptyFieldThatReadsAsFrench) {
    CHighScore record;
    record.Set(1, 2, 5, "ABCDEFGHIJKLMNOP", 5, 2, 180, 0, 3, 0);
    // Language 5 is written as nothing between two semicolons. The field itself stays, so the
    // letters and the figures after it keep their places.
    EXPECT_EQ(record.GetString(), "1;2;;ABCDEFGHIJKLMNOP;5;2;23/12/2026;180;0;3;0;0;32850");
    CHighScore read;
    read.Set(record.GetString());
    EXPECT_EQ(read.m_Language, 0);
    EXPECT_EQ(read.m_Score, 5);
}

TEST_F(HighScoreTest, CopyTakesEveryField) {
    CHighScore source;
    // The values differ from those of a new record, so a field that Copy skipped would show.
    // Reading from text is also the way to a transformation value other than 0, since the Set that
    // takes figures writes 0 there.
    source.Set("4;5;2;PONMLKJIHGFEDCBA;77;31;12/11/2026;420;1;5;1;8;45296");
    CHighScore target;
    target.Copy(source);
    ExpectSameFields(target, source);
    EXPECT_EQ(target.m_Transformations, 8);
    EXPECT_EQ(target.m_ConjugatedForms, 1);
}

}  // namespace
