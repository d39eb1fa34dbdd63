/*
 * Picks one grid of a dictionary for a calendar day. DayNumber turns a date into a count of days,
 * IndexOfDay scatters that count over the grids, and BoardOfDay counts the grids and turns the
 * index into a file and a place in it. Nothing is stored between calls, and since both step and
 * offset derive from the total, a data build with another number of grids gives other boards.
 */
#include "game/GridOfTheDay.h"

#include <chrono>
#include <cstdint>
#include <numeric>

#include "game/GridCatalogue.h"

namespace grid_of_the_day {

std::optional<int> DayNumber(const engine::LocalDateTime& Date) {
    using namespace std::chrono;
    const year_month_day ymd{year{Date.year}, month{static_cast<unsigned>(Date.month)},
                             day{static_cast<unsigned>(Date.day)}};
    // The signed tests are needed because a negative month or day, once cast to unsigned, could
    // pass for a valid one.
    if (Date.month < 1 || Date.day < 1 || !ymd.ok())
        return std::nullopt;
    return static_cast<int>(sys_days{ymd}.time_since_epoch().count());
}

// The inverse of DayNumber: day 0 gives 1 January 1970 and day 31 gives 1 February 1970.
engine::LocalDateTime DateOfDay(int Day) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{Day}}};
    engine::LocalDateTime date;
    date.year = static_cast<int>(ymd.year());
    date.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    date.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return date;
}

int IndexOfDay(int Day, int Dictionary, int TotalGrids) {
    if (TotalGrids <= 0)
        return -1;
    const std::int64_t n = TotalGrids;
    // 1 - 1/phi: consecutive days a good third of the grids apart, never in step with the files.
    std::int64_t step = static_cast<std::int64_t>(static_cast<double>(n) * 0.3819660112501051) + 1;
    // A step sharing a factor with n would visit only some grids. With n = 10 the step starts at 4
    // and moves on to 7; dictionary 0 has offset 101, so days 0, 1 and 2 give 1, 8 and 5.
    while (std::gcd(step, n) != 1)
        ++step;
    // Each dictionary starts elsewhere in its own grids.
    const std::int64_t offset = (static_cast<std::int64_t>(Dictionary) * n) / 3 + 101;
    // Both factors are reduced below n first, so the product fits in 64 bits.
    const std::int64_t stepped = (step % n) * (static_cast<std::int64_t>(Day) % n) % n;
    // A day before 1970 leaves a negative remainder, hence the added n.
    return static_cast<int>(((stepped + offset) % n + n) % n);
}

std::optional<board_code::Board> BoardOfDay(CGlobalVar::EDictionary Dictionary, int Day) {
    const GridCatalogue catalogue = GridCatalogue::Count(Dictionary);
    const int dictionary = static_cast<int>(Dictionary);
    // An empty dictionary gives index -1, for which PlaceOf returns nothing.
    const std::optional<GridCatalogue::Place> place =
        catalogue.PlaceOf(IndexOfDay(Day, dictionary, catalogue.TotalGrids()));
    if (!place)
        return std::nullopt;
    return board_code::Board{dictionary, place->m_GridFile, place->m_GridNum};
}

std::optional<int> Today() {
    engine::Clock* clock = engine::GetServices().clock;
    return clock ? DayNumber(clock->Now()) : std::nullopt;
}

}  // namespace grid_of_the_day
