#pragma once
// A small panel of views, texts and buttons on one plane, with a standard
// row of OK, Cancel and Help buttons. Whoever shows it polls the clicked
// value (0 until a button ends the panel) instead of taking a callback.
// The poker panels and the table games' discard panels derive from it.

#include <cstdint>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebDialog.h"

class ViewGroup;
class zebText;
class zebFeature;
class zebView;

class GroupViewOKButton : public zebButton {
public:
    explicit GroupViewOKButton(ViewGroup& group) : group_(group) {}
    void DoClick() override;

private:
    ViewGroup& group_;
};

class GroupViewCancelButton : public zebButton {
public:
    explicit GroupViewCancelButton(ViewGroup& group) : group_(group) {}
    void DoClick() override;

private:
    ViewGroup& group_;
};

class GroupViewHelpButton : public zebButton {
public:
    explicit GroupViewHelpButton(ViewGroup& group) : group_(group) {}
    void DoClick() override;
    void SetHelpTopic(int topic) { helpTopic_ = topic; }
    int GetHelpTopic() const { return helpTopic_; }

private:
    ViewGroup& group_;
    int32_t helpTopic_ = 0;
};

class ViewGroup : public zebDialogBox {
public:
    // Button layouts of Init.
    enum Layout : int {
        kNoButtons = 0,
        kOK = 1,
        kHelp = 2,
        kOKCancel = 3,
        kOKHelp = 4,
        kOKCancelHelp = 5,
    };
    static constexpr int kOKClicked = 32700;
    static constexpr int kCancelClicked = 32701;
    static constexpr int kHelpClicked = 32702;
    static constexpr int kOKView = 3200229;
    static constexpr int kSmallOKView = 3200222;
    static constexpr int kCancelView = 8303;
    static constexpr int kHelpView = 8305;
    // The row's distance from the panel's bottom edge.
    static constexpr int kButtonRowGap = 38;
    static constexpr int kMemberPriority = 10;

    ViewGroup(bool modal, zebPlane* parent);
    ~ViewGroup() override;

    using zebDialogBox::Init;
    // Builds the standard buttons of one layout; any other value builds none.
    virtual void Init(int layout);
    virtual void DoOKButton();
    virtual void DoCancelButton();
    virtual void DoHelpButton();

    // The member joins the panel's plane at priority 10, shown or hidden.
    void AddGroupMember(zebView* view, bool show);
    void AddGroupMember(zebText* text, bool show);
    void AddGroupButton(zebButton* button, bool show);
    // Places the panel at (x, y) of the 640 x 480 scene, wherever the
    // window shows the scene.
    void Posn(int x, int y);

    int GetButtonClicked() const { return clicked_; }
    void SetButtonClicked(int value) { clicked_ = value; }
    int GetHelpTopic() const { return helpTopic_; }
    void SetHelpTopic(int topic) { helpTopic_ = topic; }

    GroupViewOKButton* GetOKButton() const { return ok_; }
    GroupViewCancelButton* GetCancelButton() const { return cancel_; }
    GroupViewHelpButton* GetHelpButton() const { return help_; }

private:
    void AddMember(zebFeature* member, bool show);

    GroupViewOKButton* ok_ = nullptr;
    GroupViewCancelButton* cancel_ = nullptr;
    int32_t helpTopic_ = 0;
    GroupViewHelpButton* help_ = nullptr;
    int32_t clicked_ = 0;
};
