#include <initializer_list>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/baccarat/BaccaratGame.h"
#include "games/baccarat/BaccaratStage.h"
#include "games/baccarat/BaccaratState.h"

namespace {
void BaccaratSpeech(ChosenLineInfo& info, int seat, SituationNumber situation, double importance) {
    info = ChosenLineInfo{};
    info.seat = seat;
    info.situation = situation;
    info.importance = importance;
}
}  // namespace

void BaccaratGame::HandleLineEvent() {
    const int seat = state_.GetCurPlayerIndex();
    const int line = state_.lineToSpeak;
    const int speaker = state_.playerToSpeak;
    state_.lineToSpeak = state_.playerToSpeak = -1;

    if (speaker == kBaccaratSpeakerDealer) {
        if (line == kBaccaratLineCallBets)
            stage_.DealerSay(kBaccaratDealerCallBets, nullptr);
        else if (line == kBaccaratLineCloseBets)
            stage_.DealerSay(kBaccaratDealerCloseBets, nullptr);
        else
            stage_.Cue();
        return;
    }
    ChosenLineInfo info;
    if (!CharacterLine(line, line == kBaccaratLineResult ? seat : speaker, info) || !state_.AIPlayerAtTable()) {
        stage_.Cue();
        return;
    }
    if (speaker >= 0) {
        CasinoPlayer* p = state_.GetPlayer(speaker);
        // A human is never made to speak.
        if (!p || p->IsHuman()) {
            stage_.Cue();
            return;
        }
        info.seat = speaker;
    } else {
        info.seat = state_.GetRandomAIPlayerIndex();
        if (info.seat < 0) {
            stage_.Cue();
            return;
        }
    }
    stage_.CharacterSay(info, nullptr, stage_.GetComputerPause());
}

bool BaccaratGame::CharacterLine(int line, int seat, ChosenLineInfo& info) const {
    const bool quietBets = TheCasinoSeam().InATournament();
    switch (line) {
        case kBaccaratLineResult: return ChooseResultLine(seat, info);
        case kBaccaratLineBetBanker:
            if (quietBets) return false;
            BaccaratSpeech(info, seat, MINI_BACCARAT_I_BET_BANKER, 0.5);
            return true;
        case kBaccaratLineBetPlayer:
            if (quietBets) return false;
            BaccaratSpeech(info, seat, MINI_BACCARAT_I_BET_PLAYER, 0.5);
            return true;
        case kBaccaratLineBetTie:
            if (quietBets) return false;
            BaccaratSpeech(info, seat, MINI_BACCARAT_I_BET_TIE, 0.5);
            return true;
        case kBaccaratLineNatural:
            BaccaratSpeech(info, seat, MINI_BACCARAT_I_WIN_NATURAL_EIGHT_OR_NINE, 1.0);
            return true;
        case kBaccaratLineChoppy: BaccaratSpeech(info, seat, MINI_BACCARAT_SHOE_IS_CHOPPY, 1.0); return true;
        case kBaccaratLineStreaky: BaccaratSpeech(info, seat, MINI_BACCARAT_SHOE_IS_STREAKY, 1.0); return true;
        default: return false;
    }
}

bool BaccaratGame::ChooseResultLine(int seat, ChosenLineInfo& info) const {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return false;
    const bool human = p->IsHuman();
    const int streak = p->streak;
    Money net{0, 0};
    p->GetLastNet(net);
    if (streak > 3 && random(2) == 0) {
        BaccaratSpeech(info, seat, human ? GENERIC_YOUR_WINNING_STREAK : GENERIC_MY_WINNING_STREAK, 0.75);
    } else if (streak < -3 && random(2) == 0) {
        BaccaratSpeech(info, seat, human ? GENERIC_VERY_BAD_FOR_YOU : GENERIC_MY_LOSING_STREAK, 0.75);
    } else if (state_.EndedLosingStreak(seat)) {
        BaccaratSpeech(info, seat, human ? GENERIC_YOUR_FINALLY : GENERIC_MY_FINALLY, 1.0);
    } else if (net.dollars < 0) {
        BaccaratSpeech(info, seat, human ? GENERIC_BAD_FOR_YOU : GENERIC_NEGATIVE_SAD, 0.5);
    } else if (net.dollars > 0) {
        BaccaratSpeech(info, seat, human ? GENERIC_GOOD_FOR_YOU : GENERIC_POSITIVE_HAPPY, 0.5);
    } else {
        return false;
    }
    return true;
}

void BaccaratDealCoup(BaccaratState& state) {
    LogicalDeck& deck = state.GetDeck();
    for (int round = 0; round < 2; ++round)
        for (int hand : {kBaccaratPlayerHand, kBaccaratBankerHand}) state.AddCard(hand, deck.GetTopCard());
    if (state.ShouldPlayerGetAnotherCard()) state.AddCard(kBaccaratPlayerHand, deck.GetTopCard());
    if (state.ShouldBankerGetAnotherCard()) state.AddCard(kBaccaratBankerHand, deck.GetTopCard());
}
