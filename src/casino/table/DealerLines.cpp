#include "casino/table/DealerLines.h"

namespace {

// A run of bases first, first + step, ... up to last, each with `count`
// variants. The runs stand in table order: the card-table dealers, the
// roulette dealer, the craps stickman, the race announcer's two sets (he
// keeps his own tables; no dealer speaks them) and the baccarat and
// stud-table dealers.
struct DealerLineRun {
    int32_t first;
    int32_t last;
    int32_t step;
    int32_t count;
};

constexpr DealerLineRun kDealerLineRuns[] = {
    // Blackjack, Royal Match and Pai Gow dealers.
    {52000, 52026, 1, 1},
    {52050, 52050, 1, 6},
    {52075, 52075, 1, 16},
    {52101, 52101, 1, 5},
    {52125, 52125, 1, 10},
    {52150, 52150, 1, 3},
    {52175, 52200, 25, 5},
    {52225, 52225, 1, 15},
    {52250, 52250, 1, 5},
    {52275, 52300, 25, 10},
    {52325, 52325, 1, 15},
    // Roulette dealer.
    {50000, 50070, 2, 2},
    {50072, 50073, 1, 1},
    {50100, 50125, 25, 10},
    // Craps stickman.
    {53000, 53000, 1, 25},
    {53025, 53025, 1, 10},
    {53050, 53050, 1, 5},
    {53075, 53125, 25, 2},
    {53150, 53150, 1, 5},
    {53175, 53175, 1, 6},
    {53200, 53200, 1, 4},
    {53225, 53225, 1, 10},
    {53250, 53250, 1, 25},
    {53275, 53275, 1, 10},
    {53300, 53300, 1, 15},
    {53325, 53325, 1, 10},
    {53350, 54075, 25, 4},
    {54100, 54225, 25, 2},
    {54250, 54250, 1, 5},
    {54275, 54275, 1, 2},
    {54300, 54300, 1, 4},
    {54325, 54325, 1, 2},
    {54350, 54375, 25, 4},
    {54400, 54425, 25, 2},
    {54450, 54475, 25, 5},
    {54500, 54525, 25, 3},
    {54550, 54550, 1, 10},
    // Race announcer.
    {150000, 150033, 3, 3},
    {150036, 150052, 4, 4},
    {150056, 150071, 5, 5},
    {150076, 150076, 1, 3},
    {150079, 150089, 5, 5},
    {150094, 150098, 1, 1},
    {150099, 150099, 1, 5},
    {160000, 160033, 3, 3},
    {160036, 160052, 4, 4},
    {160056, 160071, 5, 5},
    {160076, 160076, 1, 3},
    {160079, 160089, 5, 5},
    {160094, 160098, 1, 1},
    {160099, 160099, 1, 5},
    // Baccarat and the stud-poker table games.
    {170000, 170000, 1, 6},
    {170006, 170006, 1, 5},
    {170011, 170013, 2, 2},
    {170015, 170030, 3, 3},
    {170033, 170033, 1, 2},
    {170035, 170035, 1, 3},
};

constexpr int CountDealerLineRows() {
    int rows = 0;
    for (const DealerLineRun& run : kDealerLineRuns) rows += (run.last - run.first) / run.step + 1;
    return rows;
}
static_assert(CountDealerLineRows() == kDealerLineRows, "the line runs must give every row of the table");

constexpr std::array<DealerLineRow, kDealerLineRows> ExpandDealerLineRuns() {
    std::array<DealerLineRow, kDealerLineRows> rows{};
    int n = 0;
    for (const DealerLineRun& run : kDealerLineRuns)
        for (int32_t base = run.first; base <= run.last; base += run.step) rows[n++] = DealerLineRow{base, run.count};
    return rows;
}

}  // namespace

constinit const std::array<DealerLineRow, kDealerLineRows> dealerLineCounts = ExpandDealerLineRuns();

const DealerLineRow* FindDealerLine(int base) {
    for (const DealerLineRow& row : dealerLineCounts)
        if (row.base == base) return &row;
    return nullptr;
}
