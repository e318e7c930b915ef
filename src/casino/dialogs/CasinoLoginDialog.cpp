#include "casino/dialogs/CasinoLoginDialog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/TableTournamentEnd.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "platform/base/Paths.h"
#include "shell/Money.h"
#include "shell/Player.h"
#include "shell/profile/PlayerFile.h"
#include "shell/Shell.h"
#include "shell/login/LoginHelp.h"
#include "shell/login/LoginProfiles.h"

namespace {

constexpr RGB kLoginPanel{234, 238, 244};

std::string LoginBankLine(Money bank) {
    char amount[32];
    MoneyToString(bank, amount, true, true, true);
    return std::string(GSS("SID_SHELL_BANK_COLON")) + amount;
}

bool LoginTournamentUnderWay() { return epoProductRoom && epoProductRoom->InOrEnteringATournament(); }

}  // namespace

bool FoldSetAsideAccountIntoBank(Player& player) {
    CasinoSettings block = OwnCasinoBlock(player);
    if (!block.IsValid()) return false;
    // The recorded stake stays what it is at sign-in: money held for the
    // player.
    if (auto* casino = dynamic_cast<CasinoPlayer*>(&player))
        if (EndRecordedTableTournament(*casino, false)) return true;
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
    // The credits are reached from the sign-in of the casino's front rooms
    // (never from a table, where it only seats another player).
    Shell* s = TheShell();
    if (s && !s->InAGameRoom(-1))
        if (zebButton* credits = GetButton(kCreditsButton)) credits->Show();
    // The dialog's picture has the help title's plate where the box was:
    // the panel is painted over it.
    AddRect(nullptr, -1, 56, 22, 10, 272, 0, kLoginPanel, kLoginPanel);
    if (LoginHelpGroupBox* box = GetHelpBox()) {
        // The plate goes with the box, under its white title.
        AddView(nullptr, -1, kGroupTitlePlateView, 255, 279, 0, 0, 255, false);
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

void CasinoLoginDialog::ShowCardLevel(int level) {
    shownLevel_ = level;
    if (zebView* card = GetView(kCardPicture)) card->SetCel(level);
}

void CasinoLoginDialog::ShowBlankCard() {
    ShowCardLevel(0);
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
    // Only looked at, never loaded into a player: nothing is repaired,
    // defaulted or written, and a block that is not there is not made up.
    const char* file = row->row.fileName.c_str();
    std::vector<uint8_t> bytes;
    PlayerFileLayout layout;
    layout.productSize = static_cast<uint32_t>(kCasinoSettingsSize);
    DecodedPlayerFile decoded;
    if (ReadPlayerFileBytes(file, kMaxPlayerFileBytes, bytes) && bytes.size() <= kMaxPlayerFileBytes)
        decoded = DecodePlayerFile(bytes.data(), bytes.size(), layout);
    if (!decoded.commonRead || decoded.productState != PlayerBlockState::Read ||
        decoded.product.size() != kCasinoSettingsSize) {
        DebugString("Sign-in: %s has no readable casino block; its card is left blank\n", file);
        ShowBlankCard();
        return true;
    }
    CasinoSettings block(decoded.product.data());
    // The bank the profile will have once signed in: what a tournament set
    // aside comes back first; each as the load checks it.
    const Money aside = BankInRange(block.GetSwissBankAccount());
    Money bank = aside.dollars != 0 ? aside : BankInRange(block.GetBank());
    // A table tournament the file records ends with the chips counted.
    if (decoded.tournament.present) {
        const int64_t chips = BankInRange(block.GetBank()).Cents();
        bank = BankInRange(MoneyFromCents(chips + decoded.tournament.SetAsideCents()));
    }
    ShowCardLevel(block.GetCreditLevel());
    SetTextItemText(kBankText, LoginBankLine(bank).c_str());
    SetTextItemText(kCardNumberText, block.GetCardNumber().c_str());
    decoded.common.name[sizeof decoded.common.name - 1] = '\0';
    SetTextItemText(kCardNameText, decoded.common.name);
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
