// Random hands played through the pot the way the play scripts drive it:
// every chip put in comes back out as a refund or a payout, the pot ends
// empty, and no seat wins chips from above its own level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/OSRandom.h"
#include "test_pot_support.h"

using namespace pokertest;
using namespace pottest;

namespace {

// Keeps its own ledger beside the pot and compares the two once the hand is settled. Play resets
// the ledger and initialises the pot again, so one object can play any number of hands.
class RandomHand {
public:
    explicit RandomHand(OSRandom& rng) : rng_(rng) {}

    // Plays one hand; returns a description of the first broken rule, or "".
    std::string Play() {
        n_ = static_cast<short>(2 + Draw(7));
        bank_.assign(n_, 0);
        // Mixing stacks of at most 20 with stacks of up to 400 brings about short all-ins, and
        // with them side pots at different levels.
        for (auto& b : bank_) b = 1 + Draw(Draw(4) == 0 ? 20 : 400);
        bet_.assign(n_, 0);
        interest_.assign(n_, 0);
        received_.assign(n_, 0);
        paidIn_ = 0;
        table_.tournament = Draw(2) == 0;
        pot_.SetTable(&table_);
        pot_.Initialize(n_);

        // Starting at ENDOFROUND lets the betting loop run whether or not an ante round comes
        // first.
        int state = PokerPot::ENDOFROUND;
        if (Draw(2) == 0) state = AnteRound();
        for (int round = 0; round < 4 && state == PokerPot::ENDOFROUND; ++round) {
            if (round > 0 && Draw(4) == 0) state = MatchThePot();
            // MatchThePot may have put a seat all-in, so the state is tested again. A betting
            // round also needs two seats that can still act.
            if (state != PokerPot::ENDOFROUND || pot_.ActivePlayersLeft() < 2) break;
            state = BettingRound(round == 0);
        }
        if (state == PokerPot::REFUND) {
            const short r = pot_.GetRefundPlayer();
            if (r < 0 || r >= n_) return "bad refund seat";
            // The refund counts as chips received, while bet_ keeps the full amount paid in. With
            // bets of 100 and 60, the first seat can get 40 back and win 120, which equals its
            // limit of 100 + 60.
            received_[r] += pot_.GetRefundChips();
        }
        short noShowdownWinner = -1;
        // Read before Showdown, which settles the pot and leaves it uninitialised.
        if (state == PokerPot::ONEPLAYERLEFT) noShowdownWinner = pot_.GetNoShowdownWinningPlayer();

        std::string broken = Showdown();
        if (!broken.empty()) return broken;
        if (noShowdownWinner >= 0 && received_[noShowdownWinner] != paidIn_ - Others(noShowdownWinner))
            return "the last seat left did not take the pot";

        int64_t out = 0;
        for (int64_t r : received_) out += r;
        if (out != paidIn_) return "paid out " + std::to_string(out) + " of " + std::to_string(paidIn_);
        if (pot_.GetTotalChipsInPot() != 0 || pot_.GetTotalBonusChips() != 0) return "pot not empty";
        for (short w = 0; w < n_; ++w) {
            // A seat can take from each seat no more than it put in itself, plus the bonus chips
            // it had a claim on. With bets of 100, 60 and 60, a seat that bet 60 can reach 180.
            int64_t reachable = interest_[w];
            for (short j = 0; j < n_; ++j) reachable += std::min(bet_[j], bet_[w]);
            if (received_[w] > reachable) return "seat " + std::to_string(w) + " won above its level";
        }
        return "";
    }

private:
    int64_t Draw(unsigned limit) { return static_cast<int64_t>(rng_.GetRandom(limit)); }

    // What seats other than w got back.
    int64_t Others(short w) const {
        int64_t sum = 0;
        for (short i = 0; i < n_; ++i)
            if (i != w) sum += received_[i];
        return sum;
    }

    // Changes the ledger only, so each call must go with a pot action worth the same chips. Bonus
    // chips stay out of it because they do not raise a seat's betting level.
    void Pay(short seat, int64_t chips) {
        bank_[seat] -= chips;
        bet_[seat] += chips;
        paidIn_ += chips;
    }

    short RandomActiveSeat() {
        int pick = static_cast<int>(Draw(static_cast<unsigned>(pot_.ActivePlayersLeft())));
        // The countdown is last in the condition, so folded and all-in seats do not use it up.
        // With pick at 1 and seat 0 folded, seat 1 lowers it to 0 and seat 2 is chosen if both are
        // active.
        for (short i = 0; i < n_; ++i)
            if (!pot_.IsFolded(i) && !pot_.IsAllIn(i) && pick-- == 0) return i;
        return 0;
    }

    int AnteRound() {
        const int64_t ante = 1 + Draw(15);
        pot_.StartAnteRound(ante, RandomActiveSeat());
        int result = pot_.GetCurrentPlayer();
        while (result >= 0) {
            const short s = static_cast<short>(result);
            if (bank_[s] <= ante) {
                const int64_t all = bank_[s];
                Pay(s, all);
                // With an ante of 5, a bank of 3 is passed as 3, while a bank of exactly 5 is
                // passed as 0, the pot's form for a full ante.
                result = pot_.AnteAllIn(all == ante ? 0 : all);
            } else {
                Pay(s, ante);
                result = pot_.Ante();
            }
        }
        return result;
    }

    // A seat pays into the pot outside the betting; everyone active has a claim.
    int MatchThePot() {
        const short s = RandomActiveSeat();
        const int64_t chips = 1 + Draw(static_cast<unsigned>(std::min<int64_t>(bank_[s], 60)));
        // Claims are noted before the payer can go all-in below, so the payer is still active and
        // has a claim on its own chips.
        for (short i = 0; i < n_; ++i)
            if (!pot_.IsFolded(i) && !pot_.IsAllIn(i)) interest_[i] += chips;
        bank_[s] -= chips;
        paidIn_ += chips;
        pot_.AddBonusChips(chips);
        if (bank_[s] == 0) return pot_.AllIn(s);
        return PokerPot::ENDOFROUND;
    }

    int BettingRound(bool first) {
        const short opener = RandomActiveSeat();
        const bool blinds = first && Draw(2) == 0;
        // A blind raise uses up a raise, so rounds with blinds start with at least one; other
        // rounds may start with none.
        pot_.StartBettingRound(opener, static_cast<short>(blinds ? 1 + Draw(4) : Draw(5)));
        int result = opener;
        if (blinds && bank_[opener] > 2) {
            // The blind is at most the bank less 2, so the opener is never all-in here: a bank of
            // 10 posts 1 to 8.
            const int64_t blind = 1 + Draw(static_cast<unsigned>(bank_[opener] - 2));
            Pay(opener, blind);
            result = pot_.BlindBet(blind, Draw(2) == 0);
            if (result >= 0 && Draw(2) == 0) {
                const short s = static_cast<short>(result);
                const int64_t need = pot_.GetChipsNeededToCall();
                if (bank_[s] > need + 2) {
                    const int64_t x = 1 + Draw(static_cast<unsigned>(bank_[s] - need - 2));
                    // The ledger pays the call and the raise together, while BlindRaise is given
                    // only the part above the call.
                    Pay(s, need + x);
                    result = pot_.BlindRaise(x, Draw(2) == 0);
                }
            }
        }
        // Stops after 1000 turns so that a pot that never closes the round cannot hang the test.
        for (int guard = 0; result >= 0 && guard < 1000; ++guard) result = Act(static_cast<short>(result));
        return result;
    }

    int Act(short s) {
        const int64_t need = pot_.GetChipsNeededToCall();
        const int64_t left = bank_[s];
        const unsigned choice = static_cast<unsigned>(Draw(100));
        if (need == 0) {
            if (choice < 5) return pot_.Fold();
            if (choice < 55) return pot_.Check();
            // A single chip has to go all-in, because the partial bet below draws from left - 1,
            // which must be at least 1.
            if (choice < 65 || left == 1) {
                Pay(s, left);
                return pot_.BetAllIn(left);
            }
            const int64_t x = 1 + Draw(static_cast<unsigned>(left - 1));
            Pay(s, x);
            return pot_.Bet(x);
        }
        if (choice < 20) return pot_.Fold();
        if (left < need) {
            Pay(s, left);
            return pot_.CallAllIn(left);
        }
        if (left == need) {
            Pay(s, left);
            // Zero marks an all-in that covers the call exactly; the shorter call above passes its
            // real amount.
            return pot_.CallAllIn(0);
        }
        // Draws of 60 to 89 raise part of the stack and 90 or more raise all of it. When the cap
        // forbids raising, they fall through to a plain call.
        if (pot_.IsRaisePossible() && choice >= 60) {
            if (choice >= 90 || left - need == 1) {
                Pay(s, left);
                return pot_.RaiseAllIn(left - need);
            }
            // At least one chip stays behind, so this raise is never an all-in: with 50 left and
            // 20 to call, x runs from 1 to 29.
            const int64_t x = 1 + Draw(static_cast<unsigned>(left - need - 1));
            Pay(s, need + x);
            return pot_.Raise(x);
        }
        Pay(s, need);
        return pot_.Call();
    }

    // Only four ranks are dealt, so a table of five or more must hold equal hands, which brings
    // split pots into play.
    PokerHandValue RandomHigh() { return Value(PokerHandValue::OnePair, 2 + static_cast<int>(Draw(4))); }
    PokerHandValue RandomLow() {
        switch (Draw(5)) {
            case 0: return NoLow();
            // Uses a qualifier's own value as a hand, to test a low that sits exactly on the
            // limit.
            case 1: return PokerPot::HighLowQualifier(true);
            default: return LowOf(6 + static_cast<int>(Draw(5)), 3);
        }
    }

    // Settles every side pot as the play scripts do, in one of four ways:
    // high, low, high-low with cards speaking, high-low with declarations.
    std::string Showdown() {
        const int mode = static_cast<int>(Draw(4));
        const PokerHandValue qualifier = PokerPot::HighLowQualifier(mode == 2 && Draw(2) == 0);
        high_.resize(n_);
        low_.resize(n_);
        declaration_.resize(n_);
        for (short i = 0; i < n_; ++i) {
            high_[i] = RandomHigh();
            low_[i] = RandomLow();
            declaration_[i] = mode == 3 ? static_cast<PokerPot::Declaration>(Draw(4)) : PokerPot::CARDSSPEAK;
        }
        // Cleared once per hand and not per side pot, because a seat that showed for one pot may
        // win a later one without being asked again.
        shown_.assign(n_, 0);
        int pots = 0;
        while (pot_.GenerateNextShowdown()) {
            if (++pots > 2 * n_) return "too many side pots";
            const int64_t level = pot_.GetCurrentShowdownLevel();
            int asked = 0;
            // Each seat's hand has to be recorded before the next question; a negative answer
            // means nobody else needs to show.
            for (short s = pot_.GetShowdownPlayer(); s >= 0; s = pot_.GetShowdownPlayer()) {
                if (++asked > n_) return "the pot keeps asking for the same seat";
                shown_[s] = 1;
                if (mode <= 1)
                    pot_.SetShowdownPlayer(s, mode == 0 ? high_[s] : low_[s]);
                else
                    pot_.SetHighLowShowdownPlayer(s, high_[s], low_[s], declaration_[s]);
            }
            if (mode <= 1)
                pot_.GetShowdownWinner(mode == 0);
            else
                pot_.GenerateHighLowShowdownSplit(qualifier);
            for (short i = 0; i < n_; ++i) {
                if (!shown_[i]) continue;
                const int64_t won = mode <= 1 ? pot_.GetShowdownChips(i)
                                              : pot_.GetHighLowShowdownChips(i, true) +
                                                    pot_.GetHighLowShowdownChips(i, false);
                // A side pot belongs to the seats that paid up to its level, so a payout to a seat
                // with a smaller bet breaks the rule even if the totals add up.
                if (won > 0 && bet_[i] < level) return "seat " + std::to_string(i) + " won a pot above what it put in";
                received_[i] += won;
            }
        }
        if (pot_.IsInitialized()) return "showdown did not finish";
        return "";
    }

    // Held by reference: the generator must outlive this object, and its sequence runs on from one
    // hand to the next.
    OSRandom& rng_;
    FakeTable table_;
    PokerPot pot_;
    short n_ = 0;
    // Per seat: chips still in hand, chips paid as antes and bets, bonus chips it had a claim on,
    // and refunds plus winnings.
    std::vector<int64_t> bank_, bet_, interest_, received_;
    std::vector<PokerHandValue> high_, low_;
    std::vector<PokerPot::Declaration> declaration_;
    std::vector<uint8_t> shown_;
    int64_t paidIn_ = 0;
};

}  // namespace

TEST(PokerPotPropertySlow, EveryChipComesBackAndNoSeatWinsAboveItsLevel) {
    AssertLog log;
    // One seeded generator feeds all the hands, so hand i depends on the draws before it and a
    // failure has to be replayed from the start.
    OSRandom rng(20240611);
    RandomHand hand(rng);
    for (int i = 0; i < 100'000; ++i) {
        const std::string broken = hand.Play();
        ASSERT_EQ(broken, "") << "hand " << i;
        // The random seats make only legal requests, so any logged assertion fails the test even
        // when the chips add up.
        ASSERT_TRUE(log.Lines().empty()) << "hand " << i << ": " << log.Lines().front();
    }
}
