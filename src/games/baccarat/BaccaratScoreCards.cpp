// The score cards of the shoe and the talk about its pattern.

#include "casino/money/CasinoPlayer.h"
#include "games/baccarat/BaccaratState.h"
#include "platform/base/DebugLog.h"

void BaccaratState::UpdateScoreCards() {
    for (int s = 0; s < kBaccaratScoreCards; ++s) {
        const CasinoPlayer* p = GetPlayer(s);
        if (p && p->IsHuman()) UpdateScoreCard(s);
    }
}

void BaccaratState::UpdateScoreCard(int seat) {
    const CasinoPlayer* p = GetPlayer(seat);
    if (!OSAssert(p && p->IsHuman())) return;
    const bool onTie = BetHoldsMoney(seat, kBaccaratTieBet);
    const bool onBanker = BetHoldsMoney(seat, kBaccaratBankerBet);
    const bool onPlayer = BetHoldsMoney(seat, kBaccaratPlayerBet);
    if (onTie + onBanker + onPlayer >= 2) return;
    BaccaratScoreCard& card = scoreCards_[seat];
    // Only the first human's card brings the new shoe; another that fills
    // first waits for it.
    if (card.IsFull()) return;
    const int i = card.currentHand;
    const int player = GetPlayerHandValue();
    const int banker = GetBankerHandValue();
    const bool anyBet = onTie || onBanker || onPlayer;
    int flag = 0;
    bool wonBet = false;
    if (player > banker) {
        card.tallies[i] = ++card.playerWins;
        flag = kHandPlayerWon;
        wonBet = onPlayer;
    } else if (banker > player) {
        card.tallies[i] = ++card.bankerWins;
        flag = kHandBankerWon;
        wonBet = onBanker;
    } else {
        card.tallies[i] = -1;
        flag = kHandTie;
        wonBet = onTie;
    }
    if (wonBet) {
        flag |= kHandHumanWon;
        ++card.handsWon;
    } else if (anyBet) {
        ++card.handsLost;
    }
    if (anyBet)
        ++card.handsBetOn;
    else
        flag |= kHandNoBet;
    ++card.handsPlayed;
    card.flags[i] = flag;
    ++card.currentHand;
}

const BaccaratScoreCard& BaccaratState::GetScoreCard(int seat) const {
    return scoreCards_[(seat >= 0 && seat < kBaccaratScoreCards) ? seat : 0];
}

const BaccaratScoreCard& BaccaratState::GetHumanScoreCard() const {
    for (int s = 0; s < kBaccaratScoreCards; ++s) {
        const CasinoPlayer* p = GetPlayer(s);
        if (p && p->IsHuman()) return scoreCards_[s];
    }
    return scoreCards_[0];
}

bool BaccaratState::ShoeIsStreaky() const {
    const BaccaratScoreCard& card = GetHumanScoreCard();
    const int n = card.currentHand;
    return n >= 3 && card.Result(n - 3) == card.Result(n - 2) && card.Result(n - 2) == card.Result(n - 1);
}

bool BaccaratState::ShoeIsChoppy() const {
    const BaccaratScoreCard& card = GetHumanScoreCard();
    const int n = card.currentHand;
    if (n < 5 || ShoeIsStreaky()) return false;
    return card.Result(n - 1) == card.Result(n - 3) && card.Result(n - 3) == card.Result(n - 5) &&
           card.Result(n - 2) == card.Result(n - 4);
}

void BaccaratState::TalkAboutShoe() {
    if (!AIPlayerAtTable()) return;
    const int speaker = GetRandomAIPlayerIndex();
    if (ShoeIsStreaky())
        lineToSpeak = kBaccaratLineStreaky;
    else if (ShoeIsChoppy())
        lineToSpeak = kBaccaratLineChoppy;
    else
        return;
    playerToSpeak = speaker;
}
