#pragma once
// Small pieces every game's page of the settings dialog uses the same way:
// adding controls to the page's tab, setting and reading its check boxes,
// and the help box that follows the mouse over the page's controls.

#include <functional>
#include <span>

class zebDialogBox;
class zebEvent;
class zebFeature;
class zebTab;
class zebText;

namespace settings_page {

// Missing pieces are skipped: a control the dialog failed to make is no fault.
void AddToTab(zebTab* tab, zebFeature* feature);

void SetBox(zebDialogBox* dialog, int id, bool on);

// The box's state, or `fallback` when the box is missing.
bool BoxOn(zebDialogBox* dialog, int id, bool fallback);

// Shows the help of the first control under the mouse (helpText(index) of
// its place in `controls`); a mouse move over none of them empties the box.
void ShowRolloverHelp(zebText& help, zebEvent& event, std::span<zebFeature* const> controls,
                      const std::function<const char*(int)>& helpText);

// The card tables' page: the dealer voice (50) and continue button (51)
// boxes and the help box holding `helpText` (which the dialog then owns).
constexpr int kDealerVoiceBox = 50;
constexpr int kContinueBox = 51;
void AddTableOptionsPage(zebDialogBox* dialog, zebTab* tab, zebText* helpText);

// The help of the table options page's box under the mouse.
void ShowTableOptionsHelp(zebText& help, zebEvent& event);

}  // namespace settings_page
