#pragma once
// Whole stud hands at the poker room in the headless casino shell, on the
// hold'em hands' fixture (host in poker seat 5, computers elsewhere, the
// hand driver checking every hand). A check of its own compares the
// showdown's winners with the reference evaluator: the best high hand is
// paid, and in high-low the best low too (every low counts).

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "HoldemHandsTestSupport.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/stud/PokerStudScriptState.h"

class StudHandsFixture : public HoldemHandsFixture {
protected:
    static constexpr int kStud = 3, kStudHighLow = 4;
    static constexpr int kFold = 0, kCheckOrCall = 3, kRaise = 4;

    explicit StudHandsFixture(int seed = 7) : HoldemHandsFixture(seed) {
        driver.AddHandCheck([this] { return CheckStudWinners(); });
    }

    // Seats `seats` play; the button goes to the first of them after `buttonAfter`.
    void SetUpHand(int master, std::initializer_list<int> seats, int buttonAfter) {
        Open(master);
        OnlySeats(seats);
        Table().SetCasinoDealerSeat(buttonAfter);
        driver.Forward().onLine = [this](int seat, int line) { lines.emplace_back(seat, line); };
    }
    void Everyone(int action) {
        humanChoice = [action] { return action; };
        for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) seatChoice[seat] = [action] { return action; };
    }
    // The deck dealt in stud order for seats taking their cards in
    // `order` (seat after the dealer first): each seat's cards, first down
    // card first, as "AS KD ..".
    void StackStud(const std::vector<std::vector<std::string>>& cardsBySeat) {
        std::vector<std::string> deck;
        size_t most = 0;
        for (const auto& cards : cardsBySeat) most = std::max(most, cards.size());
        for (size_t round = 0; round < most; ++round)
            for (const auto& cards : cardsBySeat)
                if (round < cards.size()) deck.push_back(cards[round]);
        StackDeck(deck);
    }
    std::vector<PokerHandDriver::Act> ActsOf(int action) const {
        std::vector<PokerHandDriver::Act> acts;
        for (const auto& a : driver.ActsThisHand())
            if (a.action == action) acts.push_back(a);
        return acts;
    }
    std::vector<int> CardsDealtTo(int seat) const {
        std::vector<int> faces;
        for (auto [s, face] : driver.DealtThisHand())
            if (s == seat) faces.push_back(face);
        return faces;
    }
    static bool FaceUp(Card* card) {
        CardView* view = card ? card->GetView() : nullptr;
        return view && view->GetCel() != kPokerCardBackCel;
    }

    std::string CheckStudWinners();
};

inline std::string StudHandsFixture::CheckStudWinners() {
    if (driver.WinsThisHand().size() < 1) return "";
    // Wild cards, suit splits, declarations and five-card hands are the home games' tests' own.
    const PokerGameRuleSet& rules = Table().GetRuleSet();
    if (rules.GetWildCardRules() != 0 || rules.GetSuitSplitRules() != 0 || rules.GetGameNumber() != 1) return "";
    std::map<int, std::vector<pokerref::RefCard>> cards;
    for (auto [seat, face] : driver.DealtThisHand()) {
        const int index = face % 13;
        cards[seat].push_back({index == 0 ? 12 : index - 1, face / 13});
    }
    std::vector<int> shown;
    for (auto& [seat, hole] : cards)
        if (seat >= 0 && hole.size() == 7 && Seat(seat).GetPlayerStatus() != PokerSeatView::FOLDED) shown.push_back(seat);
    if (shown.size() < 2) return "";  // won without a showdown
    const bool highLow = Table().GetRuleSet().GetHighlowType() == PokerGameRuleSet::HIGHLOW;
    const std::map<int, long> won = Won();
    auto bestSeats = [&](auto value, bool higherIsBetter) {
        std::vector<int> best;
        uint32_t bestValue = 0;
        for (int seat : shown) {
            const uint32_t v = value(cards[seat]);
            const bool better = best.empty() || (higherIsBetter ? v > bestValue : v < bestValue);
            if (better) best.clear();
            if (better || v == bestValue) {
                bestValue = v;
                best.push_back(seat);
            }
        }
        return best;
    };
    // Side pots may leave a best hand out of a pot, never out of every pot.
    for (int seat : bestSeats([](const auto& c) { return pokerref::High(c); }, true))
        if (!won.count(seat)) return "seat " + std::to_string(seat) + " held the best high hand and was paid nothing.";
    if (highLow)
        for (int seat : bestSeats([](const auto& c) { return pokerref::Low(c); }, false))
            if (!won.count(seat)) return "seat " + std::to_string(seat) + " held the best low and was paid nothing.";
    return "";
}
