#pragma once
// The arena's books: the duplicate decks made up front from one seed, the
// seating of each replay, and the computer players' net a hand with its
// standard error. A deck is dealt once per replay with the seats rotated,
// so luck of the cards cancels between the computer players and the bots.

#include <cstdint>
#include <string>
#include <vector>

// `count` decks (faces 0-51 in dealing order) drawn from the shared
// generator seeded with `seed`, all before any hand is played: the hands'
// own draws (a random bot) then cannot change the cards.
std::vector<std::vector<int>> MakePokerArenaDecks(int seed, int count);

// Whether seat `seat` of `seats` plays for the computer players in replay
// `replay`: they hold every other seat, and each replay moves them one on.
bool PokerArenaComputerSeat(int seat, int seats, int replay);

// Net chips per deck, averaged over its replays, in percent of the big bet.
class PokerArenaTally {
public:
    explicit PokerArenaTally(int64_t bigBet) : bigBet_(bigBet > 0 ? bigBet : 1) {}
    // The computer players' net chips over each replay of one deck.
    void AddDeck(const std::vector<int64_t>& netPerReplay);
    long Decks() const { return decks_; }
    double MeanPercent() const;
    double StandardErrorPercent() const;

private:
    int64_t bigBet_;
    long decks_ = 0;
    double sum_ = 0, sumOfSquares_ = 0;
};

// The trace's lines: "# hand N", "# deal SEAT CARD" (seat -1 the widow,
// CARD as "AS"; stud adds "up" or "down"), "# act SEAT ACTION CHIPS", "# refund SEAT CHIPS",
// "# win SEAT CHIPS".
std::string PokerTraceHand(long hand);
std::string PokerTraceDeal(int seat, int face, const char* facing = nullptr);
std::string PokerTraceAct(int seat, int action, long chips);
std::string PokerTraceRefund(int seat, long chips);
std::string PokerTraceWin(int seat, long chips);
// The code of a table face (blocks of spades, clubs, diamonds, hearts,
// each ace to king), "??" outside 0-51.
std::string PokerFaceCode(int face);
