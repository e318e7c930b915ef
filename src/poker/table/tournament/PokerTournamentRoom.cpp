/*
 * Runs the tournament lobby screen on the shell's main plane. Constructing the room loads the
 * history, and Init then builds the buttons, texts and trophies from it in one pass. After that,
 * mouse moves only show, hide or re-cel views that already exist, while a click hands the
 * tournament number to PokerTournament_EnterFromLobby. Chips and trophies are chosen during the
 * build, but the highlight reads the history again each time it moves to another chip.
 */
#include "poker/table/tournament/PokerTournamentRoom.h"

#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"
#include "poker/table/tournament/PokerTournamentLobby.h"
#include "poker/table/tournament/PokerTournamentServices.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"
#include "shell/Shell.h"

using namespace poker_lobby;

// Set by the constructor and cleared by the destructor; the room does not own itself through it.
PokerTournamentRoom* pokerTournamentRoom = nullptr;

CasinoRoom* MakePokerTournamentRoom() { return new PokerTournamentRoom; }

namespace {

constexpr int kHighlightID = 13;
constexpr int kSavedTextID = 14;
constexpr int kSmallTrophyTextID = 15;
constexpr int kFirstTrophyID = 16;
constexpr int kClickAlpha = 128;
constexpr int kAwardSpeed = 5;

// Cels of a lobby button: normal, pressed, disabled, highlighted.
void MakeLobbyButton(zebButton* button) {
    if (!button) return;
    button->SetButtonCels(0, 1, 0, 1);
    button->ClickSolidOnly(true);
    button->SetClickOnAlphaLimit(kClickAlpha);
    button->UpdateCel();
}

// Goes back to the casino's main screen.
class PokerExitButton : public zebButton {
public:
    void DoClick() override {
        if (Shell* shell = TheShell()) shell->GoToGame(shell->GetMainScreenRoomNumber(), -1);
    }
};

}  // namespace

PokerTournamentRoom::PokerTournamentRoom() {
    pokerTournamentRoom = this;
    // What stands in the lobby is what is on disk.
    LoadPokerTournamentHistory();
}

PokerTournamentRoom::~PokerTournamentRoom() {
    // A newer room may have registered itself before this one goes; its pointer must survive.
    if (pokerTournamentRoom == this) pokerTournamentRoom = nullptr;
}

const char* PokerTournamentRoom::GetRoomName() { return GSS("SID_POKERTOURNAMENTS_SHORT"); }

// Reads the shell's flag directly, not PokerTournament_NoLimitHalf, so a half fixed for a running
// tournament does not affect the lobby. With no shell it is the limit half.
PokerTournamentHistory PokerTournamentRoom::History() const {
    return PokerTournamentHistory(GetPokerTournamentSettings(),
                                  epoProductShell && epoProductShell->bNoLimitPokerTournaments != 0);
}

// The plane must be fetched before SetNavBackground, which builds nothing without one. Opening an
// entry comes last, when the lobby already stands behind it.
void PokerTournamentRoom::Init() {
    CasinoRoom::Init();
    Shell* shell = TheShell();
    plane_ = shell ? shell->GetMainPlane() : nullptr;
    SetNavBackground(0);
    SetScript(new PokerTournamentRoomScript);
    // A tournament menu of the poker table names its variant: that
    // tournament's entry opens at once.
    const int variant = epoProductShell ? epoProductShell->state.pokerLobbyGameType : -1;
    const int t = HotSpotOfVariant(variant);
    if (t >= 0) DoClick(t);
}

// background_ starts at -1, so the first call with 0 builds the lobby and a repeat returns early
// instead of adding every button and view twice. The plane check here also covers AddButtons,
// AddText and SetupTrophies, which use plane_ unchecked.
void PokerTournamentRoom::SetNavBackground(int index) {
    if (index == background_ || !plane_) return;
    background_ = index;
    plane_->SetBackgroundView(kBackgroundView, 0);
    AddButtons();
    AddText();
    SetupTrophies();
}

void PokerTournamentRoom::AddButtons() {
    const PokerTournamentHistory history = History();
    for (int t = 0; t < kTournaments; ++t) {
        // The button's id is the tournament number, the same value DoClick and HotSpotOfVariant
        // use.
        chips_[t] = plane_->AddButton(new zebRolloverButton(0, kChipRolloverSound, 0), t, ChipView(history, t), 0, 0,
                                      1, "", -1, -1, -1, -1, 0);
        MakeLobbyButton(chips_[t]);
    }
    MakeLobbyButton(plane_->AddButton(new PokerExitButton, kExitButtonID, kExitView, 0, 0, 1, "", -1, -1, -1, -1, 0));
}

void PokerTournamentRoom::AddText() {
    highlight_ = plane_->AddView(nullptr, kHighlightID, kHighlightView, 0, 0, 1, 0, 255, false);
    savedText_ = plane_->AddView(nullptr, kSavedTextID, kSavedTextView, 0, 0, 1, kNoSavedGameCel, 255, false);
    smallTrophyText_ = plane_->AddView(nullptr, kSmallTrophyTextID, kSmallTrophyTextView, 0, 0, 1, 0, 255, false);
    for (int level = 0; level < kPokerTournamentLevels; ++level) {
        awards_[level] = plane_->AddViewAsProp(nullptr, -1, kFirstAwardView + level, 2, 0, 2, new zebCycleForward,
                                               nullptr, 0, 255, false);
        if (awards_[level]) awards_[level]->cycleSpeed = kAwardSpeed;
    }
    // Nothing is under the pointer yet, so the views just made start hidden.
    HideHiliteChip();
}

// Level 4 is left out because TrophyView has room for four levels; that win shows only among the
// awards. Ids are given to won trophies alone, without gaps, so the count falls out of the last
// one: three trophies take 16 to 18, and 19 - 16 = 3.
void PokerTournamentRoom::SetupTrophies() {
    const PokerTournamentHistory history = History();
    int id = kFirstTrophyID;
    for (int t = 0; t < kTournaments; ++t) {
        for (int level = 0; level < kSmallTrophyLevels; ++level) {
            if (!history.WonTrophy(t, level)) continue;
            plane_->AddView(nullptr, id++, TrophyView(history, t, level), 0, 0, 5, 0, 255, false);
        }
    }
    trophiesShown_ = id - kFirstTrophyID;
}

// Where two chips both claim the point, the lower tournament number wins.
int PokerTournamentRoom::ChipAt(int x, int y) const {
    for (int t = 0; t < kTournaments; ++t)
        if (chips_[t] && chips_[t]->OnMeXY(x, y)) return t;
    return -1;
}

// A move within the chip already highlighted changes nothing. The base class gets the event in
// every case, even when a dialog holds the highlight.
void PokerTournamentRoom::HandleEvent(zebEvent& event) {
    // The highlight follows the pointer from chip to chip and goes when it
    // leaves them all; a dialog up over the lobby holds it still.
    if (event.type == kEventMouseMove && !(ZEBshell && ZEBshell->GetModalPlane())) {
        const int t = ChipAt(event.x, event.y);
        if (t < 0)
            HideHiliteChip();
        else if (t != highlighted_)
            HiliteChip(t);
    }
    CasinoRoom::HandleEvent(event);
}

void PokerTournamentRoom::HiliteChip(int t) {
    if (t < 0 || t >= kTournaments) return;
    highlighted_ = t;
    const PokerTournamentHistory history = History();
    if (highlight_) {
        highlight_->SetCel(t);
        highlight_->Show();
    }
    // Going straight from one chip to another skips HideHiliteChip, so awards the new tournament
    // lacks must be hidden here.
    for (int level = 0; level < kPokerTournamentLevels; ++level) {
        if (!awards_[level]) continue;
        if (history.WonTrophy(t, level))
            awards_[level]->Show();
        else
            awards_[level]->Hide();
    }
    UpdateText(t);
}

// The saved-game text stays visible even without a saved game, on cel 5. The small-trophy text
// shows only while none of levels 0-3 is won; a level 4 win alone does not remove it.
void PokerTournamentRoom::UpdateText(int t) {
    const PokerTournamentHistory history = History();
    if (savedText_) {
        savedText_->SetCel(SavedTextCel(history, t));
        savedText_->Show();
    }
    if (smallTrophyText_) {
        if (HasWonSmallTrophy(history, t))
            smallTrophyText_->Hide();
        else
            smallTrophyText_->Show();
    }
}

void PokerTournamentRoom::HideHiliteChip() {
    // With no chip remembered, coming back to the same one counts as a change and highlights it
    // again.
    highlighted_ = -1;
    for (zebView* view : {highlight_, savedText_, smallTrophyText_})
        if (view) view->Hide();
    for (zebProp* award : awards_)
        if (award) award->Hide();
}

void PokerTournamentRoom::DoClick(int id) {
    if (id == kExitButtonID) {
        if (Shell* shell = TheShell()) shell->GoToGame(shell->GetMainScreenRoomNumber(), -1);
        return;
    }
    if (id < 0 || id >= kTournaments) return;
    PokerTournament_EnterFromLobby(id);
}

void PokerTournamentRoom::ShowStatsDialog() { ShowTournamentStatisticsDialog(false); }

bool PokerTournamentRoom::MenuCreated(zebMenu* menu, int id) {
    // The lobby has no game to save, restore or set up; the file menu keeps
    // the loans, and the menus lose the separators of the items they lose.
    constexpr int kLoansItem = 5017;
    if (menu && id == 100001) {
        for (int item : {100006, 100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(kLoansItem, -1, -1, false);
    }
    if (menu && id == 100035) {
        for (int item : {100038, 100037}) menu->RemoveMenuItem(item, 0);
        for (int n = 0; n < 2; ++n) menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
    }
    if (menu && id == 100055) {
        menu->RemoveMenuItem(100058, 0);
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
    }
    // The base class sees the menu after the edits above, and gets the call for other menus too.
    return CasinoRoom::MenuCreated(menu, id);
}
