/*
 * Shuffles the decks, assigns the seats and sums the results of duplicate play, and words the
 * trace lines. The seating depends only on its arguments, so the same replay number must be used
 * for dealing and for adding up a seat's net. The tally keeps running sums instead of the single
 * results.
 */
#include "poker/ai/equity/PokerArenaLedger.h"

#include <cmath>

#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/PokerCardText.h"

std::vector<std::vector<int>> MakePokerArenaDecks(int seed, int count) {
    OSRandom random(seed);
    RandomGeneratorScope drawFrom(random);
    std::vector<std::vector<int>> decks;
    for (int d = 0; d < count; ++d) {
        std::vector<int> faces(kPokerStandardCards);
        for (int face = 0; face < kPokerStandardCards; ++face) faces[static_cast<size_t>(face)] = face;
        Shuffle(faces.data(), kPokerStandardCards, sizeof(int));
        decks.push_back(std::move(faces));
    }
    return decks;
}

bool PokerArenaComputerSeat(int seat, int seats, int replay) {
    if (seats <= 0 || seat < 0) return false;
    // With four seats, replay 0 gives seats 0 and 2 to the computer players and replay 1 seats 1
    // and 3. An odd count gives them one seat more than the bots.
    return ((seat + replay) % seats) % 2 == 0;
}

// A deck counts as one sample however many replays it had, because replays of the same cards are
// not independent. Nets of 30 and -10 with a big bet of 20 average 10, which adds 50 percent.
void PokerArenaTally::AddDeck(const std::vector<int64_t>& netPerReplay) {
    if (netPerReplay.empty()) return;
    double sum = 0;
    for (int64_t net : netPerReplay) sum += static_cast<double>(net);
    const double percent = sum / static_cast<double>(netPerReplay.size()) / static_cast<double>(bigBet_) * 100;
    ++decks_;
    sum_ += percent;
    sumOfSquares_ += percent * percent;
}

double PokerArenaTally::MeanPercent() const { return decks_ ? sum_ / static_cast<double>(decks_) : 0; }

double PokerArenaTally::StandardErrorPercent() const {
    if (decks_ < 2) return 0;
    const double n = static_cast<double>(decks_);
    // Sample variance from the running sums: decks of 50 and 10 give 2600 - 3600 / 2 = 800, so a
    // standard error of 20. Rounding can push equal results slightly below zero, hence the test
    // before the root.
    const double variance = (sumOfSquares_ - sum_ * sum_ / n) / (n - 1);
    return variance > 0 ? std::sqrt(variance / n) : 0;
}

std::string PokerFaceCode(int face) { return PokerCardCode(PokerCardOfTableFace(face)); }

std::string PokerTraceHand(long hand) { return "# hand " + std::to_string(hand); }
std::string PokerTraceDeal(int seat, int face, const char* facing) {
    return "# deal " + std::to_string(seat) + " " + PokerFaceCode(face) + (facing ? std::string(" ") + facing : "");
}
std::string PokerTraceAct(int seat, int action, long chips) {
    static const char* const kActions[] = {"fold", "check", "bet", "call", "raise", "blind", "ante", "bringin"};
    // The names stand in action code order, so a new code must be added at its own index and the
    // bound raised with it.
    const char* name = action >= 0 && action < 8 ? kActions[action] : "?";
    return "# act " + std::to_string(seat) + " " + name + " " + std::to_string(chips);
}
std::string PokerTraceRefund(int seat, long chips) {
    return "# refund " + std::to_string(seat) + " " + std::to_string(chips);
}
std::string PokerTraceWin(int seat, long chips) { return "# win " + std::to_string(seat) + " " + std::to_string(chips); }
