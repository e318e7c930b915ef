#include "games/paigow/PaiGowGame.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/studtable/flow/StudStage.h"
#include "platform/base/DebugLog.h"
#include "shell/TextFormat.h"

namespace {

StudLineEvents PaiGowLineEvents() {
    StudLineEvents e;
    e.tournament = kPaiGowTournamentLine;
    return e;
}

StudSpeech PaiGowDealerLine(int base) {
    StudSpeech s;
    s.kind = StudSpeech::kDealer;
    s.base = base;
    return s;
}

StudSpeech PaiGowCharacterLine(int seat, int situation, int backup, double chance, double ratio) {
    StudSpeech s = StudCharacterSpeech(seat, situation, ratio);
    s.line.backup = static_cast<SituationNumber>(backup);
    s.line.chance = chance;
    return s;
}

bool PaiGowFlowInTournament() { return TheCasinoSeam().InATournament(); }

}  // namespace

PaiGowGame::PaiGowGame(PaiGowState& state, StudStage& stage)
    : StudGame(state, stage, PaiGowLineEvents()), pg_(state) {
    pg_.AI().SetBettingView(this);
}

PaiGowGame::~PaiGowGame() { pg_.AI().SetBettingView(nullptr); }

// ---- The steps of a round ------------------------------------------------------------------

bool PaiGowGame::RoundStep() {
    if (pg_.GetBanker() == -1) SelectTheBankerForThisGame();
    if (!flags[kPaiGowBetsCalled]) {
        DealerSaysPlaceBets();
        return true;
    }
    const int bettor = pg_.GetNextPlayerToBet();
    if (bettor != -1) {
        if (bettor == kStudDealerSeat)
            pg_.SetCurPlayerIndex(-1, false);
        else
            pg_.SetCurPlayerIndex(bettor, pg_.IsHumanSeat(bettor));
        PlaceBet(bettor);
        return true;
    }
    if (!flags[kStudLastBetsSaved]) {
        flags[kStudLastBetsSaved] = 1;
        pg_.SaveLastBets();
    }
    if (pg_.IsTimeToDeal()) {
        stage_.HideAllMenus();
        pg_.SetCurPlayerIndex(-1, false);
        Deal();
        return true;
    }
    const int splitter = pg_.GetNextPlayerToSplitTheirHand();
    if (splitter != -1) {
        pg_.skipAnimation = 0;
        pg_.SetCurPlayerIndex(splitter == kStudDealerSeat ? -1 : splitter, false);
        SelectHands(splitter);
        return true;
    }
    const int settling = pg_.GetNextPlayerToResolveBetsFor();
    if (settling != -1) {
        if (pg_.PlayerBanks() && !flags[kPaiGowBankerNetCleared]) {
            flags[kPaiGowBankerNetCleared] = 1;
            if (CasinoPlayer* b = pg_.GetPlayer(pg_.GetBanker())) b->SetLastNet(Money{0, 0});
        }
        pg_.SetCurPlayerIndex(settling == kStudDealerSeat ? -1 : settling, false);
        ResolvePlayerBet(settling);
        return true;
    }
    if (pg_.IsFortune()) {
        const int envy = pg_.GetNextPlayerToResolveBonusFor();
        if (envy != -1) {
            pg_.SetCurPlayerIndex(envy, false);
            ResolvePlayerBonusBet(envy, 1);
            stage_.Cue();
            return true;
        }
    }
    if (PaiGowFlowInTournament() && !flags[kStudTournamentLineDone]) {
        flags[kStudTournamentLineDone] = 1;
        SetLineEvent(kPaiGowTournamentLine, kStudSpeakerRandom);
        stage_.Cue();
        return true;
    }
    pg_.SetCurPlayerIndex(-1, false);
    pg_.SetBanker(-1);
    stage_.ShowContinueDialog();
    return true;
}

void PaiGowGame::SelectTheBankerForThisGame() {
    pg_.RandomlySetFirstPlayerToDealTo();
    pg_.SetBanker(kStudDealerSeat);
    const int offered = pg_.GetNextPlayerToOfferBankershipTo();
    pg_.bankerMarkerSeat = pg_.ShouldAllowHumanBankers() ? pg_.GetPossibleBankerID() : -1;
    if (offered < 0 || offered >= kStudSeats || !pg_.CanBeTheBanker(offered)) return;
    CasinoPlayer* p = pg_.GetPlayer(offered);
    const std::string text = FormatText("SID_PAIGOWPOKER_ASKTOBEBANKER_FORMAT", {p->GetName()});
    if (TheCasinoSeam().ShowMessage(text.c_str(), "SID_PAIGOWPOKER_PLAYBANKER", kMessageFlagsYesNo) == kMessageYes)
        pg_.SetBanker(offered);
}

void PaiGowGame::DealerSaysPlaceBets() {
    flags[kPaiGowBetsCalled] = 1;
    SetLineEvent(kPaiGowPlaceBets, kStudSpeakerDealer);
    stage_.Cue();
}

void PaiGowGame::PlaceBet(int seat) {
    stage_.UpdateMenuItems();
    if (seat == kStudDealerSeat) {
        pg_.PlaceDealerStake();
        stage_.ClearTutorial();
        Tick();
        return;
    }
    CasinoPlayer* p = pg_.GetPlayer(seat);
    if (!p) {
        stage_.Cue();
        return;
    }
    if (p->IsHuman()) {
        if (stage_.IsTutorialMode())
            stage_.SetTutorialPage(0);
        else
            stage_.ClearTutorial();
        if (!p->CanPlaceMinBet()) {
            if (PaiGowFlowInTournament()) {
                p->bSitsOut = 1;
                Tick();
            } else if (pg_.ShouldShowOutOfMoneyDialog(seat)) {
                stage_.ShowOutOfMoneyDialog(p);
            }
            return;
        }
        // The plain table's first chip ends the seat's betting (the room).
        if (pg_.IsFortune()) stage_.ShowFinishedBettingDialog();
        return;
    }
    if (!flags[kStudComputerBetPause]) {
        flags[kStudComputerBetPause] = 1;
        stage_.ContinueTick(stage_.GetComputerPause());
        return;
    }
    flags[kStudComputerBetPause] = 0;
    stage_.ClearTutorial();
    if (p->CanPlaceMinBet()) {
        const int main = pg_.AI().GetBet(seat);
        const bool fortune = pg_.IsFortune() && random(100) > 40;
        pg_.PlaceComputerBets(seat, main, fortune);
    } else if (PaiGowFlowInTournament()) {
        p->bSitsOut = 1;
    } else {
        stage_.FillSeatWithNewAIPlayer(seat);
    }
    stage_.Cue();
}

void PaiGowGame::SelectHands(int seat) {
    if (seat != kStudDealerSeat && pg_.IsHumanSeat(seat)) {
        pg_.ShowHandFaceUp(seat);
        pg_.SetCurPlayerIndex(seat, true);
        if (stage_.IsTutorialMode()) {
            stage_.SetTutorialPage(1);
            const std::string text = CurrentHandText(seat);
            stage_.SetTutorialStrategy(GSS("SID_GENERIC_STRATEGY"), text.c_str());
        } else {
            stage_.ClearTutorial();
        }
        // The hand is drawn face up, with its prompt, before it takes a click.
        stage_.Show();
        stage_.HumanSetsHand(seat);
        return;
    }
    if (seat != kStudDealerSeat && !flags[kPaiGowSplitPause]) {
        flags[kPaiGowSplitPause] = 1;
        stage_.ContinueTick(stage_.GetComputerPause());
        return;
    }
    flags[kPaiGowSplitPause] = 0;
    stage_.ClearTutorial();
    if (seat == kStudDealerSeat) pg_.ShowHandFaceUp(seat);
    pg_.SetHouseWay(seat);
    DoPostHandSelection(seat);
    SetLineEvent(seat == kStudDealerSeat ? kPaiGowDealerSplit : kPaiGowSplitComment, seat);
    stage_.Cue();
}

bool PaiGowGame::DoPostHandSelection(int seat) {
    if (seat != kStudDealerSeat && pg_.IsHumanSeat(seat) && stage_.IsPracticeMode() &&
        !flags[kPaiGowPracticeWarning] && !pg_.MadeBestSuggestedPlay(seat)) {
        flags[kPaiGowPracticeWarning] = 1;
        const std::string text = CurrentHandText(seat);
        stage_.ShowStrategy(text.c_str());
        return false;
    }
    flags[kPaiGowPracticeWarning] = 0;
    pg_.TakeSplit(seat);
    DebugString("Player %d Low Hand:\n", seat);
    return true;
}

bool PaiGowGame::HumanConfirmsSplit(int seat) {
    if (seat < 0 || seat >= kStudSeats || seat != pg_.GetCurPlayerIndex() || pg_.IsHandSet(seat)) return false;
    if (pg_.GetNumSelectedCards(seat) != 2) return false;
    if (!pg_.IsLowHandValid(seat)) {
        TheCasinoSeam().ShowMessage("SID_PAIGOWPOKER_2CANTBEAT5", "SID_PAIGOWPOKER_ILLEGALLOWHAND", 0);
        pg_.ClearLowHand(seat);
        Tick();
        return false;
    }
    if (!DoPostHandSelection(seat)) return false;
    Tick();
    return true;
}

void PaiGowGame::ResolvePlayerBet(int seat) {
    DebugString("Resolving player bet for player %d\n", seat);
    if (pg_.PlayerBanks()) pg_.ShowHandFaceUp(pg_.GetBanker());
    pg_.ShowHandFaceUp(seat);
    stage_.Show();
    pg_.JudgeHand(seat);
    pg_.Payout(seat);
    if (seat != kStudDealerSeat) {
        if (CasinoPlayer* p = pg_.GetPlayer(seat)) p->bFinishedThisGame = 1;
        SetLineEvent(kPaiGowDealerResult, kStudSpeakerDealer);
        if (pg_.IsFortune() && pg_.MadeBonusBet(seat)) ResolvePlayerBonusBet(seat, 0);
    }
    stage_.Cue();
}

void PaiGowGame::ResolvePlayerBonusBet(int seat, int step) {
    DebugString("Resolving bonus bet for player %d\n", seat);
    pg_.PayoutBonus(seat, step);
}

bool PaiGowGame::DoHint() {
    const int seat = pg_.GetCurPlayerIndex();
    if (!stage_.IsTutorialMode() || PaiGowFlowInTournament() || !pg_.IsHumanSeat(seat) || pg_.IsHandSet(seat))
        return false;
    CardValue a = kNoCard, b = kNoCard;
    pg_.AI().GetBestLowCardHand(seat, &a, &b);
    pg_.hintSeat = seat;
    pg_.hintPositions[0] = pg_.GetIndexOfCardInHand(seat, a);
    pg_.hintPositions[1] = pg_.GetIndexOfCardInHand(seat, b);
    stage_.Show();
    return true;
}

std::string PaiGowGame::CurrentHandText(int seat) {
    const int d = pg_.AI().GetHandDescriptionType(seat);
    if (d == -1) OSAssert_("handType != -1", "paigowstate", __LINE__);
    DebugString("Paigow Tutorial: handType %hd\n", static_cast<short>(d));
    const int n = std::max(d, 0);
    const std::string hand = GSS("SID_PAIGOWPOKER_HAND", n);
    const std::string advice = GSS("SID_PAIGOWPOKER_RECOMMENDATION", n);
    const std::string reason = GSS("SID_PAIGOWPOKER_REASON", n);
    return FormatText("SID_PAIGOWPOKER_CURRENTHAND_FORMAT", {hand, advice, reason});
}

// ---- Speech ----------------------------------------------------------------------------------------

StudSpeech PaiGowGame::OtherSpeech(int event, int speaker) {
    const int cur = pg_.GetCurPlayerIndex();
    switch (event) {
        case kPaiGowPlaceBets:
            return PaiGowDealerLine(52050);
        case kPaiGowSplitComment: {
            if (cur < 0 || cur >= kStudSeats || pg_.IsHumanSeat(cur)) return {};
            // Weak decides when both would hold.
            if (pg_.AI().HasTwoWeakHands(cur))
                return PaiGowCharacterLine(cur, PAI_GOW_POKER_I_HAVE_TWO_WEAK_HANDS, GENERIC_NEGATIVE_SAD, 0.25, 0.75);
            if (pg_.AI().HasTwoStrongHands(cur))
                return PaiGowCharacterLine(cur, PAI_GOW_POKER_I_HAVE_TWO_STRONG_HANDS, GENERIC_POSITIVE_HAPPY, 0.25,
                                           0.75);
            return {};
        }
        case kPaiGowDealerSplit: {
            if (pg_.GetBanker() != kStudDealerSeat) return {};
            if (pg_.AI().HasTwoWeakHands(kStudDealerSeat)) return PaiGowDealerLine(52300);
            if (pg_.AI().HasTwoStrongHands(kStudDealerSeat)) return PaiGowDealerLine(52275);
            return {};
        }
        case kPaiGowDealerResult: {
            // The seat's own comment follows the dealer's.
            SetLineEvent(kPaiGowResultComment, pg_.IsHumanSeat(cur) ? kStudSpeakerRandom : cur);
            if (pg_.GetBanker() != kStudDealerSeat) return {};
            switch (pg_.GetHandResult(cur)) {
                case kPaiGowWins: return PaiGowDealerLine(52225);
                case kPaiGowPush: return PaiGowDealerLine(52175);
                case kPaiGowLoses: return PaiGowDealerLine(52075);
                default: return {};
            }
        }
        case kPaiGowResultComment:
            return ResultComment(cur);
        default:
            (void)speaker;
            return {};
    }
}

StudSpeech PaiGowGame::ResultComment(int seat) {
    if (seat < 0 || seat >= kStudSeats) return {};
    CasinoPlayer* p = pg_.GetPlayer(seat);
    if (!p) return {};
    const bool human = p->IsHuman();
    const int speaker = human ? kStudSpeakerRandom : seat;
    const int result = pg_.GetHandResult(seat);
    if (result == kPaiGowPush || result < 0) return {};
    const bool won = result == kPaiGowWins;
    // Both read the split the seat made.
    const bool strong = pg_.AI().HasTwoStrongHands(seat);
    const bool weak = pg_.AI().HasTwoWeakHands(seat);
    if (strong && !won)
        return PaiGowCharacterLine(speaker, human ? PAI_GOW_POKER_YOU_LOST_WITH_TWO_GOOD_HANDS : PAI_GOW_POKER_I_LOST_WITH_TWO_GOOD_HANDS,
                                   human ? GENERIC_YOU_ARE_UNLUCKY : GENERIC_I_AM_UNLUCKY, 0.25, 0.75);
    if (weak && won)
        return PaiGowCharacterLine(speaker, human ? PAI_GOW_POKER_YOU_WON_WITH_TWO_WEAK_HANDS : PAI_GOW_POKER_I_WON_WITH_TWO_WEAK_HANDS,
                                   human ? GENERIC_YOU_ARE_LUCKY : GENERIC_I_AM_LUCKY, 0.25, 0.75);
    if (won)
        return human ? PaiGowCharacterLine(speaker, GENERIC_GOOD_FOR_YOU, NO_SITUATION, 0.0, 0.5)
                     : PaiGowCharacterLine(speaker, GENERIC_I_WIN, GENERIC_POSITIVE_HAPPY, 0.5, 0.5);
    const int bank = p->GetBankDollars();
    const int minBet = TheCasinoSeam().GetMinDollarBet();
    if (human && bank > minBet && bank < 10 * minBet)
        return PaiGowCharacterLine(speaker, GENERIC_YOU_HAVE_LOW_BANKROLL, NO_SITUATION, 0.0, 0.75);
    if (p->GetBank().Cents() == 0)
        return PaiGowCharacterLine(speaker, human ? GENERIC_YOU_ARE_OUT_OF_MONEY : GENERIC_I_AM_OUT_OF_MONEY, NO_SITUATION,
                                   0.0, 0.75);
    return human ? PaiGowCharacterLine(speaker, GENERIC_BAD_FOR_YOU, NO_SITUATION, 0.0, 0.5)
                 : PaiGowCharacterLine(speaker, GENERIC_NEGATIVE_SAD, NO_SITUATION, 0.5, 0.5);
}

// ---- The computer players' betting view ---------------------------------------------------------------

int PaiGowGame::GetMinDollarBet() const { return TheCasinoSeam().GetMinDollarBet(); }
int PaiGowGame::GetMaxDollarBet() const { return TheCasinoSeam().GetMaxDollarBet(); }
bool PaiGowGame::InATournament() const { return TheCasinoSeam().InATournament(); }
int PaiGowGame::GetTournamentLength() const { return kStudTournamentHands; }
int PaiGowGame::GetTournamentHand() const { return stage_.GetTournamentHand(); }

Money PaiGowGame::GetHighestScoreInTournament() const {
    Money best{0, 0};
    for (int s = 0; s < kStudSeats; ++s)
        if (pg_.IsPlaying(s)) best = std::max(best, pg_.GetPlayer(s)->GetBank());
    return best;
}

Money PaiGowGame::GetAmountLeadingTournamentBy() const {
    Money best{0, 0}, second{0, 0};
    for (int s = 0; s < kStudSeats; ++s) {
        if (!pg_.IsPlaying(s)) continue;
        const Money bank = pg_.GetPlayer(s)->GetBank();
        if (bank > best) {
            second = best;
            best = bank;
        } else if (bank > second) {
            second = bank;
        }
    }
    return best - second;
}

int PaiGowGame::GetBankDollars(int seat) const {
    CasinoPlayer* p = pg_.GetPlayer(seat);
    return p ? p->GetBankDollars() : 0;
}

int PaiGowGame::GetStreak(int seat) const {
    CasinoPlayer* p = pg_.GetPlayer(seat);
    return p ? p->streak : 0;
}

int PaiGowGame::GetAINumber(int seat) const {
    CasinoPlayer* p = pg_.GetPlayer(seat);
    if (!p || p->IsHuman()) return -1;
    const int cid = static_cast<int>(p->GetAIID());
    return cid >= 0 && cid < 10 ? cid : -1;
}
