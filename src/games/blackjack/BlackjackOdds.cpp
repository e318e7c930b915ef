/*
 * Estimates the main bet's return by playing many rounds with one computer seat, and works out
 * insurance by formula. ParseBlackjackRules turns a name into options, and
 * SimulateBlackjackMainBet installs its own casino seam and shell hooks, builds a player, state
 * and AI on them, and repeats PlayRound. Each round is measured purely by the change in the
 * player's bank, so splits, doubles and surrenders need no bookkeeping of their own. The seam and
 * hooks are global, so they must be in place before the player is made and until it is gone.
 */
#include "games/blackjack/BlackjackOdds.h"

#include <cmath>
#include <sstream>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "engine/core/zebGlue.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackCasinoSeam.h"
#include "games/blackjack/BlackjackState.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

namespace {

constexpr int kOddsStake = 10;
constexpr int kOddsSeat = 0;

// Player blocks of the casino's sizes, so that the seat has a bank.
class BlackjackOddsProduct : public PlayerShellHooks {
public:
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int) override { return static_cast<int>(kBlackjackBlockSize); }
};

// One round at a table of one computer seat, as the round flow runs it.
class BlackjackOddsTable {
public:
    BlackjackOddsTable(BlackjackState& state, BlackjackAI& ai) : state_(state), ai_(ai) {}

    // The bank's change over the round, in dollars.
    double PlayRound(bool& playerBlackjack, bool& dealerBlackjack) {
        if (state_.NeedToShuffleDeck()) state_.ShuffleDeck();
        state_.ResetForNewGame();
        CasinoPlayer& p = *state_.GetPlayer(kOddsSeat);
        // Read before the stake goes down, so the difference at the end covers the whole round.
        // Cents need 64 bits here: a bank of $100,000,000 is 10,000,000,000 cents.
        const int64_t before = p.GetBank().Cents();
        state_.SetCurPlayerIndex(kOddsSeat, false);
        Money stake{kOddsStake, 0};
        state_.GetBet(kOddsSeat).AddToBet(stake, 0, true);
        p.bHasBet = 1;
        state_.SaveLastBets();

        for (int i = 0; i < 4; ++i) {
            const int seat = state_.GetNextPlayerToBeDealtACard();
            // The dealer's first card is the hole card, turned over later.
            Deal(seat, seat != kBlackjackDealer || i == 3);
        }
        // Each offer has to be answered, even with a no, for the state to move on to the next
        // seat.
        for (int seat = state_.GetNextPlayerToOfferInsuranceTo(); seat != -1;
             seat = state_.GetNextPlayerToOfferInsuranceTo())
            state_.SetPlayerWantsInsurance(seat, false);

        dealerBlackjack = state_.DealerHasBlackjack();
        playerBlackjack = false;
        // The dealer's blackjack is looked at first, so a seat that has one too isn't reported as
        // a player blackjack; those reported are the ones paid 3:2.
        if (dealerBlackjack) {
            state_.AddCardToCount(kBlackjackDealer, 0, 0);
            state_.DoDealerHadBlackjackPayout(kOddsSeat);
        } else {
            if (state_.HasBlackjack(kOddsSeat)) {
                playerBlackjack = true;
                state_.DoPlayerHadBlackjackPayout(kOddsSeat);
            } else {
                PlayHands(kOddsSeat);
            }
            // The hole card was dealt uncounted. It enters the count once on either path: here, or
            // above when the dealer has blackjack.
            state_.AddCardToCount(kBlackjackDealer, 0, 0);
            while (!state_.IsDealerDoneWithOwnHand()) Deal(kBlackjackDealer, true);
            for (int seat = state_.GetNextPlayerToResolveBetsFor(); seat != -1;
                 seat = state_.GetNextPlayerToResolveBetsFor())
                state_.DetermineFinalPayout(seat);
        }
        return static_cast<double>(p.GetBank().Cents() - before) / 100.0;
    }

private:
    void Deal(int seat, bool faceUp) {
        const CardValue card = state_.DealCard();
        if (!card) return;
        const int hand = seat == kBlackjackDealer ? 0 : state_.GetActiveHand(seat);
        state_.AddCard(seat, card, hand);
        // The new card is the hand's last, so its index is the card count less one: 1 for a second
        // card.
        if (faceUp) state_.AddCardToCount(seat, hand, state_.GetNumCardsPlayerHasInHand(seat, hand) - 1);
    }

    // Plays until the state names someone else to act. Every pass sets a pending action and
    // resolves it, which is what moves the turn on, also from one split hand to the next.
    void PlayHands(int seat) {
        while (state_.GetNextPlayerToTakeAction() == seat) {
            // A hand made by a split gets its second card when its turn comes.
            if (state_.GetNumCardsPlayerHasInHand(seat, -1) < 2) {
                Deal(seat, true);
                // The state takes this forced card as a hit; the AI is asked only once the hand
                // has two cards.
                state_.SetPendingAction(kActionHit);
                state_.ResolvePlayerAction(seat);
                continue;
            }
            const int action = ai_.GetAction(seat);
            state_.SetPendingAction(action);
            switch (action) {
                case kActionHit: Deal(seat, true); break;
                case kActionDouble:
                    // The bet is doubled before its card is dealt.
                    state_.DoubleDown(seat, -1);
                    Deal(seat, true);
                    break;
                case kActionSplit: state_.SplitHand(seat, -1); break;
                case kActionSurrender: state_.Surrender(seat); break;
                default: break;
            }
            state_.ResolvePlayerAction(seat);
        }
    }

    BlackjackState& state_;
    BlackjackAI& ai_;
};

}  // namespace

// Modifiers apply from left to right, so the later of two deck counts wins. "strip+6d+h17" starts
// from the Strip preset, sets deck index 3, turns on hitSoft17 and ends as a custom preset. On
// false, rules may be half changed and shouldn't be used.
bool ParseBlackjackRules(const std::string& name, BlackjackOddsRules& rules, std::string& error) {
    rules = BlackjackOddsRules{};
    std::stringstream parts(name);
    std::string base;
    std::getline(parts, base, '+');
    if (base.empty() || base == "strip") ApplyBlackjackPreset(rules.options, kPresetStrip);
    else if (base == "downtown") ApplyBlackjackPreset(rules.options, kPresetDowntown);
    else if (base == "atlantic-city") ApplyBlackjackPreset(rules.options, kPresetAtlanticCity);
    else if (base == "reno") ApplyBlackjackPreset(rules.options, kPresetReno);
    else if (base == "tournament") rules.tournament = true;
    else {
        error = "unknown rules \"" + base + "\" (strip, downtown, atlantic-city, reno, tournament)";
        return false;
    }
    BlackjackOptions& o = rules.options;
    for (std::string m; std::getline(parts, m, '+');) {
        const int deckIndex = m == "1d" ? 0 : m == "2d" ? 1 : m == "4d" ? 2 : m == "6d" ? 3 : -1;
        if (deckIndex >= 0) {
            o.deckIndex = static_cast<int8_t>(deckIndex);
            // Both deck fields are set, as Decks() reads one for a tournament and the other
            // otherwise.
            rules.tournamentDecks = BlackjackDecksForIndex(deckIndex);
        } else if (rules.tournament) {
            error = "tournament rules are fixed; only the deck count changes (\"" + m + "\")";
            return false;
        } else if (m == "h17") o.hitSoft17 = true;
        else if (m == "no-das") o.doubleAfterSplit = false;
        else if (m == "no-surrender") o.surrender = 1;
        else if (m == "rsa") o.resplitAces = true;
        else if (m == "double-10-11") o.doubleRestriction = 1;
        else if (m == "no-split") o.splitIndex = 2;
        else {
            error = "unknown modifier \"" + m + "\" (1d 2d 4d 6d h17 no-das no-surrender rsa double-10-11 no-split)";
            return false;
        }
        if (!rules.tournament) o.preset = kPresetCustom;
    }
    return true;
}

// The number of rounds must be above zero, because the mean and the variance divide by it.
BlackjackMainBetResult SimulateBlackjackMainBet(const BlackjackOddsRules& rules, long rounds, int seed) {
    BlackjackOddsProduct product;
    BlackjackCasinoSeam seam;
    NullBlackjackTable table;
    WriteBlackjackBlock(rules.options, table.block);
    table.tournamentNumDecks = rules.tournamentDecks;
    seam.inTournament = rules.tournament;
    seam.minBet = kOddsStake;
    seam.maxBet = 1000;
    PlayerShellHooks* savedHooks = &ThePlayerShellHooks();
    SetPlayerShellHooks(&product);
    SetCasinoSeam(&seam);
    TheRandomGenerator().Seed(seed);

    // The inner block destroys the AI, state and player while the seam and hooks they were built
    // on are still installed.
    BlackjackMainBetResult result;
    {
        CasinoPlayer player;
        player.Init(kOddsSeat, PLAYER_AI);
        player.SetName("Computer");
        const Money bank{100000000, 0};
        player.SetBank(bank);
        seam.seats = {&player};
        BlackjackState state(table);
        // Set before Init, so that the seam already answers for the current player from this
        // state.
        seam.state = &state;
        state.Init();
        BlackjackAI ai(state);
        BlackjackOddsTable game(state, ai);

        double sum = 0, sumSquares = 0;
        for (long i = 0; i < rounds; ++i) {
            bool playerBj = false, dealerBj = false;
            // The result is in units of the first stake: a blackjack on $10 wins $15 and gives
            // 1.5, a lost double gives -2.
            const double r = game.PlayRound(playerBj, dealerBj) / kOddsStake;
            sum += r;
            sumSquares += r * r;
            result.playerBlackjacks += playerBj;
            result.dealerBlackjacks += dealerBj;
            // Keep the bank far from both ends of its range.
            if (std::abs(player.GetBank().dollars - bank.dollars) > 10000000) player.SetBank(bank);
        }
        result.rounds = rounds;
        const double mean = sum / rounds;
        // Mean of the squares less the square of the mean. With a variance of 1, a million rounds
        // give a standard error of 100 * sqrt(1 / 1000000) = 0.1 percent.
        const double variance = sumSquares / rounds - mean * mean;
        result.returnPercent = 100.0 * mean;
        result.standardErrorPercent = 100.0 * std::sqrt(variance / rounds);
        // The seam outlives the state and player, so its pointers to them are dropped first.
        seam.state = nullptr;
        seam.seats.clear();
    }
    SetCasinoSeam(nullptr);
    SetPlayerShellHooks(savedHooks);
    return result;
}

double BlackjackInsuranceReturnPercent(int decks) {
    const double tens = 16.0 * decks;
    const double left = 52.0 * decks - 1;  // the ace is up
    // A win returns three units, the stake and two more, for each unit bet. One deck gives 3 * 16
    // / 51 - 1, about -5.88 percent; six decks give 3 * 96 / 311 - 1, about -7.40.
    return 100.0 * (3.0 * tens / left - 1.0);
}
