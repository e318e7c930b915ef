#pragma once
// The four-reel pizza machine's rules: the chance of each winning symbol,
// the four symbols that show a drawn result (never four of a kind for a
// loss), the pay per credit bet, and the pizza of slices that fills during
// pizza time. Symbol 1 is wild, 8 starts pizza time, 9 throws the pizza
// away. The art draws its pay table from these same tables.

#include <array>
#include <cstdint>

constexpr int kRoadPizzaSymbols = 10;
constexpr int kRoadPizzaReels = 4;
constexpr int kRoadPizzaWild = 1;
constexpr int kRoadPizzaPizzaSymbol = 8;
constexpr int kRoadPizzaSpoilerSymbol = 9;
constexpr int kRoadPizzaMaxBet = 2;
constexpr int kRoadPizzaDraws = 1000000;
constexpr int kRoadPizzaSlices = 7;

// Winning outcomes of each symbol in 1,000,000 draws.
constexpr std::array<int, kRoadPizzaSymbols> kRoadPizzaWinCounts = {20,    10,    50,    300,   1500,
                                                                    4000,  10000, 50000, 25000, 30000};
// Credits per credit bet for four of a symbol.
constexpr std::array<int, kRoadPizzaSymbols> kRoadPizzaWinAmounts = {2500, 5000, 1000, 250, 50, 25, 10, 6, 0, 0};
// The pizza's pay by slices: 1, 2, 3 to 6, 7.
constexpr std::array<int, 4> kRoadPizzaPizzaAmounts = {10, 50, 100, 500};
// The pay table's row of each paying symbol 0 to 7.
constexpr std::array<int, 8> kRoadPizzaWinRows = {4, 3, 0, 1, 2, 5, 6, 7};

using RoadPizzaReels = std::array<int, kRoadPizzaReels>;

// The symbol that wins for a draw r in 0..999,999, or -1 for a losing spin.
int RoadPizzaWinningSymbolOfDraw(int r);
// Four symbols showing a win of s: one reel s, the others s or wild.
RoadPizzaReels RoadPizzaWinningCombination(int symbol);
// Four symbols that are never four of a kind.
RoadPizzaReels RoadPizzaLosingCombination();
// One spin's symbols from random().
RoadPizzaReels RoadPizzaDrawReels();

bool RoadPizzaEqualSymbols(int a, int b);
bool RoadPizzaFourOfAKind(const RoadPizzaReels& reels);
// The first symbol that is not wild; wild when all four are.
int RoadPizzaWinningSymbol(const RoadPizzaReels& reels);
// Credits a spin pays at a bet (no pizza).
int64_t RoadPizzaSpinPay(const RoadPizzaReels& reels, int bet);
// The slice a shown spin adds to the pizza: during pizza time, four of a
// paying symbol other than the wild add that symbol; -1 adds none.
int RoadPizzaSliceOfSpin(const RoadPizzaReels& reels, bool pizzaTime);
// Four spoilers throw the pizza away.
bool RoadPizzaSpinSpoilsPizza(const RoadPizzaReels& reels);

// The pizza: up to seven distinct slices, each a symbol, paid once.
class RoadPizzaPizza {
public:
    // The slot a new slice of the symbol took, or -1 when the pizza already
    // holds it (or is full).
    int Add(int symbol);
    void Clear();
    int Count() const;
    int Slot(int i) const { return slots_[i]; }
    bool Paid() const { return paid_; }
    // The pay of the pizza as it stands, then marked paid: 0 when empty or
    // already paid.
    int TakePay();
    // The pay of a pizza of n slices.
    static int PayOf(int slices);

private:
    std::array<int, kRoadPizzaSlices> slots_{-1, -1, -1, -1, -1, -1, -1};
    bool paid_ = false;
};
