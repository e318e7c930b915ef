#pragma once
// The one dialog for saving and restoring a game: the list of this host's
// saved games of the current game with the thumbnail, title and date of the
// selected one; in save mode a name box (typing a listed title selects it),
// in restore mode a Delete button. The file work is the shell's GameSaver.

#include <string>
#include <vector>

#include "engine/controls/zebDialog.h"
#include "engine/controls/zebListBox.h"
#include "shell/dialogs/HelpGroupBox.h"
#include "shell/saves/ThumbnailFeature.h"

class SaveRestoreDialog;

class SavedGamesListBox : public zebListBox {
public:
    explicit SavedGamesListBox(SaveRestoreDialog* owner) : owner_(owner) {}
    void ItemSelected() override;

private:
    SaveRestoreDialog* owner_;
};

// A listed saved game: its title as the text, and its file's path.
class SavedGameListText : public zebListBoxItem {
public:
    void SetFileName(const std::string& path) { path_ = path; }
    const std::string& GetFileName() const { return path_; }

private:
    std::string path_;
};

class SaveGameHelpGroupBox : public HelpGroupBox {
public:
    explicit SaveGameHelpGroupBox(SaveRestoreDialog* owner) : owner_(owner) {}
    void HandleEvent(zebEvent& event) override;
    // The help text's key for the control under the event; null for none.
    const char* HelpKeyAt(zebEvent& event);

private:
    SaveRestoreDialog* owner_;
};

class SaveRestoreDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3200245;
    // The panels over it, with the help box's tab under the list.
    static constexpr int kPanelsView = 3200234;
    static constexpr int kListFrame = 3200236;
    static constexpr int kListHighlight = 3200238;
    static constexpr int kEditFrame = 3200233;
    static constexpr int kPictureFrame = 3200244;
    enum : int { kOK = 0, kCancel = 1, kDelete = 2, kList = 0, kNameBox = 0 };
    enum : int { kDateText = 0, kDateLabel = 1, kTitle = 2, kSaveAsLabel = 3, kGameTitle = 4, kListLabel = 5 };

    explicit SaveRestoreDialog(bool save);
    ~SaveRestoreDialog() override;

    void Init() override;
    // In restore mode with nothing to restore: a message and the dialog goes.
    void ShowDialog();
    void DoClick(int id) override;
    void EditBoxChanged(int id) override;
    void Cancel();

    void AddGamesToList();
    void AddGame(const char* title, const std::string& path);
    void SaveOrRestore();
    void DeleteGame();
    // Selects the listed title equal to the name box's text (exactly, else
    // ignoring case); clears the date and title when none matches.
    void MatchList();
    void EntrySelected();

    bool IsSaveMode() const { return save_; }
    std::string GetTypedTitle();
    // The path of the entry titled `title` (an exact match first, then one
    // ignoring case); empty for none.
    std::string FindEntryPath(const std::string& title);
    int NumEntries();
    // The selected entry's path; empty (after an assertion) for none.
    std::string GetSelectedSavedFileName();
    const std::vector<uint8_t>& GetSnapshot() const { return thumbnail_->Pixels(); }
    ThumbnailFeature* GetThumbnail() const { return thumbnail_; }
    SavedGamesListBox* GetList() const { return list_; }

private:
    bool save_;
    ThumbnailFeature* thumbnail_ = nullptr;  // owned by the plane's cast
    SaveGameHelpGroupBox* helpBox_ = nullptr;
    SavedGamesListBox* list_ = nullptr;
};

extern SaveRestoreDialog* saveDialog;
