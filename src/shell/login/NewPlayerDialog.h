#pragma once
// The new-player dialog over the sign-in dialog: one name field, OK and
// Cancel. OK refuses a name that is empty or already taken, else makes the
// profile's file at once.

#include <string>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebEditBox.h"

class LoginDialog;

// OK pressed with Control and Shift held, while the shadow figures are
// shown, also offers the extra shadow figures.
class NewPlayerButton : public zebButton {
public:
    static constexpr int kExtraShadowModifiers = 1 | 2;  // Shift and Control

    explicit NewPlayerButton(LoginDialog* login) : login_(login) {}
    void HandleEvent(zebEvent& event) override;

private:
    LoginDialog* login_;
};

// The name field: once a typed character no longer fits, the name is as
// long as it can be, and the typing after it is refused too (a narrower
// letter further on must not slip in after the ones left out); the dialog
// says so until the name is shortened.
class PlayerNameEditBox : public zebEditBox {
public:
    explicit PlayerNameEditBox(zebPlane* dialog) : dialog_(dialog) {}
    void HandleKeyPress(zebEvent& event) override;
    void SetText(const char* text) override;
    bool IsFull() const { return full_; }

private:
    void SetFull(bool full);

    zebPlane* dialog_;
    bool full_ = false;
};

class NewPlayerDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3200243;
    static constexpr int kEditFrameView = 3200227;
    static constexpr int kNameField = 0;
    // The line under the field that says the name is as long as it can be.
    static constexpr int kNameFullText = 1;

    explicit NewPlayerDialog(LoginDialog* login);

    void Init() override;
    void DoClick(int id) override;
    // The typed name without blanks at either end.
    const std::string& GetPlayerName();

private:
    void DoNew();

    LoginDialog* login_;
    std::string name_;
};
