#include <cstdlib>
#include <cstring>
#include <string>

#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/dialogs/CreditsShortText.h"
#include "casino/money/CasinoMachineState.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"

namespace {
constexpr int kCreditOkView = 3200229;
constexpr int kCreditCancelView = 3200222;
// Codes up to here are the editing keys (backspace, arrows, return...).
constexpr int kCreditLastEditingKey = 24;

// Whole credits: digits only (empty is no amount).
bool WholeCredits(const char* text) {
    for (const char* c = text; c && *c; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}
}  // namespace

// Every printable key is taken as typed: a dropped point or sign made
// "12.5" read 125 and "-5" read 5. The amount is checked on OK.
void CreditEditBox::HandleKeyPress(zebEvent& event) {
    const char c = static_cast<char>(event.keyCode);
    if (IsEnabled() && static_cast<unsigned char>(c) > kCreditLastEditingKey && static_cast<unsigned char>(c) < 0x20)
        return;
    zebEditBox::HandleKeyPress(event);
}

void CreditDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    SetTitleText(GSS("SID_CASINO_ENTERCREDITS"), 73, 0, 3);
    AddEtchedRule(*this, 252, 2, 124, 1);
    AddDialogButton(*this, kOkButton, kCreditOkView, 43, 131, GSS("SID_GENERIC_OK"), 13);
    AddDialogButton(*this, kCancelButton, kCreditCancelView, 133, 131, GSS("SID_GENERIC_CANCEL"), 0);
    AddEditBox(new CreditEditBox, kCreditsBox, kEditFrameView, 26, 47, "", 31, 200, 16, 9, 24, 1, kMaxDigits, 5);
    AddText(nullptr, 0, GSS("SID_CASINO_CREDITS_COLON"), 72, 116, 20, 33, 49, 2, 5, -1);
}

void CreditDialog::DoClick(int id) {
    CasinoRoom* r = epoProductRoom;
    std::string shortText;
    if (id != kCancelButton) {
        const char* text = GetEditText(kCreditsBox);
        if (!WholeCredits(text)) {
            // Not an amount of credits: the box says so and stays open.
            SetEditText(kCreditsBox, "");
            if (zebText* title = GetTitleText()) title->SetText(GSS("SID_CASINO_CREDITS_WHOLE"));
            return;
        }
        const int credits = text ? std::atoi(text) : 0;
        if (credits > 0) {
            if (epoProductShell) epoProductShell->state.creditsToInsert = credits;
            // The machines buy credits from seat 0's bank: what left it says
            // how many went in.
            CasinoPlayer* payer = TheCasinoSeam().GetPlayer(0);
            const Money before = payer ? payer->GetBank() : Money{0, 0};
            if (r) r->InsertCredits(credits);
            const int perCredit = CasinoMachineState::CentsPerCredit(TheCasinoSeam().GetMachineValue());
            if (payer && perCredit > 0)
                shortText = CreditsShortText(credits, (before.Cents() - payer->GetBank().Cents()) / perCredit, before,
                                             perCredit);
        }
    }
    if (r)
        r->DeleteCreditDialog();
    else
        Delete();
    // Fewer credits than typed: how many went in and why not more.
    if (!shortText.empty()) ZEBMessageBox(shortText.c_str(), GSS("SID_CASINO_ENTERCREDITS"), 0);
}
