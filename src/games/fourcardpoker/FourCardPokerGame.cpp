#include "games/fourcardpoker/FourCardPokerGame.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/fourcardpoker/FourCardPokerAI.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/fourcardpoker/FourCardPokerSetup.h"
#include "games/fourcardpoker/FourCardPokerState.h"
#include "games/studtable/flow/StudStage.h"
#include "platform/base/DebugLog.h"

namespace {

StudLineEvents FcpLineEvents() {
    StudLineEvents e = StudBasicLineEvents(kFourCardPokerLineOpening, kFourCardPokerLineBetsClosed,
                                           kFourCardPokerLineResult, kFourCardPokerLineTournament);
    e.decision[kFourCardPokerFold] = kFourCardPokerLineFold;
    e.decision[kFourCardPokerPlay] = kFourCardPokerLinePlay;
    return e;
}

}  // namespace

FourCardPokerGame::FourCardPokerGame(FourCardPokerState& state, StudStage& stage)
    : StudGame(state, stage, FcpLineEvents()), fcpState_(state), ai_(std::make_unique<FourCardPokerAI>(state)) {}
FourCardPokerGame::~FourCardPokerGame() = default;

void FourCardPokerGame::SelectAction(int seat) {
    // The human's play circle takes chips while the action dialog shows.
    if (fcpState_.IsHumanSeat(seat)) fcpState_.actionDialogOpen = true;
    StudGame::SelectAction(seat);
}

bool FourCardPokerGame::DecisionStep() {
    const int seat = fcpState_.GetCurPlayerIndex();
    fcpState_.actionDialogOpen = false;
    if (seat < 0 || fcpState_.IsFolded(seat)) {
        stage_.Cue();
        return false;
    }
    if (fcpState_.IsHumanSeat(seat)) {
        // Its chips are down: the discard takes no more.
        fcpState_.SetCurPlayerIndex(seat, false);
        return true;
    }
    // A hand with no card to drop (four cards or fewer) stays as it is.
    if (!fcpState_.DiscardToBestFour(seat)) DebugString("Four Card Poker: no card to discard for seat %d\n", seat);
    stage_.Show();
    stage_.Cue();
    return false;
}

void FourCardPokerGame::GetComputerBets(int seat, Money amounts[]) {
    Money ante{0, 0};
    Money acesUp{0, 0};
    ai_->GetBet(seat, ante, acesUp);
    amounts[kFourCardPokerAnteBet] = ante;
    amounts[kFourCardPokerAcesUpBet] = acesUp;
}

int FourCardPokerGame::GetComputerDecision(int seat) { return GetAdvice(seat); }

int FourCardPokerGame::GetAdvice(int seat) {
    return ai_->GetWantsToFold(seat) ? kFourCardPokerFold : kFourCardPokerPlay;
}

std::string FourCardPokerGame::GetStrategyText(int seat, int choice) {
    return ai_->GetStrategyText(seat, fcpState_.GetHandValue(seat), choice == kFourCardPokerFold);
}

std::string FourCardPokerGame::GetCurrentHandText(int seat) {
    const int value = fcpState_.GetHandValue(seat);
    DebugString("Four Card Poker Tutorial: handType %hd\n", static_cast<short>(value));
    const bool fold = GetAdvice(seat) == kFourCardPokerFold;
    const std::string strategy = ai_->GetStrategyText(seat, value, fold);
    return FoldOrPlayHandText(value, fold, "SID_FOURCARDPOKER_FOLD", "SID_FOURCARDPOKER_PLAY", strategy,
                              "SID_FOURCARDPOKER_CURRENTHAND_FORMAT");
}

bool FourCardPokerGame::HumanDecisionLine(int choice, ChosenLineInfo& line) {
    return FoldOrPlayLine(choice, kFourCardPokerFold, kFourCardPokerPlay, line);
}

bool FourCardPokerGame::AnnouncementQuery(int seat) { return fcpState_.WonAcesUpBet(seat); }

StudSpeech FourCardPokerGame::OtherSpeech(int event, int speaker) {
    if (event == kFourCardPokerLinePlay) return StudCharacterSpeech(speaker, THREE_CARD_POKER_I_WILL_PLAY, 0.75);
    if (event == kFourCardPokerLineFold) return StudCharacterSpeech(speaker, POKER_I_FOLD, 0.75);
    return {};
}

int FourCardPokerGame::DecisionCue() { return kFourCardPokerDecisionCue; }

bool FourCardPokerGame::RefuseHumanChoice(int seat, int choice) {
    if (choice == kFourCardPokerPlay && fcpState_.GetStake(seat, kFourCardPokerPlayBet).dollars == 0) {
        TheCasinoSeam().ShowMessage("SID_FOURCARDPOKER_INVALID_PLAY_BET", "SID_CASINO_BETTING", kMessageFlagsOK);
        return true;
    }
    // The dialog goes: its circle takes no more chips.
    fcpState_.actionDialogOpen = false;
    return false;
}
