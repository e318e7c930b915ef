// The stud home games' steps inside a hand: home betting (the best up
// cards open every round, computers bet amounts of their own), baseball's
// extra card for a four and the pot match for a three, the new deal forced
// by a face-up queen of spades or a used-up deck (the pot keeps the antes),
// the suit splits' showdown and the home games' hint lines.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerAssert.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/panels/PokerHomePanel.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/stud/PokerStudDealScript.h"
#include "poker/table/stud/PokerStudHomeChoices.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "poker/table/stud/PokerStudScriptSeats.h"
#include "poker/table/stud/PokerStudScriptState.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"
#include "poker/table/room/PokerRoom.h"
#include "shell/Shell.h"

namespace studhome {

// Must match kBaseballWildCards in the street code, or baseball's up cards and its showdown would
// follow different rules.
constexpr int kWildBaseball = 1;
constexpr int kDealBaseball = 1;
constexpr int kSplitBitch = 2;
constexpr int kSplitMurder = 3;
constexpr int kSplitHighChicago = 4;
constexpr int kTagMatchPot = 10;
// Time for the fold or match tag to be read. The kAfterMatch state adds 30 ticks of its own, so
// play resumes after 75.
constexpr int kMatchTicks = 45;
constexpr int kAfterMatchTicks = 30;
// No card lands when the deck is used up, so this wait alone carries the script on to the new
// deal.
constexpr int kUsedUpDeckSeconds = 5;
constexpr int kSpeedSetting = 4;

// Banks are kept in money and the pot in chips, and this is the rate between them: with a low chip
// of 5, a bank of 200 is 40 chips. Falling back to 1 keeps the divisions by it from dividing by
// zero.
long ChipValue(PokerGame& table) { return table.GetLowChipAmount() > 0 ? table.GetLowChipAmount() : 1; }

}  // namespace studhome

// Settings 0 to 2 add themselves to `extra`; anything outside that range takes `otherwise`. Called
// with 4 and 3, as for the queen, this gives 4, 5 or 6 seconds, and 3 for the rest. Without a
// shell the setting counts as 0.
int StudSpeedSeconds(int extra, int otherwise) {
    Shell* shell = TheShell();
    const int speed = shell ? shell->GetSpeed(studhome::kSpeedSetting) : 0;
    return speed >= 0 && speed <= 2 ? speed + extra : otherwise;
}

// A fixed list: a rule set that is not named here is refused, so a new stud game has to be added
// before it can be served.
bool PokerStudPlayScript::ServesRuleSet(int variant) {
    switch (variant) {
        case 3: case 4: case 10: case 11: case 15: case 16: case 17: case 18: case 19: case 22: return true;
        default: return false;
    }
}

bool PokerStudPlayScript::HomeBetting() const { return table_.GetRuleSet().GetBettingRules() != 0; }
bool PokerStudPlayScript::Baseball() const { return table_.GetRuleSet().GetWildCardRules() == studhome::kWildBaseball; }
int PokerStudPlayScript::SuitSplit() const { return table_.GetRuleSet().GetSuitSplitRules(); }
bool PokerStudPlayScript::PassTheTrash() const { return table_.GetGameNumber() == kPassTheTrash; }

// ---- Home betting -------------------------------------------------------------------------------------

int PokerStudPlayScript::HomeBetSize(PokerPlayer& seat, int action) {
    if (!HomeBetting() || (action != POKER_BET && action != POKER_RAISE)) return action;
    const long minimum = static_cast<long>(table_.GetLimitMinimumChipAmount());
    // The upper limit grows in the later rounds, while the minimum stays the same throughout.
    const long maximum = static_cast<long>(LaterStudRound(table_) ? table_.GetLimitSecondMaximumChipAmount()
                                                                   : table_.GetLimitFirstMaximumChipAmount());
    PokerPersonality& personality = seat.GetPersonality();
    // The amount is drawn for a human as well, where it serves as a suggestion. Only a computer's
    // amount is copied below into the script state.
    personality.SetDesiredLimitBetOrRaiseChips(personality.GetLimitChipBet(minimum, maximum));
    if (seat.GetPlayerType() != PokerSeatView::COMPUTER) return action;
    StudScriptState().lLimitBetRaiseChips = personality.GetDesiredLimitBetOrRaiseChips();
    // The bank is turned into chips before the comparison: with a low chip of 5 and a minimum of
    // 10 chips, a bank of 45 is 9 chips, so the bet becomes a check. A raise is not changed here.
    if (action == POKER_BET && seat.GetBank() / studhome::ChipValue(table_) < minimum) return POKER_CHECK;
    return action;
}

// ---- Deal results ------------------------------------------------------------------------------------

void PokerStudPlayScript::SpecialCardDealt(int result) {
    PokerStudScriptState& hand = StudScriptState();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    switch (result) {
        case PokerGame::DEALT_A_FOUR:
            // The same seat takes one more card in its second row at once.
            hand.bDealAnExtraCard = true;
            // A computer announces the extra card first; a human's is dealt at once.
            SetNextState(StudSeatComputer(seat) ? kExtraBaseballCard : kDealStreetCard);
            break;
        case PokerGame::DEALT_A_THREE:
            // An all-in seat has nothing left to match with, and after a refund there is no
            // betting at all. In both cases the three is treated as an ordinary card.
            if (!hand.bNoMoreBetting && seat && seat->GetPlayerStatus() == PokerSeatView::ACTIVE)
                SetNextState(kMatchOrFold);
            break;
        case PokerGame::DEALT_QUEEN_OF_SPADES: SetNextState(kSeeTheQueen); break;
        case PokerGame::DECK_USED_UP:
            DebugString("Poker: the stud deck is used up: the hand is dealt again\n");
            SetNextStateSeconds(kClearForRedeal, studhome::kUsedUpDeckSeconds);
            break;
        default: PokerCheck(false, "nDealResult"); break;
    }
}

// The flag for the extra card stays set through this step, so DealStreetCard serves the same seat
// once the line has been spoken.
void PokerStudPlayScript::ExtraBaseballCard() {
    SetNextState(kDealStreetCard);
    if (PokerPlayer* seat = table_.GetCurrentPokerPlayer())
        seat->DoIWillTakeAnotherBaseballCard(this);
    else
        SetTicks(0);
}

// ---- Baseball: match the pot or fold --------------------------------------------------------------------

void PokerStudPlayScript::MatchOrFold() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (!seat) {
        SetNextStateTicks(kAfterMatch, 0);
        return;
    }
    if (seat->GetPlayerType() == PokerSeatView::HUMAN) {
        SetNextStateTicks(kWaitForMatch, 0);
        return;
    }
    const PokerStudHomeChoices& choices = TheStudHomeChoices();
    // The hook can decide in the computer's place: -1 leaves the choice to the decision function,
    // 1 matches, and any other value from 0 up folds.
    const int forced = choices.matchPot ? choices.matchPot(table_.GetCurrentPlayer()) : -1;
    const int cards = table_.GetStudHandState().cardsInStudHand;
    const bool match = forced >= 0 ? forced == 1 : UseBaseballMatchPotAI(table_, cards) == 1;
    // Named before the line is spoken, since the end of the line leads there.
    SetNextState(match ? kMatchPot : kFoldForMatch);
    if (match)
        seat->DoIWillMatchBaseballPot(this);
    else
        seat->DoIWontMatchBaseballPot(this);
}

// Asks again on every pass, with no ticks between, until there is an answer. The hook goes before
// the panel, so a hooked answer opens no panel.
void PokerStudPlayScript::WaitForMatch() {
    const PokerStudHomeChoices& choices = TheStudHomeChoices();
    int answer = choices.matchPot ? choices.matchPot(table_.GetCurrentPlayer()) : -1;
    if (answer < 0) answer = HomePanelAnswer(PokerHomePanelKind::kMatch);
    if (answer < 0) {
        SetNextStateTicks(kWaitForMatch, 0);
        return;
    }
    SetNextStateTicks(answer == 1 ? kMatchPot : kFoldForMatch, 0);
}

// Folds a seat outside the normal betting. The pot takes a fold from the seat whose turn it is, so
// a round is opened at this seat, the fold made, and the round then run out with checks.
void PokerStudPlayScript::FoldForMatch() {
    PokerStudScriptState& hand = StudScriptState();
    PokerPot& pot = table_.GetPot();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    // Set as the normal way out before anything else, so the early returns below, including the
    // one after a refund, still lead somewhere.
    SetNextStateTicks(kAfterMatch, studhome::kMatchTicks);
    PokerCheck(pot.ActivePlayersLeft() >= 2, "pokerGame->thePot.ActivePlayersLeft() >= 2");
    if (!seat || seat->GetPlayerPotIndex() < 0) return;
    const short potIndex = static_cast<short>(seat->GetPlayerPotIndex());
    // A round of its own at the seat, so that it can fold.
    pot.StartBettingRound(potIndex, PokerPot::kRaisesPerRound);
    seat->SetPlayerStatus(PokerSeatView::FOLDED);
    seat->HideAllCardsInHand();
    HoldemShowPlayTag(*seat, kHoldemTagFold, 0);
    // The pot's answer is a seat to act next or one of several negative results, and these have to
    // be sorted out before the checks that follow.
    hand.nNextPlayer = pot.Fold();
    --hand.playersLeftInPot;
    PokerHandTellAct(table_.GetCurrentPlayer(), kPokerActFold, 0);
    if (hand.nNextPlayer == PokerPot::ONEPLAYERLEFT) {
        SetNextStateTicks(kPayLastSeat, studhome::kMatchTicks);
        return;
    }
    if (hand.nNextPlayer == PokerPot::REFUND) {
        PokerPayRefund(table_);
        hand.bNoMoreBetting = true;
        return;
    }
    // The others still owe this round a decision, so it cannot be over yet. With four players, one
    // fold leaves three checks; the loop makes them at once, without showing them, until the pot
    // reports the end of the round.
    PokerCheck(hand.nNextPlayer != PokerPot::ENDOFROUND, "nNextPlayer != PokerPot::ENDOFROUND");
    while (hand.nNextPlayer >= 0) hand.nNextPlayer = pot.Check();
    PokerCheck(hand.nNextPlayer == PokerPot::ENDOFROUND, "nNextPlayer == PokerPot::ENDOFROUND");
}

// With a low chip of 5, a bank of 200 is 40 chips. A pot of 30 takes 150 and the seat plays on; a
// pot of 40 or more takes all 200 and puts the seat all in. An equal pot counts as all in because
// it would leave no chips.
void PokerStudPlayScript::MatchPot() {
    PokerStudScriptState& hand = StudScriptState();
    PokerPot& pot = table_.GetPot();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    SetNextStateTicks(kAfterMatch, studhome::kMatchTicks);
    if (!seat || seat->GetPlayerPotIndex() < 0) return;
    const long chipValue = studhome::ChipValue(table_);
    const long bank = seat->GetBank() > 0 ? seat->GetBank() / chipValue : 0;
    // Read before the seat's own chips go in, so that the match is measured against the pot as it
    // stood.
    const long potChips = static_cast<long>(pot.GetTotalChipsInPot());
    const short potIndex = static_cast<short>(seat->GetPlayerPotIndex());
    if (potChips < bank) {
        seat->DecreaseBank(static_cast<int>(potChips * chipValue));
        seat->ShowBank();
        HoldemShowPlayTag(*seat, studhome::kTagMatchPot, potChips * chipValue);
        // The chips go in as a bonus and not as a bet, so the other seats are not asked to call
        // them.
        if (potChips > 0) pot.AddBonusChips(potChips);
        table_.GetStudHandState().nNextTalk = kHoldemTalkNone;
        hand.nNextPlayer = PokerPot::ENDOFROUND;
        PokerHandTellAct(table_.GetCurrentPlayer(), kPokerActCall, potChips);
    } else {
        // A match beyond the bank puts the whole bank in.
        seat->DecreaseBank(static_cast<int>(bank * chipValue));
        seat->ShowBank();
        HoldemShowPlayTag(*seat, kHoldemTagAllIn, bank * chipValue);
        if (bank > 0) pot.AddBonusChips(bank);
        seat->SetPlayerStatus(PokerSeatView::ALLIN);
        // The pot learns of the all-in after the chips are in. Its answer may be a refund, which
        // is why the result is looked at once more at the end.
        hand.nNextPlayer = pot.AllIn(potIndex);
        table_.GetStudHandState().nNextTalk = kHoldemTalkAllIn;
        PokerHandTellAct(table_.GetCurrentPlayer(), kPokerActCall, bank);
    }
    table_.ShowPotTag(static_cast<int64_t>(pot.GetTotalChipsInPot()) * chipValue);
    table_.MakePotChipNoise();
    if (hand.nNextPlayer == PokerPot::REFUND) {
        PokerPayRefund(table_);
        hand.bNoMoreBetting = true;
    }
}

// ---- A new deal ---------------------------------------------------------------------------------------

void PokerStudPlayScript::AnyComputerSays(void (PokerPlayer::*line)(zebScript*), bool allInToo, int waitSeconds) {
    std::vector<PokerPlayer*> speakers;
    for (int s = 0; s < table_.GetNumberOfPlayersAtTable(); ++s) {
        PokerPlayer* p = table_.GetPokerPlayer(s);
        if (!StudSeatComputer(p)) continue;
        const int status = p->GetPlayerStatus();
        if (status == PokerSeatView::ACTIVE || (allInToo && status == PokerSeatView::ALLIN)) speakers.push_back(p);
    }
    if (speakers.empty()) {
        SetSeconds(waitSeconds);
        return;
    }
    (speakers[static_cast<size_t>(random(static_cast<int>(speakers.size())))]->*line)(this);
}

void PokerStudPlayScript::SeeTheQueen() {
    SetNextState(kBeforeRedeal);
    // All-in computers stay silent here, so the fixed wait is also used when they are the only
    // computers left.
    AnyComputerSays(&PokerPlayer::DoISeeTheBitch, false, StudSpeedSeconds(4, 3));
}

// Takes back the cards but not the chips: the table, the decision state and the betting totals are
// reset, while the pot is kept for the new deal.
void PokerStudPlayScript::ClearForRedeal() {
    PokerStudScriptState& hand = StudScriptState();
    PokerPot& pot = table_.GetPot();
    PokerCheck(pot.ActivePlayersLeft() >= 1, "pokerGame->thePot.ActivePlayersLeft() >= 1");
    PokerCheck(pot.TotalPlayersLeft() >= 2, "pokerGame->thePot.TotalPlayersLeft() >= 2");
    table_.ClearTheTable(false);
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        table_.GetStudDecisionState().ResetStudSeatForNewHand(seat);
    // These two count seats served and cards per seat in RedealCard, which would stop too early if
    // they kept old values.
    hand.countHands = 0;
    hand.tmpCards = 0;
    // A flag left over would make the first street of the new deal start at the dealer instead of
    // the seat after him.
    hand.bDealAnExtraCard = false;
    ++hand.redeals;
    pot.ResetCheckBetRaiseTotals();
    if (TheStudHomeChoices().onRedeal) TheStudHomeChoices().onRedeal();
    SetNextStateTicks(kShuffleForRedeal, 0);
}

void PokerStudPlayScript::ShuffleForRedeal() {
    table_.ShuffleDeck();
    const int dealer = table_.GetDealer();
    // With fewer than two ACTIVE seats the rest are all in and cannot pay, so the new antes are
    // left out. The first seat is picked to suit: an ACTIVE one for the antes, or one still in the
    // hand for the cards.
    const bool bettingSeats = table_.GetPot().ActivePlayersLeft() > 1;
    const int first = HoldemNextSeat(table_, dealer, bettingSeats ? HoldemSeatActive : StudSeatStillIn);
    table_.SetCurrentPlayer(first >= 0 ? first : dealer);
    SetNextStateTicks(bettingSeats ? kRedealAnteStart : kRedealCard, 0);
}

void PokerStudPlayScript::RedealAnteStart() {
    PokerPlayer* first = table_.GetCurrentPokerPlayer();
    // The ante round starts from a position in the pot and not from a seat number, so the seat's
    // pot index is passed.
    table_.GetPot().StartAnteRound(table_.GetAnteChipAmount(),
                                   static_cast<short>(first ? first->GetPlayerPotIndex() : 0));
    SetNextStateTicks(kRedealAnte, 0);
}

void PokerStudPlayScript::RedealAnte() {
    DealStudScript::CollectAnteOfCurrentSeat(table_);
    SetNextStateTicks(kAfterRedealAnte, DealStudScript::kAnteTicks);
}

// Alternates with RedealAnte for as long as NextAnteSeat finds another payer.
void PokerStudPlayScript::AfterRedealAnte() {
    if (DealStudScript::NextAnteSeat(table_)) {
        SetNextStateTicks(kRedealAnte, 0);
        return;
    }
    // The antes have moved the current seat, so it is set again for the deal. This time all-in
    // seats count too, as they paid no ante but do get cards.
    const int first = HoldemNextSeat(table_, table_.GetDealer(), StudSeatStillIn);
    if (first >= 0) table_.SetCurrentPlayer(first);
    SetNextStateTicks(kRedealCard, 0);
}

// Deals one face-down card per call. With three seats in seven-card stud, the third call brings
// countHands to 3, which resets it and makes tmpCards 1; the sixth makes tmpCards 2 and ends the
// deal. Five-card stud ends after one card each.
void PokerStudPlayScript::RedealCard() {
    PokerStudScriptState& hand = StudScriptState();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    PokerCheck(StudSeatDealt(seat),
               "(pokerGame->GetCurrentPokerPlayer()->GetPlayerStatus() == ACTIVE) || "
               "(pokerGame->GetCurrentPokerPlayer()->GetPlayerStatus() == ALLIN)");
    // The seat and its number are taken before the current player moves on, because the card and
    // its report belong to the seat being left.
    const int seatNumber = table_.GetCurrentPlayer();
    const int next = HoldemNextSeat(table_, seatNumber, StudSeatStillIn);
    if (next >= 0) table_.SetCurrentPlayer(next);
    if (++hand.countHands >= table_.GetPot().TotalPlayersLeft()) {
        hand.countHands = 0;
        ++hand.tmpCards;
    }
    const int downCards = table_.GetGameNumber() == kSevenCardStud ? 2 : 1;
    SetNextState(hand.tmpCards < downCards ? kRedealCard : kRedealDone);
    // Without a seat or a card there is no landing to wait for, so the script has to be moved on
    // by zero ticks.
    if (!seat || table_.DealTo(seat, 1, false, this, false, 0, false) == PokerGame::DECK_USED_UP) {
        SetTicks(0);
        return;
    }
    if (auto* card = dynamic_cast<Card*>(seat->GetHand()->At(0))) PokerHandTellDeal(seatNumber, card->GetValue());
}

// ---- The showdown of the home games -------------------------------------------------------------------

PokerHandValue PokerStudPlayScript::HomeHighValue(PokerPlayer& seat) {
    PokerHand cards = seat.GetLogicalHand();
    // Baseball has to be tested first: its wild card rule is not 0 either, so the second test
    // would catch it and use the wrong wild cards.
    if (Baseball())
        cards = seat.GetLogicalBaseballHand();
    else if (table_.GetRuleSet().GetWildCardRules() != 0)
        cards = seat.GetLogicalBitchWildHand();
    return cards.GetBestHandValue(true, true, true, true, false, false, false);
}

void PokerStudPlayScript::ShowHomeSeat(PokerPlayer& seat, short potIndex) {
    PokerPot& pot = table_.GetPot();
    PokerStudScriptState& hand = StudScriptState();
    // Here a seat competes for the side it declared and no other. The same value is passed as high
    // and low, and the declaration tells the pot which one counts.
    if (PassTheTrash()) {
        const int seatNumber = seat.GetSeatNumber();
        int declaration = seatNumber >= 0 && seatNumber < PokerStudScriptState::kSeats
                              ? hand.declPlayerDeclaration[seatNumber]
                              : PokerPot::DECLAREHIGH;
        PokerCheck(declaration != PokerPot::CARDSSPEAK,
                   "declPlayerDeclaration[pokerGame->GetPlayerWithPotIndex(shPlayerIndex)] != PokerPot::CARDSSPEAK");
        PokerCheck(declaration != PokerPot::DECLAREHIGHLOW,
                   "declPlayerDeclaration[pokerGame->GetPlayerWithPotIndex(shPlayerIndex)] != "
                   "PokerPot::DECLAREHIGHLOW");
        // Anything other than low is taken as high, including a seat number outside the table, so
        // the value and the tag agree with what the pot is told.
        if (declaration != PokerPot::DECLARELOW) declaration = PokerPot::DECLAREHIGH;
        const bool high = declaration == PokerPot::DECLAREHIGH;
        const PokerHandValue value = high ? HighValue(seat) : LowValue(seat);
        if (high)
            HoldemShowHandTag(seat, value);
        else
            HoldemShowLowHandTag(seat, value);
        pot.SetHighLowShowdownPlayer(potIndex, value, value, static_cast<PokerPot::Declaration>(declaration));
        return;
    }
    const PokerHandValue high = HomeHighValue(seat);
    HoldemShowHandTag(seat, high);
    // The tag shown is the high hand in all of these games. A suit split shows no second tag,
    // because its low value is a device for dividing the pot and not a real hand.
    const int split = SuitSplit();
    if (split == 0) {
        if (HighLow()) {
            const PokerHandValue low = LowValue(seat);
            HoldemShowLowHandTag(seat, low);
            pot.SetHighLowShowdownPlayer(potIndex, high, low, PokerPot::CARDSSPEAK);
        } else {
            pot.SetShowdownPlayer(potIndex, high);
        }
        return;
    }
    // The split card's holder gets a no-pair fake low; everyone else a pair.
    PokerHandValue fakeLow;
    // The split uses the pot's high-low division. High chicago looks at the hole cards alone, so a
    // high spade lying face up does not win there; the other splits search the whole hand.
    if (split == studhome::kSplitBitch)
        fakeLow = seat.GetLogicalHand().GetBestBitchSplitFakeLowHandValue();
    else if (split == studhome::kSplitHighChicago)
        fakeLow = seat.GetLogicalStudHandHoleCards().GetBestHighSpadeFakeLowHandValue();
    else
        fakeLow = seat.GetLogicalHand().GetBestHighSpadeFakeLowHandValue();
    pot.SetHighLowShowdownPlayer(potIndex, high, fakeLow, PokerPot::CARDSSPEAK);
}

// ---- Hints ---------------------------------------------------------------------------------------------

PokerStudHintKeys PokerStudPlayScript::HomeHintKeys(const PokerGameRuleSet& rules, int cards, int& pickBaseball,
                                                    int& pickMurder) {
    const char* best = "SID_POKER_HIGHHANDSHOWINGOPENS";
    const char* redeal = "SID_POKER_QOFSPADESFORCESREDEAL";
    const char* spadeSplits = "SID_POKER_HIGHSPADESPLITSPOT";
    const char* queenWild = "SID_POKER_QOFSPADESINTHEHOLEISWILD";
    // Moves the counter before it is used: from 0 it runs 1, 2, 3, 1, so it fits both as a fresh
    // start and as a stored value. The callers subtract 1 to index their three entries.
    auto next = [](int& pick) { return pick = pick % 3 + 1; };
    // Hints belong to the first betting street, which is the second card in five-card stud and the
    // third in the others. At other times the keys come back empty and the counters do not move.
    if (rules.GetGameNumber() == kFiveCardStud) return cards == 2 ? PokerStudHintKeys{best, ""} : PokerStudHintKeys{};
    if (rules.GetGameNumber() == kPassTheTrash || cards != 3) return {};
    if (rules.GetWildCardRules() == studhome::kWildBaseball) {
        static const char* const kBaseball[3] = {"SID_POKER_3AND9WILD", "SID_POKER_3REQUIRESMATCHOFPOT",
                                                 "SID_POKER_4RECEIVESANOTHERCARD"};
        return {kBaseball[next(pickBaseball) - 1], ""};
    }
    switch (rules.GetSuitSplitRules()) {
        case studhome::kSplitMurder: {
            // Three facts are shared out two at a time, so that three hands in a row show each of
            // them twice.
            const PokerStudHintKeys kMurder[3] = {{spadeSplits, redeal}, {spadeSplits, queenWild}, {redeal, queenWild}};
            return kMurder[next(pickMurder) - 1];
        }
        case studhome::kSplitBitch: return {redeal, "SID_POKER_QOFSPADESINTHEHOLESPLITSPOT"};
        case studhome::kSplitHighChicago: return {"SID_POKER_HIGHSPADEINTHEHOLESPLITSPOT", best};
        default: break;
    }
    const bool highLow = rules.GetHighlowType() == PokerGameRuleSet::HIGHLOW;
    return {best, highLow ? "SID_POKER_BESTLOWHAND" : ""};
}

// ---- The human's choices -----------------------------------------------------------------------------

PokerStudPlayScript::~PokerStudPlayScript() = default;

// Fills in the part of `choice` that belongs to the kind asked for and leaves the others as they
// were. The seat is checked first because the script's per-seat tables have kSeats entries.
bool PokerStudPlayScript::SuggestHomeChoice(PokerHomePanelKind kind, PokerHomeChoice& choice) {
    const int seat = table_.GetCurrentPlayer();
    if (seat < 0 || seat >= PokerStudScriptState::kSeats) return false;
    switch (kind) {
        case PokerHomePanelKind::kMatch:
            choice.choice = UseBaseballMatchPotAI(table_, table_.GetStudHandState().cardsInStudHand) == 1 ? 1 : 0;
            break;
        case PokerHomePanelKind::kPass: UsePassTheTrashPassAI(table_, seat, choice.passed.data()); break;
        case PokerHomePanelKind::kDiscard:
            UsePassTheTrashDiscardAI(table_, seat, choice.discard.data(), choice.order.data());
            break;
        case PokerHomePanelKind::kDeclare:
            // The decision function answers yes for high, which is turned into the pot's own
            // declaration values.
            choice.choice = UsePassTheTrashDeclareAI(table_, seat) ? PokerPot::DECLAREHIGH : PokerPot::DECLARELOW;
            break;
    }
    return true;
}

// A match or declaration is its own answer. Passed cards and discards do not fit in one number, so
// they are stored and 1 reports that they are ready.
int PokerStudPlayScript::TakeHomeChoice(PokerHomePanelKind kind, const PokerHomeChoice& choice) {
    switch (kind) {
        case PokerHomePanelKind::kPass: {
            int* positions = StudScriptState().nTrashPassCardIndex[table_.GetCurrentPlayer()];
            std::copy(choice.passed.begin(), choice.passed.end(), positions);
            return 1;
        }
        case PokerHomePanelKind::kDiscard:
            // These arrays belong to the script and not to a seat, so they must be used before the
            // next seat's discards overwrite them.
            std::copy(choice.discard.begin(), choice.discard.end(), homeDiscard_);
            std::copy(choice.order.begin(), choice.order.end(), homeOrder_);
            return 1;
        case PokerHomePanelKind::kMatch:
        case PokerHomePanelKind::kDeclare: return choice.choice;
    }
    return -1;
}

// Called again and again until it returns something other than -1. The first call at the poker
// room opens the panel, later calls find it asking and read it, and the call after the human's
// click delivers the choice.
int PokerStudPlayScript::HomePanelAnswer(PokerHomePanelKind kind) {
    PokerHomeChoice choice;
    // A panel already asking is answered on the panel.
    if (homePanel_ && homePanel_->GetKind() == kind && homePanel_->IsAsking())
        return homePanel_->Answer(choice) ? TakeHomeChoice(kind, choice) : -1;
    // Comes after the test for an open panel, so a question already on screen is not answered by
    // the suggestion.
    if (!roomPoker || TheStudHomeChoices().humanOnHints) {
        if (!SuggestHomeChoice(kind, choice)) return -1;
        return TakeHomeChoice(kind, choice);
    }
    // A panel of the same kind is used again for later questions; one of another kind is replaced,
    // which destroys the old one.
    if (!homePanel_ || homePanel_->GetKind() != kind) {
        homePanel_ = std::make_unique<PokerHomePanel>(table_, kind);
        homePanel_->Hide();
        homePanel_->Init();
    }
    // The suggestion is drawn once, as the panel opens.
    if (SuggestHomeChoice(kind, choice)) homePanel_->Show(choice);
    return -1;
}
