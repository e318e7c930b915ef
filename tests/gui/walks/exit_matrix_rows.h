#pragma once
// The exit matrix's rows: one scripted round of each game from the lobby,
// after a first run's sign-in (ticks 10-18), and the moments at which the
// matrix ends it. A moment is decided once the round's result is known to
// the player's eye (the ball at rest, the dice shown, the last card out);
// before it, `stakeCents` is what the leave question names and a confirmed
// leave loses.

#include <cstdint>
#include <string>
#include <vector>

#include "program_support.h"

struct ExitStep {
    int tick;
    std::string what;
};

struct ExitMoment {
    const char* name;
    int tick;
    bool decided;           // the whole round: every way ends as watched
    int64_t stakeCents;     // undecided, named by the question; -1: not checked
    int64_t decidedNet = 0; // what the bets already decided won (+) or lost (-)
};

struct ExitRow {
    const char* game;  // a test name: letters and digits
    int seed;
    std::string casinoIni;  // lines for [Settings]
    std::vector<ExitStep> round;
    int watchedTick;        // the round is over and paid: the watched run quits here
    std::vector<ExitMoment> moments;
    size_t testedMoments;   // how many of them the test set runs
    int fileExitY = 412;    // the File menu's Exit at a table
    int64_t bankBeforeCents = 500000;
};

inline std::string ExitAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// A table's "$5" stake from its lobby button, the rack's chip `chip` ($1,
// $5, $10, $25) and clicks on the given spots; then the round's own steps.
inline std::vector<ExitStep> TableRound(int lobbySlot, int chip, const std::vector<sPOINT>& spots,
                                        std::vector<ExitStep> rest) {
    const sPOINT table = LobbyGameButtonCentre(lobbySlot);
    std::vector<ExitStep> steps = {{20, "move 630 470"},
                                   {60, "click " + ExitAt(table)},
                                   {70, "click " + ExitAt(sPOINT{table.x - 40, table.y + 29})},
                                   {400, "click " + ExitAt(RackChipCentre(chip))}};
    int tick = 410;
    for (const sPOINT spot : spots) {
        steps.push_back({tick, "move " + ExitAt(spot)});
        steps.push_back({tick + 5, "click " + ExitAt(spot)});
        tick += 10;
    }
    steps.push_back({tick, "move 630 300"});
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

inline constexpr const char* kBettingDone = "click 320 423";

inline std::vector<ExitRow> ExitMatrixRows() {
    std::vector<ExitRow> rows;
    // Blackjack: $25; the soft 18 stands against the dealer's six up, who
    // draws to seventeen.
    rows.push_back({"Blackjack", 7, kBlackjackDealIni,
                    TableRound(2, 3, {{378, 316}}, {{1420, "click 275 394"}, {1430, "move 630 300"}}),
                    2600,
                    {{"the dealer's hand complete", 1960, true, 0},
                     {"the choice pending", 1300, false, 2500},
                     {"the bet down before the deal", 425, false, 0},
                     {"the payout shown", 2100, true, 0}},
                    2});
    // Roulette: $5 on 17, on 17-20 and on red; the ball comes to rest on 14.
    rows.push_back({"Roulette", 7, "",
                    TableRound(12, 1, {{258, 143}, {275, 143}, {240, 287}}, {{480, "click 140 410"}, {490, "move 630 300"}}),
                    1600,
                    {{"the ball at rest", 1020, true, 0},
                     {"the wheel spinning", 700, false, 1500},
                     {"the payout shown", 1150, true, 0}},
                    2});
    // Baccarat: $25 on the banker, who wins.
    rows.push_back({"Baccarat", 7, "BaccaratHand0=KS 3H 9C\nBaccaratHand1=5D KC 2H\n",
                    TableRound(0, 3, {{348, 268}}, {{480, kBettingDone}, {490, "move 630 300"}}),
                    1300,
                    {{"every card out", 700, true, 0}, {"before the deal", 600, false, 2500}},
                    2});
    // Craps: $25 on the pass line; the human throws seven.
    rows.push_back({"Craps", 7, "CrapsDie0=3\nCrapsDie1=4\n",
                    {{20, "move 630 470"},
                     {60, "click " + ExitAt(LobbyGameButtonCentre(4))},
                     {70, "click " + ExitAt(sPOINT{LobbyGameButtonCentre(4).x - 40, LobbyGameButtonCentre(4).y + 29})},
                     {150, "click 263 287"},
                     {210, "click " + ExitAt(RackChipCentre(3))},
                     {220, "move 300 276"},
                     {230, "click 300 276"},
                     {240, "move 630 300"},
                     {260, "click 138 418"},
                     {270, "move 630 300"},
                     {440, "move 151 300"},
                     {442, "press 151 300"},
                     {446, "move 60 300"},
                     {450, "move 110 300"},
                     {454, "move 170 300"},
                     {458, "release 170 300"},
                     {460, "move 630 300"}},
                    1000,
                    {{"the dice shown", 560, true, 0}, {"the dice in the air", 480, false, 2500}},
                    2});
    // Royal Match: $25 on the main circle, $1 on the side bet; the suited
    // pair wins the side bet 5 to 2 at the deal, and the main hand waits.
    rows.push_back({"RoyalMatch", 7,
                    "RoyalMatchHand0=KS QS\nRoyalMatchHand1=10H 7H\nRoyalMatchHand2=9C 9D\nRoyalMatchHand3=5H 6D\n"
                    "RoyalMatchHand4=KD 6C\n",
                    TableRound(13, 3, {{365, 327}, {405, 283}}, {{480, kBettingDone}, {490, "move 630 300"}}),
                    1400,
                    {{"the side bet out, the main hand waiting", 1000, false, 2500, 250},
                     {"the cards being dealt", 800, false, 2600, 0}},
                    2});
    // Let It Ride: $25 on each bet, the first rides, the second comes back.
    rows.push_back({"LetItRide", 7,
                    "LetItRideHand0=9S 9H 4C\nLetItRideHand1=KH QH 4D\nLetItRideHand2=7C 5D 2S\n"
                    "LetItRideHand3=AS 7D 3C\nLetItRideHand4=KS 9D 2H\n",
                    TableRound(9, 3, {{390, 400}}, {{1200, "key r"}, {1900, "key b"}}),
                    2700,
                    {{"the last card turned", 2070, true, 0}, {"the second choice pending", 1800, false, 7500}},
                    2});
    // Caribbean Stud: $25 ante and the jackpot coin; the flush calls.
    rows.push_back({"CaribbeanStud", 7,
                    "CarStudHand0=9S 9D 4C 5D 7S\nCarStudHand1=2H 6H 9H JH KH\nCarStudHand2=QC 8D 6C 3S 2D\n"
                    "CarStudHand3=AC KD 7D 5C 3H\nCarStudHand4=AS KS 8C 4D 10D\n",
                    TableRound(3, 3, {{373, 306}, {367, 274}},
                               {{480, kBettingDone}, {490, "move 630 300"}, {700, "click 630 200"},
                                {710, "move 630 300"}, {1100, "key c"}}),
                    1900,
                    {{"the dealer's hand shown", 1370, true, 0}, {"the choice pending", 1000, false, -1}},
                    2});
    // Three Card Poker: $25 ante; the straight flush plays.
    rows.push_back({"ThreeCardPoker", 7,
                    "ThreeCardPokerHand0=9S 9H 4C\nThreeCardPokerHand1=KH QH JH\nThreeCardPokerHand2=7C 5D 2S\n"
                    "ThreeCardPokerHand3=AS 7D 3C\nThreeCardPokerHand4=QS 8D 6C\n",
                    TableRound(15, 3, {{393, 308}}, {{480, kBettingDone}, {490, "move 630 300"}, {1900, "key c"}}),
                    2700,
                    {{"the dealer's hand shown", 2110, true, 0}, {"the choice pending", 1700, false, 2500}},
                    2});
    // Big Raise: $25 on each circle; all in on the nines.
    rows.push_back({"BigRaise", 7,
                    "BigRaiseHand0=8S 8D 9H\nBigRaiseHand1=9C AC 3D\nBigRaiseHand2=7C 2H 5D\nBigRaiseHand3=JC QS 9S\n"
                    "BigRaiseHand4=KD 4H\n",
                    TableRound(1, 3, {{357, 315}, {330, 364}, {384, 364}},
                               {{500, kBettingDone}, {510, "move 630 300"}, {1900, "key a"}}),
                    2700,
                    {{"the dealer's hand shown", 2070, true, 0}, {"the choice pending", 1800, false, 7500}},
                    2});
    // Pai Gow: $5; two low cards go to the low hand.
    rows.push_back({"PaiGow", 7,
                    "PaiGowHand0=AS 7D 3C 9S 9H 4C 2D\nPaiGowHand1=KH QH JH 5C 6C 8D 3S\n"
                    "PaiGowHand2=AD KS QC 9D 7S 4H 2C\nPaiGowHand3=7C 5D 2S 8S TD JC 6H\n"
                    "PaiGowHand4=QS 8H 6D 5S 4S 3D KC\n",
                    TableRound(10, 1, {{374, 201}},
                               {{480, kBettingDone}, {490, "move 630 300"}, {2100, "click 393 260"},
                                {2110, "click 410 260"}, {2120, "move 630 300"}, {2200, "click 318 423"},
                                {2210, "move 630 300"}}),
                    3100,
                    {{"the dealer's hand shown", 2420, true, 0}, {"the hands set", 2300, false, 500}},
                    2});
    // Horse racing: $10 to win on the top horse, $20 to show on the next;
    // a race under way is run to its end and paid on every way out.
    const std::vector<ExitStep> race = {{20, "move 630 470"},
                                        {60, "click " + ExitAt(LobbyGameButtonCentre(kLobbyHorseRacing))},
                                        {120, "text \"10\""},
                                        {130, "click 134 226"},
                                        {140, "click 58 268"},
                                        {150, "text \"20\""},
                                        {160, "click 243 259"},
                                        {170, "move 630 300"},
                                        {190, "click 520 454"},
                                        {195, "move 630 300"}};
    rows.push_back({"HorseRacing", 2, "", race, 3200,
                    {{"near the line", 2400, true, 0}, {"out of the gate", 600, true, 0}}, 2});
    // Bug Out at $1: three credits, the reels forced to three sevens.
    const std::vector<ExitStep> slots = {{20, "move 630 470"},
                                         {60, "click " + ExitAt(LobbyGameButtonCentre(kLobbySlotMachines))},
                                         {115, "click 320 197"},
                                         {175, "click 350 104"},
                                         {200, "click 300 195"},
                                         {260, "move 630 470"},
                                         {300, "key b"},
                                         {305, "key b"},
                                         {310, "key b"},
                                         {320, "key s"}};
    rows.push_back({"ReelSlots", 7, "SlotReel0=0\nSlotReel1=16\nSlotReel2=12\n", slots, 1100,
                    {{"the reels turning", 360, true, 0}, {"the credits bet", 315, false, 0}, {"the win counted", 450, true, 0}},
                    2});
    // Easy Money at $1: bet max on two jacks, held and drawn.
    const std::vector<ExitStep> videoPoker = {{20, "move 630 470"},
                                              {60, "click " + ExitAt(LobbyGameButtonCentre(17))},
                                              {116, "click 333 74"},
                                              {172, "click 355 135"},
                                              {232, "click 292 166"},
                                              {300, "click 488 423"},
                                              {360, "click 100 260"},
                                              {370, "click 209 260"},
                                              {380, "click 576 423"},
                                              {385, "move 630 300"}};
    rows.push_back({"VideoPoker", 7, "VideoPokerHand0=JS JH 5C 8D 3S\n", videoPoker, 700,
                    {{"the draw shown", 420, true, 0}, {"the holds pending", 355, false, -1}}, 2});
    // Classic video blackjack at $1: bet max, 8-8 against a 6 hit to 19
    // and stood.
    const std::vector<ExitStep> videoBlackjack = {{20, "move 630 470"},
                                                  {60, "click " + ExitAt(LobbyGameButtonCentre(kLobbyVideoBlackjack))},
                                                  {130, "click " + ExitAt(kLobbyClassicVideoBlackjack)},
                                                  {140, "click " + ExitAt(kLobbyClassicVideoBlackjackFirstStake)},
                                                  {300, "click 572 313"},
                                                  {420, "click 443 366"},
                                                  {520, "click 353 366"}};
    rows.push_back({"VideoBlackjack", 7, "VideoBlackjackHand0=8S 8H 3C 10S\nVideoBlackjackHand1=10C 6D 9H 7C\n",
                    videoBlackjack, 1100, {{"the round paid", 900, true, 0}, {"the choice pending", 480, false, -1}}, 2});
    // Limit hold'em at $5: the human calls or checks on every street and
    // his high card loses at the showdown.
    std::vector<ExitStep> holdem = {{20, "move 630 470"},
                                    {60, "click " + ExitAt(LobbyGameButtonCentre(kLobbyPoker))},
                                    {130, "click 333 74"},
                                    {140, "click 290 104"},
                                    {150, "move 630 300"},
                                    {400, "click 313 284"},
                                    {410, "move 630 300"}};
    for (int tick = 860; tick < 1950; tick += 120) {
        holdem.push_back({tick, "click 290 463"});
        holdem.push_back({tick + 10, "move 630 300"});
    }
    rows.push_back({"PokerHoldem", 7, "", holdem, 2600,
                    {{"the last betting over", 2020, true, 0}, {"a street's betting", 1500, false, -1}}, 2});
    // Blackjack's $1,000 tournament, no opponents chosen: $25 on the soft 18,
    // stood against the dealer's six up. The chips and the money set aside
    // are the bank on every way out.
    const sPOINT blackjack = LobbyGameButtonCentre(kLobbyBlackjack);
    rows.push_back({"BlackjackTournament", 7, kBlackjackDealIni,
                    {{20, "move 630 470"},
                     {60, "click " + ExitAt(blackjack)},
                     {65, "move 630 470"},
                     {70, "click " + ExitAt(sPOINT{blackjack.x - 36, blackjack.y + 118})},
                     {80, "move 630 470"},
                     {100, "click 273 348"},
                     {140, "key n"},
                     {150, "move 630 300"},
                     {400, "click " + ExitAt(RackChipCentre(3))},
                     {410, "move 378 316"},
                     {420, "click 378 316"},
                     {430, "move 630 300"},
                     {1400, "key s"},
                     {1410, "move 630 300"}},
                    2600,
                    {{"the dealer's hand complete", 2040, true, 0}, {"the choice pending", 1300, false, 2500}},
                    2});
    return rows;
}
