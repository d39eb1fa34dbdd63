// The grid of the day: a day number from the local date alone, and a permutation of every grid stepped by
// day, so that a year of days gives a year of different boards, and the day's board is the same wherever
// it is asked for.

#include <gtest/gtest.h>

#include <set>

#include "game/GridOfTheDay.h"

namespace {

engine::LocalDateTime Date(int year, int month, int day, int hour = 0) {
    engine::LocalDateTime date;
    date.year = year;
    date.month = month;
    date.day = day;
    date.hour = hour;
    return date;
}

}  // namespace

TEST(GridOfTheDay, DayNumberFromTheDateAlone) {
    struct Case {
        engine::LocalDateTime date;
        std::optional<int> day;
    };
    const Case cases[] = {
        {Date(1970, 1, 1), 0},
        {Date(2026, 12, 23), 20810},
        // The time of day does not change the day.
        {Date(2026, 12, 23, 23), 20810},
        {Date(2024, 2, 29), 19782},
        {Date(2023, 2, 29), std::nullopt},
        {Date(2026, 13, 1), std::nullopt},
        {Date(2026, 0, 1), std::nullopt},
        {Date(2026, 4, 31), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid_of_the_day::DayNumber(c.date), c.day)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
        if (c.day) {
            const engine::LocalDateTime back = grid_of_the_day::DateOfDay(*c.day);
            EXPECT_EQ(back.year, c.date.year);
            EXPECT_EQ(back.month, c.date.month);
            EXPECT_EQ(back.day, c.date.day);
        }
    }
}

TEST(GridOfTheDay, NoBoardTwiceBeforeEveryBoardWasPlayed) {
    const int firstDay = *grid_of_the_day::DayNumber(Date(2026, 12, 23));
    for (int total : {1, 2, 10, 365, 2500, 5000, 5003}) {
        for (int dictionary = 0; dictionary < 3; ++dictionary) {
            std::set<int> seen;
            // A year, or every grid when there are fewer.
            const int days = total < 365 ? total : 365;
            for (int day = firstDay; day < firstDay + days; ++day) {
                const int index = grid_of_the_day::IndexOfDay(day, dictionary, total);
                ASSERT_GE(index, 0);
                ASSERT_LT(index, total);
                EXPECT_TRUE(seen.insert(index).second) << total << " grids, day " << day;
                EXPECT_EQ(grid_of_the_day::IndexOfDay(day, dictionary, total), index);
            }
        }
    }
    EXPECT_EQ(grid_of_the_day::IndexOfDay(firstDay, 0, 0), -1);
    // Days before 1970 still fall among the grids.
    EXPECT_GE(grid_of_the_day::IndexOfDay(-400, 0, 2500), 0);
}

TEST(GridOfTheDay, AMonthOfDaysSpreadsOverTheFiles) {
    // Twenty files of 250 grids, numbered file by file: thirty days visit most files, none more than thrice.
    const int firstDay = *grid_of_the_day::DayNumber(Date(2027, 1, 1));
    int perFile[20] = {};
    for (int day = firstDay; day < firstDay + 30; ++day)
        ++perFile[grid_of_the_day::IndexOfDay(day, 1, 5000) / 250];
    int filesVisited = 0;
    for (int count : perFile) {
        EXPECT_LE(count, 3);
        filesVisited += count > 0;
    }
    EXPECT_GE(filesVisited, 15);
}
