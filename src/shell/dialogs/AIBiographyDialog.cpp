/*
 * Builds the box that shows one character's biography: a title, an OK button, up to two texts and
 * the figure. The constructor makes a player whose only task here is to carry that figure, and
 * Init fills the box and has the player create it. Text sizes and places come from a table indexed
 * by character number. The destructor removes the figure before its player, and a click closes the
 * box through the settings dialog when there is one.
 */
#include "shell/dialogs/AIBiographyDialog.h"

#include <string>

#include "engine/controls/zebButton.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/Shell.h"
#include "shell/settings/SettingsDialog.h"

namespace {

constexpr int kBiographyFirstCharacter = 0;
// Also sets the size of the table below, whose rows are found by position: a new last character
// needs a higher number here and a row at the end.
constexpr int kBiographyLastCharacter = 28;

// Texts of 188 x 100 with a second one of 188 wide at x 131 are the rule;
// the table lists every character.
const BiographyLayout kBiographyLayouts[kBiographyLastCharacter + 1] = {
    {188, 100, 188, 90, 131, 118},  // 0
    {188, 100, 188, 90, 131, 107},  // 1
    {188, 100, 188, 60, 131, 118},  // 2
    {188, 85, 188, 60, 131, 140},   // 3
    {188, 100, 188, 80, 131, 140},  // 4
    {188, 100, 188, 90, 131, 116},  // 5
    {188, 100, 188, 60, 131, 146},  // 6
    {188, 100, 188, 60, 131, 134},  // 7
    {188, 100, 188, 60, 131, 134},  // 8
    {188, 100, 188, 60, 131, 146},  // 9
    {188, 100, 188, 60, 131, 146},  // 10
    {188, 100, 188, 45, 131, 146},  // 11
    {188, 85, 188, 60, 131, 126},   // 12
    {188, 100, 188, 90, 131, 132},  // 13
    {188, 100, 188, 60, 131, 148},  // 14
    {188, 100, 188, 60, 131, 148},  // 15
    {188, 100, 188, 60, 131, 148},  // 16
    {188, 100, 188, 90, 131, 116},  // 17
    {188, 100, 188, 60, 131, 148},  // 18
    {192, 150, 188, 60, 132, 140},  // 19
    {188, 100, 188, 60, 131, 148},  // 20
    {192, 150, 0, 0, 0, 0},         // 21
    {192, 150, 188, 60, 132, 170},  // 22
    {192, 120, 200, 60, 131, 147},  // 23
    {188, 100, 0, 0, 0, 0},         // 24
    {192, 150, 188, 76, 132, 140},  // 25
    {188, 100, 188, 80, 131, 144},  // 26
    {192, 150, 188, 60, 132, 158},  // 27
    {192, 150, 188, 60, 132, 170},  // 28
};

}  // namespace

// On false `out` is left as it was. A null `out` is allowed and makes this a plain range test.
bool GetBiographyLayout(int character, BiographyLayout* out) {
    if (character < kBiographyFirstCharacter || character > kBiographyLastCharacter) return false;
    if (out) *out = kBiographyLayouts[character];
    return true;
}

AIBiographyDialog::AIBiographyDialog(CIDEnum character) : zebDialogBox(true, nullptr), character_(character) {
    Shell* s = TheShell();
    // Without a shell a plain Player stands in, so Init can use player_ without a test.
    player_.reset(s ? s->MakeProductPlayer() : new Player);
}

AIBiographyDialog::~AIBiographyDialog() {
    // The figure was created with this box as an argument, so it goes while both the player and
    // the box still exist.
    if (player_) player_->DeleteCharacter();
    player_.reset();
}

void AIBiographyDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    AddText(nullptr, -1, GSS("SID_SHELL_BIOGRAPHY"), 73, 322, 25, 3, 3, 1, 18, -1);
    // OK is the box's only button: Escape closes it as Enter does.
    if (zebButton* ok = AddButton(nullptr, 0, 3200228, 125, 225, 1, GSS("SID_GENERIC_OK"), 72, 75, 74, -1, 13))
        ok->SetHotkey2(27);
    AddHorizontalDoubleLine(3, 218, 329);

    BiographyLayout layout{};
    const char* key = GetNameFromCID(character_);
    // A number outside the table or a character without a name leaves out the texts only; title,
    // button and the steps for the figure still follow.
    if (!GetBiographyLayout(character_, &layout) || !key) {
        OSAssertNamed("character <= EUGENIA");
    } else {
        // A text missing from the strings never shows its key: the first
        // gives way to a line of its own, the second to nothing.
        const std::string first = std::string("SID_SHELL_BIO_") + key + "1";
        const char* firstText = GSS(first.c_str());
        // GSS hands back the key for a missing text, so equal contents mean there is none. For a
        // name X the key compared is "SID_SHELL_BIO_X1".
        if (first == firstText) firstText = GSS("SID_SHELL_BIO_NONE");
        AddText(nullptr, 0, firstText, 31, layout.width0, layout.height0, 131, 43, 1, 5, 13);
        const std::string second = std::string("SID_SHELL_BIO_") + key + "2";
        const char* secondText = GSS(second.c_str());
        // Rows 21 and 24 have a width of 0, which drops the second text even if the strings hold
        // one.
        if (layout.width1 > 0 && second != secondText)
            AddText(nullptr, 1, secondText, 31, layout.width1, layout.height1, layout.x1, layout.y1, 1, 5, 13);
    }

    // The player takes no seat in a game, hence -1 and PLAYER_EMPTY.
    player_->Init(-1, PLAYER_EMPTY);
    player_->InitCharacter(character_, this, false, false, false);
    if (Character* figure = player_->GetCharacter()) {
        figure->Posn(13, 55);
        figure->Show(false, 0);
    }
    // Placed one unit left of and above the figure's 13, 55, so the two positions must be moved
    // together.
    AddView(nullptr, -1, 3200232, 12, 54, 1, 0, 255, false);
}

// The argument is ignored, so any click that arrives here closes the box. Nothing may use the
// members after either call, as the box may be gone by then.
void AIBiographyDialog::DoClick(int) {
    if (settingsDialog)
        settingsDialog->DeleteAIBio();
    else
        Delete();
}
