#pragma once
// A modal message box: a title, a text and buttons chosen by flags (8
// Yes/No/Cancel, else 4 Yes/No, else 1 OK/Cancel, else OK alone). Show runs
// it until the user picks a button, whose value (6 Yes, 7 No, 1 OK, 2
// Cancel) is then in `result`. The product supplies the box (its room's
// GetNewMessageBox); the dialog classes it is drawn with come with dialogs.

#include "engine/core/zebObject.h"

class zebMessageBox : public zebObject {
public:
    enum Result { kOK = 1, kCancel = 2, kYes = 6, kNo = 7 };
    // kFlagDefaultNo: in a Yes/No box, Enter answers No (a Yes that loses
    // something takes its own click or key).
    enum Flags { kFlagOKCancel = 1, kFlagYesNo = 4, kFlagYesNoCancel = 8, kFlagDefaultNo = 0x100 };

    // Builds, runs and hides the box; 0.
    virtual int Show(const char* title, char* text, unsigned int flags, int view) = 0;

    int result = 0;
};
