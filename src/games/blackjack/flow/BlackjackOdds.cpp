#include "games/blackjack/flow/BlackjackOdds.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "engine/core/zebGlue.h"
#include "games/blackjack/strategy/BlackjackAI.h"
#include "games/blackjack/rules/BlackjackCasinoSeam.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

namespace {

constexpr int kOddsStake = BlackjackOddsBench::kStake;
constexpr int kOddsSeat = BlackjackOddsBench::kSeat;

// Player blocks of the casino's sizes, so that the seat has a bank.
class BlackjackOddsProduct : public PlayerShellHooks {
public:
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int) override { return blockSize; }
    int blockSize = static_cast<int>(kBlackjackBlockSize);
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
        for (int seat = state_.GetNextPlayerToOfferInsuranceTo(); seat != -1;
             seat = state_.GetNextPlayerToOfferInsuranceTo())
            state_.SetPlayerWantsInsurance(seat, false);

        dealerBlackjack = state_.DealerHasBlackjack();
        playerBlackjack = false;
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
        if (faceUp) state_.AddCardToCount(seat, hand, state_.GetNumCardsPlayerHasInHand(seat, hand) - 1);
    }

    void PlayHands(int seat) {
        while (state_.GetNextPlayerToTakeAction() == seat) {
            // A hand made by a split gets its second card when its turn comes.
            if (state_.GetNumCardsPlayerHasInHand(seat, -1) < 2) {
                Deal(seat, true);
                state_.SetPendingAction(kActionHit);
                state_.ResolvePlayerAction(seat);
                continue;
            }
            const int action = ai_.GetAction(seat);
            state_.SetPendingAction(action);
            switch (action) {
                case kActionHit: Deal(seat, true); break;
                case kActionDouble:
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

// ---- The bench ----------------------------------------------------------------------------------

namespace {

// A null table that holds a block of the game's own size.
class BlackjackOddsHostTable : public NullBlackjackTable {
public:
    std::vector<uint8_t> hostBlock;
    const uint8_t* GetHostBlock(size_t& size) override {
        size = hostBlock.size();
        return hostBlock.data();
    }
};

const Money kOddsBank{100000000, 0};

}  // namespace

struct BlackjackOddsBench::Parts {
    explicit Parts(int seed) : random(seed), drawFrom(random) {}
    // First made and last gone: the bench draws from its own generator.
    OSRandom random;
    RandomGeneratorScope drawFrom;
    BlackjackOddsProduct product;
    BlackjackCasinoSeam seam;
    BlackjackOddsHostTable table;
    PlayerShellHooks* savedHooks = nullptr;
    CasinoPlayer player;
    std::unique_ptr<BlackjackState> state;
    std::unique_ptr<BlackjackAI> ai;
};

const BlackjackOddsGame& BlackjackOddsGameOfBlackjack() {
    static const BlackjackOddsGame game{
        kBlackjackBlockSize,
        WriteBlackjackBlock,
        [](BlackjackTable& table) { return std::make_unique<BlackjackState>(table); },
        [](BlackjackState& state) { return std::make_unique<BlackjackAI>(state); },
    };
    return game;
}

BlackjackOddsBench::BlackjackOddsBench(const BlackjackOddsRules& rules, const BlackjackOddsGame& game, int seed,
                                       int playerType)
    : parts_(std::make_unique<Parts>(seed)) {
    Parts& p = *parts_;
    p.product.blockSize = static_cast<int>(game.blockSize);
    p.table.hostBlock.assign(game.blockSize, 0);
    game.writeBlock(rules.options, p.table.hostBlock.data());
    p.table.tournamentNumDecks = rules.tournamentDecks;
    p.seam.inTournament = rules.tournament;
    p.seam.minBet = kStake;
    p.seam.maxBet = 1000;
    p.savedHooks = &ThePlayerShellHooks();
    SetPlayerShellHooks(&p.product);
    SetCasinoSeam(&p.seam);

    p.player.Init(kSeat, playerType);
    p.player.SetName("Computer");
    p.player.SetBank(kOddsBank);
    p.seam.seats = {&p.player};
    p.state = game.makeState(p.table);
    p.seam.state = p.state.get();
    p.state->Init();
    p.ai = game.makeAI(*p.state);
}

BlackjackOddsBench::~BlackjackOddsBench() {
    Parts& p = *parts_;
    p.seam.state = nullptr;
    p.seam.seats.clear();
    p.ai.reset();
    p.state.reset();
    SetCasinoSeam(nullptr);
    SetPlayerShellHooks(p.savedHooks);
}

BlackjackState& BlackjackOddsBench::State() { return *parts_->state; }
BlackjackAI& BlackjackOddsBench::AI() { return *parts_->ai; }
CasinoPlayer& BlackjackOddsBench::Player() { return parts_->player; }

void BlackjackOddsBench::KeepBankInRange() {
    CasinoPlayer& player = parts_->player;
    if (std::abs(player.GetBank().dollars - kOddsBank.dollars) > 10000000) player.SetBank(kOddsBank);
}

// ---- The main bet ---------------------------------------------------------------------------------

BlackjackMainBetResult SimulateBlackjackMainBet(const BlackjackOddsRules& rules, long rounds, int seed) {
    return SimulateBlackjackMainBet(rules, rounds, seed, BlackjackOddsGameOfBlackjack());
}

BlackjackMainBetResult SimulateBlackjackMainBet(const BlackjackOddsRules& rules, long rounds, int seed,
                                                const BlackjackOddsGame& game) {
    BlackjackOddsBench bench(rules, game, seed, PLAYER_AI);
    BlackjackOddsTable table(bench.State(), bench.AI());
    BlackjackMainBetResult result;
    double sum = 0, sumSquares = 0;
    for (long i = 0; i < rounds; ++i) {
        bool playerBj = false, dealerBj = false;
        const double r = table.PlayRound(playerBj, dealerBj) / kOddsStake;
        sum += r;
        sumSquares += r * r;
        result.playerBlackjacks += playerBj;
        result.dealerBlackjacks += dealerBj;
        bench.KeepBankInRange();
    }
    result.rounds = rounds;
    const double mean = sum / rounds;
    const double variance = sumSquares / rounds - mean * mean;
    result.returnPercent = 100.0 * mean;
    result.standardErrorPercent = 100.0 * std::sqrt(variance / rounds);
    return result;
}

// ---- Insurance -------------------------------------------------------------------------------------

namespace {

// The seat's cards while it is insured: a hard 16, no blackjack, so the
// dealer's blackjack loses the main bet and the bank's change from the
// moment it insures is the insurance bet's alone.
constexpr int kInsuredHandRanks[2] = {10, 6};

}  // namespace

double BlackjackInsuranceReturnPercent(const BlackjackOddsRules& rules, const BlackjackOddsGame& game) {
    BlackjackOddsBench bench(rules, game, 1, PLAYER_AI);
    BlackjackState& state = bench.State();
    CasinoPlayer& player = bench.Player();
    // The hole card may be any card of the full shoe but the ace that shows.
    std::vector<CardValue> shoe;
    const LogicalDeck& deck = state.GetDeck();
    for (int i = 0; i < deck.GetNumCards(); ++i) shoe.push_back(deck.GetCard(i));
    CardValue ace = kNoCard;
    for (auto it = shoe.begin(); it != shoe.end(); ++it)
        if (GetRank(*it) == 1) {
            ace = *it;
            shoe.erase(it);
            break;
        }
    if (ace == kNoCard) return 0;

    int64_t net = 0, staked = 0;
    for (CardValue hole : shoe) {
        state.ResetForNewGame();
        state.SetCurPlayerIndex(kOddsSeat, false);
        Money stake{kOddsStake, 0};
        state.GetBet(kOddsSeat).AddToBet(stake, 0, true);
        player.bHasBet = 1;
        player.bFinishedThisGame = 0;
        for (int rank : kInsuredHandRanks) state.AddCard(kOddsSeat, MakeCard(rank, 1), 0);
        state.AddCard(kBlackjackDealer, hole, 0);
        state.AddCard(kBlackjackDealer, ace, 0);
        // As the round flow settles it: paid with the dealer's blackjack,
        // else taken before play goes on.
        const int64_t before = player.GetBank().Cents();
        staked += state.GetInsuranceBetAmount(kOddsSeat).Cents();
        state.SetPlayerWantsInsurance(kOddsSeat, true);
        if (state.DealerHasBlackjack()) {
            for (int seat = state.GetNextPlayerToPayoutInsuranceTo(); seat != -1;
                 seat = state.GetNextPlayerToPayoutInsuranceTo())
                state.DoDealerHadBlackjackPayout(seat);
        } else {
            for (int seat = state.GetNextPlayerToTakeInsuranceBetFrom(); seat != -1;
                 seat = state.GetNextPlayerToTakeInsuranceBetFrom())
                state.DoLoseInsuranceBetPayout(seat);
        }
        net += player.GetBank().Cents() - before;
        bench.KeepBankInRange();
    }
    return staked ? 100.0 * static_cast<double>(net) / static_cast<double>(staked) : 0;
}
