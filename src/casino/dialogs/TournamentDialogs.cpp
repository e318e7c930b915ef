/*
 * Runs a tournament's dialogs, from choosing the buy-in to announcing the winner. OK in the set-up
 * stores the length, buy-in and first hand in the shell's state words, lets the game read its own
 * controls, asks about opponents and sends the shell to the game. The status panel shows the hand
 * and length that epoProductRoom reports at each update. Dismissing the winner takes down that
 * dialog and the status panel and heads for the main screen. The shell, its state words and the
 * product room may each be null, and the code tests for that before using them.
 */
#include "casino/dialogs/TournamentDialogs.h"

#include <cstdio>
#include <string>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/dialogs/ModalDialogLoop.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/Money.h"
#include "shell/RoomInterface.h"
#include "shell/TextFormat.h"
#include "shell/rooms/DialogSlot.h"
#include "shell/rooms/Room.h"

// Entry i goes with button kFirstBuyInButton + i and with text i of SID_TOURNAMENT_GENERIC, so a
// changed amount needs its label changed too.
const int giTournBuyIns[5] = {1000, 5000, 25000, 100000, 500000};

namespace {

constexpr int kTourneyTitleFont = 73;
constexpr int kTourneyRadioFonts[3] = {31, 69, 66};
constexpr int kTourneyWinnerFont = 60;
constexpr int kTourneyWinnerWidth = 402;
constexpr int kTourneyWinnerHeight = 35;
constexpr int kTourneyYesAnswer = 6;
constexpr int kTourneyYesNoFlags = 4;
constexpr char kTourneyReturnKey = 13;
constexpr char kTourneyEscapeKey = 27;

CasinoStateWords* TourneyWords() { return epoProductShell ? &epoProductShell->state : nullptr; }

// The winner and status dialogs go, and the shell heads for the main
// screen, where the room change ends the tournament.
void FinishTournamentWinner() {
    DeleteOnce(tournamentWinnerDialog);
    DeleteOnce(tournamentStatusDialog);
    if (Shell* s = TheShell()) s->SetNextRoom(s->GetMainScreenRoomNumber());
}

}  // namespace

// ---- Set-up -----------------------------------------------------------------------------------

TournamentDialog::TournamentDialog(int game, int) : zebDialogBox(true, nullptr), game_(game) {}

void TournamentDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    // Without a product room this stays 0, which disables every buy-in below.
    int bank = 0;
    if (epoProductRoom) {
        auto* host = dynamic_cast<CasinoPlayer*>(TheShell() ? TheShell()->GetHost() : nullptr);
        bank = epoProductRoom->GetTournamentDialogBank(host).dollars;
    }

    char name[64] = "";
    if (Shell* s = TheShell()) s->GetGameName(game_, name, sizeof name);
    const std::string title = std::string(name) + GSS("SID_CASINO_SPACE_TOURNAMENT");
    SetTitleText(title.c_str(), kTourneyTitleFont, 0, 3);

    for (int i = 0; i < kNumBuyIns; ++i) {
        const std::string label = GSS("SID_TOURNAMENT_GENERIC", i);
        zebRadioButtonGroup* group = AddRadioButtonToGroup(
            nullptr, nullptr, kFirstBuyInButton + i, kBuyInGroup, kRadioView, 80, 36 + 25 * i, 1, label.c_str(),
            kTourneyRadioFonts[0], kTourneyRadioFonts[1], kTourneyRadioFonts[2], -1, 20, 0);
        if (!group) continue;
        group->SelectButtonByID(kFirstBuyInButton);
        // A bank equal to the buy-in is enough. With 30000 dollars the first three stay enabled,
        // while 100000 and 500000 are disabled.
        if (bank < giTournBuyIns[i]) group->DisableButtonByID(kFirstBuyInButton + i);
    }

    // The game's own choices (blackjack's decks) fill the band below the
    // buy-ins; without them the shorter picture closes it.
    auto controls = [this] { return buttons.Size() + radioGroups.Size() + checkBoxes.Size() + texts.Size(); };
    // Counted after the buy-ins and before OK and Cancel, so a difference can only come from what
    // the game's TournamentDialogInit adds.
    const int before = controls();
    if (TheShell())
        if (RoomInterface* entry = TheShell()->GetRoomInterface(game_)) entry->TournamentDialogInit(this);
    int band = 0;
    if (controls() == before) {
        SetBackgroundView(kBackgroundView, kWithoutGameChoicesCel);
        band = kGameChoicesBand;
    }
    // With no choices from the game the band is 50, which lifts the buttons from 225 to 175 and
    // the rule from 218 to 168.
    AddDialogButton(*this, kOKButton, kButtonView, 80, 225 - band, GSS("SID_GENERIC_OK"), kTourneyReturnKey, 72);
    AddDialogButton(*this, kCancelButton, kButtonView, 170, 225 - band, GSS("SID_GENERIC_CANCEL"), kTourneyEscapeKey,
                    72);
    AddEtchedRule(*this, 329, 3, 218 - band, 1);
}

void TournamentDialog::DoClick(int id) {
    if (id == kCancelButton) {
        DeleteOnce(tournamentDialog);
        return;
    }
    if (id != kOKButton) return;
    Shell* s = TheShell();
    Room* current = s ? s->GetCurrentRoom() : nullptr;
    // When the current room refuses to be left, the dialog closes with nothing stored and no
    // question asked.
    if (current && !current->OKToLeaveGame()) {
        DeleteOnce(tournamentDialog);
        return;
    }
    // The dialog's members are read before it goes; the plane itself is
    // freed after the pass.
    const int game = game_;
    SetupTournament(game);
    DeleteOnce(tournamentDialog);
    CasinoStateWords* words = TourneyWords();
    if (words) {
        // Both words are written before the question, so an answer other than Yes leaves the
        // opponents flag at 0 and no value from an earlier tournament survives.
        words->bEnteringTournament = 1;
        words->bNewTournamentOpponents = 0;
    }
    const int answer = ZEBMessageBox(GSS("SID_CASINO_TOURNAMENTOPPONENTS_MESSAGE"),
                                     GSS("SID_CASINO_TOURNAMENTOPPONENTS_TITLE"), kTourneyYesNoFlags);
    if (answer == kTourneyYesAnswer && words) words->bNewTournamentOpponents = 1;
    if (s) s->GoToGame(game, -1);
}

void TournamentDialog::SetupTournament(int game) {
    CasinoStateWords* words = TourneyWords();
    if (!words) return;
    RoomInterface* entry = TheShell() ? TheShell()->GetRoomInterface(game) : nullptr;
    words->tournamentLength = entry ? entry->GetTournamentLength() : 0;
    if (words->tournamentLength == 0) OSAssertNamed("epoCasinoShell->tournamentLength");
    zebRadioButtonGroup* group = GetRadioGroup(kBuyInGroup);
    const int index = group ? group->GetSelectedButtonIndex() : 0;
    // A missing group or an index outside 0 to 4 falls back to the first buy-in, 1000 dollars.
    words->tournamentBuyIn = giTournBuyIns[index >= 0 && index < kNumBuyIns ? index : 0];
    words->tournamentHand = 1;
    // Comes last, so the game finds the length, buy-in and hand already stored when it reads its
    // controls.
    if (entry) entry->SetupTournament(this);
}

// ---- Status -------------------------------------------------------------------------------------

void TournamentStatusDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    // The title is the menu item's text without its "more to come" dots.
    std::string title = GSS("SID_CASINO_TOURNAMENT");
    while (!title.empty() && (title.back() == '.' || title.back() == ' ')) title.pop_back();
    SetTitleText(title.c_str(), kTourneyTitleFont, 0, 3);
    AddText(nullptr, kStatusText, "", kTourneyTitleFont, 60, 23, 115, 7, 1, 6, -1);
    // Needs the text item added just above, since it only replaces that item's text.
    UpdateStatusDialog();
}

void TournamentStatusDialog::UpdateStatusDialog() {
    const int hand = epoProductRoom ? epoProductRoom->GetTournamentHand() : 0;
    const int length = epoProductRoom ? epoProductRoom->GetTournamentLength() : 0;
    char text[32];
    // Two ints of at most 11 characters each, the slash and the ending zero take 24 bytes, so 32
    // hold any pair. Without a product room the text is "0/0".
    std::snprintf(text, sizeof text, "%d/%d", hand, length);
    SetStatusText(text);
}

void TournamentStatusDialog::SetStatusText(const char* text) { SetTextItemText(kStatusText, text ? text : ""); }

// ---- Winner --------------------------------------------------------------------------------------

void TournamentWinnerDialog::Init(const char* name, int prize, int cel) {
    SetBackgroundView(kBackgroundView, cel);
    AddText(nullptr, kNameText, name ? name : "", kTourneyWinnerFont, kTourneyWinnerWidth, kTourneyWinnerHeight, 0,
            157, 1, 48, -1);
    char amount[64];
    MoneyToString(Money{prize, 0}, amount, false, true, false);
    const std::string won = FormatString("SID_CASINO_WON_FORMAT", amount);
    AddText(nullptr, kPrizeText, won.c_str(), kTourneyWinnerFont, kTourneyWinnerWidth, kTourneyWinnerHeight, 0, 197,
            2, 36, -1);
}

void TournamentWinnerDialog::HandleEvent(zebEvent& event) {
    if (IsHidden() || event.IsClaimed()) return;
    const bool escape = event.type == kEventKeyPress && event.keyCode == kTourneyEscapeKey;
    // Other events pass on unclaimed; a mouse press does not dismiss the dialog, only its release
    // does.
    if (!escape && event.type != kEventMouseUp) return;
    done_ = 1;
    event.Claim();
    // A held caller finishes the dismissal once its loop is over, so the
    // plane it watches stays until then.
    if (!holding_) FinishTournamentWinner();
}

bool TournamentWinnerDialog::Show() {
    zebPlane::Show();
    holding_ = 1;
    const bool answered = RunModalDialogLoop(*this, [this] { return done_ != 0; });
    holding_ = 0;
    // If the global no longer names this dialog, someone else took it down or replaced it during
    // the loop, so the finishing steps are not run a second time.
    if (tournamentWinnerDialog != this) return answered;
    // A quit the user then called off hid the dialog: the table is not
    // left stuck behind it, the tournament ends as on a dismissal.
    const bool quitting = ZEBshell && (ZEBshell->IsDone() || ZEBshell->GetNextRoom() != -1);
    // The loop can end unanswered in two ways. If the shell is done or has a next room, the quit
    // is real and nothing is finished here. If the dialog is hidden but neither holds, the quit
    // was called off: the tournament finishes, yet Show still returns false.
    const bool quitCalledOff = !answered && IsHidden() && !quitting;
    if (answered || quitCalledOff) FinishTournamentWinner();
    return answered;
}
