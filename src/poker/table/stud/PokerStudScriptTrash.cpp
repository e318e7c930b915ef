// Pass the trash between its betting rounds: each seat still in passes
// three cards to the next seat still in, then discards two and orders the
// five it keeps, the kept cards are rolled over one a round, and after the
// fourth every seat declares high or low.

#include <algorithm>

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/stud/PokerStudHomeChoices.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "poker/table/stud/PokerStudScriptSeats.h"
#include "poker/table/stud/PokerStudScriptState.h"

namespace studtrash {

constexpr int kHandCards = 7;
constexpr int kPassed = 3;
constexpr int kKept = 5;
constexpr int kRollTicks = 15;

// Three different positions 0-6, largest first.
bool ValidPass(int* positions) {
    // Sorts the caller's own array, even when the answer is then false. For example, 2, 6, 4
    // becomes 6, 4, 2 and passes, while 5, 5, 1 fails the strict comparison.
    std::sort(positions, positions + kPassed, [](int a, int b) { return a > b; });
    // Once sorted, testing the largest against the top and the smallest against zero covers the
    // range of all three.
    return positions[0] < kHandCards && positions[2] >= 0 && positions[0] > positions[1] && positions[1] > positions[2];
}

// Two discards and the kept cards' orders 0-4, each once.
bool ValidDiscard(const bool* discard, const short* order) {
    int discards = 0;
    bool seen[kKept] = {};
    for (int i = 0; i < kHandCards; ++i) {
        if (discard[i]) {
            ++discards;
            continue;
        }
        // The range is tested before the order is used as an index into seen. The orders of
        // discarded cards are not looked at.
        if (order[i] < 0 || order[i] >= kKept || seen[order[i]]) return false;
        seen[order[i]] = true;
    }
    // Exactly two discards leave five cards, and five different orders within 0-4 must fill every
    // place, so no separate test for gaps is needed.
    return discards == kHandCards - kKept;
}

}  // namespace studtrash

// ---- Passing ----------------------------------------------------------------------------------------------

void PokerStudPlayScript::PassStart() {
    // Settles who passes to whom before any card is chosen. With seats 0, 2 and 3 of four still
    // in, 0 passes to 2, 2 to 3, and 3 wraps round to 0.
    PokerStudScriptState& hand = StudScriptState();
    PokerCheck(table_.GetPot().TotalPlayersLeft() >= 2, "pokerGame->thePot.TotalPlayersLeft() >= 2");
    // The pass arrays hold kSeats entries, so the count is capped to keep the seat numbers inside
    // them.
    const int seats = std::min(table_.GetNumberOfPlayersAtTable(), PokerStudScriptState::kSeats);
    // -1 marks a seat that takes no part. PassChoose and PassCards go by this mark instead of
    // testing the seat's status again.
    for (int seat = 0; seat < PokerStudScriptState::kSeats; ++seat) hand.nTrashPassPlayerIndex[seat] = -1;
    for (int seat = 0; seat < seats; ++seat) {
        if (!StudSeatStillIn(table_.GetPokerPlayer(seat))) continue;
        // The steps stop short of a full circle, so a seat can never be given itself as the
        // receiver; a seat left alone keeps -1 and trips the check below.
        for (int step = 1; step < seats; ++step) {
            const int next = (seat + step) % seats;
            if (StudSeatStillIn(table_.GetPokerPlayer(next))) {
                hand.nTrashPassPlayerIndex[seat] = next;
                break;
            }
        }
        PokerCheck(hand.nTrashPassPlayerIndex[seat] >= 0, "nTrashPassIndex != nNextIndex");
    }
    hand.nTrashPassIndex = 0;
    SetNextStateTicks(kPassChoose, 0);
}

// Fills in one seat's three positions in the shared state without moving a card. A computer is
// settled in this run, while the human is handed over to WaitForPass.
void PokerStudPlayScript::PassChoose() {
    PokerStudScriptState& hand = StudScriptState();
    const int seatNumber = hand.nTrashPassIndex;
    PokerPlayer* seat = table_.GetPokerPlayer(seatNumber);
    // Set first as the default, so the early return for a seat taking no part still moves on; the
    // human's branch overrides it.
    SetNextStateTicks(kPassNext, 0);
    if (hand.nTrashPassPlayerIndex[seatNumber] < 0 || !seat) return;
    if (StudSeatHuman(seat)) {
        table_.SetCurrentPlayer(seatNumber);
        SetNextStateTicks(kWaitForPass, 0);
        return;
    }
    int* positions = hand.nTrashPassCardIndex[seatNumber];
    const PokerStudHomeChoices& choices = TheStudHomeChoices();
    // The hook's choice counts only if it is there, answers and passes the check; in every other
    // case the AI writes the positions.
    if (!(choices.passCards && choices.passCards(seatNumber, positions) && studtrash::ValidPass(positions))) {
        UsePassTheTrashPassAI(table_, seatNumber, positions);
        // Called for its sorting: PassCards needs the largest position first.
        studtrash::ValidPass(positions);
    }
}

// Runs again and again until an answer comes, rescheduling itself with no wait. The hook is asked
// first, and the panel only when the hook gives nothing.
void PokerStudPlayScript::WaitForPass() {
    PokerStudScriptState& hand = StudScriptState();
    const int seatNumber = hand.nTrashPassIndex;
    // Points into the shared state, so the hook writes its choice straight to where PassCards will
    // read it. The panel's answer only tells that a choice was made.
    int* positions = hand.nTrashPassCardIndex[seatNumber];
    const PokerStudHomeChoices& choices = TheStudHomeChoices();
    const bool answered = (choices.passCards && choices.passCards(seatNumber, positions)) ||
                          HomePanelAnswer(PokerHomePanelKind::kPass) >= 0;
    if (!answered) {
        SetNextStateTicks(kWaitForPass, 0);
        return;
    }
    // A choice that is not three different cards of the hand takes the suggestion.
    if (!studtrash::ValidPass(positions)) {
        UsePassTheTrashPassAI(table_, seatNumber, positions);
        studtrash::ValidPass(positions);
    }
    SetNextStateTicks(kPassNext, 0);
}

// Steps through the seats from 0. PassCards comes only after the last one, so each choice is made
// on the hand as dealt, before any passed card arrives.
void PokerStudPlayScript::PassNext() {
    PokerStudScriptState& hand = StudScriptState();
    const bool done = ++hand.nTrashPassIndex >= std::min(table_.GetNumberOfPlayersAtTable(), PokerStudScriptState::kSeats);
    SetNextStateTicks(done ? kPassCards : kPassChoose, 0);
}

void PokerStudPlayScript::PassCards() {
    PokerStudScriptState& hand = StudScriptState();
    const int seats = std::min(table_.GetNumberOfPlayersAtTable(), PokerStudScriptState::kSeats);
    for (int from = 0; from < seats; ++from) {
        const int to = hand.nTrashPassPlayerIndex[from];
        PokerPlayer* giver = table_.GetPokerPlayer(from);
        PokerPlayer* taker = to >= 0 ? table_.GetPokerPlayer(to) : nullptr;
        if (!giver || !taker || !giver->GetHand() || !taker->GetHand()) continue;
        const int* positions = hand.nTrashPassCardIndex[from];
        // Strictly falling positions are what ValidPass leaves behind, and the removal loop below
        // depends on them.
        PokerCheck(positions[2] < positions[1],
                   "nTrashPassCardIndex[nTrashPassIndex][2] < nTrashPassCardIndex[nTrashPassIndex][1]");
        PokerCheck(positions[1] < positions[0],
                   "nTrashPassCardIndex[nTrashPassIndex][1] < nTrashPassCardIndex[nTrashPassIndex][0]");
        // Largest position first, so the smaller ones still name the same cards.
        for (int k = 0; k < studtrash::kPassed; ++k) {
            zebList* list = giver->GetHand();
            const int position = positions[k];
            // The position is checked against the list's present size, which shrinks as cards
            // leave and grows when a seat has already received some.
            auto* card = position >= 0 && position < list->Size() ? dynamic_cast<Card*>(list->At(position)) : nullptr;
            if (!card) {
                PokerHandTellFault("a passed card the hand does not hold");
                continue;
            }
            // Turned face down before it changes hands, so a card the giver saw open does not
            // arrive open.
            card->ShowBack(false);
            list->RemoveAt(position);
            // Received cards go behind the taker's own. A taker that has not yet given holds ten
            // cards for a while, but its chosen positions 0-6 still name the same cards; adding at
            // the front would shift them all by three.
            taker->GetHand()->AddToBack(card);
            if (TheStudHomeChoices().onPass) TheStudHomeChoices().onPass(from, to, card->GetValue());
        }
    }
    // The hands are laid out in a second loop because each one changes twice, once giving and once
    // receiving, and is complete only when all seats are done.
    for (int seat = 0; seat < seats; ++seat) {
        PokerPlayer* p = table_.GetPokerPlayer(seat);
        if (!p || hand.nTrashPassPlayerIndex[seat] < 0) continue;
        p->RepositionCardsAfterDiscard(StudSeatHuman(p));
        if (StudSeatHuman(p)) p->SortAndShow();
    }
    SetNextStateTicks(kAfterPass, 0);
}

void PokerStudPlayScript::AfterPass() {
    // This 8 marks a stage and is not a count of cards: after an even exchange the hands hold
    // seven again.
    table_.GetStudHandState().cardsInStudHand = 8;
    SetNextState(kLaterRound);
    AnyComputerSays(&PokerPlayer::DoICommentAboutPassedTrash, true, StudSpeedSeconds(1, 4));
}

// ---- Discarding -------------------------------------------------------------------------------------------

void PokerStudPlayScript::DiscardStart() {
    // The index used for passing now goes round from the seat after the dealer to the dealer. With
    // dealer 2 at a table of four the order is 3, 0, 1, 2.
    StudScriptState().nTrashPassIndex = (table_.GetDealer() + 1) % table_.GetNumberOfPlayersAtTable();
    SetNextStateTicks(kDiscardSeat, 0);
}

void PokerStudPlayScript::DiscardSeat() {
    const int seatNumber = StudScriptState().nTrashPassIndex;
    PokerPlayer* seat = table_.GetPokerPlayer(seatNumber);
    // The default for folded seats and for computers, which finish within this run; only the
    // human's branch replaces it with a wait.
    SetNextStateTicks(kDiscardNext, 0);
    if (!StudSeatStillIn(seat)) return;
    table_.SetCurrentPlayer(seatNumber);
    if (StudSeatHuman(seat)) {
        SetNextStateTicks(kWaitForDiscard, 0);
        return;
    }
    // Both arrays have one entry for each of the seven cards, although the orders themselves run
    // only from 0 to 4.
    bool discard[studtrash::kHandCards] = {};
    short order[studtrash::kHandCards] = {};
    const PokerStudHomeChoices& choices = TheStudHomeChoices();
    if (!(choices.discardCards && choices.discardCards(seatNumber, discard, order) &&
          studtrash::ValidDiscard(discard, order)))
        UsePassTheTrashDiscardAI(table_, seatNumber, discard, order);
    KeepAndOrder(*seat, discard, order);
}

void PokerStudPlayScript::WaitForDiscard() {
    const int seatNumber = StudScriptState().nTrashPassIndex;
    PokerPlayer* seat = table_.GetPokerPlayer(seatNumber);
    bool discard[studtrash::kHandCards] = {};
    short order[studtrash::kHandCards] = {};
    const PokerStudHomeChoices& choices = TheStudHomeChoices();
    bool answered = choices.discardCards && choices.discardCards(seatNumber, discard, order);
    // The panel is asked only when the hook did not answer. Its choice lies in the script's own
    // members and is copied, so both sources go through the same check below.
    if (!answered && HomePanelAnswer(PokerHomePanelKind::kDiscard) >= 0) {
        answered = true;
        std::copy(homeDiscard_, homeDiscard_ + studtrash::kHandCards, discard);
        std::copy(homeOrder_, homeOrder_ + studtrash::kHandCards, order);
    }
    if (!answered) {
        SetNextStateTicks(kWaitForDiscard, 0);
        return;
    }
    // A choice that breaks the rules is replaced by the AI's and not asked for again, so the hand
    // cannot stall here.
    if (!studtrash::ValidDiscard(discard, order)) UsePassTheTrashDiscardAI(table_, seatNumber, discard, order);
    if (seat) KeepAndOrder(*seat, discard, order);
    SetNextStateTicks(kDiscardNext, 0);
}

// Rebuilds the hand from seven cards to the five kept, in the order they will be rolled. It works
// in two stages: sort the cards into discards and numbered places, then empty the list and fill it
// again.
void PokerStudPlayScript::KeepAndOrder(PokerPlayer& seat, const bool* discard, const short* order) {
    zebList* list = seat.GetHand();
    // The mapping from flags to positions holds only for exactly seven cards, so any other hand is
    // left untouched.
    if (!list || list->Size() != studtrash::kHandCards) {
        PokerHandTellFault("a pass-the-trash hand without seven cards at the discard");
        return;
    }
    // Flag i belongs to the card dealt i-th, at list position 6 - i.
    Card* kept[studtrash::kKept] = {};
    // The list is only read here and emptied afterwards, so positions stay put during the loop:
    // flag 0 reads position 6, and flag 6 reads position 0.
    for (int i = 0; i < studtrash::kHandCards; ++i) {
        auto* card = dynamic_cast<Card*>(list->At(studtrash::kHandCards - 1 - i));
        if (!card) continue;
        if (discard[i]) {
            if (CardView* view = card->GetView()) view->Hide();
            if (table_.GetDiscardPile()) table_.GetDiscardPile()->AddToBack(card);
            PokerHandTellThrow(seat.GetSeatNumber(), card->GetValue());
        } else if (order[i] >= 0 && order[i] < studtrash::kKept) {
            // The order is used as the place itself, which is why two cards with the same order
            // would lose one of them.
            kept[order[i]] = card;
        }
    }
    while (list->Size() > 0) list->RemoveAt(0);
    // Order 0 goes in first and ends at position 4: the first card turned.
    for (Card* card : kept)
        if (card) list->AddToFront(card);
    // All kept cards start face down, because RollSeat turns the computers' cards up one in each
    // round.
    for (int i = 0; i < list->Size(); ++i)
        if (auto* card = dynamic_cast<Card*>(list->At(i))) card->ShowBack(false);
    seat.RepositionCardsAfterDiscard(StudSeatHuman(&seat));
    // Gives the human back the sight of the hand that the loop above turned down.
    if (StudSeatHuman(&seat)) seat.ShowHandFaceUp();
}

void PokerStudPlayScript::DiscardNext() {
    PokerStudScriptState& hand = StudScriptState();
    // The round started after the dealer, so reaching the dealer means every seat has had its
    // turn.
    if (hand.nTrashPassIndex == table_.GetDealer()) {
        // From here the field counts the kept cards rolled over; RollStart raises it to 1 before
        // the first is turned.
        table_.GetStudHandState().cardsInStudHand = 0;
        SetNextStateTicks(kRollStart, 0);
        return;
    }
    hand.nTrashPassIndex = (hand.nTrashPassIndex + 1) % table_.GetNumberOfPlayersAtTable();
    SetNextStateTicks(kDiscardSeat, 0);
}

// ---- Rolling the kept cards -----------------------------------------------------------------------------

void PokerStudPlayScript::RollStart() {
    // Clears the play tags of the round before, so that none of them stands beside the newly
    // turned cards.
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) HoldemHidePlayTags(*p);
    ++table_.GetStudHandState().cardsInStudHand;
    // RollSeat moves on before it looks at a seat, so starting at the dealer makes the dealer the
    // last seat of the lap.
    table_.SetCurrentPlayer(table_.GetDealer());
    SetNextStateTicks(kRollSeat, 0);
}

// Handles one seat in each run. The next state is worked out before the card is turned, so the
// dealer's own card is still rolled in the run that ends the lap.
void PokerStudPlayScript::RollSeat() {
    table_.IncreaseCurrentPlayer();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const int turned = table_.GetStudHandState().cardsInStudHand;
    int next = kRollSeat;
    // A lap with one to four cards turned leads to another round; the fifth leads straight to the
    // pots.
    if (table_.GetCurrentPlayer() == table_.GetDealer())
        next = turned >= studtrash::kKept ? kNextPot : kLaterRound;
    if (next == kNextPot) {
        // Set just before NextPot is entered, so the first payout of the hand sees it as true.
        StudScriptState().bFirstShowdown = true;
        table_.MarkHandDecided();
    }
    const int status = seat ? seat->GetPlayerStatus() : PokerSeatView::NOTPLAYING;
    // Only computers still dealt in turn a card here; the human's hand was already shown by
    // KeepAndOrder. Other seats are passed without a wait.
    if (StudSeatComputer(seat) && (status == PokerSeatView::ACTIVE || status == PokerSeatView::ALLIN)) {
        zebList* list = seat->GetHand();
        // KeepAndOrder put order 0 at position 4, so the first roll takes 5 - 1 = 4 and the fifth
        // takes 5 - 5 = 0.
        const int position = studtrash::kKept - turned;
        if (list && position >= 0 && position < list->Size())
            if (auto* card = dynamic_cast<Card*>(list->At(position))) card->ShowFront();
        seat->RepositionCardsAfterDiscard(true);
        SetNextStateTicks(next, studtrash::kRollTicks);
        return;
    }
    SetNextStateTicks(next, 0);
}

// ---- Declaring ---------------------------------------------------------------------------------------------

void PokerStudPlayScript::DeclareStart() {
    // Declaring runs in two parts: the seats are walked for human answers first, and then
    // DeclareComputers settles the computers in one run.
    const PokerGameRuleSet& rules = table_.GetRuleSet();
    PokerCheck(rules.GetHighlowType() == PokerGameRuleSet::HIGHLOW, "pokerGame->GetHighlowType() == HIGHLOW");
    PokerCheck(rules.GetHighlowRules() == PokerGameRuleSet::DECLARE, "pokerGame->GetHighlowRules() == DECLARE");
    StudScriptState().nDeclareIndex = 0;
    SetNextStateTicks(kDeclareSeat, 0);
}

void PokerStudPlayScript::DeclareSeat() {
    const int seatNumber = StudScriptState().nDeclareIndex;
    PokerPlayer* seat = table_.GetPokerPlayer(seatNumber);
    // Only a human still in the hand stops the walk. Computers are passed by here and declare
    // later.
    if (StudSeatHuman(seat) && StudSeatStillIn(seat)) {
        table_.SetCurrentPlayer(seatNumber);
        SetNextStateTicks(kWaitForDeclare, 0);
        return;
    }
    SetNextStateTicks(kDeclareNext, 0);
}

void PokerStudPlayScript::WaitForDeclare() {
    PokerStudScriptState& hand = StudScriptState();
    const int seatNumber = hand.nDeclareIndex;
    const PokerStudHomeChoices& choices = TheStudHomeChoices();
    // A negative answer means none yet, so the panel is tried next, and if it has none either the
    // state repeats.
    int answer = choices.declare ? choices.declare(seatNumber) : -1;
    if (answer < 0) answer = HomePanelAnswer(PokerHomePanelKind::kDeclare);
    if (answer < 0) {
        SetNextStateTicks(kWaitForDeclare, 0);
        return;
    }
    // Any answer other than DECLARELOW is stored as high, so the shared state gets only one of the
    // two known values.
    hand.declPlayerDeclaration[seatNumber] = answer == PokerPot::DECLARELOW ? PokerPot::DECLARELOW : PokerPot::DECLAREHIGH;
    SetNextStateTicks(kDeclareNext, 0);
}

void PokerStudPlayScript::DeclareNext() {
    // The index is raised before the comparison, so DeclareSeat is entered again only with a seat
    // that fits the declaration array.
    const bool done = ++StudScriptState().nDeclareIndex >=
                      std::min(table_.GetNumberOfPlayersAtTable(), PokerStudScriptState::kSeats);
    SetNextStateTicks(done ? kDeclareComputers : kDeclareSeat, 0);
}

void PokerStudPlayScript::DeclareComputers() {
    PokerStudScriptState& hand = StudScriptState();
    const PokerStudHomeChoices& choices = TheStudHomeChoices();
    const int seats = std::min(table_.GetNumberOfPlayersAtTable(), PokerStudScriptState::kSeats);
    for (int seatNumber = 0; seatNumber < seats; ++seatNumber) {
        PokerPlayer* seat = table_.GetPokerPlayer(seatNumber);
        if (!StudSeatComputer(seat) || !StudSeatStillIn(seat)) continue;
        const int forced = choices.declare ? choices.declare(seatNumber) : -1;
        // The AI's true means high. An answer from the hook takes its place, with the same rule
        // that anything but DECLARELOW is high.
        const bool high = forced >= 0 ? forced != PokerPot::DECLARELOW : UsePassTheTrashDeclareAI(table_, seatNumber);
        hand.declPlayerDeclaration[seatNumber] = high ? PokerPot::DECLAREHIGH : PokerPot::DECLARELOW;
    }
    // The declarations are complete before the next card is rolled, so no seat declares on the
    // strength of that card.
    SetNextStateTicks(kRollStart, 0);
}
