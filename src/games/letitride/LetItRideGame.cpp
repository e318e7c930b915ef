/*
 * Runs Let It Ride's part of a stud round: what computer seats bet and decide, what advice a
 * player reads, and what characters say. Advice and computer play both come from the one AI
 * object, which reads the same state as this class. NextDecisionRound moves the state on and
 * raises the community card event, which OtherSpeech answers with a comment on the hands.
 */
#include "games/letitride/LetItRideGame.h"

#include "casino/money/CasinoPlayer.h"
#include "engine/text/zebStrings.h"
#include "games/letitride/LetItRideAI.h"
#include "games/letitride/LetItRideRules.h"
#include "games/letitride/LetItRideSetup.h"
#include "games/letitride/LetItRideState.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/flow/StudStage.h"
#include "platform/base/DebugLog.h"
#include "shell/TextFormat.h"

namespace {

constexpr double kLirCommentRatio = 0.75;

StudLineEvents LirLineEvents() {
    StudLineEvents e = StudBasicLineEvents(kLetItRideLineOpening, kLetItRideLineBetsClosed,
                                           kLetItRideLineResult, kLetItRideLineTournament);
    // Indexed by the decision codes themselves, so these two entries must stay in step with the
    // codes GetAdvice returns.
    e.decision[kLetItRideRide] = kLetItRideLineRide;
    e.decision[kLetItRideTakeBack] = kLetItRideLineTakeBack;
    return e;
}

}  // namespace

LetItRideGame::LetItRideGame(LetItRideState& state, StudStage& stage)
    : StudGame(state, stage, LirLineEvents()), lirState_(state), ai_(std::make_unique<LetItRideAI>(state)) {}
LetItRideGame::~LetItRideGame() = default;

// Writes only the first bet's slot, and nothing at all when the AI returns zero or less; the other
// slots keep what the caller put there.
void LetItRideGame::GetComputerBets(int seat, Money amounts[]) {
    const int bet = ai_->GetBet(seat);
    if (bet <= 0) {
        // Nothing the bank can cover: the seat sits this round out.
        if (CasinoPlayer* p = lirState_.GetPlayer(seat)) p->bSitsOut = 1;
        return;
    }
    // One bet is enough: it goes on all three.
    amounts[kLetItRideFirstBet] = Money{bet, 0};
}

// Computer seats play exactly the advice a player would be shown, so a change to GetAdvice changes
// both.
int LetItRideGame::GetComputerDecision(int seat) { return GetAdvice(seat); }

int LetItRideGame::GetAdvice(int seat) { return ai_->WantsToLetItRide(seat) ? kLetItRideRide : kLetItRideTakeBack; }

// Any choice other than riding is explained as taking the bet back.
std::string LetItRideGame::GetStrategyText(int seat, int choice) {
    return ai_->GetStrategyText(seat, choice == kLetItRideRide);
}

std::string LetItRideGame::GetCurrentHandText(int seat) {
    CardValue hand[kLetItRideHandSize];
    const int n = lirState_.GetFullHand(seat, hand);
    // With false, three or four cards may count as a straight or flush, which the seat's hand
    // label rules out. The value is also not lowered for small pairs, so a pair of fours is named
    // as a pair though it would not pay.
    const int value = GetHandValue(hand, n, false);
    DebugString("Let it Ride Tutorial: handType %hd\n", static_cast<short>(value));
    char name[64] = {};
    GetHandValueText(value, name, sizeof name);
    const bool ride = GetAdvice(seat) == kLetItRideRide;
    const char* action = GSS(ride ? "SID_LETITRIDE_LETITRIDE" : "SID_LETITRIDE_TAKEBETBACK");
    // Takes the same flag as the action text, so the reason given matches the move advised.
    const std::string strategy = ai_->GetStrategyText(seat, ride);
    return FormatString("SID_LETITRIDE_CURRENTHAND_FORMAT", name, action, strategy);
}

// Returns false for an unknown choice, but by then the seat and importance are already filled in,
// so the result decides whether the line counts.
bool LetItRideGame::HumanDecisionLine(int choice, ChosenLineInfo& line) {
    line = ChosenLineInfo{};
    line.seat = lirState_.GetCurPlayerIndex();
    line.importance = 1.0;
    if (choice == kLetItRideRide)
        line.situation = LET_IT_RIDE_LET_IT_RIDE;
    else if (choice == kLetItRideTakeBack)
        line.situation = LET_IT_RIDE_TAKE_BACK_BET;
    else
        return false;
    return true;
}

// An improved hand takes precedence: a seat that got worse is looked for only when no hand
// improved (-1). With neither, the speech is empty.
StudSpeech LetItRideGame::CommunityCardSpeech() {
    int seat = lirState_.GetPlayerWhoseHandImproved();
    if (seat != -1) return StudCharacterSpeech(seat, LET_IT_RIDE_MY_HAND_IMPROVES, kLirCommentRatio);
    seat = lirState_.GetPlayerWhoseHandGotWorse();
    if (seat != -1) return StudCharacterSpeech(seat, LET_IT_RIDE_MY_HAND_DOES_NOT_IMPROVE, kLirCommentRatio);
    return {};
}

StudSpeech LetItRideGame::OtherSpeech(int event, int speaker) {
    switch (event) {
        case kLetItRideLineRide: return StudCharacterSpeech(speaker, LET_IT_RIDE_LET_IT_RIDE, kLirCommentRatio);
        case kLetItRideLineTakeBack: return StudCharacterSpeech(speaker, LET_IT_RIDE_TAKE_BACK_BET, kLirCommentRatio);
        // The speaker passed in is ignored here, since the hands decide who talks. If that seat is
        // human, no other seat is tried.
        case kLetItRideLineCommunityCard: {
            StudSpeech s = CommunityCardSpeech();
            // A human seat so chosen says nothing.
            if (s.kind == StudSpeech::kCharacter && lirState_.IsHumanSeat(s.line.seat)) return {};
            return s;
        }
        default: return {};
    }
}

// Returns false without advancing while the round is not ready or nobody is left in. Otherwise the
// state advances first, so the line is set and cued with the new round in place.
bool LetItRideGame::NextDecisionRound() {
    if (!lirState_.IsAnyoneInTheGame() || !lirState_.TimeToAdvanceToNextActionRound()) return false;
    lirState_.AdvanceToNextActionRound();
    SetLineEvent(kLetItRideLineCommunityCard, kStudSpeakerRandom);
    stage_.Cue();
    return true;
}
