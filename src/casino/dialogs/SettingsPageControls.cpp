#include "casino/dialogs/SettingsPageControls.h"

#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebText.h"

namespace settings_page {

void AddToTab(zebTab* tab, zebFeature* feature) {
    if (tab && feature) tab->AddToTab(feature);
}

void SetBox(zebDialogBox* dialog, int id, bool on) {
    zebCheckBox* box = dialog->GetCheckBox(id);
    if (!box) return;
    if (on)
        box->Select();
    else
        box->Unselect();
}

bool BoxOn(zebDialogBox* dialog, int id, bool fallback) {
    zebCheckBox* box = dialog->GetCheckBox(id);
    return box ? box->IsSelected() : fallback;
}

void ShowRolloverHelp(zebText& help, zebEvent& event, std::span<zebFeature* const> controls,
                      const std::function<const char*(int)>& helpText) {
    for (size_t k = 0; k < controls.size(); ++k) {
        if (!controls[k] || !controls[k]->OnMe(event)) continue;
        help.SetText(helpText(static_cast<int>(k)));
        return;
    }
    if (event.type == kEventMouseMove) help.SetText("");
}

}  // namespace settings_page
