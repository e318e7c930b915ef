/*
 * Puts up the panel between hands and starts the next hand from its Deal button. Init builds
 * either the ring or the tournament controls, and Show then refreshes the matching layout. For a
 * ring table, showing it sets the stakes, looks for cards still visible on the table, and uses
 * that to choose between the full panel in the middle and the button alone on the rim. A click
 * goes from the button to DealClicked, which hides the panel only after the table has accepted the
 * deal. Init must come before Show, since it creates the controls.
 */
#include "poker/table/panels/PokerDealDialog.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerVariantTable.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerPlayer.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"

namespace deal_panel {

constexpr int kCentreDy = 20;
constexpr int kDealX = 46;
constexpr int kDealY = 58;
// After a hand: the Deal button alone, on the rim below the player's plate
// and right of the menu bar, where it covers nothing of the hand.
constexpr int kBesideX = 320, kBesideY = 452;
// Zero because in this layout the panel's background is the button's own view, so the button
// covers it exactly.
constexpr int kBesideDealX = 0, kBesideDealY = 0;
// The character code of carriage return, the second hotkey for Deal.
constexpr int kEnter = 13;
constexpr int kTextFont = 31;
constexpr int kTextPriority = 10;
constexpr int kCentred = zebText::kJustCentreAcross | zebText::kJustCentreDown;

}  // namespace deal_panel


void DealButton::DoClick() { panel_.DealClicked(); }

DealDialog::DealDialog(PokerGame& table) : ViewGroup(false, nullptr), table_(table) {}

// Only the controls of the layout that was built exist; the other pointers are still null, and
// deleting null does nothing.
DealDialog::~DealDialog() {
    delete deal_;
    delete titleLine_;
    delete earlyLate_;
    delete leave_;
    delete stakesText_;
    delete earlyRound_;
    delete laterRound_;
    delete info_;
    delete stripBets_;
}

void DealDialog::Init() {
    if (roomPoker && roomPoker->InATournament())
        InitTournamentDeal();
    else
        InitRegularDeal();
}

void DealDialog::Show() {
    // Goes by the stored layout rather than asking the room again, so it matches the controls that
    // were built.
    if (tournamentLayout_)
        ShowTournamentDeal();
    else
        ShowRegularDeal();
}

void DealDialog::InitRegularDeal() {
    SetBackgroundView(kBackgroundView, 0);
    Center(0, deal_panel::kCentreDy);
    ViewGroup::Init(kNoButtons);
    // Read once the background is set and the group initialised; both text lines take this width,
    // so that their centred text is centred on the panel.
    const int w = GetWidth();

    deal_ = new DealButton(*this);
    deal_->SetPlane(this);
    deal_->ParamInit(kDealButtonView, deal_panel::kDealX, deal_panel::kDealY, kMemberPriority, -1);
    deal_->AddText(GSS("SID_POKER_DEAL"), 72, 75, 74, -1, 0, 0);
    deal_->SetHotkey('d');
    deal_->SetHotkey2(static_cast<char>(deal_panel::kEnter));
    deal_->Enable();

    titleLine_ = new zebText;
    titleLine_->SetPlane(this);
    titleLine_->ParamInit("", deal_panel::kTextFont, w, 15, -3, 21, deal_panel::kTextPriority, deal_panel::kCentred, -1);
    earlyLate_ = new zebText;
    earlyLate_->SetPlane(this);
    earlyLate_->ParamInit("", deal_panel::kTextFont, w, 30, -9, 26, deal_panel::kTextPriority, deal_panel::kCentred, -1);

    AddGroupButton(deal_, true);
    AddGroupMember(titleLine_, true);
    AddGroupMember(earlyLate_, true);
}

// The order matters: stakes, then layout, then title, then the line that may replace part of the
// title, and last the visibility of the texts.
void DealDialog::ShowRegularDeal() {
    int minimum = 0;
    table_.GetTableLimits(&minimum, nullptr);
    table_.SetStakesFromMinimum(minimum);
    // Placed first: centring the panel places its title too.
    const bool beside = HandLeftOnTheTable();
    LayOutRegularDeal(beside);
    ShowGameTitle();
    // A tournament hand at raised stakes says so under the title.
    SetStakesRaised(table_.GetCurrentTournament() >= 0 && table_.TournamentStakesRaised());
    // Must follow ShowGameTitle, which writes the home game line, or clears it, in this same text.
    if (titleLine_ && GetStakesRaised()) titleLine_->SetText(GSS("SID_POKERTOURNAMENT_STAKESRAISED"));
    // The two bet sizes are the minimum and its double, so a minimum of 5 shows 5 and 10. Doubling
    // in 64 bits keeps a very large minimum from overflowing an int.
    if (earlyLate_)
        earlyLate_->SetText(FormatString("SID_POKER_EARLYLATE_FORMAT", FormatPlayTagAmount(minimum),
                                         FormatPlayTagAmount(2 * static_cast<int64_t>(minimum)))
                                .c_str());
    // Beside the hand the panel is only as large as the button, so the texts are hidden; the same
    // call brings them back in the full layout.
    for (zebText* text : {GetTitleText(), titleLine_, earlyLate_})
        if (text) text->ShowHide(!beside);
    zebPlane::Show();
}

// A card counts only if it has a view and that view is not hidden. The widow is tried first, then
// each seat; a missing seat or hand counts as showing nothing.
bool DealDialog::HandLeftOnTheTable() {
    auto showsACard = [](PokerPlayer* seat) {
        zebList* hand = seat ? seat->GetHand() : nullptr;
        for (int i = 0; hand && i < hand->Size(); ++i) {
            Card* card = static_cast<Card*>(hand->At(i));
            if (card && card->GetView() && !card->GetView()->IsHidden()) return true;
        }
        return false;
    };
    if (showsACard(table_.GetWidow())) return true;
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (showsACard(table_.GetPokerPlayer(seat))) return true;
    return false;
}

void DealDialog::LayOutRegularDeal(bool beside) {
    const bool wasBeside = besideTheHand_ != 0;
    besideTheHand_ = beside ? 1 : 0;
    // Only middle to middle is skipped, which includes the first showing, as InitRegularDeal has
    // already placed the panel there. A panel that stays beside the hand is placed again each
    // time.
    if (beside == wasBeside && !beside) {
        // Already the whole panel in the middle: nothing moves.
    } else if (beside) {
        // The last hand's board, winners, hands and pot stay in view: only
        // the Deal button, on the rim.
        SetBackgroundView(kDealButtonView, 0);
        Posn(deal_panel::kBesideX, deal_panel::kBesideY);
        if (deal_) deal_->Posn(deal_panel::kBesideDealX, deal_panel::kBesideDealY);
    } else {
        // Undoes the rim layout in the order InitRegularDeal uses: the background first, then the
        // centring, then the button's place on it.
        SetBackgroundView(kBackgroundView, 0);
        Center(0, deal_panel::kCentreDy);
        if (deal_) deal_->Posn(deal_panel::kDealX, deal_panel::kDealY);
    }
}

void DealDialog::ShowGameTitle() {
    // A game without an entry leaves both texts as they were.
    if (auto title = PokerDealPanelTitleForMaster(table_.GetMasterGameNumber())) {
        SetTitleText(GSS(title->titleId), title->font, title->x, title->y);
        if (zebText* shown = GetTitleText()) shown->SetJust(deal_panel::kCentred);
        // The key is dereferenced to test for an empty string, so it must not be null. An empty
        // key clears the line, which also removes a stakes notice from an earlier hand.
        if (titleLine_) titleLine_->SetText(*title->homeGameLineId ? GSS(title->homeGameLineId) : "");
    }
}

bool DealDialog::DealClicked() {
    Shell* shell = TheShell();
    // Leaves before the button's state is touched, so it can be clicked again.
    if (shell && shell->NumPlayersInGame() == 1) return false;
    if (deal_) deal_->SetState(0);
    // Nothing is counted or hidden until a hand has really started: a table
    // that deals nothing keeps its Deal button.
    if (!table_.PreDeal() || !table_.Deal()) {
        // Reached when either step fails; if PreDeal refuses, Deal is not called at all. The
        // caller gets false and the panel is shown again.
        DebugString("Poker: Deal started no hand; the deal panel stays up\n");
        zebPlane::Show();
        return false;
    }
    zebPlane::Hide();
    if (ZEBroom) ZEBroom->HideAllMenus();
    // Without a poker room the hand has still started, so the room's bookkeeping is skipped and
    // the result is true all the same.
    if (roomPoker) {
        roomPoker->SetHandDealt(true);
        if (roomPoker->InATournament()) {
            roomPoker->AddTournamentDeal();
            // The status line counts the hand now on the table.
            if (table_.GetCurrentTournament() >= 0) ShowPokerTournamentStatusDialog();
        }
        if (zebScript* script = roomPoker->GetRoomScript()) script->SetTicks(0);
    }
    return true;
}
