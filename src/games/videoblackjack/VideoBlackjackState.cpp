/*
 * Runs the machine around its hands: bets, demonstration deal, payment and leaving. DoClick takes
 * bets and starts the deal; the scripts then carry the game to FinishGame, which pays it once. The
 * flags gameInProgress and gameSettled decide which actions are open and how money is counted.
 * Screen and Host turn silent while leaving is set, so the same code can finish a game with
 * nothing shown, on this machine or on the copy GetDecidedReturn uses.
 */
#include "games/videoblackjack/VideoBlackjackState.h"

#include <algorithm>

#include "casino/money/CasinoSeam.h"
#include "games/videoblackjack/NullVideoBlackjackSeam.h"
#include "games/videoblackjack/VideoBlackjackScript.h"
#include "games/videoblackjack/VideoBlackjackStack.h"
#include "platform/base/DebugLog.h"

namespace {
// One shared null screen lets callers use Screen() without testing for a display.
NullVideoBlackjackSeam& NoScreen() {
    static NullVideoBlackjackSeam none;
    return none;
}

// A meter worth more than this many dollars after a game is cashed out.
constexpr int64_t kForcedCashOutDollars = 100000000;
}  // namespace

VideoBlackjackState::VideoBlackjackState(VideoBlackjackHost* owner) : host(owner), ai(*this) {}

VideoBlackjackState::~VideoBlackjackState() {
    // The script is not deleted here, because it hangs under the room's script. Detaching keeps
    // its destructor from calling ScriptGone on a machine that no longer exists.
    if (script) script->Detach();
}

void VideoBlackjackState::SetDisplay(VideoBlackjackSeam* screen) { display = screen; }

VideoBlackjackSeam& VideoBlackjackState::Screen() {
    if (!display || leaving) return NoScreen();
    return *display;
}

VideoBlackjackHost* VideoBlackjackState::Host() { return leaving ? nullptr : host; }

int VideoBlackjackState::GetMachineType() {
    // Any id other than kVBSuper plays as Classic.
    return TheCasinoSeam().GetCurrentMachineId() == kVBSuper ? kVBSuper : kVBClassic;
}

void VideoBlackjackState::PlaySound(int sound) {
    if (VideoBlackjackHost* h = Host()) h->PlaySound(sound);
}

void VideoBlackjackState::CashOutWithSound() {
    CashOut();
    PlaySound(kVBSoundCashOut);
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void VideoBlackjackState::Shuffle() {
    cardsDealt = 0;
    // The deck is built again only when it is empty or of another type. Stacked cards go on last,
    // because shuffling would scatter them.
    if (deck.GetDeckType() != DECK_52_ACE_HIGH || deck.GetNumCards() == 0) deck.Init(DECK_52_ACE_HIGH);
    deck.Shuffle(true, random);
    StackVideoBlackjackDeck(deck);
}

void VideoBlackjackState::ClearGameFlags() {
    isSplit = false;
    insured = false;
    insuranceOffered = false;
    insuranceQuestionOpen = false;
    insurancePaid = Money{0, 0};
    currentHand = VB_PLAYER_HAND1;
    std::fill(std::begin(handBet), std::end(handBet), 0);
}

void VideoBlackjackState::EmptyHands() {
    for (auto& hand : hands) std::fill(std::begin(hand), std::end(hand), kNoCard);
    for (auto& row : faceUp) std::fill(std::begin(row), std::end(row), false);
}

void VideoBlackjackState::Init() {
    deck.Init(DECK_52_ACE_HIGH);
    Shuffle();
    EmptyHands();
    Screen().ClearHands();
    ClearGameFlags();
    gameInProgress = false;
    gameSettled = false;
    if (VideoBlackjackHost* h = Host()) {
        h->EnableMenuItem(kVBItemHint, false);
        h->ShowTutorialPage(kVBTutorialBetween);
    }
}

void VideoBlackjackState::ResetForNewGame() {
    ClearGameFlags();
    gameInProgress = false;
    gameSettled = false;
}

// Deals the demonstration hand with no bet: the player draws to 17 or a full hand, then the dealer
// plays with both cards open.
void VideoBlackjackState::InitialDeal() {
    dealingDemoHand = true;
    EmptyHands();
    Screen().ClearHands();
    DealCard(VB_PLAYER_HAND1, true);
    DealCard(VB_PLAYER_HAND1, true);
    // Keeps the total of the first two cards. An ace and a king give 21 here and the dealer draws
    // nothing, while 10, 6 and 5 reach 21 later and the dealer still plays. A bust also leaves the
    // dealer at two cards.
    const int first = GetScore(VB_PLAYER_HAND1);
    while (GetScore(VB_PLAYER_HAND1) < 17 && GetHandSize(VB_PLAYER_HAND1) < VB_MAX_CARDS_PER_HAND)
        DealCard(VB_PLAYER_HAND1, true);
    DealCard(VB_DEALER_HAND, true);
    DealCard(VB_DEALER_HAND, true);
    Screen().ShowDealerHandFaceUp();
    if (GetScore(VB_PLAYER_HAND1) <= 21 && first != 21)
        while (!ai.DealerShouldStand()) DealCard(VB_DEALER_HAND, true);
    Screen().ShowPlayerAndDealerDetails();
    Screen().ShowAfterGame();
    dealingDemoHand = false;
    // Resets the dealt count and mixes the demonstration's cards back in before real play.
    Shuffle();
}

// ---- Machine buttons ---------------------------------------------------------------------------------

bool VideoBlackjackState::CanChangeBet() {
    // A settled game counts as between games, so betting opens again before the next deal resets
    // the flags.
    return !IsScriptRunning() && (!gameInProgress || gameSettled) && creditsBet < kVBMaxCreditsBet;
}

void VideoBlackjackState::DoClick(int button) {
    if (IsScriptRunning()) return;
    switch (button) {
        case kVBButtonBetOne:
        case kVBButtonBetMax: {
            if (!CanChangeBet()) return;
            if (button == kVBButtonBetOne)
                BetOne();
            else
                BetMax();
            Screen().FlashBillInsert(false);
            Screen().ShowBetIncrease();
            Screen().Show();
            // Bet max deals on whatever bet was made, even one below the maximum; bet one deals
            // only once the bet reaches the maximum.
            const bool deal = button == kVBButtonBetMax ? creditsBet > 0 : creditsBet >= kVBMaxCreditsBet;
            if (deal) Deal();
            break;
        }
        case kVBButtonCashOut:
            if (!PlayerCanCashOut()) return;
            CashOutWithSound();
            // During a game only the meter is refreshed, because ShowInitial would bring back the
            // betting buttons.
            if (gameInProgress && !gameSettled)
                Screen().ShowCredits();
            else
                Screen().ShowInitial();
            Screen().ShowCashOut();
            break;
        case kVBButtonInsertMoney:
            Screen().FlashBillInsert(false);
            InsertMoney();
            break;
        default:
            break;
    }
}

void VideoBlackjackState::InsertMoney() {
    VideoBlackjackHost* h = Host();
    if (!h) return;
    if (credits > 0 || creditsBet > 0 || PlayerCanBet())
        h->ShowCreditDialog();
    else
        h->ShowOutOfMoneyDialog();
}

// ---- Money -------------------------------------------------------------------------------------------

bool VideoBlackjackState::PlayerCanBet() {
    // Either one credit on the meter or a bank worth one credit is enough: at $1 a credit, 99
    // cents in the bank and an empty meter cannot bet. A credit value of zero never allows a bet.
    const int64_t perCredit = GetCentValueOfOneCredit();
    return perCredit > 0 && (credits > 0 || GetBank().Cents() >= perCredit);
}

bool VideoBlackjackState::PlayerOutOfMoney() { return credits == 0 && creditsBet == 0 && !PlayerCanBet(); }

Money VideoBlackjackState::GetInsuranceBetAmount() {
    // Whole-cent division drops an odd half cent: 5 credits at $1 cost 250 cents, one 5c credit
    // costs 2.
    return MoneyFromCents(GetMoneyFromCredits(handBet[VB_PLAYER_HAND1]).Cents() / 2);
}

bool VideoBlackjackState::CanAffordInsuranceBet() {
    const Money cost = GetInsuranceBetAmount();
    // Insurance is checked against the bank alone, not the meter. A cost that rounds to zero
    // counts as not affordable.
    return cost.Cents() > 0 && GetBank().Cents() >= cost.Cents();
}

bool VideoBlackjackState::CanAffordDoubleBet() {
    // Every current hand but the second, including none (0), is measured by hand 1's bet.
    const int hand = (currentHand == VB_PLAYER_HAND2) ? VB_PLAYER_HAND2 : VB_PLAYER_HAND1;
    const int64_t stake = GetMoneyFromCredits(handBet[hand]).Cents();
    return stake > 0 && GetBank().Cents() + GetMoneyFromCredits(credits).Cents() >= stake;
}

// Half a 5c or 25c credit is not a whole cent: the odd half cent goes to the
// player, never to rounding.
Money VideoBlackjackState::GetHalfCreditMoney() { return MoneyFromCents((GetCentValueOfOneCredit() + 1) / 2); }

// Takes a second stake from the meter first and the remainder from the bank. With 2 credits at $1
// and a stake of 5, the meter drops to 0 and the bank pays $3. The caller must know the stake is
// affordable, as nothing is checked here.
void VideoBlackjackState::PayStakeAgain(int stake) {
    if (credits >= stake) {
        SetCredits(static_cast<int64_t>(credits) - stake);
        return;
    }
    // Worked out before the meter is emptied, because it needs the old credits.
    const Money rest = GetMoneyFromCredits(static_cast<int64_t>(stake) - credits);
    SetCredits(0);
    AddToPlayersBank(Money{-rest.dollars, -rest.cents});
}

Money VideoBlackjackState::GetMoneyOnTable() {
    Money total = GetTotalMoneyInMachine();
    // Insurance money is in neither the meter nor the bet, so it is added while the game is open.
    // After settlement it has been paid out or lost.
    if (gameInProgress && !gameSettled) total = total + insurancePaid;
    return total;
}

// ---- Settlement ----------------------------------------------------------------------------------------

void VideoBlackjackState::FinishGame() {
    // Several paths end here, among them the dealer's script, the hole-card script and leaving;
    // this test makes sure the game is paid only once.
    if (gameSettled || !gameInProgress) return;
    gameSettled = true;
    insuranceQuestionOpen = false;
    currentHand = 0;
    // Both payouts are taken while the bet is still set. Then the bet is cleared, credits go to
    // the meter and money goes to the bank, so nothing in either means the bet is lost.
    const int payout = GetFinalPayout();
    const Money toBank = GetBankPayout(VB_PLAYER_HAND1) + GetBankPayout(VB_PLAYER_HAND2);
    creditsBet = 0;
    SetCredits(static_cast<int64_t>(credits) + payout);
    if (toBank.Cents() > 0) AddToPlayersBank(toBank);
    Screen().ShowCredits();
    // Tested after the payout is added, and in 64 bits so a large meter does not overflow. At $1 a
    // credit, 100,000,000 credits stay and one more is cashed out.
    if (static_cast<int64_t>(credits) * GetDollarValueOfOneCredit() > kForcedCashOutDollars) {
        CashOutWithSound();
        Screen().ShowCashOut();
    }
    Screen().ShowInitial();
    Screen().ShowAfterGame();
    if (VideoBlackjackHost* h = Host()) {
        h->EnableMenuItem(kVBItemHint, false);
        h->ShowTutorialPage(kVBTutorialBetween);
    }
}

// ---- Leaving -----------------------------------------------------------------------------------------------

MachineRoundPhase VideoBlackjackState::GetRoundPhase() {
    // With the cards dealt, the deck's order and a fixed way of playing on settle the result, so
    // leaving can finish the game.
    if (gameInProgress && !gameSettled) return MachineRoundPhase::OutcomeDecided;
    return CasinoMachineState::GetRoundPhase();
}

Money VideoBlackjackState::GetDecidedStake() {
    if (GetRoundPhase() != MachineRoundPhase::OutcomeDecided) return Money{0, 0};
    // A bet of 5 credits with numBets at 2 counts as 10 credits; the max covers a numBets of 0.
    return GetMoneyFromCredits(static_cast<int64_t>(creditsBet) * std::max(numBets, 1)) + insurancePaid;
}

Money VideoBlackjackState::GetMoneyWithoutOutcome() {
    const bool decided = GetRoundPhase() == MachineRoundPhase::OutcomeDecided;
    // A decided bet is left out because GetDecidedStake reports it; counting it here too would
    // double it.
    const int64_t bet = decided ? 0 : static_cast<int64_t>(creditsBet) * std::max(numBets, 1);
    return GetMoneyFromCredits(static_cast<int64_t>(credits) + owedCredits + bet);
}

Money VideoBlackjackState::GetDecidedReturn() {
    if (GetRoundPhase() != MachineRoundPhase::OutcomeDecided) return Money{0, 0};
    // The rest of the game as leaving plays it, on a copy of the machine.
    VideoBlackjackState trial(nullptr);
    trial.CopyGameFrom(*this);
    // Set before the game is finished, so bank payments are tallied on the copy and the player's
    // bank stays as it is.
    trial.CountBankMovesOnly();
    trial.FinishDecidedRound();
    // The bet is not part of this sum, so the result is the gross return: a meter going from 50 to
    // 60 credits returns 10, to be held against the stake.
    const Money before = GetMoneyFromCredits(static_cast<int64_t>(credits) + owedCredits);
    const Money after = trial.GetMoneyFromCredits(static_cast<int64_t>(trial.credits) + trial.owedCredits);
    return after + trial.BankMovesCounted() - before;
}

// Copies what decides the rest of the game, and any new field that affects play belongs here too.
// The script pointer is left out on purpose: the copy's destructor would otherwise detach the
// script of the real machine.
void VideoBlackjackState::CopyGameFrom(const VideoBlackjackState& other) {
    credits = other.credits;
    creditsBet = other.creditsBet;
    numBets = other.numBets;
    owedCredits = other.owedCredits;
    deck = other.deck;
    cardsDealt = other.cardsDealt;
    dealingDemoHand = other.dealingDemoHand;
    currentHand = other.currentHand;
    isSplit = other.isSplit;
    insured = other.insured;
    insuranceOffered = other.insuranceOffered;
    insuranceQuestionOpen = other.insuranceQuestionOpen;
    gameInProgress = other.gameInProgress;
    gameSettled = other.gameSettled;
    // Each table is copied as one flat block of kVBHands times VB_MAX_CARDS_PER_HAND entries.
    std::copy(&other.hands[0][0], &other.hands[0][0] + kVBHands * VB_MAX_CARDS_PER_HAND, &hands[0][0]);
    std::copy(&other.faceUp[0][0], &other.faceUp[0][0] + kVBHands * VB_MAX_CARDS_PER_HAND, &faceUp[0][0]);
    std::copy(std::begin(other.handBet), std::end(other.handBet), std::begin(handBet));
    insurancePaid = other.insurancePaid;
    // A script running goes on from its step, at once: no room runs it here.
    scriptKind = other.scriptKind;
    scriptState = other.scriptState;
    splitMovedCard = other.splitMovedCard;
}

void VideoBlackjackState::FinishDecidedRound() {
    // The room is going: no screen, dialogs or sounds; every step at once.
    const bool wasLeaving = leaving;
    // Host() is null from here on, so a script started below finds no room and runs to its end
    // inside StartScript.
    leaving = true;
    // A deal, split or dealer's play under way is completed first, so the hands are whole before
    // anything is decided.
    CompleteScriptAtOnce();
    // An open insurance question is answered with no, which adds no further cost.
    if (insuranceQuestionOpen) AnswerInsurance(false);
    // Each stand ends a hand; two hands and the dealer's play at most.
    for (int guard = 0; guard < kVBHands + 1 && gameInProgress && !gameSettled; ++guard) {
        if (IsPlayersTurn())
            DoStand();
        else
            FinishGame();
        // Completes any script the step left running, so the loop condition sees the true state.
        CompleteScriptAtOnce();
    }
    if (gameInProgress && !gameSettled) {
        DebugString("Video blackjack: a game left unsettled on leaving is settled as it stands\n");
        FinishGame();
    }
    // The earlier value is put back, so a call made while already leaving does not switch the
    // screen and room on again.
    leaving = wasLeaving;
}
