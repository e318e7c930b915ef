/*
 * Asks the human one of four questions on a panel of seven cards or of two buttons, and holds the
 * reply until the play script collects it. Show() stores the suggestion, clears the earlier choice
 * and registers the panel with the room for hints. Clicks change marked_ or turn_, and Refresh()
 * redraws the labels, markers, badges and OK button from those two arrays. OK or a choice button
 * goes through Finish(), which hides the panel and leaves a clicked value; the next Answer() call
 * turns that value and the arrays into a PokerHomeChoice and closes the question.
 */
#include "poker/table/panels/PokerHomePanel.h"

#include <cctype>
#include <string>

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/PokerPot.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerPlayer.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/panels/PokerBettingTutorial.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "shell/TextFormat.h"

namespace home_panel {

constexpr int kTitleFont = 73;
constexpr int kLabelFont = 31;
constexpr int kTitleY = 3;
// The seven-card panel fits between the side seats' plates and below the
// top seat's, so every name and bank stays in sight while it asks: cards
// 52 apart from x 11 (each just over the last one's edge), their labels
// under them, the instructions and OK.
constexpr int kCardPanelX = 118, kCardPanelY = 171;
// The leftmost card stands at x 11 and the seventh at 11 + 6 * 52 = 323.
constexpr int kCardX = 11, kCardStep = 52, kCardY = 36;
constexpr int kLabelY = 120, kLabelW = 54, kLabelH = 19;
constexpr int kMarkerDx = 5;
constexpr int kBadgeDx = 16, kBadgeDy = 47;
constexpr int kCardMessageX = 12, kCardMessageY = 142, kCardMessageW = 366, kCardMessageH = 28;
constexpr int kCardOKX = 153, kCardOKY = 175;
// The two-button panel, narrow enough to leave every seat's cards in
// sight: the question, then the buttons side by side.
constexpr int kChoicePanelX = 214, kChoicePanelY = 169;
constexpr int kChoiceMessageX = 14, kChoiceMessageY = 38, kChoiceMessageW = 184, kChoiceMessageH = 62;
constexpr int kChoiceY = 106;
constexpr int kChoiceX[2] = {12, 114};

// Sets the panel pointer and the hint kind together, so the room is not left asking for a home
// hint without a panel. Null returns it to the action hint.
void SetHint(PokerHomePanel* panel) {
    if (!roomPoker) return;
    roomPoker->SetHomePanel(panel);
    roomPoker->SetHintKind(panel ? PokerRoom::kHomeHint : PokerRoom::kActionHint);
}

const char* TitleKey(PokerHomePanelKind kind) {
    switch (kind) {
        case PokerHomePanelKind::kMatch: return "SID_POKER_HOME_MATCHTITLE";
        case PokerHomePanelKind::kPass: return "SID_POKER_HOME_PASSTITLE";
        case PokerHomePanelKind::kDiscard: return "SID_POKER_HOME_DISCARDTITLE";
        case PokerHomePanelKind::kDeclare: return "SID_POKER_HOME_DECLARETITLE";
    }
    return "";
}

}  // namespace home_panel

void PokerHomePanelButton::DoClick() {
    // One index serves both sorts of button: 0 to 6 are cards, 101 and 102 are choices. Button 102
    // becomes choice 1.
    if (index_ >= PokerHomePanel::kFirstChoice)
        panel_.ChoiceClicked(index_ - PokerHomePanel::kFirstChoice);
    else
        panel_.CardClicked(index_);
}

PokerHomePanel::PokerHomePanel(PokerGame& table, PokerHomePanelKind kind)
    : ViewGroup(false, nullptr), table_(table), kind_(kind) {}

PokerHomePanel::~PokerHomePanel() {
    // The room holds a bare pointer to the panel, which must be withdrawn before the panel goes.
    // The comparison leaves another panel's registration alone.
    if (roomPoker && roomPoker->GetHomePanel() == this) home_panel::SetHint(nullptr);
    // The panel owns the views it created. Slots the other kind of panel would have filled are
    // still null, and deleting null does nothing.
    for (int i = 0; i < kCards; ++i) {
        delete cards_[i];
        delete labels_[i];
        delete markers_[i];
        delete badges_[i];
    }
    for (PokerHomePanelButton* button : choices_) delete button;
    delete message_;
    delete hintMarker_;
}

void PokerHomePanel::Init() {
    SetBackgroundView(IsCardPanel() ? kCardPanelView : kChoicePanelView, 0);
    SetTitleText(GSS(home_panel::TitleKey(kind_)), home_panel::kTitleFont, 0, home_panel::kTitleY);
    // The two-button panel gets no OK button, because pressing either choice is already the whole
    // answer.
    ViewGroup::Init(IsCardPanel() ? kOK : kNoButtons);
    message_ = new zebText;
    message_->SetPlane(this);
    if (IsCardPanel()) {
        // The text starts empty; Refresh() fills it when the panel is shown and after each card
        // click.
        message_->ParamInit("", home_panel::kLabelFont, home_panel::kCardMessageW, home_panel::kCardMessageH,
                            home_panel::kCardMessageX, home_panel::kCardMessageY, kMemberPriority,
                            zebText::kJustCentreAcross | zebText::kJustCentreDown, -1);
        BuildCards();
    } else {
        message_->ParamInit("", home_panel::kLabelFont, home_panel::kChoiceMessageW, home_panel::kChoiceMessageH,
                            home_panel::kChoiceMessageX, home_panel::kChoiceMessageY, kMemberPriority,
                            zebText::kJustCentreAcross | zebText::kJustCentreDown, -1);
        BuildChoices();
    }
    AddGroupMember(message_, true);
    if (IsCardPanel()) {
        Posn(home_panel::kCardPanelX, home_panel::kCardPanelY);
    } else {
        Posn(home_panel::kChoicePanelX, home_panel::kChoicePanelY);
    }
}

// Button, label, marker and badge of one card share the index i, counted from the left. Refresh()
// relies on that when it walks the arrays side by side.
void PokerHomePanel::BuildCards() {
    for (int i = 0; i < kCards; ++i) {
        const int x = home_panel::kCardX + home_panel::kCardStep * i;
        auto* button = new PokerHomePanelButton(*this, i);
        button->SetPlane(this);
        button->ParamInit(kCardButtonView, x, home_panel::kCardY, kMemberPriority, -1);
        // Index 0 gets key "1" and index 6 key "7".
        button->SetHotkey(static_cast<char>('1' + i));
        cards_[i] = button;
        AddGroupButton(button, true);

        auto* label = new zebText;
        label->SetPlane(this);
        label->ParamInit("", home_panel::kLabelFont, home_panel::kLabelW, home_panel::kLabelH, x, home_panel::kLabelY,
                         kMemberPriority, zebText::kJustCentreAcross | zebText::kJustCentreDown, -1);
        labels_[i] = label;
        AddGroupMember(label, true);

        // Passed cards wear the pass band; the discard panel's two left over the discard band.
        auto* marker = new zebView;
        marker->SetPlane(this);
        marker->ParamInit(kind_ == PokerHomePanelKind::kPass ? kPassMarkerView : kDiscardMarkerView,
                          x + home_panel::kMarkerDx, home_panel::kCardY, kMemberPriority + 1, -1);
        markers_[i] = marker;
        AddGroupMember(marker, false);
        marker->SetPri(kMemberPriority + 1);

        // In the pass panel the badge slots stay null, so code using badges_ must test them first.
        if (kind_ != PokerHomePanelKind::kDiscard) continue;
        auto* badge = new zebView;
        badge->SetPlane(this);
        badge->ParamInit(kTurnBadgeView, x + home_panel::kBadgeDx, home_panel::kCardY + home_panel::kBadgeDy,
                         kMemberPriority + 2, -1);
        badges_[i] = badge;
        AddGroupMember(badge, false);
        // Two levels above the card button and one above the marker, which share the same area of
        // the card.
        badge->SetPri(kMemberPriority + 2);
    }
    if (GroupViewOKButton* ok = GetOKButton()) ok->Posn(home_panel::kCardOKX, home_panel::kCardOKY);
}

void PokerHomePanel::BuildChoices() {
    // The keys, hotkeys and positions below are parallel: entry 0 is match or high, entry 1 is
    // fold or low. ChoiceClicked(), Answer() and the hint depend on this order.
    const bool match = kind_ == PokerHomePanelKind::kMatch;
    const char* keys[2] = {match ? "SID_POKER_HOME_MATCH" : "SID_POKER_HOME_HIGH",
                           match ? "SID_POKER_HOME_FOLD" : "SID_POKER_HOME_LOW"};
    const char hotkeys[2] = {match ? 'm' : 'h', match ? 'f' : 'l'};
    for (int i = 0; i < 2; ++i) {
        auto* button = new PokerHomePanelButton(*this, kFirstChoice + i);
        button->SetPlane(this);
        button->ParamInit(kChoiceButtonView, home_panel::kChoiceX[i], home_panel::kChoiceY, kMemberPriority, -1);
        button->AddText(GSS(keys[i]), 72, 75, 74, -1, 0, 0);
        button->SetHotkey(hotkeys[i]);
        // The second hotkey is the capital letter, so the choice works in either case.
        button->SetHotkey2(static_cast<char>(std::toupper(static_cast<unsigned char>(hotkeys[i]))));
        choices_[i] = button;
        AddGroupButton(button, true);
    }
    hintMarker_ = new zebView;
    hintMarker_->SetPlane(this);
    // The position is a placeholder; ShowDiscardHint() moves the marker onto the suggested button
    // before showing it.
    hintMarker_->ParamInit(kHintMarkerView, 0, 0, kMemberPriority + 1, -1);
    AddGroupMember(hintMarker_, false);
}

PokerHomePanelButton* PokerHomePanel::GetCardButton(int index) const {
    return index >= 0 && index < kCards ? cards_[index] : nullptr;
}
PokerHomePanelButton* PokerHomePanel::GetChoiceButton(int index) const {
    return index >= 0 && index < 2 ? choices_[index] : nullptr;
}
zebText* PokerHomePanel::GetCardLabel(int index) const { return index >= 0 && index < kCards ? labels_[index] : nullptr; }

// Hides the panel without ending the question: asking_, the marks and the room's hint stay as they
// are, unlike in Finish().
void PokerHomePanel::Hide() { zebPlane::Hide(); }

// ---- Showing ----------------------------------------------------------------------------------------------

void PokerHomePanel::Show(const PokerHomeChoice& suggestion) {
    // The suggestion and the cleared arrays must be in place before Refresh(), the tutorial text
    // and the hint, which all read them.
    suggestion_ = suggestion;
    asking_ = true;
    marked_.fill(false);
    turn_.fill(0);
    // An OK or choice value left over from before would make the next Answer() call accept an
    // empty reply.
    SetButtonClicked(0);
    if (hintMarker_) hintMarker_->Hide();
    if (IsCardPanel())
        ShowCards();
    else
        ShowChoices();
    Refresh();
    zebPlane::Show();
    TellTutorial();
    home_panel::SetHint(this);
}

void PokerHomePanel::ShowCards() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    zebList* hand = seat ? seat->GetHand() : nullptr;
    const int held = hand ? hand->Size() : 0;
    for (int i = 0; i < kCards; ++i) {
        const int position = HandPositionOfButton(i);
        // A null hand gives held 0, so the position test fails before the list is used.
        auto* card = position < held ? dynamic_cast<Card*>(hand->At(position)) : nullptr;
        PokerHomePanelButton* button = cards_[i];
        if (!button) continue;
        // A card the hand does not hold cannot be chosen: its button goes.
        if (!card) {
            button->Hide();
            button->Disable();
            continue;
        }
        // All four button cels are the same card face, so the picture does not change with the
        // button's state.
        button->SetButtonCels(card->GetValue(), card->GetValue(), card->GetValue(), card->GetValue());
        button->SetCel(card->GetValue());
        button->Enable();
        button->Show();
    }
}

void PokerHomePanel::ShowChoices() {
    for (PokerHomePanelButton* button : choices_)
        if (button) {
            button->Enable();
            // Drops any pressed look left from an earlier question.
            button->SetState(zebButton::kNormal);
        }
}

std::string PokerHomePanel::MessageText() const {
    switch (kind_) {
        case PokerHomePanelKind::kMatch: {
            PokerPlayer* seat = table_.GetCurrentPokerPlayer();
            // Turns the chip count into an amount, using 1 when the table has no positive low
            // chip. 40 chips of 25 make 1000, and a bank of 1000 or less gets the all-in wording.
            const int64_t chip = table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1;
            const int64_t pot = static_cast<int64_t>(table_.GetPot().GetTotalChipsInPot()) * chip;
            const int64_t bank = seat ? seat->GetBank() : 0;
            if (pot >= bank) return FormatString("SID_POKER_HOME_MATCH_ALLIN_FORMAT", FormatPlayTagAmount(pot));
            return FormatString("SID_POKER_HOME_MATCH_FORMAT", FormatPlayTagAmount(pot));
        }
        case PokerHomePanelKind::kPass: {
            const int seats = table_.GetNumberOfPlayersAtTable();
            const int me = table_.GetCurrentPlayer();
            // Looks for the next seat still in the hand, to name the player who receives the
            // cards. The count wraps and leaves out the asker: with 6 seats and seat 4 asking, it
            // tries 5, 0, 1, 2 and 3.
            for (int step = 1; step < seats; ++step) {
                PokerPlayer* next = table_.GetPokerPlayer((me + step) % seats);
                // An absent player is given the not-playing status, so the test below can read
                // status without a player object.
                const int status = next ? next->GetPlayerStatus() : PokerSeatView::NOTPLAYING;
                if (!next || next->GetPlayerType() == PokerSeatView::EMPTY || status == PokerSeatView::NOTPLAYING ||
                    status == PokerSeatView::FOLDED)
                    continue;
                return FormatString("SID_POKER_HOME_PASS_FORMAT", next->GetName());
            }
            // Reached when no other seat is still in the hand, so there is no name to show.
            return GSS("SID_POKER_HOME_PASS_INSTRUCTIONS");
        }
        case PokerHomePanelKind::kDiscard:
            if (Complete()) return GSS("SID_POKER_HOME_DISCARD_READY");
            return GSS("SID_POKER_HOME_DISCARD_INSTRUCTIONS");
        case PokerHomePanelKind::kDeclare: return GSS("SID_POKER_HOME_DECLARE_INSTRUCTIONS");
    }
    return "";
}

void PokerHomePanel::TellTutorial() {
    if (!tutorialDialog) return;
    tutorialDialog->ModifyTutorialText(kPokerTutorialInstructionsItem, nullptr, MessageText().c_str());
    const char* hint = "";
    switch (kind_) {
        case PokerHomePanelKind::kMatch:
            // Any choice other than 1, including the default -1, is worded as a fold.
            // ShowDiscardHint() splits the values the same way, so text and marker agree.
            hint = suggestion_.choice == 1 ? "SID_POKER_HOME_HINT_MATCH" : "SID_POKER_HOME_HINT_FOLD";
            break;
        case PokerHomePanelKind::kPass: hint = "SID_POKER_HOME_HINT_PASS"; break;
        case PokerHomePanelKind::kDiscard: hint = "SID_POKER_HOME_HINT_DISCARD"; break;
        case PokerHomePanelKind::kDeclare:
            hint = suggestion_.choice == PokerPot::DECLARELOW ? "SID_POKER_HOME_HINT_LOW" : "SID_POKER_HOME_HINT_HIGH";
            break;
    }
    tutorialDialog->ModifyTutorialText(kPokerTutorialHintItem, nullptr, FormatString("SID_POKER_HOME_HINT", GSS(hint)).c_str());
}

// ---- Choosing ----------------------------------------------------------------------------------------------

int PokerHomePanel::Marked() const {
    int n = 0;
    for (bool m : marked_) n += m ? 1 : 0;
    return n;
}

int PokerHomePanel::Numbered() const {
    int n = 0;
    for (int t : turn_) n += t > 0 ? 1 : 0;
    return n;
}

// Pass needs exactly three marks and discard exactly five numbers. The choice kinds give false, so
// DoOKButton() does nothing for them.
bool PokerHomePanel::Complete() const {
    if (kind_ == PokerHomePanelKind::kPass) return Marked() == PokerHomeChoice::kPassed;
    if (kind_ == PokerHomePanelKind::kDiscard) return Numbered() == PokerHomeChoice::kKept;
    return false;
}

void PokerHomePanel::CardClicked(int index) {
    if (!asking_ || index < 0 || index >= kCards || !cards_[index]) return;
    if (kind_ == PokerHomePanelKind::kPass) {
        // A marked card can be unmarked at any time, but with three already marked a click on a
        // fourth changes nothing.
        if (marked_[index])
            marked_[index] = false;
        else if (Marked() < PokerHomeChoice::kPassed)
            marked_[index] = true;
    } else if (kind_ == PokerHomePanelKind::kDiscard) {
        // The numbers in use stay 1 to n without gaps. Taking back 2 from 1, 2, 3, 4 turns 3 into
        // 2 and 4 into 3.
        const int mine = turn_[index];
        if (mine > 0) {
            // Taking a number back moves the later ones up.
            turn_[index] = 0;
            for (int& t : turn_)
                if (t > mine) --t;
        } else if (Numbered() < PokerHomeChoice::kKept) {
            // As there are no gaps, the count plus one is the next free number. With five cards
            // numbered, a click on one of the other two is ignored.
            turn_[index] = Numbered() + 1;
        }
    }
    Refresh();
    // Reports the card's button number, 1 to 7, even when the click changed nothing. Answer()
    // waits for OK or a choice value, so the question stays open.
    SetButtonClicked(index + 1);
}

void PokerHomePanel::ChoiceClicked(int index) {
    if (!asking_ || index < 0 || index > 1) return;
    // Releases the button now, so it does not look pressed when the panel is shown again.
    if (choices_[index]) choices_[index]->SetState(zebButton::kNormal);
    Finish(kFirstChoice + index);
}

void PokerHomePanel::Refresh() {
    if (message_) message_->SetText(MessageText().c_str());
    if (!IsCardPanel()) return;
    // Worked out once for the whole pass: in the discard panel the unnumbered cards become the
    // thrown ones only when all five numbers are given.
    const bool complete = Complete();
    for (int i = 0; i < kCards; ++i) {
        bool marker = false;
        std::string label;
        if (kind_ == PokerHomePanelKind::kPass) {
            marker = marked_[i];
            label = GSS(marked_[i] ? "SID_POKER_HOME_PASS" : "SID_POKER_HOME_KEEP");
        } else if (turn_[i] > 0) {
            label = FormatString("SID_POKER_HOME_TURN_FORMAT", turn_[i]);
        } else if (complete) {
            // The two left over are the discards.
            marker = true;
            label = GSS("SID_POKER_HOME_THROWN");
        }
        if (labels_[i]) labels_[i]->SetText(label.c_str());
        if (markers_[i]) {
            if (marker)
                markers_[i]->Show();
            else
                markers_[i]->Hide();
        }
        if (badges_[i]) {
            if (turn_[i] > 0) {
                // Badge cels count from 0, so turn 1 uses cel 0 and turn 5 uses cel 4.
                badges_[i]->SetCel(turn_[i] - 1);
                badges_[i]->Show();
            } else {
                badges_[i]->Hide();
            }
        }
    }
    // Follows each change both ways: taking back a mark or number disables OK again.
    if (GroupViewOKButton* ok = GetOKButton()) ok->EnableDisable(complete);
}

void PokerHomePanel::ShowDiscardHint() {
    if (!asking_) return;
    if (!IsCardPanel()) {
        // Index 0 is match or high and index 1 fold or low, in the order BuildChoices() made the
        // buttons.
        const int index = kind_ == PokerHomePanelKind::kMatch ? (suggestion_.choice == 1 ? 0 : 1)
                                                               : (suggestion_.choice == PokerPot::DECLARELOW ? 1 : 0);
        if (hintMarker_ && choices_[index]) {
            hintMarker_->Posn(choices_[index]->GetX() + 1, choices_[index]->GetY() + 1);
            hintMarker_->Show();
        }
        return;
    }
    // The hint replaces the human's own marks and numbers rather than adding to them; mixing the
    // two could break the limits and the gapless numbering.
    marked_.fill(false);
    turn_.fill(0);
    if (kind_ == PokerHomePanelKind::kPass) {
        // The mirror 6 - n is its own inverse, so HandPositionOfButton() also turns a hand
        // position into a button: position 6 becomes button 0. Positions outside the hand are
        // dropped.
        for (int position : suggestion_.passed)
            if (position >= 0 && position < kCards) marked_[HandPositionOfButton(position)] = true;
    } else {
        // Deal index i is hand position 6 - i, which is button i.
        for (int i = 0; i < kCards; ++i)
            if (!suggestion_.discard[i] && suggestion_.order[i] >= 0 && suggestion_.order[i] < PokerHomeChoice::kKept)
                turn_[i] = suggestion_.order[i] + 1;
    }
    // For a suggestion that throws deals 1 and 4 with order {0, -1, 1, 2, -1, 3, 4}, turn_ is now
    // {1, 0, 2, 3, 0, 4, 5}. The human can still change it and has to press OK.
    Refresh();
}

void PokerHomePanel::HandleEvent(zebEvent& event) {
    if (event.IsClaimed() || IsHidden()) return;
    // The hint goes through the room, which calls back to the registered panel. The event is then
    // still passed on, so the group handles its hotkeys.
    if (event.type == kEventKeyPress && std::tolower(static_cast<unsigned char>(event.keyCode)) == 't') {
        if (epoProductRoom) epoProductRoom->ShowHint();
    }
    ViewGroup::HandleEvent(event);
}

void PokerHomePanel::DoOKButton() {
    // Tests completeness itself instead of relying on the OK button being disabled.
    if (!asking_ || !Complete()) return;
    Finish(kOKClicked);
}

// Leaves asking_ true on purpose: Answer() refuses to read a panel that is not asking, and clears
// the flag itself once the reply is taken.
void PokerHomePanel::Finish(int clicked) {
    home_panel::SetHint(nullptr);
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
    zebPlane::Hide();
    SetButtonClicked(clicked);
}

bool PokerHomePanel::Answer(PokerHomeChoice& answer) {
    const int clicked = GetButtonClicked();
    // While there is no final click the caller's answer is left untouched, so the script can poll
    // with the same object.
    if (!asking_ || (clicked != kOKClicked && clicked != kFirstChoice && clicked != kSecondChoice)) return false;
    // Fields the current kind does not use come back with their defaults, not with values from an
    // earlier answer.
    answer = PokerHomeChoice{};
    switch (kind_) {
        case PokerHomePanelKind::kMatch: answer.choice = clicked == kFirstChoice ? 1 : 0; break;
        case PokerHomePanelKind::kDeclare:
            answer.choice = clicked == kFirstChoice ? PokerPot::DECLAREHIGH : PokerPot::DECLARELOW;
            break;
        // Marks on buttons 0, 2 and 6 give passed = {6, 4, 0}. Complete() let OK through at
        // exactly three marks, so all three entries are filled.
        case PokerHomePanelKind::kPass: {
            int k = 0;
            // Leftmost first: the highest hand positions first.
            for (int i = 0; i < kCards && k < PokerHomeChoice::kPassed; ++i)
                if (marked_[i]) answer.passed[k++] = HandPositionOfButton(i);
            break;
        }
        case PokerHomePanelKind::kDiscard:
            for (int i = 0; i < kCards; ++i) {
                // Button i is deal index i, so no mirroring is needed. Turn 0 gives a discard with
                // order -1, and turns 1 to 5 give orders 0 to 4.
                answer.discard[i] = turn_[i] == 0;
                answer.order[i] = static_cast<short>(turn_[i] - 1);
            }
            break;
    }
    // Each reply is delivered once: further calls return false until Show() asks again.
    asking_ = false;
    SetButtonClicked(0);
    return true;
}
