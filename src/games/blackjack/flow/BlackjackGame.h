#pragma once
// The round flow of a blackjack game, from the call for bets to the last
// payment. It holds no cards and no money: it asks BlackjackState which
// seat must bet, insure, act or be settled next, hands that step to the
// right actor (the human's panel, a computer seat's BlackjackAI, the card
// scripts, the voices) through the stage, and waits. Every wait ends with
// the room script calling Tick again; nothing here loops or blocks.
//
// Each phase is a short run of steps separated by speech: a step either
// requests a line (the state's line to speak and player to speak) and
// cues, or does the phase's work and cues. The next Tick speaks a pending
// request first, then goes on with the phase. The flags below remember
// which step comes next.

#include <cstdint>

#include "cards/ChosenLineInfo.h"
#include "engine/core/zebObject.h"

class BlackjackAI;
class BlackjackStage;
class BlackjackState;
class zebScript;

// Speech requests (the state's line to speak).
enum BlackjackLine : int32_t {
    kLineNone = -1,
    kLineTakeInsurance = 0,
    kLineAnnounceAction = 1,
    kLineReactToDealerBlackjack = 2,
    kLineMyBlackjack = 3,
    kLineReactToAction = 4,
    kLineReactToResult = 5,
    kLineTournament = 6,
    kLinePlaceBets = 7,
    kLineOfferInsurance = 8,
    kLineDealerBlackjack = 9,
    kLinePlayerBlackjack = 10,
    kLineHandTotal = 11,
    kLineResult = 12,
};
// The state's player to speak: a seat, the dealer, or a computer
// character drawn at random.
constexpr int kSpeakerDealer = 4;
constexpr int kSpeakerRandom = -1;

// The dealer's line bases.
constexpr int kDealerPlaceBets = 52050;
constexpr int kDealerInsurance = 52150;
constexpr int kDealerBlackjack = 52200;
constexpr int kDealerPlayerBlackjack = 52101;
constexpr int kDealerYouLose = 52075;
constexpr int kDealerPush = 52175;
constexpr int kDealerYouWin = 52225;
// A hard total T is line kDealerHardTotalBase + T (3 to 21); a soft one
// kDealerSoftTotalBase + its low total.
constexpr int kDealerHardTotalBase = 51997;
constexpr int kDealerSoftTotalBase = 52017;

// Ticks before a new game: after a game with nobody in it, and the room
// script's state that resets the table first.
constexpr int kNobodyBetRestartTicks = 200;
constexpr int kRoomScriptTick = 1;
constexpr int kRoomScriptNewGame = 500;
constexpr int kShuffleSound = 4019;
// The least pause with the lost insurance stakes marked, before the dealer
// takes them.
constexpr int kInsuranceLostPauseTicks = 45;

class BlackjackGame : public zebObject {
public:
    BlackjackGame(BlackjackState& state, BlackjackAI& ai, BlackjackStage& stage);
    ~BlackjackGame() override;

    // Clears the four out-of-money flags.
    void Init();
    // Clears every step flag but the out-of-money ones; 0 resets the state
    // and cues at once, above 0 arms the new-game state after that many
    // ticks.
    void StartGame(int ticks);
    // One step of the game.
    void Tick();

    // ---- Phase steps (Tick's) ------------------------------------------------------------
    void PlaceBet(int seat);
    void Deal();
    void ChanceForInsurance(int seat);
    void HandleDealersBlackjack();
    void HandlePlayersBlackjack(int seat);
    void TakeAction(int seat);
    void ResolveCurrentAction(int seat);

    // Carries out an action (0 stand, 1 hit, 2 double, 3 split, 4
    // surrender; -1 the pending one) for the seat's active hand. False when
    // practice mode stopped it to show the advice: the caller leaves the
    // panel up.
    bool DoAction(int seat, int action, bool adviceCheck);
    // Speaks the pending request and resumes `caller` (null: the room
    // script) afterwards.
    void HandleLineEvent(zebScript* caller);

    BlackjackState& GetState() { return state_; }

    // ---- Step flags (0 or 1) ---------------------------------------------------------------
    int32_t computerBetPauseTaken = 0;
    int32_t betsCalled = 0;
    int32_t insuranceCalled = 0;
    int32_t dealerBlackjackShown = 0;
    int32_t dealerBlackjackSeatStep = 0;
    int32_t playerBlackjackCalled = 0;
    int32_t playerBlackjackSaid = 0;
    int32_t computerActionAnnounced = 0;
    int32_t actionInProgress = 0;
    int32_t resolveStep = 0;
    int32_t dealerTotalCalled = 0;
    int32_t resultCalled = 0;
    int32_t resultReacted = 0;
    int32_t tournamentLineSaid = 0;
    int32_t outOfMoneySaid[4] = {};
    int32_t lastBetsSaved = 0;
    int32_t adviceShown = 0;
    int32_t insuranceLossShown = 0;
    // The hand settled by the first of its three settling steps: the
    // dealer's call and the owner's reaction are about it, whatever the
    // next seat to settle is by then. -1 between hands.
    int32_t settledSeat = -1;
    int32_t settledHand = -1;

protected:
    // ---- Steps of games built on this table (Royal Match) --------------------------------
    // Runs between the deal and insurance; true when it took this Tick's step.
    virtual bool StepAfterDeal() { return false; }
    // A human who can afford the minimum starts the betting turn.
    virtual void OpenHumanBetting(int seat) { (void)seat; }
    // A computer seat that can afford the minimum puts its chips down.
    virtual void PlaceComputerBet(int seat);
    // A hit to five or more cards that leaves 17 to 20 or 11 and under
    // (more than one deck): true when a computer seat hears the
    // hit-three-times line too, not only a human.
    virtual bool EverySeatHearsManyHitsLine() const { return false; }
    // A speech request outside the known codes (or an announcement of an
    // unknown action) is said as nothing; a table may log it.
    virtual void ReportUnknownSpeech() const {}

    // Stores a speech request in the state for the next Tick.
    void Request(int line, int speaker);
    bool IsHumanSeat(int seat) const;

    BlackjackState& state_;
    BlackjackAI& ai_;
    BlackjackStage& stage_;

private:
    // The seat speaks for itself; a human's line is said by a computer
    // character about it.
    int SpeakerFor(int seat) const { return IsHumanSeat(seat) ? kSpeakerRandom : seat; }
    // The hand a result line or reaction is about: the hand just settled,
    // else the seat's highest-numbered hand with a result. -1 when none.
    int ResultHand(int seat) const;
    void SettleStep();
    void DealerRequest(int line, int seat, zebScript* caller);
    // False when the request asks for nothing.
    bool CharacterRequest(int line, int speaker, int seat, ChosenLineInfo& info, bool& allowReply);
    bool TournamentRequest(ChosenLineInfo& info);
};
