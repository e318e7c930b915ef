#include "games/bigraise/BigRaiseGame.h"

#include <string>

#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/bigraise/BigRaiseAI.h"
#include "games/bigraise/BigRaiseRules.h"
#include "games/bigraise/BigRaiseState.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/flow/StudStage.h"
#include "shell/TextFormat.h"

namespace {

constexpr double kBigRaiseComputerLineRatio = 0.75;

StudLineEvents BigRaiseLineEvents() {
    StudLineEvents e = StudBasicLineEvents(kBigRaiseLineOpening, kBigRaiseLineBetsClosed,
                                           kBigRaiseLineResult, kBigRaiseLineTournament);
    // A seat that keeps its big raise alone says nothing.
    e.decision[kBigRaiseRiskAnte] = kBigRaiseLineAnte;
    e.decision[kBigRaiseAllIn] = kBigRaiseLineAllIn;
    return e;
}

std::string BigRaiseUpCardText(int rank) {
    switch (rank) {
        case 11: return "Jack";
        case 12: return "Queen";
        case 13: return "King";
        case 14: return "Ace";
        default: return std::to_string(rank);
    }
}

}  // namespace

BigRaiseGame::BigRaiseGame(BigRaiseState& state, StudStage& stage)
    : StudGame(state, stage, BigRaiseLineEvents()), brState_(state), ai_(std::make_unique<BigRaiseAI>(state)) {}
BigRaiseGame::~BigRaiseGame() = default;

void BigRaiseGame::GetComputerBets(int seat, Money amounts[]) {
    Money ante{0, 0}, bigRaise{0, 0}, bonus{0, 0};
    ai_->GetBet(seat, ante, bigRaise, bonus);
    // Placed ante, big raise, bonus (ComputerBetKindAt): the big raise needs its ante first.
    amounts[kBigRaiseAnteBet] = ante;
    amounts[kBigRaiseBigRaiseBet] = bigRaise;
    amounts[kBigRaiseBonusBet] = bonus;
}

int BigRaiseGame::ComputerBetKindAt(int i) const {
    // The ante first, then the big raise beside it, the bonus last: a bank
    // too small for all of them keeps its ante.
    static constexpr int kOrder[] = {kBigRaiseAnteBet, kBigRaiseBigRaiseBet, kBigRaiseBonusBet};
    return i >= 0 && i < 3 ? kOrder[i] : i;
}

int BigRaiseGame::GetComputerDecision(int seat) { return GetAdvice(seat); }

int BigRaiseGame::GetAdvice(int seat) {
    // Without a big raise the ante is all there is to keep.
    if (!brState_.PlacedBet(seat, kBigRaiseBigRaiseBet)) return kBigRaiseRiskAnte;
    const BigRaiseAdvice advice = brState_.GetAdvice(seat);
    return BigRaiseChoiceOf(advice.riskAnte, advice.riskBigRaise);
}

std::string BigRaiseGame::GetStrategyText(int seat, int) { return GSS(brState_.GetAdvice(seat).key); }

std::string BigRaiseGame::GetCurrentHandText(int seat) {
    char name[64] = {};
    GetHandValueText(::GetHandValue(brState_.GetHand(seat), kBigRaiseSeatCards, false), name, sizeof name);
    const std::string up = BigRaiseUpCardText(brState_.GetUpCardRank());
    const std::string advice = GSS(brState_.GetAdvice(seat).key);
    return FormatString("SID_BIGRAISE_CURRENTHAND_FORMAT", name, up, advice);
}

bool BigRaiseGame::HumanDecisionLine(int choice, ChosenLineInfo& line) {
    line = ChosenLineInfo{};
    line.seat = brState_.GetCurPlayerIndex();
    line.importance = 1.0;
    if (choice == kBigRaiseRiskAnte)
        line.situation = THREE_CARD_POKER_I_WILL_PLAY;
    else if (choice == kBigRaiseAllIn)
        line.situation = POKER_I_BET_IT_ALL;
    else
        return false;
    return true;
}

bool BigRaiseGame::AnnouncementQuery(int seat) { return brState_.WonBonusBet(seat); }

StudSpeech BigRaiseGame::OtherSpeech(int event, int speaker) {
    if (event != kBigRaiseLineAnte && event != kBigRaiseLineAllIn) return StudSpeech();
    return StudCharacterSpeech(speaker, event == kBigRaiseLineAnte ? THREE_CARD_POKER_I_WILL_PLAY : POKER_I_BET_IT_ALL,
                               kBigRaiseComputerLineRatio);
}

void BigRaiseGame::RevealDealerHand() {
    brState_.ShowHandFaceUp(kStudDealerSeat);
    if (communityDealer_) {
        communityDealer_();
        return;
    }
    brState_.LayCommunityCards();
    CommunityDealt();
    stage_.Cue();
}

void BigRaiseGame::CommunityDealt() {
    brState_.ShowHandFaceUp(kStudDealerSeat);
    brState_.handValuesShown = true;
}

int BigRaiseGame::AutomaticHumanChoice(int seat) {
    if (!brState_.PlacedBet(seat, kBigRaiseBigRaiseBet)) return kBigRaiseRiskAnte;
    if (brState_.UpCardKeepsBothBets(seat)) return kBigRaiseAllIn;
    return -1;
}

bool BigRaiseGame::ChoiceOffered(int seat, int choice) {
    if (choice != kBigRaiseAllIn) return true;
    return GetRank(brState_.GetPlayerCard(seat, 0)) == GetRank(brState_.GetPlayerCard(seat, 1));
}
