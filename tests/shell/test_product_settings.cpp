// The tests' tables' own settings tab, built with the settings dialog's
// builders and kept in option bytes 1 to 3 of the host's game block.

#include <iterator>

#include "engine/text/zebStrings.h"
#include "shell/Player.h"
#include "shell/rooms/SettingsDialog.h"
#include "test_product.h"

namespace {

// Control ids inside the settings dialog. They happen to equal the byte positions below for the
// first three, but kHelpSetting has no stored byte.
enum TestTableSetting { kPaceSetting = 1, kHintsSetting = 2, kStakesSetting = 3, kHelpSetting = 4 };
enum TestTableOption { kPaceByte = 1, kHintsByte = 2, kStakesByte = 3 };

// The order is what gets stored: option byte 2 means the third entry. These are string ids for the
// GS builder, while the stakes below are literal texts.
const char* kTestTablePaces[] = {"SID_TESTPRODUCT_PACE_RELAXED", "SID_TESTPRODUCT_PACE_STEADY",
                                 "SID_TESTPRODUCT_PACE_BRISK"};
const char* kTestTableStakes[] = {"1", "5", "25", "100", "500"};

// One row per radio button, marked 'R', or check box, marked 'C', matched by setting id and button
// index. A new pace or stake needs its own row here.
HelpItemRecordGS kTestTableHelp[] = {
    {kPaceSetting, 0, 'R', "SID_TESTPRODUCT_HELP_PACE_RELAXED"},
    {kPaceSetting, 1, 'R', "SID_TESTPRODUCT_HELP_PACE_STEADY"},
    {kPaceSetting, 2, 'R', "SID_TESTPRODUCT_HELP_PACE_BRISK"},
    {kHintsSetting, 0, 'C', "SID_TESTPRODUCT_HELP_HINTS"},
    {kStakesSetting, 0, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
    {kStakesSetting, 1, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
    {kStakesSetting, 2, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
    {kStakesSetting, 3, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
    {kStakesSetting, 4, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
};

// Gives null without a shell, a host or an occupied host seat, so callers check before use.
// HandleSettingsChange writes through the returned pointer.
char* TestTableOptions(int game) {
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    return host && !host->IsEmpty() ? host->GetGameSpecificSettings(game) : nullptr;
}

// A value outside 0 to count - 1 becomes 0, not the nearest end: 7 with a count of 5 gives 0. A
// null block also gives 0.
int ClampedOption(const char* block, int byte, int count) {
    const int v = block ? block[byte] : 0;
    return v >= 0 && v < count ? v : 0;
}

}  // namespace

void PlaceholderTableRoom::InitSettingsDialog(zebTab*, zebTab*, zebDialogBox* dialog, int) {
    auto* d = dynamic_cast<SettingsDialog*>(dialog);
    if (!d) return;
    const char* options = TestTableOptions(game_);
    d->AddSettingsGroupBoxAndItemsGS(kPaceSetting, GSS("SID_TESTPRODUCT_PACE"), 20, 80, 230, 3, kTestTablePaces, -1);
    d->AddSettingsCheckBox(kHintsSetting, GSS("SID_TESTPRODUCT_HINTS"), 32, 190);
    d->AddSettingsGroupBoxAndItems(kStakesSetting, GSS("SID_TESTPRODUCT_STAKES"), 20, 230, 230, 5, kTestTableStakes,
                                   130);
    d->AddSettingsHelpBox(kHelpSetting, 270, 80, 230, 4, nullptr);
    // The selections come after the controls they act on have been added. The counts 3 and 5 must
    // match the tables given to the group boxes.
    d->SelectSettingButtonByIndex(kPaceSetting, ClampedOption(options, kPaceByte, 3));
    d->SelectSettingButtonByIndex(kStakesSetting, ClampedOption(options, kStakesByte, 5));
    // Without a host block the box simply stays as it was built.
    if (options && options[kHintsByte]) d->SelectSettingsCheckBox(kHintsSetting);
}

void PlaceholderTableRoom::HandleSettingsChange(zebDialogBox* dialog, int) {
    auto* d = dynamic_cast<SettingsDialog*>(dialog);
    char* options = TestTableOptions(game_);
    // Both are needed: with no occupied host seat there is nowhere to keep the choices, and they
    // are dropped.
    if (!d || !options) return;
    options[kPaceByte] = static_cast<char>(d->GetSettingsSelectedButtonIndex(kPaceSetting));
    options[kHintsByte] = d->SettingsCheckBoxIsSelected(kHintsSetting) ? 1 : 0;
    options[kStakesByte] = static_cast<char>(d->GetSettingsSelectedButtonIndex(kStakesSetting));
}

// Only the stakes ask for a restart; changes of pace or hints do not count.
bool PlaceholderTableRoom::WouldSettingsDialogChangesRequireRestart(zebDialogBox* dialog, int) {
    auto* d = dynamic_cast<SettingsDialog*>(dialog);
    if (!d) return false;
    // The stored byte is clamped just as when the dialog was filled, so a stray 9 shown as the
    // first stake is not taken for a change.
    return d->GetSettingsSelectedButtonIndex(kStakesSetting) != ClampedOption(TestTableOptions(game_), kStakesByte, 5);
}

void PlaceholderTableRoom::SettingsDialogHandleHelpItemEvent(zebEvent& event, zebText*) {
    if (!settingsDialog) return;
    // The help text's item id is derived from its setting id: 4 * 100 + 51 = 451.
    zebText* box = settingsDialog->GetTextItem(kHelpSetting * 100 + 51);
    settingsDialog->HandleSettingsHelpEvent(box, event, nullptr, static_cast<int>(std::size(kTestTableHelp)),
                                            kTestTableHelp);
}
