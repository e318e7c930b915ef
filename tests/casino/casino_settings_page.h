#pragma once
// A room's page of the settings dialog, built on a dialog the test owns as
// the shell's settings dialog builds it, and confirmed as its OK button
// does. A room fixture mixes it in and names its room.

#include <gtest/gtest.h>

#include <string>

#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebText.h"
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

    // The casino's two-box page: dealer voice and continue button above,
    // the help box in its frame below.
    void ExpectTwoBoxPageInPlace() {
        const struct {
            zebFeature* control;
            int x, y;
        } places[] = {{Box(50), 20, 85}, {Box(51), 20, 105}, {dialog->GetGroupBox(10), 262, 280},
                      {dialog->GetTextItem(50), 268, 292}};
        for (const auto& p : places) {
            ASSERT_NE(p.control, nullptr);
            EXPECT_EQ(p.control->GetX(), p.x);
            EXPECT_EQ(p.control->GetY(), p.y);
        }
    }
    // The help box's text after a mouse event just inside `over`, or far
    // from every control when it is null.
    std::string HelpTextAfter(int type, zebFeature* over) {
        zebText* help = dialog->GetTextItem(50);
        if (!help) return "(no help box)";
        zebEvent e;
        e.type = type;
        e.x = over ? over->GetX() + 2 : 600;
        e.y = over ? over->GetY() + 2 : 10;
        help->HandleEvent(e);
        return std::string(help->GetText() ? help->GetText() : "");
    }

    zebDialogBox* dialog = nullptr;
};
