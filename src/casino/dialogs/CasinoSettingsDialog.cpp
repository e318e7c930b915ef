#include "casino/dialogs/CasinoSettingsDialog.h"

#include <string>

#include "casino/dialogs/CasinoLoginDialog.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/Money.h"

void CasinoSettingsDialog::UpdatePlayerInfo(int seat) {
    Player* copy = GetSeatCopy(seat);
    const int id = kCardIdBase + seat;
    if (!copy || !copy->IsHuman()) {
        DeleteExtraPlayerInfo(seat);
        return;
    }
    CasinoSettings block = OwnCasinoBlock(*copy);
    const sPOINT at = GetSeatPosition(seat);
    if (!GetView(id)) {
        zebView* card = AddView(nullptr, id, kCardView, at.x + 107, at.y + 72, 1, block.IsValid() ? block.GetCreditLevel() : 0,
                                255, false);
        PutOnPlayersTab(card);
    }
    if (!GetTextItem(id)) PutOnPlayersTab(AddText(nullptr, id, "", 31, 200, 15, at.x, at.y + 110, 1, 5, -1));
    char amount[32];
    MoneyToString(block.IsValid() ? block.GetBank() : Money{0, 0}, amount, true, true, true);
    SetTextItemText(id, (std::string(GSS("SID_SHELL_BANK_COLON")) + amount).c_str());
    zebTab* players = GetPlayersTab();
    if (players && !players->IsSelected()) {
        if (zebView* card = GetView(id)) card->Hide();
        if (zebText* text = GetTextItem(id)) text->Hide();
    }
}

void CasinoSettingsDialog::DeleteExtraPlayerInfo(int seat) {
    const int id = kCardIdBase + seat;
    if (zebView* card = GetView(id)) DeleteView(card, id);
    if (zebText* text = GetTextItem(id)) DeleteTextItem(text, id);
}

void CasinoSettingsDialog::AddHumanPlayerEx(int seat) {
    Player* copy = GetSeatCopy(seat);
    CasinoSettings block = copy ? OwnCasinoBlock(*copy) : CasinoSettings();
    if (!block.IsValid()) return;
    // A profile the program left during a tournament has its money back
    // before anything is taken from it.
    if (FoldSetAsideAccountIntoBank(*copy)) copy->SaveSettingsToFile();
    if (!epoProductRoom || !epoProductRoom->InOrEnteringATournament()) return;
    auto* casinoCopy = dynamic_cast<CasinoPlayer*>(copy);
    if (!casinoCopy) return;
    const Money bank = block.GetBank();
    const Money buyIn{epoProductRoom->GetTournamentBuyIn(), 0};
    casinoCopy->tournamentSetAside = bank - buyIn;
    // Written into the block, not through a bank operation: nothing is saved
    // until OK. The file then says what was set aside, so that a run ending
    // mid-tournament has it ended at the next start.
    block.SetSwissBankAccount(bank);
    block.SetBank(buyIn);
    if (epoProductRoom->HandleTournamentFeesLater()) return;
    TableTournament record;
    record.present = true;
    record.room = epoProductShell ? epoProductShell->GetCurrentRoomNum() : -1;
    const Money aside = casinoCopy->tournamentSetAside.Cents() > 0 ? casinoCopy->tournamentSetAside : Money{0, 0};
    record.dollars = aside.dollars;
    record.cents = aside.cents;
    casinoCopy->SetTableTournament(record);
}
