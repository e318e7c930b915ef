#pragma once
// The video blackjack machine (game 16): a credit machine that bets 1 to 5
// credits a game of single-deck blackjack against its dealer, one hand a
// game, with double down, one split (Classic only), insurance, the six-card
// rule and, on the Super machine, 2 for 1 on the special 21s. It owns the
// deck and the hands, decides every rule and moves every credit and amount of
// money; the screen (VideoBlackjackSeam) only shows what it decides.
//
// The game's animations are scripts of steps under the room's script. With
// no room script (tests, the odds tool, animations off) every step runs at
// once, so the same code settles each game.

#include <cstdint>
#include <string>

#include "cards/LogicalDeck.h"
#include "casino/money/CasinoMachineState.h"
#include "games/videoblackjack/VideoBlackjackAI.h"
#include "games/videoblackjack/VideoBlackjackAdvice.h"
#include "games/videoblackjack/VideoBlackjackSeam.h"
#include "games/videoblackjack/VideoBlackjackTypes.h"

class OSRandom;
class VideoBlackjackScript;

// A card's value in a total: 2 to 10 as marked, court cards 10, the ace 11.
int VBCardValue(CardValue card);
bool VBCardIsAce(CardValue card);

// The machine's animations.
enum class VBScriptKind : int { None, Deal, Split, Dealer, HoleCard };

// The advice on the current hand: the play, its chart picture with the
// marker's place on it, and the reason.
struct VBAdvice {
    int total = 0;
    bool soft = false;
    int upCard = 0;  // 2 to 11
    VBAction action = kVBActionStand;
    int picture = 0;
    int markerX = 0, markerY = 0;
    VBExplanation explanation;
};

class VideoBlackjackState : public CasinoMachineState {
public:
    // Without a host the machine plays with no room: no scripts, dialogs,
    // tutorial or sounds.
    explicit VideoBlackjackState(VideoBlackjackHost* host = nullptr);
    ~VideoBlackjackState() override;

    // The screen the machine shows its game on; null for none.
    void SetDisplay(VideoBlackjackSeam* screen);
    // Shuffles draw from this generator (the shared source when null).
    void SetRandomSource(OSRandom* generator) { random = generator; }

    int GetMaxCreditsCanBetForThisMachine() override { return kVBMaxCreditsBet; }
    // The shell's machine word: 1 is Super, every other word Classic.
    int GetMachineType();
    bool IsSuper() { return GetMachineType() == kVBSuper; }

    // ---- Lifecycle ---------------------------------------------------------------------------
    // A fresh shuffle and empty hands; the between-games tutorial page.
    void Init();
    // The flags of the last game cleared; its cards stay on the screen.
    void ResetForNewGame();
    // The demonstration game at room entry: no credits or money move.
    void InitialDeal();
    void Shuffle();

    // ---- The player's commands ---------------------------------------------------------------
    // Each does nothing while a script runs or when the game's state does not
    // allow it (a settled game, the insurance question open, ...).
    void DoClick(int button);  // VBMachineButton
    void Deal();
    void Hit();
    void Stand();
    void Double();
    void Split();
    void PlayerWantsInsurance(bool yes);
    // Whether the command would be taken now.
    bool CanDeal();
    bool CanAct();
    bool IsInsuranceQuestionOpen() const { return insuranceQuestionOpen; }
    // Bets go on between games, never during one or a script.
    bool CanChangeBet();

    // ---- Tests the screen and the advice ask -----------------------------------------------------
    bool PlayerCanHit();
    bool PlayerCanStand();
    bool DoublePossible();
    bool PlayerCanDouble() { return DoublePossible() && CanAffordDoubleBet(); }
    bool SplitPossible();
    bool PlayerCanSplit() { return SplitPossible() && CanAffordDoubleBet(); }
    // Meter or bank covers one credit, compared in cents.
    bool PlayerCanBet();
    bool PlayerCanCashOut() const { return credits > 0; }
    bool PlayerOutOfMoney();
    bool PreGame() const { return creditsBet == 0; }
    bool IsPlayersTurn() const { return currentHand != 0; }
    bool IsScriptRunning() const { return scriptKind != VBScriptKind::None; }

    // ---- Money ---------------------------------------------------------------------------------
    // Half the money of the credits bet, to the cent.
    Money GetInsuranceBetAmount();
    bool CanAffordInsuranceBet();
    // Bank and meter together cover the current hand's stake again, in cents.
    bool CanAffordDoubleBet();
    // The money of half a credit.
    Money GetHalfCreditMoney();
    // The money the player has in the machine: meter, every stake, and the
    // insurance of a game not yet settled.
    Money GetMoneyOnTable();

    // ---- Hands ----------------------------------------------------------------------------------
    CardValue GetCard(int hand, int slot) const;
    bool IsCardFaceUp(int hand, int slot) const;
    int GetHandSize(int hand) const;
    // Aces 11 while the total stays 21 or less; without the dealer's hole
    // card when includeHoleCard is false.
    int GetScore(int hand, bool includeHoleCard = true) const;
    int GetHighestScore(int hand) const { return GetScore(hand, true); }
    int GetLowestScore(int hand) const;
    bool IsSoft(int hand) const { return GetScore(hand) != GetLowestScore(hand); }
    bool InstantBlackjack(int hand) const;
    bool HasBlackjack(int hand) const { return GetScore(hand) == 21; }
    bool Busted(int hand) const { return GetScore(hand) > 21; }
    bool HasPair(int hand) const;
    bool HandIsFiveCardCharlie(int hand) const;
    bool HandIs777(int hand) const;
    bool HandIsStraightFlush(int hand) const;
    bool IsSpecial21Win(int hand);
    bool SixCardWinner(int hand) const;
    bool HandIsOver(int hand) const;
    // The dealer's up card (slot 1).
    CardValue GetUpCard() const { return hands[VB_DEALER_HAND][1]; }
    // 2 to 10, the ace 11.
    int GetUpCardValue() const;

    // ---- Results ----------------------------------------------------------------------------------
    VBResult GetPlayersHandResult(int hand);
    VBResult GetDealersHandResult();
    // Credits a hand returns (an insured hand against a dealer blackjack
    // returns its stake); no money moves.
    int GetCreditsWon(int hand);
    // Money a hand pays into the bank beside its credits: half a credit on a
    // blackjack of an odd stake, the insurance back on hand 1.
    Money GetBankPayout(int hand);
    int GetFinalPayout();

    // ---- State -----------------------------------------------------------------------------------
    int GetCurrentHand() const { return currentHand; }
    bool IsGameInProgress() const { return gameInProgress; }
    bool IsGameSettled() const { return gameSettled; }
    bool IsSplit() const { return isSplit; }
    bool IsInsured() const { return insured; }
    bool WasInsuranceOffered() const { return insuranceOffered; }
    bool IsDealingDemoHand() const { return dealingDemoHand; }
    int GetHandBet(int hand) const { return (hand >= 1 && hand < kVBHands) ? handBet[hand] : 0; }
    int GetCardsDealt() const { return cardsDealt; }
    LogicalDeck& GetDeck() { return deck; }
    VideoBlackjackAI& GetAI() { return ai; }

    // ---- Advice (the hint and the tutorial panel) --------------------------------------------------
    // The advice on the current hand (a player hand of a game in play).
    VBAdvice GetAdvice();
    VBAction GetRecommendedAction() { return ai.GetPlayerAction(currentHand); }
    // The actions open to the player, and the hand's summary with the play.
    std::string GetActionsText();
    std::string GetAdviceSummary(const VBAdvice& advice);
    // Fills the tutorial panel for the current hand, or clears it.
    void UpdateTutorialText();

    // ---- Leaving --------------------------------------------------------------------------------
    // Credits bet before the deal are undecided; a dealt game is decided.
    MachineRoundPhase GetRoundPhase() override;
    // What leaving now pays, apart: the money no dealt game decides (the
    // meter, what is owed, a bet before the deal), and what the dealt game
    // brings as leaving plays it (played on a copy of the machine with no
    // screen, room or bank) with what it staked.
    Money GetMoneyWithoutOutcome();
    Money GetDecidedReturn();
    Money GetDecidedStake();

    // ---- Scripts ---------------------------------------------------------------------------------
    // Runs the current script's state; the ticks to wait before the next
    // state, or -1 when the script has ended.
    int RunScriptState();
    // The script was deleted before its end (another replaced it).
    void ScriptGone(VideoBlackjackScript* script);

protected:
    // Leaving a dealt game: insurance declined, every hand stands, the
    // dealer plays, the game is settled once, all at once.
    void FinishDecidedRound() override;

private:
    // The screen and the room, or none while the player leaves.
    VideoBlackjackSeam& Screen();
    VideoBlackjackHost* Host();
    void PlaySound(int sound);
    void CashOutWithSound();
    void InsertMoney();

    // The steps of a game.
    void ClearGameFlags();
    void EmptyHands();
    void AddCard(int hand, CardValue card, bool faceUp, bool sideways);
    void DealCard(int hand, bool faceUp, bool sideways = false);
    CardValue RemoveCard(int hand, int slot);
    void TurnHoleCard();
    void DoAfterInitialDeal();
    // After every card: the tutorial, then the insurance question or the
    // action buttons.
    void AfterCards();
    bool ShouldOfferInsurance(bool& cannotAfford);
    void AnswerInsurance(bool yes);
    void DoHit();
    void DoStand();
    void DoDouble();
    void DoSplit();
    void AdvanceHand();
    void HandleBustedHand();
    void DoDealerMove();
    void DoDealerShowHoleCard();
    // Settles the game once; later calls do nothing.
    void FinishGame();
    // This machine's game and meter, for a trial of it.
    void CopyGameFrom(const VideoBlackjackState& other);
    // Pays a stake again from the meter, then the bank.
    void PayStakeAgain(int stake);
    // Hand 1 insured against a dealer blackjack: stake and insurance back.
    bool InsurancePays(int hand) const;

    // Script driving.
    void StartScript(VBScriptKind kind);
    void EndScript();
    // The running script's remaining steps, now.
    void CompleteScriptAtOnce();
    int RunDealState();
    int RunSplitState();
    int RunDealerState();
    int RunHoleCardState();
    // The hole card turns (or the dealer draws), then the state after:
    // another card, or done.
    void DealerStep(bool turnHoleCard, int drawState, int doneState);
    void EndDealerPlay();
    int Delay(int units);

    VideoBlackjackHost* host;
    VideoBlackjackSeam* display = nullptr;
    VideoBlackjackAI ai;
    OSRandom* random = nullptr;
    LogicalDeck deck;
    int32_t cardsDealt = 0;
    bool dealingDemoHand = false;
    int32_t currentHand = 1;
    bool isSplit = false;
    bool insured = false;
    bool insuranceOffered = false;
    bool insuranceQuestionOpen = false;
    bool gameInProgress = false;
    bool gameSettled = false;
    bool leaving = false;
    CardValue hands[kVBHands][VB_MAX_CARDS_PER_HAND] = {};
    bool faceUp[kVBHands][VB_MAX_CARDS_PER_HAND] = {};
    int32_t handBet[kVBHands] = {};
    Money insurancePaid{0, 0};

    VBScriptKind scriptKind = VBScriptKind::None;
    int scriptState = 0;
    unsigned scriptGeneration = 0;
    bool scriptsAtOnce = false;
    CardValue splitMovedCard = kNoCard;
    VideoBlackjackScript* script = nullptr;
};
