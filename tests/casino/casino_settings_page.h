#pragma once
// A room's page of the settings dialog, built on a dialog the test owns as
// the shell's settings dialog builds it, and confirmed as its OK button
// does. A room fixture mixes it in and names its room.

#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebTab.h"
#include "shell/rooms/Room.h"

class RoomSettingsPageDriver {
protected:
    static constexpr int kRoomSettingsTag = 50;

    virtual ~RoomSettingsPageDriver() { CloseDialog(); }
    // The room whose page is built (a fixture's Room() hides the type).
    virtual ::Room& SettingsPageRoom() = 0;

    zebDialogBox& OpenDialog() {
        CloseDialog();
        dialog = new zebDialogBox(false, nullptr);
        dialog->AddTabToGroup(nullptr, nullptr, 3, 0, -1, 0, 0, 1, "", -1, -1, -1, -1);
        SettingsPageRoom().InitSettingsDialog(dialog->GetTab(3, 0), nullptr, dialog, kRoomSettingsTag);
        return *dialog;
    }
    void CloseDialog() {
        delete dialog;
        dialog = nullptr;
    }
    void Confirm() { SettingsPageRoom().HandleSettingsChange(dialog, kRoomSettingsTag); }
    zebCheckBox* Box(int id) { return dialog->GetCheckBox(id); }

    zebDialogBox* dialog = nullptr;
};
