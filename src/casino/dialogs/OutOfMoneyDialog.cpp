#include "casino/dialogs/MoneyDialogs.h"

#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/RoomInterface.h"

namespace {

constexpr int kOutOfMoneyRadioView = 3200202;
constexpr int kOutOfMoneyOkView = 3200222;

// A machine or another game with one seat: nobody to watch, so the third
// choice leaves for the casino floor.
bool OutOfMoneyAtOneSeatGame() {
    Shell* s = TheShell();
    RoomInterface* entry = s ? s->GetCurrentRoomInterface() : nullptr;
    return entry && entry->GetMaxPlayers() == 1;
}

}  // namespace

void OutOfMoneyDialog::Init(CasinoPlayer* player) {
    player_ = player;
    if (!player) OSAssertNamed("player");
    SetBackgroundView(kBackgroundView, 0);
    const bool single = OutOfMoneyAtOneSeatGame();

    AddText(nullptr, -1, GSS("SID_CASINO_CANTCOVERMINIMUM"), 73, 322, 25, 3, 3, 1, 18, -1);
    AddEtchedRule(*this, 329, 3, 148, 1);
    AddDialogButton(*this, kOkButton, kOutOfMoneyOkView, 122, 155, GSS("SID_GENERIC_OK"), 13);

    auto addChoice = [this](int id, int y, const char* key) {
        AddRadioButtonToGroup(nullptr, nullptr, id, kChoiceGroup, kOutOfMoneyRadioView, 23, y, 1, GSS(key), 31, 69,
                              66, -1, 20, 0);
    };
    if (player && player->CanTakeOutALoan()) addChoice(kTakeLoan, 54, "SID_CASINO_TAKELOAN");
    addChoice(kStartOver, 79, "SID_CASINO_RESETCHARACTER");
    const int third = single ? kGoToCasinoFloor : kSitOut;
    addChoice(third, 104, single ? "SID_CASINO_GOTOCASINOFLOOR" : "SID_CASINO_SITOUT");
    if (zebRadioButtonGroup* group = GetRadioGroup(kChoiceGroup)) group->SelectButtonByID(third);
}

int OutOfMoneyDialog::GetSelectedChoice() {
    zebRadioButtonGroup* group = GetRadioGroup(kChoiceGroup);
    return group ? group->GetSelectedButtonID() : -1;
}

void OutOfMoneyDialog::DoClick(int id) {
    if (id != kOkButton) return;
    const int choice = GetSelectedChoice();
    if (CasinoPlayer* p = player_) {
        switch (choice) {
            case kTakeLoan:
                p->TakeOutALoan();
                break;
            case kStartOver:
                p->ResetBank(false, kStartOverDollars);
                break;
            case kSitOut:
            case kGoToCasinoFloor:
                p->bSitsOut = 1;
                break;
            default:
                break;
        }
    }
    if (CasinoRoom* r = epoProductRoom) {
        r->HumanOutOfMoneyMadeChoice();
        r->DeleteOutOfMoneyDialog();
    }
    if (choice == kGoToCasinoFloor) {
        if (Shell* s = TheShell()) s->GoToGame(s->GetMainScreenRoomNumber(), -1);
    }
}
