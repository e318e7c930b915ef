// The tests' product's setup wizard: four pages, each a picture, a heading
// and one switch of the player's settings.

#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "test_product.h"

namespace {

// The first three are string ids; the last is a pointer to member, so one loop can read and write
// a different setting for each page.
struct WizardPageSpec {
    const char* heading;
    const char* text;
    const char* box;
    int32_t GameSettings::*setting;
};

// The index is the page counted from 0, and it also fixes the control ids, so reordering rows
// reorders the wizard.
const WizardPageSpec kWizardPageSpecs[4] = {
    {"SID_TESTPRODUCT_WIZARD_MUSIC", "SID_TESTPRODUCT_WIZARD_MUSIC_TEXT", "SID_TESTPRODUCT_WIZARD_MUSIC_BOX",
     &GameSettings::backgroundMusic},
    {"SID_TESTPRODUCT_WIZARD_SPEECH", "SID_TESTPRODUCT_WIZARD_SPEECH_TEXT", "SID_TESTPRODUCT_WIZARD_SPEECH_BOX",
     &GameSettings::speech},
    {"SID_TESTPRODUCT_WIZARD_ANIMATIONS", "SID_TESTPRODUCT_WIZARD_ANIMATIONS_TEXT",
     "SID_TESTPRODUCT_WIZARD_ANIMATIONS_BOX", &GameSettings::animations},
    {"SID_TESTPRODUCT_WIZARD_EFFECTS", "SID_TESTPRODUCT_WIZARD_EFFECTS_TEXT", "SID_TESTPRODUCT_WIZARD_EFFECTS_BOX",
     &GameSettings::soundEffects},
};

// Texts of page p are 10 + 2p and 11 + 2p; its check box is first + p.
constexpr int kWizardFirstText = 10;

}  // namespace

// Pages count from 1 here, unlike in ShowSetupWizardDialogPage; anything outside 1 to 4 gives 0.
int TestProductShell::GetSetupWizardView(int page) {
    return page >= 1 && page <= 4 ? kit::kWizardPages[static_cast<size_t>(page - 1)] : 0;
}

// Adds the controls of all four pages at once, at the same places; ShowSetupWizardDialogPage then
// leaves one page visible. The caller picks first, the id of the first check box, and must pass
// the same value to all three dialog methods.
void TestProductShell::InitSetupWizardDialog(zebDialogBox* dialog, int first, Player* player) {
    if (!dialog) return;
    for (int p = 0; p < 4; ++p) {
        const WizardPageSpec& spec = kWizardPageSpecs[p];
        dialog->AddView(nullptr, p, GetSetupWizardView(p + 1), 0, 0, 1, 0, 255, false);
        // For p = 2 the heading gets id 14 and the text below it 15.
        dialog->AddText(nullptr, kWizardFirstText + 2 * p, GSS(spec.heading), 154, 320, 28, 150, 46, 2, 5, -1);
        dialog->AddText(nullptr, kWizardFirstText + 2 * p + 1, GSS(spec.text), 31, 310, 120, 150, 82, 2, 5, -1);
        zebCheckBox* box =
            dialog->AddCheckBox(nullptr, first + p, 3200201, 150, 230, 2, GSS(spec.box), 31, 69, 66, -1, 20, 0);
        // Without a player the boxes are added but none is ticked from settings.
        if (box && player && player->GetCommonSettings().*spec.setting) box->Select();
    }
}

void TestProductShell::ShowSetupWizardDialogPage(zebDialogBox* dialog, int page, int first) {
    if (!dialog) return;
    for (int p = 0; p < 4; ++p) {
        // A page outside 0 to 3 matches nothing, so every control is hidden.
        const bool on = p == page;
        if (zebView* view = dialog->GetView(p)) view->ShowHide(on);
        for (int t = 0; t < 2; ++t)
            if (zebText* text = dialog->GetTextItem(kWizardFirstText + 2 * p + t)) text->ShowHide(on);
        if (zebCheckBox* box = dialog->GetCheckBox(first + p)) box->ShowHide(on);
    }
    dialog->MarkAsUpdated();
}

// Stores the switches of all four pages, including those hidden at the moment. A check box that
// cannot be found leaves its setting unchanged.
void TestProductShell::HandleSetupWizardChange(zebDialogBox* dialog, int first, Player* player) {
    if (!dialog || !player) return;
    for (int p = 0; p < 4; ++p)
        if (zebCheckBox* box = dialog->GetCheckBox(first + p))
            player->GetCommonSettings().*kWizardPageSpecs[p].setting = box->IsSelected() ? 1 : 0;
}
