#include "casino/dialogs/CasinoLoginDialog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "platform/base/Paths.h"
#include "shell/Money.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/rooms/LoginHelp.h"
#include "shell/rooms/LoginProfiles.h"

namespace {

// The casino block of a player read from a file; invalid when it has none.
CasinoSettings LoginCardBlock(Player& player) {
    if (player.GetProductSpecificSettingsSize() != static_cast<int>(kCasinoSettingsSize)) return CasinoSettings();
    return CasinoSettings(reinterpret_cast<uint8_t*>(player.GetProductSpecificSettings()));
}

std::string LoginBankLine(Money bank) {
    char amount[32];
    MoneyToString(bank, amount, true, true, true);
    return std::string(GSS("SID_SHELL_BANK_COLON")) + amount;
}

bool LoginTournamentUnderWay() { return epoProductRoom && epoProductRoom->InOrEnteringATournament(); }

}  // namespace

bool FoldSetAsideAccountIntoBank(Player& player) {
    CasinoSettings block = LoginCardBlock(player);
    if (!block.IsValid()) return false;
    const Money aside = block.GetSwissBankAccount();
    if (aside.dollars == 0) return false;
    block.SetBank(aside);
    block.SetSwissBankAccount(Money{0, 0});
    return true;
}

std::string PokFilePathFor(const char* fileBase) {
    if (!fileBase || !IsProfileFolderName(fileBase)) return std::string();
    return std::string(userDataPath()) + fileBase + ".pok";
}

CasinoLoginDialog::CasinoLoginDialog(bool atStartup, bool signInHost, int game, int variant, bool changeSeat)
    : LoginDialog(atStartup, signInHost, game, variant, changeSeat) {}

void CasinoLoginDialog::Init() {
    LoginDialog::Init();
    if (LoginHelpGroupBox* box = GetHelpBox()) {
        box->Posn(245, 285);
        box->SetSize(270, 90);
        if (zebText* text = box->GetHelpText()) {
            text->Posn(255, 300);
            text->SetSize(263, 89);
        }
    }
}

void CasinoLoginDialog::MakeCardFeatures() {
    if (!GetView(kCardPicture)) AddView(nullptr, kCardPicture, kCardPictureView, 20, 214, 1, 0, 255, false);
    if (!GetTextItem(kBankText)) AddText(nullptr, kBankText, "", 31, 240, 20, 0, 234, 1, 48, -1);
    if (!GetTextItem(kCardNumberText)) AddText(nullptr, kCardNumberText, "", 40, 200, 15, 43, 306, 2, 5, -1);
    if (!GetTextItem(kCardNameText)) AddText(nullptr, kCardNameText, "", 40, 110, 15, 43, 329, 3, 5, -1);
}

void CasinoLoginDialog::ShowBlankCard() {
    if (zebView* card = GetView(kCardPicture)) card->SetCel(0);
    SetTextItemText(kBankText, "");
    SetTextItemText(kCardNumberText, "");
    SetTextItemText(kCardNameText, "");
}

bool CasinoLoginDialog::UpdatePlayerInfo() {
    MakeCardFeatures();
    if (NumUsersListed() == 0) {
        ShowBlankCard();
        return true;
    }
    LoginListBoxItem* row = GetSelectedRow();
    if (!row) return true;
    Shell* s = TheShell();
    std::unique_ptr<Player> profile(s ? s->MakeProductPlayer() : nullptr);
    // Only looked at: the file stays exactly as it is.
    if (!profile || !profile->LoadSettingsFromFile(row->row.fileName.c_str(), PlayerLoadMode::InMemoryOnly)) {
        DebugString("Sign-in: %s could not be read; its card is left blank\n", row->row.fileName.c_str());
        ShowBlankCard();
        return true;
    }
    CasinoSettings block = LoginCardBlock(*profile);
    if (!block.IsValid()) {
        ShowBlankCard();
        return true;
    }
    // The bank the profile will have once signed in.
    FoldSetAsideAccountIntoBank(*profile);
    if (zebView* card = GetView(kCardPicture)) card->SetCel(block.GetCreditLevel());
    SetTextItemText(kBankText, LoginBankLine(block.GetBank()).c_str());
    SetTextItemText(kCardNumberText, block.GetCardNumber().c_str());
    SetTextItemText(kCardNameText, profile->GetName());
    return true;
}

bool CasinoLoginDialog::NoUsersListedContinue() {
    if (!LoginTournamentUnderWay()) return true;
    ZEBMessageBox(GSS("SID_SHELL_NOMOREHUMANS"), GSS("SID_SHELL_TOURNAMENT"), 0);
    DoCancel();
    return false;
}

bool CasinoLoginDialog::DeleteOldLoginEx(const char*, const char* fileBase) {
    const std::string path = PokFilePathFor(fileBase);
    if (path.empty()) {
        DebugString("Sign-in: \"%s\" is no profile's file base; no .pok file deleted\n", fileBase ? fileBase : "");
        return true;
    }
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
        DebugString("Could not delete %s: %s\n", path.c_str(), std::strerror(errno));
    return true;
}

void CasinoLoginDialog::ProfileSigningIn(Player& player) {
    if (FoldSetAsideAccountIntoBank(player))
        DebugString("%s's money set aside for a tournament is back in the bank\n", player.GetName());
}
