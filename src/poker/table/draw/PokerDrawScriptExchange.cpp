// The draw: from the seat after the dealer round to the dealer, each seat
// still in throws the cards it chooses onto the discard pile and is dealt
// as many, one after the other. A computer chooses with its discard
// decision and may announce its draw; the human chooses on the discard
// panel (at most three cards, the computer's choice as the hint), and a
// computer may comment on it.

#include "poker/players/PokerDisplayCard.h"
#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/draw/PokerDrawAI.h"
#include "poker/ai/draw/PokerLowballAI.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/panels/PokerDiscardDialog.h"
#include "poker/table/draw/PokerDrawPlayScript.h"
#include "poker/table/draw/PokerDrawScriptState.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"
#include "poker/table/room/PokerRoom.h"

namespace drawexchange {

constexpr int kHandCards = 5;
constexpr int kTicksBetween = 4;

// All-in seats still draw, since only empty, not playing and folded seats are ruled out. A null
// seat counts as out.
bool InTheDraw(PokerPlayer* p) {
    return p && p->GetPlayerType() != PokerSeatView::EMPTY && p->GetPlayerStatus() != PokerSeatView::NOTPLAYING &&
           p->GetPlayerStatus() != PokerSeatView::FOLDED;
}

// Null when there is no room or its discard panel is of another type; the callers then go on
// without a panel.
DiscardDialog* Panel() { return roomPoker ? dynamic_cast<DiscardDialog*>(roomPoker->GetDiscardPanel()) : nullptr; }

}  // namespace drawexchange

void PokerDrawPlayScript::BeginDraw() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) {
            HoldemHidePlayTags(*p);
            // -1 stands for a seat that has not drawn yet, to keep it apart from 0, which is
            // standing pat.
            p->nCardsDrawn = -1;
        }
    table_.GetDrawHandState().bDoneDrawYet = true;
    const int first = HoldemNextSeat(table_, table_.GetDealer(), drawexchange::InTheDraw);
    // Nobody left to draw: the dealer's turn ends the draw at once.
    table_.SetCurrentPlayer(first >= 0 ? first : table_.GetDealer());
    SetNextStateTicks(kWhoseExchange, 0);
}

// The flags outlive a seat's turn, so they are cleared before anything is chosen. A watcher's
// answer of zero or more is a bit mask with bit i for hand position i: 10 is binary 01010 and
// marks positions 1 and 3. An answer of 0 is therefore a choice to throw nothing, while a negative
// one leaves the choice to the seat's own player.
void PokerDrawPlayScript::ChooseDiscards(bool computer) {
    PokerDrawScriptState& hand = DrawScriptState();
    for (bool& flag : hand.bDiscardAIChoice) flag = false;
    const int watcher = PokerHandAskDiscards(table_.GetCurrentPlayer());
    if (watcher >= 0) {
        for (int i = 0; i < drawexchange::kHandCards; ++i) hand.bDiscardAIChoice[i] = (watcher >> i) & 1;
        return;
    }
    // The human without a panel stands pat.
    if (computer) SuggestDiscards();
}

void PokerDrawPlayScript::SuggestDiscards() {
    PokerDrawScriptState& hand = DrawScriptState();
    if (lowball_)
        UseLowballDiscardAI(table_, hand.bDiscardAIChoice, hand.playersLeftInPot);
    else
        UseDrawDiscardAI(table_, hand.bDiscardAIChoice, hand.playersLeftInPot);
}

// Sends the current seat down one of three roads: the human to his panel or straight to the
// dealing, a computer to its choice, and a seat out of the draw to the next one. The turn ends at
// the dealer.
void PokerDrawPlayScript::WhoseExchange() {
    PokerDrawScriptState& hand = DrawScriptState();
    // DealReplacement counts this seat's new cards here, so the count has to start from zero for
    // each seat.
    hand.drawCounter = 0;
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (drawexchange::InTheDraw(seat) && seat->GetPlayerType() == PokerSeatView::HUMAN) {
        DiscardDialog* panel = drawexchange::Panel();
        // This only finds out whether there is an answer; ChooseDiscards asks again to turn it
        // into flags.
        const bool watched = PokerHandAskDiscards(table_.GetCurrentPlayer()) >= 0;
        if (watched || !panel) {
            // Someone else throws for the human (or he has no panel): at most the panel's limit.
            ChooseDiscards(false);
            int marked = 0;
            // The lowest positions keep their marks. With 0, 1, 2 and 4 flagged, the count reaches
            // 4 at position 4 and that flag is dropped.
            for (bool& flag : hand.bDiscardAIChoice)
                if (flag && ++marked > kHumanDiscardLimit) flag = false;
            seat->nCardsDrawn = 0;
            // Going from the last position down keeps the positions still to be thrown valid after
            // each removal.
            for (int position = drawexchange::kHandCards - 1; position >= 0; --position)
                if (hand.bDiscardAIChoice[position]) {
                    ThrowCard(*seat, position);
                    ++seat->nCardsDrawn;
                }
            seat->RepositionCardsAfterDiscard(true);
            SetNextStateTicks(kDealReplacement, 0);
            return;
        }
        SuggestDiscards();
        // HumanChoice goes on as soon as it sees the OK click, so one left from an earlier draw
        // must be wiped before the panel opens.
        panel->SetButtonClicked(0);
        panel->Show(kHumanDiscardLimit, hand.bDiscardAIChoice);
        SetNextStateTicks(kHumanChoice, 0);
        return;
    }
    if (drawexchange::InTheDraw(seat) && seat->GetPlayerType() == PokerSeatView::COMPUTER) {
        SetNextStateTicks(kComputerChoice, 0);
        return;
    }
    const int current = table_.GetCurrentPlayer();
    // The dealer draws last, so a dealer who is out of the draw closes it. Other skipped seats
    // pass the turn on without a delay.
    if (current == table_.GetDealer()) {
        SetNextStateTicks(kEndOfDraw, 0);
        return;
    }
    table_.SetCurrentPlayer((current + 1) % table_.GetNumberOfPlayersAtTable());
    SetNextStateTicks(kWhoseExchange, 0);
}

// The count is taken from the flags before any card moves, because Announce speaks it and
// DealReplacement later deals by it. The human's limit of three is not applied here.
void PokerDrawPlayScript::ComputerChoice() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (!seat) {
        SetNextStateTicks(kNextExchange, 0);
        return;
    }
    seat->nCardsDrawn = 0;
    ChooseDiscards(true);
    for (bool flag : DrawScriptState().bDiscardAIChoice) seat->nCardsDrawn += flag ? 1 : 0;
    SetNextStateTicks(kAnnounce, 0);
}

void PokerDrawPlayScript::Announce() {
    // The next state is set before speaking because HoldemSay is handed this script; ticks are set
    // here only when there is no line.
    SetNextState(kThrow);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    // A missing seat counts as drawing 2, a number that has no line. Draws of 2 or 3 cards pass in
    // silence, as do the dealer's draw and all of lowball.
    const int drawn = seat ? seat->nCardsDrawn : 2;
    PokerHoldemLine line = PokerHoldemLine::kNone;
    if (!lowball_ && table_.GetCurrentPlayer() != table_.GetDealer()) {
        if (drawn == 0) line = PokerHoldemLine::kIStandPat;
        if (drawn == 1) line = PokerHoldemLine::kITake1;
        if (drawn >= 4) line = PokerHoldemLine::kITake4or5;
    }
    if (seat && line != PokerHoldemLine::kNone)
        HoldemSay(*seat, line, this);
    else
        SetTicks(0);
}

// Moves one card and tells the hand's listeners, but leaves nCardsDrawn to the caller. The card
// pointer is fetched first, since the position no longer leads to it once it is removed.
void PokerDrawPlayScript::ThrowCard(PokerPlayer& seat, int position) {
    zebList* hand = seat.GetHand();
    auto* card = hand ? dynamic_cast<Card*>(hand->At(position)) : nullptr;
    if (!card) {
        PokerHandTellFault("a thrown card the hand does not hold");
        return;
    }
    if (CardView* view = card->GetView()) view->Hide();
    if (table_.GetDiscardPile()) table_.GetDiscardPile()->AddToBack(card);
    hand->RemoveAt(position);
    PokerHandTellThrow(seat.GetSeatNumber(), card->GetValue());
}

// Throws what ComputerChoice flagged and leaves nCardsDrawn alone, as it was already counted
// there.
void PokerDrawPlayScript::ThrowFlagged() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (seat) {
        const PokerDrawScriptState& hand = DrawScriptState();
        for (int position = drawexchange::kHandCards - 1; position >= 0; --position)
            if (hand.bDiscardAIChoice[position]) ThrowCard(*seat, position);
        seat->RepositionCardsAfterDiscard(false);
    }
    SetNextStateTicks(kDealReplacement, drawexchange::kTicksBetween);
}

// Polls: until OK is clicked the state names itself again and returns. Without a panel it falls
// through, throws nothing and the human stands pat.
void PokerDrawPlayScript::HumanChoice() {
    DiscardDialog* panel = drawexchange::Panel();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    // A watcher may answer for the human while the panel waits.
    const int watcher = panel && panel->GetButtonClicked() != ViewGroup::kOKClicked
                            ? PokerHandAskDiscards(table_.GetCurrentPlayer())
                            : -1;
    if (watcher >= 0 && panel) {
        // The row still holds the hint's marks, and toggling on top of them would switch some off,
        // so it is reset first. Row index 0 is hand position 4, hence the mirrored index: mask bit
        // 3 toggles index 1.
        panel->Row().Reset(kHumanDiscardLimit);
        for (int position = 0; position < drawexchange::kHandCards; ++position)
            if ((watcher >> position) & 1) panel->Row().Toggle(drawexchange::kHandCards - 1 - position);
        panel->DoOKButton();
    }
    if (panel && panel->GetButtonClicked() != ViewGroup::kOKClicked) {
        SetNextStateTicks(kHumanChoice, 0);
        return;
    }
    if (seat) {
        seat->nCardsDrawn = 0;
        // Button k stands for hand position 5 - k; the later positions go first.
        for (int k = 1; panel && k <= DiscardDialog::kButtons; ++k) {
            // IsMarked counts from 0 and buttons from 1: button 1 is row index 0 and hand position
            // 4.
            if (!panel->Row().IsMarked(k - 1)) continue;
            ThrowCard(*seat, DiscardDialog::HandPositionOfButton(k));
            ++seat->nCardsDrawn;
        }
        seat->RepositionCardsAfterDiscard(true);
    }
    if (panel) panel->SetButtonClicked(0);
    SetNextStateTicks(kDealReplacement, 0);
}

// Deals one card per call and comes back for the next. With three cards thrown, the counter
// reaches 1 and 2 and the state repeats; at 3 it stays on kShowResult.
void PokerDrawPlayScript::DealReplacement() {
    PokerDrawScriptState& hand = DrawScriptState();
    SetNextState(kShowResult);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (!seat) {
        SetTicks(0);
        return;
    }
    // The tag is found by adding the count to the stand-pat tag, so the tags for one card and more
    // must follow it in order.
    HoldemShowPlayTag(*seat, kPlayTagStandPat + seat->nCardsDrawn, 0);
    if (seat->nCardsDrawn <= 0) {
        SetTicks(drawexchange::kTicksBetween);
        return;
    }
    ++hand.drawCounter;
    if (seat->nCardsDrawn > hand.drawCounter) SetNextState(kDealReplacement);
    // The script goes along with the card, so no ticks are set when the deal succeeds. When the
    // deck is used up no card will land, so the remaining replacements are given up and the script
    // is moved on by hand.
    if (table_.DealTo(seat, 1, false, this, false, 0, false) == PokerGame::DECK_USED_UP) {
        PokerHandTellFault("no card left to replace a discard");
        SetNextState(kShowResult);
        SetTicks(0);
        return;
    }
    // The new card is read from the front of the hand, at position 0.
    if (auto* card = dynamic_cast<Card*>(seat->GetHand()->At(0)))
        PokerHandTellDeal(table_.GetCurrentPlayer(), card->GetValue());
}

void PokerDrawPlayScript::ShowResult() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const bool human = seat && seat->GetPlayerType() == PokerSeatView::HUMAN;
    // Only the human's cards are sorted and turned up; a computer's are just put back in place.
    if (human && (seat->GetPlayerStatus() == PokerSeatView::ACTIVE || seat->GetPlayerStatus() == PokerSeatView::ALLIN)) {
        seat->SortHand();
        seat->ShowHandFaceUp();
    }
    if (seat) seat->RepositionCardsAfterDiscard(human);
    // An all-in human sees his cards but gets no remark, and lowball has none either.
    const bool comment = human && !lowball_ && seat->GetPlayerStatus() == PokerSeatView::ACTIVE;
    SetNextStateTicks(comment ? kCommentOnHuman : kNextExchange, 0);
}

// Picks one active computer at random to remark on a draw of none, one, or four and more cards.
// The script does not wait for the remark to end.
void PokerDrawPlayScript::CommentOnHuman() {
    SetNextState(kNextExchange);
    PokerPlayer* human = table_.GetCurrentPokerPlayer();
    int active[PokerGame::kMaxSeats];
    int n = 0;
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table_.GetPokerPlayer(seat);
        if (p && p->GetPlayerType() == PokerSeatView::COMPUTER && p->GetPlayerStatus() == PokerSeatView::ACTIVE)
            active[n++] = seat;
    }
    PokerHoldemLine line = PokerHoldemLine::kNone;
    if (n > 0 && human && table_.GetCurrentPlayer() != table_.GetDealer()) {
        if (human->nCardsDrawn == 0) line = PokerHoldemLine::kYouStandPat;
        if (human->nCardsDrawn == 1) line = PokerHoldemLine::kYouTake1;
        if (human->nCardsDrawn >= 4) line = PokerHoldemLine::kYouTake4or5;
    }
    // A line is set only when n is above zero, so random never gets an empty range and active[] is
    // read only where it was filled.
    PokerPlayer* commenter = line != PokerHoldemLine::kNone ? table_.GetPokerPlayer(active[random(n)]) : nullptr;
    // The remark goes with the draw, as a computer's line goes with its action.
    if (commenter) HoldemSayWithAction(*commenter, line);
    SetTicks(0);
}

void PokerDrawPlayScript::NextExchange() {
    const int current = table_.GetCurrentPlayer();
    // Tested before moving on, so that the dealer has had his own turn when the draw ends.
    if (current == table_.GetDealer()) {
        SetNextStateTicks(kEndOfDraw, drawexchange::kTicksBetween);
        return;
    }
    // Wraps round the table: with six seats, seat 5 is followed by seat 0.
    table_.SetCurrentPlayer((current + 1) % table_.GetNumberOfPlayersAtTable());
    SetNextStateTicks(kWhoseExchange, drawexchange::kTicksBetween);
}
