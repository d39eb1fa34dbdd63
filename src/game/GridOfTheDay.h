#pragma once
// The grid of the day: one board per dictionary per calendar day, chosen from the local date alone, so
// every device with the same data opens the same board on the same day.
//
// The grids of a dictionary are numbered file by file, 0 to N - 1, and day d plays grid (a x d + b) mod N,
// with the step a prime to N and close to N / phi^2: a permutation of all the grids, so no board comes back
// before N days have passed (the shipped data holds thousands per dictionary, far more than a year's
// days), and consecutive days land far apart, spread evenly over the files.

#include <optional>

#include "core/CGlobalVar.h"
#include "engine/platform/Services.h"
#include "game/BoardCode.h"

namespace grid_of_the_day {

// Days from 1 January 1970 to the date (its time of day is ignored); nothing for a date that does not
// exist (a month 13 from a broken clock).
std::optional<int> DayNumber(const engine::LocalDateTime& Date);
// The date of a day number, at midnight.
engine::LocalDateTime DateOfDay(int Day);

// The index of the day's grid among `TotalGrids`; -1 when there is none.
int IndexOfDay(int Day, int Dictionary, int TotalGrids);

// The day's board of the dictionary in the shipped data (its grid files are counted); nothing when the
// dictionary has no grid.
std::optional<board_code::Board> BoardOfDay(CGlobalVar::EDictionary Dictionary, int Day);

// Today, by the clock service's local date.
std::optional<int> Today();

}  // namespace grid_of_the_day
