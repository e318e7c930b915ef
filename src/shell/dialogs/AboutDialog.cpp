#include "shell/dialogs/AboutDialog.h"

#include "engine/controls/zebButton.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"

void AboutDialog::Init() {
    Shell* s = TheShell();
    SetBackgroundView(kBackgroundView, 0);
    AddView(nullptr, 0, s ? s->GetAboutDialogIconView() : 0, 0, 0, 1, 0, 255, false);
    AddText(nullptr, 0, GSS("SID_GENERIC_ABOUT_PRODUCT"), 73, 244, 25, 5, 6, 2, 18, -1);

    const sPOINT offset = s ? s->GetAboutDialogTextOffset() : sPOINT{0, 0};
    const char* version = s ? s->GetProductVersionString() : nullptr;
    struct Line {
        int id;
        const char* text;
        int width;
        int y;
    } lines[] = {
        {1, version ? version : "", 180, 40},
        {2, GSS("SID_GENERIC_COPYRIGHTYEAR"), 160, 60},
        {3, GSS("SID_GENERIC_OSTRELONLINE"), 180, 80},
        {4, GSS("SID_GENERIC_ALLRIGHTSRESERVED"), 180, 100},
    };
    for (const Line& line : lines) {
        zebText* text = AddText(nullptr, line.id, line.text, 31, line.width, 18, offset.x + 92, offset.y + line.y, 2,
                                5, -1);
        if (text) text->SetExtraLetterSpacing(-1);
    }
    AddButton(nullptr, 0, kOkButtonView, 86, 131, 2, GSS("SID_GENERIC_OK"), 72, 75, 74, 72, 13);
    AddRect(nullptr, -1, 252, 1, 2, 124, 1, RGB{120, 124, 161}, RGB{120, 124, 161});
    AddRect(nullptr, -1, 252, 1, 3, 125, 1, RGB{255, 255, 255}, RGB{255, 255, 255});
}

void AboutDialog::DoClick(int) {
    if (room) room->DeleteAboutDialog();
}

void AboutDialog::HandleEvent(zebEvent& event) {
    if (!event.IsClaimed() && !IsHidden() && event.type == kEventKeyPress && event.keyCode == kKeyEscape && room) {
        event.Claim();
        DoClick(0);  // deletes this dialog
        return;
    }
    zebDialogBox::HandleEvent(event);
}
