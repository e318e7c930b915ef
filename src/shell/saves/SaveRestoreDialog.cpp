/*
 * Builds and runs the dialog used for both saving and restoring, with save_ choosing the layout
 * and what OK does. GameSaver decides which files belong in the list, and each row keeps the path
 * of its file. Selecting a row fills in the title and date, while typing a name works the other
 * way and selects the matching row through MatchList. OK hands over to GameSaver, which reads the
 * title, snapshot or path back through saveDialog. The dialog is closed by asking the room to
 * delete it.
 */
#include "shell/saves/SaveRestoreDialog.h"

#include <strings.h>
#include <sys/stat.h>

#include <ctime>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebEditBox.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"
#include "shell/saves/GameSaver.h"

SaveRestoreDialog* saveDialog = nullptr;

namespace {

constexpr RGB kEngraveDark{120, 124, 161};
constexpr RGB kEngraveLight{255, 255, 255};

// A null or hidden control never counts as hit, so no help appears for something the player cannot
// see.
bool OnShown(zebFeature* f, zebEvent& event) { return f && !f->IsHidden() && f->OnMe(event); }

GameSaver* Saver() {
    Shell* s = TheShell();
    return s ? &s->GetGameSaver() : nullptr;
}

// "Wed Dec 16, 2026, 11:05PM" in local time; empty when the file is gone.
std::string FileDate(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
    std::tm local{};
    // The date shown is the file's modification time, so saving over a game moves it to the latest
    // save.
    const std::time_t t = st.st_mtime;
    localtime_r(&t, &local);
    char text[64];
    std::strftime(text, sizeof text, "%a %b %d, %Y, %I:%M%p", &local);
    return text;
}

}  // namespace

// ---- list and help ----------------------------------------------------------------

void SavedGamesListBox::ItemSelected() {
    // The base class handles the selection first, since EntrySelected asks the list for its
    // selected row.
    zebListBox::ItemSelected();
    if (owner_) owner_->EntrySelected();
}

// The first control found under the event wins. Keys 1 to 5 belong to saving and 6 to 10 to
// restoring, so OK gives 1 or 6. The name box and Delete are each tested in one mode only.
const char* SaveGameHelpGroupBox::HelpKeyAt(zebEvent& event) {
    SaveRestoreDialog* d = owner_;
    if (!d) return nullptr;
    const bool save = d->IsSaveMode();
    if (OnShown(d->GetButton(SaveRestoreDialog::kOK), event))
        return save ? "SID_SHELL_SAVEGAME_ROLLOVER1" : "SID_SHELL_SAVEGAME_ROLLOVER6";
    if (OnShown(d->GetButton(SaveRestoreDialog::kCancel), event))
        return save ? "SID_SHELL_SAVEGAME_ROLLOVER2" : "SID_SHELL_SAVEGAME_ROLLOVER7";
    if (d->GetList() && OnShown(d->GetList()->GetFrame(), event))
        return save ? "SID_SHELL_SAVEGAME_ROLLOVER3" : "SID_SHELL_SAVEGAME_ROLLOVER8";
    if (OnShown(d->GetThumbnail(), event))
        return save ? "SID_SHELL_SAVEGAME_ROLLOVER4" : "SID_SHELL_SAVEGAME_ROLLOVER9";
    if (save && OnShown(d->GetEditBox(SaveRestoreDialog::kNameBox), event)) return "SID_SHELL_SAVEGAME_ROLLOVER5";
    if (!save && OnShown(d->GetButton(SaveRestoreDialog::kDelete), event)) return "SID_SHELL_SAVEGAME_ROLLOVER10";
    return nullptr;
}

void SaveGameHelpGroupBox::HandleEvent(zebEvent& event) {
    zebText* text = GetHelpText();
    if (!text) return;
    // An event over a control sets its text whatever the event's type, but only a mouse move away
    // from all of them clears it; other events elsewhere leave the text standing.
    if (const char* key = HelpKeyAt(event))
        text->SetText(GSS(key));
    else if (event.type == kEventMouseMove)
        text->SetText("");
}

// ---- building -----------------------------------------------------------------------

SaveRestoreDialog::SaveRestoreDialog(bool save) : zebDialogBox(true, nullptr), save_(save) {}

SaveRestoreDialog::~SaveRestoreDialog() {
    // The test keeps the destruction of an older dialog from clearing the pointer to a newer one,
    // through which GameSaver reaches the dialog.
    if (saveDialog == this) saveDialog = nullptr;
}

void SaveRestoreDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    AddView(nullptr, -1, kPanelsView, 0, 0, 0, 0, 255, false);
    AddText(nullptr, kTitle, GSS(save_ ? "SID_SHELL_SAVEGAME" : "SID_SHELL_RESTOREGAME"), 73, 546, 25, 3, 3, 1, 18, -1);
    // The rightmost button is at x 464 in both modes: Cancel when saving, Delete when restoring.
    // The extra button moves OK and Cancel 90 to the left.
    AddButton(nullptr, kOK, 3200229, save_ ? 374 : 284, 352, 1, GSS("SID_GENERIC_OK"), 72, 75, 74, -1, 13);
    AddButton(nullptr, kCancel, 3200222, save_ ? 464 : 374, 352, 1, GSS("SID_GENERIC_CANCEL"), 72, 75, 74, -1, 27);
    if (!save_) AddButton(nullptr, kDelete, 3200222, 464, 352, 1, GSS("SID_GENERIC_DELETE"), 72, 75, 74, -1, 127);
    // When saving, the list starts lower to leave room for the name box, which takes y 38, where
    // the list begins when restoring.
    const int listY = save_ ? 102 : 38;
    AddText(nullptr, kListLabel, GSS("SID_SHELL_SAVEDGAMES_COLON"), 72, 215, 25, 14, listY + 2, 5, 5, -1);
    list_ = new SavedGamesListBox(this);
    AddListBox(list_, kList, kListFrame, 8, listY, 1, 0, 3200204, 286, 108, 3200203, 286, 22, 3200207, 285, 38, 88,
               285, 39, 16, 67, 7, 24, 275, 16, 6, 31, 69, 66, RGB{0, 0, 0}, kListHighlight);
    if (save_) {
        AddText(nullptr, kSaveAsLabel, GSS("SID_SHELL_SAVEGAMEAS_COLON"), 72, 140, 25, 14, 40, 1, 5, -1);
        AddEditBox(nullptr, kNameBox, kEditFrame, 8, 38, "", 31, 250, 16, 9, 24, 1, kSaveTitleMaxChars, 5);
    }
    AddView(nullptr, 0, kPictureFrame, 327, 38, 1, 0, 255, false);
    thumbnail_ = ThumbnailFeature::AddTo(*this, 334, 62, 3);
    // The picture is taken while the dialog is being built, before ShowDialog shows it.
    // CanSaveThisGame later passes this same picture to Save.
    if (save_) thumbnail_->TakeSnapShot();
    AddText(nullptr, kGameTitle, "", 31, 215, 17, 332, 41, 5, 5, -1);
    AddText(nullptr, kDateLabel, "", 72, 120, 25, 339, 260, 1, 5, -1);
    AddText(nullptr, kDateText, "", 31, 210, 15, 339, 288, 1, 5, -1);
    // Each dividing line is a dark line with a light one shifted a pixel right and down, such as
    // 320, 35 and 321, 36, which makes it look engraved.
    AddRect(nullptr, -1, 1, 302, 320, 35, 1, kEngraveDark, kEngraveDark);
    AddRect(nullptr, -1, 1, 302, 321, 36, 1, kEngraveLight, kEngraveLight);
    AddRect(nullptr, -1, 554, 1, 3, 344, 1, kEngraveDark, kEngraveDark);
    AddRect(nullptr, -1, 554, 1, 4, 345, 1, kEngraveLight, kEngraveLight);

    AddGamesToList();
    // EntrySelected needs the thumbnail and the text items, so the first row is selected only
    // after they have been added.
    if (!save_ && list_->GetNumItems() > 0) list_->SelectItem(0, true);

    helpBox_ = new SaveGameHelpGroupBox(this);
    AddGroupBox(helpBox_, -1, GSS("SID_GENERIC_HELP"), 72, 303, 82, 9, 254, 1, kEngraveDark, kEngraveLight, false);
    helpBox_->ParamInit(9, 254, 1, 303, 82, 120, 124, 161, 255, 255, 255, GSS("SID_GENERIC_HELP"), 72, 5, 10, 291, 70,
                        35, false, -1);
    helpBox_->Show();
}

void SaveRestoreDialog::ShowDialog() {
    // With nothing to restore, the dialog is not shown and the room is told to delete it. The
    // return has to follow at once, because no member may be used after that.
    if (!save_ && NumEntries() == 0) {
        ZEBMessageBox(GSS("SID_SHELL_NOSAVEDGAMES"), GSS("SID_GENERIC_RESTORE"), 0);
        if (room) room->DeleteSaveRestoreDialog();
        return;
    }
    Show();
    // The picture is shown separately: always when saving, but when restoring only if a row is
    // selected.
    if (save_ || (list_ && list_->GetSelectedListText())) thumbnail_->Show();
}

// ---- the list ------------------------------------------------------------------------

void SaveRestoreDialog::AddGamesToList() {
    GameSaver* saver = Saver();
    if (!saver || !list_) return;
    // All numbers are tried rather than stopping at the first gap, because deleting a game leaves
    // one: with number 3 gone, number 4 is still found.
    for (int n = 0; n < GameSaver::kMaxSavedGames; ++n) {
        const std::string name = saver->GetSaveGameFileName(n);
        std::string path, title;
        if (!name.empty() && saver->SavedThisGame(name, path, title)) AddGame(title.c_str(), path);
    }
    // Sorting breaks any link between a row's position and its file number, which is why AddGame
    // stores the path in the row.
    list_->Alphabetize();
}

void SaveRestoreDialog::AddGame(const char* title, const std::string& path) {
    auto* entry = new SavedGameListText;
    entry->SetFileName(path);
    list_->AddItem(entry, title ? title : "", -1, 0);
}

int SaveRestoreDialog::NumEntries() { return list_ ? list_->GetNumItems() : 0; }

// An exact match beats one that differs in letter case, wherever it stands in the list. With
// "CHESS" and "Chess" listed in that order, typing "Chess" finds the second, while "chess" finds
// the first. An empty title finds nothing.
std::string SaveRestoreDialog::FindEntryPath(const std::string& title) {
    if (!list_ || title.empty()) return {};
    std::string caseless;
    for (int i = 0; i < list_->GetNumItems(); ++i) {
        auto* entry = static_cast<SavedGameListText*>(list_->GetItem(i));
        if (!entry) continue;
        if (title == entry->GetText()) return entry->GetFileName();
        if (caseless.empty() && strcasecmp(title.c_str(), entry->GetText()) == 0) caseless = entry->GetFileName();
    }
    return caseless;
}

std::string SaveRestoreDialog::GetSelectedSavedFileName() {
    auto* entry = list_ ? static_cast<SavedGameListText*>(list_->GetSelectedListText()) : nullptr;
    // Calling this without a selected row trips the assert and gives an empty path, which
    // CanRestoreThisGame treats as a refusal. DeleteGame tests for a selection beforehand.
    if (!entry || entry->GetFileName().empty()) {
        OSAssertNamed("false");
        return {};
    }
    return entry->GetFileName();
}

std::string SaveRestoreDialog::GetTypedTitle() {
    zebEditBox* box = GetEditBox(kNameBox);
    const char* text = box ? box->GetText() : nullptr;
    return text ? text : "";
}

void SaveRestoreDialog::EntrySelected() {
    auto* entry = list_ ? static_cast<SavedGameListText*>(list_->GetSelectedListText()) : nullptr;
    if (!entry) return;
    if (zebText* t = GetTextItem(kDateText)) t->SetText(FileDate(entry->GetFileName()).c_str());
    if (zebText* t = GetTextItem(kDateLabel)) t->SetText(GSS("SID_SHELL_SAVEDON_COLON"));
    if (zebText* t = GetTextItem(kGameTitle)) t->SetText(entry->GetText());
    if (save_) {
        zebEditBox* box = GetEditBox(kNameBox);
        const char* typed = box ? box->GetText() : nullptr;
        // When MatchList selected the row, the two texts are already equal and the box is left
        // alone, so typing is not disturbed. Choosing a row with another title replaces what was
        // typed.
        if (box && (!typed || std::string(typed) != entry->GetText())) box->SetText(entry->GetText());
        return;
    }
    SaveFileHeader header;
    GameSaver* saver = Saver();
    // The picture is read from the file at each selection. If that fails, empty pixel data is
    // loaded so that the previous game's picture is not taken for this one.
    if (saver && saver->ReadHeader(entry->GetFileName(), header))
        thumbnail_->LoadPixels(header.snapshot);
    else
        thumbnail_->LoadPixels({});
    thumbnail_->Show();
}

void SaveRestoreDialog::MatchList() {
    if (!list_) return;
    // The old selection goes first, so a name that has stopped matching leaves no row selected.
    // Only an exact match selects one: with a caseless match, EntrySelected would change "chess"
    // in the box to "Chess" while the player is typing.
    list_->UnselectAll();
    const std::string typed = GetTypedTitle();
    int exact = -1;
    bool caseless = false;
    for (int i = 0; i < list_->GetNumItems() && exact < 0; ++i) {
        const char* text = list_->GetTextForItem(i);
        if (!text) continue;
        if (typed == text) exact = i;
        else if (strcasecmp(typed.c_str(), text) == 0) caseless = true;
    }
    if (exact >= 0) {
        list_->SelectItem(exact, true);
        return;
    }
    (void)caseless;  // counted as the same game when saving (FindEntryPath)
    // Without an exact match the details are cleared, as they would otherwise still describe the
    // row selected before.
    for (int id : {kDateText, kDateLabel, kGameTitle})
        if (zebText* t = GetTextItem(id)) t->SetText("");
}

void SaveRestoreDialog::EditBoxChanged(int id) {
    if (id == kNameBox && save_) MatchList();
}

// ---- buttons -------------------------------------------------------------------------

void SaveRestoreDialog::DoClick(int id) {
    switch (id) {
    case kOK:
        SaveOrRestore();
        break;
    case kCancel:
        Cancel();
        break;
    case kDelete:
        DeleteGame();
        break;
    default:
        break;
    }
}

void SaveRestoreDialog::Cancel() {
    if (room) room->DeleteSaveRestoreDialog();
}

void SaveRestoreDialog::SaveOrRestore() {
    GameSaver* saver = Saver();
    if (!saver) return;
    if (save_) {
        // Trimming comes before matching, so that " Chess " finds the row "Chess" and the title is
        // saved without the outer spaces.
        if (zebEditBox* box = GetEditBox(kNameBox)) box->TrimWhiteSpace();
        MatchList();
        if (!saver->CanSaveThisGame()) return;
    } else {
        // The result is not used: the dialog closes after a restore attempt even if the file was
        // refused, whereas a refused save returns above and keeps it open.
        saver->CanRestoreThisGame();
    }
    if (room) room->DeleteSaveRestoreDialog();
}

void SaveRestoreDialog::DeleteGame() {
    if (!list_ || !list_->GetSelectedListText()) return;
    if (ZEBMessageBox(GSS("SID_GENERIC_AREYOUSURE"), GSS("SID_GENERIC_DELETE"), 4) != 6) return;
    GameSaver* saver = Saver();
    // The path is held by the selected row, so it has to be read before that row is removed below.
    if (saver) saver->DeleteSavedGame(GetSelectedSavedFileName());
    int selected = -1;
    for (int i = 0; i < list_->GetNumItems(); ++i)
        if (list_->IsItemSelected(i)) selected = i;
    if (selected >= 0) list_->RemoveItem(selected, nullptr);
    // Selecting the first remaining row replaces the title, date and picture of the deleted game.
    // Once the list is empty there is nothing left to restore, so the dialog closes.
    if (list_->GetNumItems() > 0) {
        list_->UnselectAll();
        list_->SelectItem(0, true);
        return;
    }
    if (zebButton* b = GetButton(kDelete)) b->Disable();
    if (room) room->DeleteSaveRestoreDialog();
}
