#include <algorithm>
#include <cstring>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/dialogs/ModalDialogLoop.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"

namespace {
constexpr int kCreditCardOkView = 3200229;
constexpr int kCreditCardFont = 40;
constexpr int kCreditCardLevels = 7;
}  // namespace

void CreditCardDialog::Init(CasinoPlayer* player) {
    player_ = player;
    name_ = player && player->GetName() ? player->GetName() : "";
    SetBackgroundView(kBackgroundView, 0);
    SetTitleText(GSS("SID_CASINO_CREDITEXTENDED"), 73, 0, 3);
    AddEtchedRule(*this, 204, 2, 152, 0, 0, 1);
    AddDialogButton(*this, kOkButton, kCreditCardOkView, 63, 163, GSS("SID_GENERIC_OK"), 13);
    const std::string number = player ? player->GetCasinoSettings().GetCardNumber() : std::string();
    AddText(nullptr, kNumberText, number.c_str(), kCreditCardFont, 210, 15, 22, 93, 3, 5, -1);
    nameText_ = AddText(nullptr, kNameText, "", kCreditCardFont, kNameWidth, 15, 22, 115, 3, 5, -1);
    const int level = player ? std::clamp(player->GetCreditLevel(), 0, kCreditCardLevels - 1) : 0;
    card_ = AddViewAsProp(nullptr, -1, kCardView, 0, 0, 1, nullptr, nullptr, level, 255, false);
}

bool CreditCardDialog::Show() {
    zebPlane::Show();
    Shell* s = TheShell();
    if (!(s && s->GetCurrentRoomNum() == kKenoLoungeRoom)) {
        // The OK button comes when the name is on the card.
        if (zebButton* ok = GetButton(kOkButton)) ok->Hide();
        if (card_) card_->SetScript(new TypeNameScript);
        return true;
    }
    if (nameText_) {
        nameText_->SetWidth(kNameWidth);
        nameText_->SetTextToWidth(name_.c_str());
        nameText_->Show();
    }
    return RunModalDialogLoop(*this, [this] { return done_ != 0; });
}

void CreditCardDialog::StartTyping() {
    typed_.clear();
    lettersToType_ = static_cast<int32_t>(name_.size());
}

bool CreditCardDialog::ShowName() {
    const int length = static_cast<int>(name_.size());
    const int index = length - lettersToType_;
    if (index >= 0 && index < length) typed_ += name_[static_cast<size_t>(index)];
    bool fits = true;
    if (nameText_) {
        nameText_->SetWidth(kNameWidth);
        nameText_->SetTextToWidth(typed_.c_str());
        nameText_->Show();
        const char* shown = nameText_->GetText();
        fits = shown && typed_ == shown;
    }
    --lettersToType_;
    return lettersToType_ > 0 && fits;
}

void CreditCardDialog::DoClick(int) {
    done_ = 1;
    if (card_) card_->SetScript(nullptr);
    Hide();
    if (CasinoRoom* r = epoProductRoom)
        r->DeleteCreditCardDialog();
    else
        Delete();
}

void TypeNameScript::HandleStateChange() {
    CreditCardDialog* dialog = creditCardDialog;
    if (!dialog) return;
    switch (GetState()) {
        case kStart:
            dialog->StartTyping();
            SetNextStateTicks(kTypeLetter, CreditCardDialog::kTicksPerLetter);
            break;
        case kTypeLetter:
            SetNextStateTicks(dialog->ShowName() ? kTypeLetter : kShowButton, CreditCardDialog::kTicksPerLetter);
            if (Shell* s = TheShell())
                s->PlayASound(CreditCardDialog::kTypingSound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
            break;
        case kShowButton:
            if (zebButton* ok = dialog->GetButton(CreditCardDialog::kOkButton)) ok->Show();
            break;
        default:
            break;
    }
}
