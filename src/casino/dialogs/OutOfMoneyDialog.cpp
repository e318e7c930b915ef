#include "casino/dialogs/MoneyDialogs.h"

#include <string>

#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CreditLevels.h"
#include "casino/registry/CreditMachineGames.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/Money.h"
#include "shell/RoomInterface.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kOutOfMoneyRadioView = 3200202;
constexpr int kOutOfMoneyOkView = 3200222;
// The background's width: the choices' labels, the loan's with its amount,
// end left of the drawing on its right.
constexpr int kOutOfMoneyWidth = 392;
constexpr int kOutOfMoneyOkWidth = 86;

// A machine or another game with one seat: nobody to watch, so the third
// choice leaves for the casino floor.
bool OutOfMoneyAtOneSeatGame() {
    Shell* s = TheShell();
    RoomInterface* entry = s ? s->GetCurrentRoomInterface() : nullptr;
    return entry && entry->GetMaxPlayers() == 1;
}

std::string LoanText(int64_t dollars) {
    char text[32];
    MoneyToString(MoneyFromCents(dollars * 100), text, true, true, false);
    return text;
}

}  // namespace

void OutOfMoneyDialog::Init(CasinoPlayer* player) {
    player_ = player;
    if (!player) OSAssertNamed("player");
    SetBackgroundView(kBackgroundView, 0);
    const bool single = OutOfMoneyAtOneSeatGame();

    // A machine has no table minimum: its title names a credit.
    Shell* s = TheShell();
    const bool machine = s && IsCreditMachineGame(s->GetCurrentRoomNum());
    AddText(nullptr, -1, GSS(machine ? "SID_CASINO_CANTCOVERCREDIT" : "SID_CASINO_CANTCOVERMINIMUM"), 73,
            kOutOfMoneyWidth - 14, 25, 3, 3, 1, 18, -1);
    AddEtchedRule(*this, kOutOfMoneyWidth - 7, 3, 148, 1);
    AddDialogButton(*this, kOkButton, kOutOfMoneyOkView, (kOutOfMoneyWidth - kOutOfMoneyOkWidth) / 2, 155,
                    GSS("SID_GENERIC_OK"), 13);

    auto addChoice = [this](int id, int y, const std::string& label) {
        AddRadioButtonToGroup(nullptr, nullptr, id, kChoiceGroup, kOutOfMoneyRadioView, 23, y, 1, label.c_str(), 31,
                              69, 66, -1, 20, 0);
    };
    // The loan's choice names what is lent.
    if (player && player->CanTakeOutALoan())
        addChoice(kTakeLoan, 54, FormatString("SID_CASINO_TAKELOAN_FORMAT", LoanText(player->GetAmountPlayerCanBeLoaned())));
    addChoice(kStartOver, 79, GSS("SID_CASINO_RESETCHARACTER"));
    const int third = single ? kGoToCasinoFloor : kSitOut;
    addChoice(third, 104, GSS(single ? "SID_CASINO_GOTOCASINOFLOOR" : "SID_CASINO_SITOUT"));
    if (zebRadioButtonGroup* group = GetRadioGroup(kChoiceGroup)) group->SelectButtonByID(third);
}

int OutOfMoneyDialog::GetSelectedChoice() {
    zebRadioButtonGroup* group = GetRadioGroup(kChoiceGroup);
    return group ? group->GetSelectedButtonID() : -1;
}

// What is lent and when it is repaid: once the bank reaches the next
// card's threshold, as the loan is taken.
static std::string LoanTermsText(CasinoPlayer& player) {
    return FormatString("SID_CASINO_LOANGRANTED_FORMAT", LoanText(player.GetAmountPlayerCanBeLoaned()),
                        LoanText(CreditLevelThreshold(player.GetCreditLevel() + 1)));
}

void OutOfMoneyDialog::DoClick(int id) {
    if (id != kOkButton) return;
    const int choice = GetSelectedChoice();
    std::string loanTerms;
    if (CasinoPlayer* p = player_) {
        switch (choice) {
            case kTakeLoan:
                loanTerms = LoanTermsText(*p);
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
    // What was lent and when it is repaid, once the choice is made.
    if (!loanTerms.empty()) ZEBMessageBox(loanTerms.c_str(), GSS("SID_CASINO_LOANS"), 0);
    if (choice == kGoToCasinoFloor) {
        if (Shell* s = TheShell()) s->GoToGame(s->GetMainScreenRoomNumber(), -1);
    }
}
