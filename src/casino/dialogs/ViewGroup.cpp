/*
 * Builds a panel with a standard button row and turns clicks into a value its caller polls. A
 * button's DoClick calls the group's matching virtual method, so a derived panel can change what a
 * click does without replacing the button. OK and Cancel record their value and hide the panel,
 * while Help records its value and leaves the panel up. Buttons and other members all join the
 * plane through AddMember.
 */
#include "casino/dialogs/ViewGroup.h"

#include "casino/table/CasinoTutorialDialog.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/VWindow.h"
#include "platform/base/OSFunctions.h"

namespace {

constexpr char kViewGroupEnter = 13;
constexpr char kViewGroupSpace = 32;
constexpr char kViewGroupEscape = 27;
constexpr char kViewGroupHelpKey = '?';
// The large OK's four states: its own cels; the small OK's: 4 to 7.
constexpr int kViewGroupSmallOKCels[4] = {4, 5, 6, 7};

// A click on a panel's button ends the tutorial's advice on it.
void ViewGroupClearTutorial() {
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
}

}  // namespace

void GroupViewOKButton::DoClick() {
    ViewGroupClearTutorial();
    group_.DoOKButton();
}

void GroupViewCancelButton::DoClick() {
    ViewGroupClearTutorial();
    group_.DoCancelButton();
}

void GroupViewHelpButton::DoClick() {
    // The button's own topic overwrites the group's on each click. A topic set only on the group
    // is therefore lost here, and the button's default of 0 shows no help.
    group_.SetHelpTopic(helpTopic_);
    group_.DoHelpButton();
}

ViewGroup::ViewGroup(bool modal, zebPlane* parent) : zebDialogBox(modal, parent) {}

ViewGroup::~ViewGroup() {
    // The group owns its three standard buttons; other members are not deleted here.
    delete ok_;
    ok_ = nullptr;
    delete cancel_;
    cancel_ = nullptr;
    delete help_;
    help_ = nullptr;
}

void ViewGroup::AddMember(zebFeature* member, bool show) {
    if (!member) return;
    // A member made before it joined (its Init put it on another plane).
    zebPlane* previous = member->GetPlane();
    // A standard button already has this panel as its plane, so it skips the removal.
    if (previous && previous != this) previous->RemoveFromCast(member);
    member->SetPlane(this);
    member->SetPri(kMemberPriority);
    // Runs after the plane and priority are set, so the member's Init can rely on both.
    member->Init();
    if (show)
        member->Show();
    else
        member->Hide();
}

void ViewGroup::AddGroupMember(zebView* view, bool show) { AddMember(view, show); }

void ViewGroup::AddGroupMember(zebText* text, bool show) { AddMember(text, show); }

void ViewGroup::AddGroupButton(zebButton* button, bool show) { AddMember(button, show); }

void ViewGroup::Posn(int x, int y) {
    int dx = 0;
    int dy = 0;
    // With the scene's corner at (80, 60) in the window, a request for (100, 50) lands at (180,
    // 110). Without a window no offset is added.
    if (VWindow* window = GetWindow()) {
        dx = window->GetActiveRect().left;
        dy = window->GetActiveRect().top;
    }
    zebPlane::Posn(x + dx, y + dy);
}

void ViewGroup::Init(int layout) {
    if (layout <= kNoButtons || layout > kOKCancelHelp) return;
    const int w = GetWidth();
    const int h = GetHeight();
    // The gap is measured from the button's bottom edge: a 24 high button on a 200 high panel gets
    // y = 200 - 24 - 38 = 138.
    auto rowY = [h](zebButton* b) { return h - b->GetHeight() - kButtonRowGap; };
    auto makeOK = [this](bool large) {
        ok_ = new GroupViewOKButton(*this);
        ok_->SetPlane(this);
        ok_->ParamInit(large ? kOKView : kSmallOKView, 0, 0, kMemberPriority, -1);
        if (large) {
            ok_->AddText(GSS("SID_GENERIC_OK"), 72, 75, 74, -1, 0, 0);
        } else {
            ok_->SetButtonCels(kViewGroupSmallOKCels[0], kViewGroupSmallOKCels[1], kViewGroupSmallOKCels[2],
                               kViewGroupSmallOKCels[3]);
        }
        ok_->SetHotkey(kViewGroupEnter);
        ok_->SetHotkey2(kViewGroupSpace);
    };
    auto makeCancel = [this] {
        cancel_ = new GroupViewCancelButton(*this);
        cancel_->SetPlane(this);
        cancel_->ParamInit(kCancelView, 0, 0, kMemberPriority, -1);
        cancel_->SetHotkey(kViewGroupEscape);
    };
    auto makeHelp = [this] {
        help_ = new GroupViewHelpButton(*this);
        help_->SetPlane(this);
        help_->ParamInit(kHelpView, 0, 0, kMemberPriority, -1);
        help_->SetHotkey(kViewGroupHelpKey);
    };
    // Each button is placed once its size is known, made hidden and
    // enabled, then joins the group shown.
    auto place = [this](zebButton* b, int x, int y) {
        b->Hide();
        b->Enable();
        b->Posn(x, y);
        AddGroupButton(b, true);
    };
    switch (layout) {
        case kOK:
            makeOK(true);
            place(ok_, w / 2 - ok_->GetWidth() / 2, rowY(ok_));
            break;
        case kHelp:
            makeHelp();
            place(help_, w / 2 - help_->GetWidth() / 2, rowY(help_));
            break;
        case kOKCancel:
            makeOK(false);
            makeCancel();
            // The pair leaves 5 pixels around the middle. On a panel 300 wide, an OK 80 wide
            // starts at 68 and ends at 148, and Cancel starts at 153.
            place(ok_, w / 2 - ok_->GetWidth() - 2, rowY(ok_));
            place(cancel_, w / 2 + 3, rowY(cancel_));
            break;
        case kOKHelp:
            makeOK(false);
            makeHelp();
            place(ok_, w / 2 - ok_->GetWidth() - 2, rowY(ok_));
            place(help_, w / 2 + 3, rowY(help_));
            break;
        case kOKCancelHelp: {
            makeOK(false);
            makeCancel();
            makeHelp();
            // Cancel is centred and the other two are placed from it. With a width of 300 and
            // buttons 60 wide, OK is at 55, Cancel at 120 and Help at 185.
            const int cancelX = w / 2 - cancel_->GetWidth() / 2;
            place(cancel_, cancelX, rowY(cancel_));
            place(ok_, cancelX - ok_->GetWidth() - 5, rowY(ok_));
            place(help_, cancelX + cancel_->GetWidth() + 5, rowY(help_));
            break;
        }
        default:
            break;
    }
}

void ViewGroup::DoOKButton() {
    // Nothing here puts the value back to 0, so a caller showing the panel again must clear it
    // with SetButtonClicked.
    clicked_ = kOKClicked;
    zebPlane::Hide();
}

void ViewGroup::DoCancelButton() {
    clicked_ = kCancelClicked;
    zebPlane::Hide();
}

void ViewGroup::DoHelpButton() {
    if (helpTopic_ != 0) ShowHelpTopic(helpTopic_);
    // Set even when the topic is 0, and the panel stays visible, so a polling caller must not take
    // just any nonzero value as the panel's end.
    clicked_ = kHelpClicked;
}
