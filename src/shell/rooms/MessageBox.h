#pragma once
// The shell's message box: a caption, a message and one to three buttons
// (flags 8 Yes/No/Cancel, else 4 Yes/No, else 1 OK/Cancel, else OK; with
// 0x100 a Yes/No box's Enter and Escape answer No), run in
// a loop of its own until a button is pressed; the button's code (6 Yes,
// 7 No, 1 OK, 2 Cancel) is then in `result`. No engine pass runs meanwhile.
//
// The loop has one seam: a step hook, called once per turn of the loop
// before the application's idle step. Returning false ends the box
// unanswered, as does a quit that marks the shell done; the box then
// answers as its way out would: Cancel where it has one, else No, else OK.
// A run with a tick limit ends a box this way when the limit is reached;
// tests feed their scripted answers through the same hook.

#include <functional>

#include "engine/controls/zebDialog.h"
#include "engine/controls/zebMessageBox.h"

class ShellMessageBox : public zebDialogBox, public zebMessageBox {
public:
    static constexpr int kDefaultView = 3200224;
    static constexpr int kYesNoButtonView = 3200229;
    static constexpr int kOtherButtonView = 3200222;
    // The buttons stand this far above the bottom; the message ends at
    // least this far above them.
    static constexpr int kButtonMargin = 13;
    static constexpr int kButtonGap = 2;

    // A null parent means the shell's main plane.
    ShellMessageBox(bool modal, zebPlane* parent);

    void Init() override {}
    // Builds, shows and runs the box; 0. View -1 is the default picture.
    int Show(const char* caption, char* text, unsigned int flags, int view) override;
    // Button 0, 1 or 2 stands for its result; any click ends the box.
    void DoClick(int id) override;
    // Escape answers a box with OK alone as OK does (its button takes only
    // Enter and Space), and a Yes/No box whose default is No as No does.
    void HandleEvent(zebEvent& event) override;

    bool IsDone() const { return done != 0; }
    // The answer of a box that ends unanswered.
    static int DismissResult(unsigned int flags);

    int done = 0;
    int buttonResult[3] = {0, 0, 0};

private:
    // Builds the caption, the message and the buttons for the flags.
    void Build(const char* caption, const char* text, unsigned int flags, int view);
    // A message too tall for the picture between its caption and its
    // buttons takes the first of the view's taller cels that holds it (or
    // the last); `height` becomes that picture's.
    void FitToMessage(zebText& message, int buttonHeight, int* height);
    void RunLoop(unsigned int flags);

    bool okOnly_ = false;
    bool defaultNo_ = false;
};

// Called once per turn of every box's loop; false ends the box. Null: none.
using MessageBoxStep = std::function<bool()>;
void SetMessageBoxStep(MessageBoxStep step);
// One turn's check of every modal loop (the message boxes and the dialogs
// that hold their caller until answered): runs the step hook; false when it
// ends the loop or a quit has marked the shell done.
bool ModalLoopMayGoOn();
