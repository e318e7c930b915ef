#include "games/baccarat/BaccaratOdds.h"

#include "games/baccarat/BaccaratState.h"

namespace {
constexpr int kBaccaratOddsValues = 10;
// A stake large enough that the five per cent commission has no rounding.
constexpr Money kBaccaratOddsStake{100, 0};

class BaccaratShoeWalk {
public:
    explicit BaccaratShoeWalk(int decks) : state_(table_) {
        counts_[0] = 16 * decks;  // tens and court cards
        for (int v = 1; v < kBaccaratOddsValues; ++v) counts_[v] = 4 * decks;
        left_ = 52 * decks;
    }

    BaccaratOddsResult Run() {
        DealFirstFour(0, 1.0);
        BaccaratOddsResult r = result_;
        r.bankerReturn = 100.0 * bankerBack_ - 100.0;
        r.playerReturn = 100.0 * playerBack_ - 100.0;
        r.tieReturn = 100.0 * tieBack_ - 100.0;
        return r;
    }

private:
    static CardValue Card(int value) { return MakeCard(value == 0 ? RANK_KING : value, SUIT_SPADES); }

    // Draws each value the shoe still holds into (hand, slot) and goes on.
    template <class Next>
    void Draw(int hand, int slot, double weight, Next next) {
        for (int v = 0; v < kBaccaratOddsValues; ++v) {
            if (!counts_[v]) continue;
            const double w = weight * counts_[v] / left_;
            --counts_[v];
            --left_;
            state_.SetPlayerCard(hand, slot, Card(v));
            next(w);
            ++counts_[v];
            ++left_;
        }
        state_.SetPlayerCard(hand, slot, kNoCard);
    }

    // Player, banker, player, banker.
    void DealFirstFour(int card, double weight) {
        if (card == 4) return DrawThirdCards(weight);
        const int hand = card % 2 ? kBaccaratBankerHand : kBaccaratPlayerHand;
        Draw(hand, card / 2, weight, [&](double w) { DealFirstFour(card + 1, w); });
    }

    void DrawThirdCards(double weight) {
        if (state_.ShouldPlayerGetAnotherCard())
            Draw(kBaccaratPlayerHand, 2, weight, [&](double w) { DrawBankersThird(w); });
        else
            DrawBankersThird(weight);
    }

    void DrawBankersThird(double weight) {
        if (state_.ShouldBankerGetAnotherCard())
            Draw(kBaccaratBankerHand, 2, weight, [&](double w) { Settle(w); });
        else
            Settle(weight);
    }

    void Settle(double weight) {
        const int banker = state_.GetBetResult(0, kBaccaratBankerBet);
        const int player = state_.GetBetResult(0, kBaccaratPlayerBet);
        const int tie = state_.GetBetResult(0, kBaccaratTieBet);
        if (banker == kBaccaratBankerWon) result_.banker += weight;
        if (player == kBaccaratPlayerWon) result_.player += weight;
        if (tie == kBaccaratTieWon) result_.tie += weight;
        bankerBack_ += weight * Back(banker);
        playerBack_ += weight * Back(player);
        tieBack_ += weight * Back(tie);
    }

    // What a settled stake brings back, per unit staked.
    static double Back(int code) { return BaccaratAmountBack(kBaccaratOddsStake, code).TotalCents() / kBaccaratOddsStake.TotalCents(); }

    NullBaccaratTable table_;
    BaccaratState state_;
    int counts_[kBaccaratOddsValues] = {};
    int left_ = 0;
    BaccaratOddsResult result_;
    double bankerBack_ = 0, playerBack_ = 0, tieBack_ = 0;
};
}  // namespace

BaccaratOddsResult EnumerateBaccaratShoe(int decks) {
    if (decks < 1) decks = 1;
    BaccaratShoeWalk walk(decks);
    return walk.Run();
}
