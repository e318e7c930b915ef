#include "casino/dialogs/CasinoEnvironmentDialog.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"

namespace {

// The host as a casino player; null while seat 0 is empty.
CasinoPlayer* EnvironmentCasinoHost() {
    auto* host = dynamic_cast<CasinoPlayer*>(GetHost());
    return host && !host->IsEmpty() ? host : nullptr;
}

// A computer player shows at the table.
bool ComputerPlayerAtTable(Shell& s) {
    for (int seat = 0; seat < s.NumSeats(); ++seat) {
        Player* p = s.GetPlayer(seat);
        if (!p || p->GetCommonSettings().type != PLAYER_AI) continue;
        Character* figure = p->GetCharacter();
        if (figure && !figure->IsHidden()) return true;
    }
    return false;
}

}  // namespace

void CasinoEnvironmentDialog::Init() {
    AddCheckBox(nullptr, kShowBetAmountsBox, kCheckBoxView, 14, 195, 1, GSS("SID_CASINO_SHOWBETAMOUNTS"), 31, 69, 66, -1,
                20, 0);
    AddCheckBox(nullptr, kPlayAloneBox, kCheckBoxView, 14, 220, 1, GSS("SID_CASINO_PLAYALONE"), 31, 69, 66, -1, 20, 0);
    // A navy plate under the group's white title, wide enough for it.
    AddRect(nullptr, -1, 86, 16, 18, 172, 0, RGB{224, 214, 186}, RGB{36, 48, 92});
    AddGroupBox(nullptr, -1, GSS("SID_SHELL_GAMEPLAY"), 72, 243, 92, 9, 178, 1, RGB{120, 124, 161},
                RGB{255, 255, 255}, false);
    EnvironmentDialog::Init();
}

bool CasinoEnvironmentDialog::BoxSelected(int id) {
    zebCheckBox* box = GetCheckBox(id);
    return box && box->IsSelected();
}

void CasinoEnvironmentDialog::SetupSettings() {
    CasinoPlayer* host = EnvironmentCasinoHost();
    if (ShouldShowChipTotals())
        if (zebCheckBox* box = GetCheckBox(kShowBetAmountsBox)) box->Select();
    if (host && !host->GetCasinoSettings().PlaysWithOthers())
        if (zebCheckBox* box = GetCheckBox(kPlayAloneBox)) box->Select();
    EnvironmentDialog::SetupSettings();
}

void CasinoEnvironmentDialog::ApplyEx() {
    Shell* s = TheShell();
    CasinoPlayer* host = EnvironmentCasinoHost();
    if (!s || !host) return;
    if (GetCheckBox(kMusicBox)) host->GetCommonSettings().backgroundMusic = BoxSelected(kMusicBox) ? 1 : 0;
    const bool alone = BoxSelected(kPlayAloneBox);
    CasinoSettings block = host->GetCasinoSettings();
    if (s->InAGameRoom(-1) && block.IsValid() && alone != !block.PlaysWithOthers()) {
        const bool computers = ComputerPlayerAtTable(*s);
        // The table changes only when the game is entered again.
        if (alone == computers)
            ZEBMessageBox(GSS("SID_CASINO_RESTART_GAME_FOR_CHANGES"), GSS("SID_GENERIC_WARNING"), 0);
    }
    host->SetWantsToSeeChipTotals(BoxSelected(kShowBetAmountsBox));
    if (block.IsValid()) block.SetPlaysWithOthers(!alone);
}

bool CasinoEnvironmentDialog::HandleHelpBoxEvent(zebEvent& event) {
    const struct {
        int id;
        const char* key;
    } boxes[] = {
        {kShowBetAmountsBox, "SID_SHELL_ENVIRONMENT_ROLLOVER_BET_AMOUNTS"},
        {kPlayAloneBox, "SID_SHELL_ENVIRONMENT_ROLLOVER_PLAY_ALONE"},
    };
    for (const auto& box : boxes) {
        if (!EventIsOnFeature(event, GetCheckBox(box.id))) continue;
        if (helpBox && helpBox->GetHelpText()) helpBox->GetHelpText()->SetText(GSS(box.key));
        return true;
    }
    return EnvironmentDialog::HandleHelpBoxEvent(event);
}
