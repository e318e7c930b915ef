// The deal panel in a tournament: the round's bet sizes (three lines when
// the stakes just rose), Deal, and once the human is out, Watch and Leave.

#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/panels/PokerDealDialog.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/tournament/PokerGameTournamentSupport.h"
#include "poker/table/room/PokerRoom.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kCentreDy = 20;
constexpr int kButtonX = 5;
constexpr int kDealY = 43;
constexpr int kWatchY = 30;
constexpr int kLeaveY = 58;
constexpr char kEnter = 13;
constexpr int kTextFont = 31;
constexpr int kInfoFont = 35;
constexpr int kTextPriority = 10;
constexpr int kCentred = 48;
constexpr int kLeft = 1;
constexpr int kRoundTextX = 88;
constexpr int kExitWinner = 2;
constexpr int kExitEliminated = 4;
// The strip on the rim after a hand, at the screen's right edge: Deal or
// Watch where the ring tables' Deal waits (clear of the betting strip's
// Call), then the round's bets, or Leave once the player is out.
constexpr int kScreenWidth = 640, kScreenHeight = 480;
// Deal's x is a screen coordinate, which StripDealX turns into a panel one; 89 further right is
// the place shared by Leave and the bets. On screen the bets run from 409 to 631.
constexpr int kStripDealScreenX = 320, kStripStep = 89;
constexpr int kStripBetsWidth = 222, kStripBetsY = 1, kStripBetsHeight = 23;

zebText* PanelText(zebPlane* plane, int font, int w, int h, int x, int y, int just) {
    auto* text = new zebText;
    text->SetPlane(plane);
    text->ParamInit("", font, w, h, x, y, kTextPriority, just, -1);
    return text;
}

}  // namespace

void PokerTournamentLeaveButton::DoClick() { panel_.LeaveClicked(); }

// Builds the members in the centred layout; later showings move and refill them instead of
// creating new ones. The picture is set before Center and GetWidth, because the title texts take
// their width from it.
void DealDialog::InitTournamentDeal() {
    tournamentLayout_ = 1;
    SetBackgroundView(kTournamentBackgroundView, 0);
    Center(0, kCentreDy);
    ViewGroup::Init(kNoButtons);
    const int w = GetWidth();

    deal_ = new DealButton(*this);
    deal_->SetPlane(this);
    deal_->ParamInit(kDealButtonView, kButtonX, kDealY, kMemberPriority, -1);
    deal_->AddText(GSS("SID_POKER_DEAL"), 72, 75, 74, -1, 0, 0);
    deal_->SetHotkey('d');
    deal_->SetHotkey2(kEnter);
    deal_->Enable();

    // Leaving for good answers its own key only: Enter stays with Deal/Watch.
    leave_ = new PokerTournamentLeaveButton(*this);
    leave_->SetPlane(this);
    leave_->ParamInit(kLeaveButtonView, kButtonX, kLeaveY, kMemberPriority, -1);
    leave_->AddText(GSS("SID_POKERTOURNAMENT_LEAVE"), 72, 75, 74, -1, 0, 0);
    leave_->SetHotkey('l');
    leave_->Enable();

    titleLine_ = PanelText(this, kTextFont, w, 15, -3, 21, kCentred);
    earlyLate_ = PanelText(this, kTextFont, w, 30, -9, 26, kCentred);
    // The positions of the three round lines are provisional: ShowTournamentDeal moves them to x
    // 88, at heights that depend on whether the stakes rose.
    stakesText_ = PanelText(this, kTextFont, 170, 16, 125, 45, kCentred);
    earlyRound_ = PanelText(this, kTextFont, 170, 16, 125, 65, kCentred);
    laterRound_ = PanelText(this, kTextFont, 170, 16, 125, 85, kCentred);
    info_ = PanelText(this, kInfoFont, 250, 45, 6, 87, kLeft);
    stripBets_ = PanelText(this, kTextFont, kStripBetsWidth, kStripBetsHeight, 0, kStripBetsY, kCentred);

    AddGroupButton(deal_, true);
    AddGroupButton(leave_, false);
    AddGroupMember(titleLine_, false);
    AddGroupMember(earlyLate_, false);
    AddGroupMember(stakesText_, true);
    AddGroupMember(earlyRound_, true);
    AddGroupMember(laterRound_, true);
    AddGroupMember(info_, false);
    AddGroupMember(stripBets_, false);
    SetStakesRaised(false);
}

// Converts the fixed screen x into the strip's own coordinates, given that the strip ends at the
// screen's right edge. A picture 400 wide starts at 240, so Deal goes to 320 - 240 = 80. This
// holds only while the strip picture is set.
int DealDialog::StripDealX() const {
    // The strip's own picture decides where it stands: Deal keeps its place.
    return kStripDealScreenX - (kScreenWidth - GetWidth());
}

// Swaps picture and position only when the layout changes, but applies the hiding on each call.
// Going back to the centre restores just the title here; ShowTournamentDeal shows the info and
// round lines again.
void DealDialog::LayOutTournamentDeal(bool beside) {
    const bool wasBeside = besideTheHand_ != 0;
    besideTheHand_ = beside ? 1 : 0;
    if (beside != wasBeside) {
        if (beside) {
            // The picture comes first: the corner position and StripDealX both use the size of the
            // view now set.
            SetBackgroundView(kTournamentStripView, 0);
            Posn(kScreenWidth - GetWidth(), kScreenHeight - GetHeight());
            if (stripBets_) stripBets_->Posn(StripDealX() + kStripStep, kStripBetsY);
        } else {
            SetBackgroundView(kTournamentBackgroundView, 0);
            Center(0, kCentreDy);
            if (zebText* title = GetTitleText()) title->Show();
        }
    }
    // Only the buttons and the bets (while the player plays) stay on the strip.
    for (zebText* text : {GetTitleText(), stakesText_, earlyRound_, laterRound_, info_})
        if (text && beside) text->Hide();
    // The bets and Leave occupy the same place on the strip, so the bets give way once the human
    // is out.
    if (stripBets_) stripBets_->ShowHide(beside && !table_.HumanWasEliminated());
}

// Refreshes the panel from the table at each showing. The layout is settled before the buttons are
// placed, since StripDealX needs the strip picture's width.
void DealDialog::ShowTournamentDeal() {
    int minimum = 0;
    table_.GetTableLimits(&minimum, nullptr);
    table_.SetStakesFromMinimum(minimum);
    ShowGameTitle();
    SetStakesRaised(table_.TournamentStakesRaised());
    const bool out = table_.HumanWasEliminated();
    const bool beside = HandLeftOnTheTable();
    LayOutTournamentDeal(beside);
    // One button serves as Deal or Watch. In the centre it stands alone at y 43, but moves up to
    // 30 when Leave appears below it at 58.
    if (deal_) {
        deal_->SetText(GSS(out ? "SID_POKERTOURNAMENT_WATCH" : "SID_POKER_DEAL"));
        deal_->SetHotkey(out ? 'w' : 'd');
        if (beside)
            deal_->Posn(StripDealX(), 0);
        else
            deal_->Posn(kButtonX, out ? kWatchY : kDealY);
    }
    if (leave_) {
        if (beside)
            leave_->Posn(StripDealX() + kStripStep, 0);
        else
            leave_->Posn(kButtonX, kLeaveY);
        leave_->ShowHide(out);
    }
    if (stripBets_) {
        // The later bet is twice the minimum, so 100 gives 100 and 200. The doubling is done in 64
        // bits because an int would overflow above 1,073,741,823.
        const std::string low = FormatPlayTagAmount(minimum);
        const std::string high = FormatPlayTagAmount(2 * static_cast<int64_t>(minimum));
        stripBets_->SetText(FormatString(GetStakesRaised() ? "SID_POKERTOURNAMENT_STRIP_RAISEDBETS_FORMAT"
                                                           : "SID_POKERTOURNAMENT_STRIP_BETS_FORMAT",
                                         low, high)
                                .c_str());
    }
    // The strip is finished here: the code below would show again the lines LayOutTournamentDeal
    // has just hidden.
    if (beside) {
        zebPlane::Show();
        return;
    }
    if (info_) {
        info_->SetText(GSS(out ? "SID_POKERTOURNAMENT_WATCH_INFO" : "SID_POKERTOURNAMENT_DEAL_INFO"));
        info_->Show();
    }
    const std::string early = FormatString("SID_POKERTOURNAMENT_EARLYROUNDBET_FORMAT", FormatPlayTagAmount(minimum));
    const std::string later = FormatString("SID_POKERTOURNAMENT_LATEROUNDBET_FORMAT",
                                           FormatPlayTagAmount(2 * static_cast<int64_t>(minimum)));
    // Raised stakes: three lines 16 apart; otherwise two lines 18 apart.
    const bool raised = GetStakesRaised();
    // Both arrangements are centred on y 49: 33, 49 and 65 with the stakes line, 40 and 58 without
    // it.
    if (stakesText_) {
        stakesText_->SetText(GSS("SID_POKERTOURNAMENT_STAKESRAISED"));
        stakesText_->Posn(kRoundTextX, 33);
        stakesText_->ShowHide(raised);
    }
    if (earlyRound_) {
        earlyRound_->SetText(early.c_str());
        earlyRound_->Posn(kRoundTextX, raised ? 49 : 40);
        earlyRound_->SetJust(kCentred);
        earlyRound_->Show();
    }
    if (laterRound_) {
        laterRound_->SetText(later.c_str());
        laterRound_->Posn(kRoundTextX, raised ? 65 : 58);
        laterRound_->SetJust(kCentred);
        laterRound_->Show();
    }
    zebPlane::Show();
}

// Ends the session and leaves. In round 3 the exit goes to the showWinner hook with code 2 if one
// is installed, and DoExitTournament is then not called from here; without a hook the table exits
// with 2. Earlier rounds exit with 4.
void DealDialog::LeaveClicked() {
    if (leave_) leave_->SetState(0);
    zebPlane::Hide();
    const bool finalRound = table_.GetTournamentRound() == 3;
    poker_tournament::SetSession(false);
    if (finalRound && PokerGame::TournamentHooks().showWinner)
        PokerGame::TournamentHooks().showWinner(kExitWinner);
    else
        table_.DoExitTournament(finalRound ? kExitWinner : kExitEliminated);
}
