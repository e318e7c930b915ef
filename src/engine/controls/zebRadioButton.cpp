/*
 * Selecting a radio button first unselects its whole group and then marks the button itself; a
 * toggle request takes a detour through the group, which looks the button up by ID. The group owns
 * its members, while each button only watches its group, so either may be deleted first. A button
 * that dies leaves the list, and a group that dies cuts each button's link before deleting it.
 */
#include "engine/controls/zebRadioButton.h"

#include "platform/base/DebugLog.h"

namespace {

// A selection in progress: the buttons its unselecting reports may select
// do not unselect the group again.
bool selectingRadio = false;

}  // namespace

// ---- zebRadioButton --------------------------------------------------------------------------

zebRadioButton::~zebRadioButton() {
    if (zebRadioButtonGroup* group = GetGroup()) group->Forget(this);
}

zebRadioButtonGroup* zebRadioButton::GetGroup() const {
    return groupWatch_ && groupWatch_->Alive() ? group_ : nullptr;
}

void zebRadioButton::SetGroup(zebRadioButtonGroup* group) {
    groupWatch_.reset();
    group_ = group;
    if (group) groupWatch_ = std::make_unique<zebWatch>(group->Lifetime());
}

void zebRadioButton::Show() {
    if (stayHidden_)
        Hide();
    else
        zebButton::Show();
}

void zebRadioButton::TryToToggleSelectedState() {
    if (selected_) return;
    // The group selects the first enabled match for the ID, so members that share an ID would all
    // lead to the first of them.
    if (zebRadioButtonGroup* group = GetGroup())
        group->SelectButtonByID(id_);
    else
        Select();  // a button outside any group selects alone
}

void zebRadioButton::Select() {
    zebRadioButtonGroup* group = GetGroup();
    if (group && !selectingRadio) {
        selectingRadio = true;
        // Unselecting may set off reports that delete this very button, hence the watch. The flag
        // is cleared before the test because it is shared by all groups: left set by an early
        // return, it would keep later selections from unselecting anything.
        zebWatch alive(Lifetime());
        group->UnselectAll();
        selectingRadio = false;
        if (!alive.Alive()) return;
    }
    zebCheckBox::Select();
}

// ---- zebRadioButtonGroup ---------------------------------------------------------------------

zebRadioButtonGroup::~zebRadioButtonGroup() { DeleteAll(); }

int zebRadioButtonGroup::AddToGroup(zebRadioButton* button) {
    if (!button || members_.Contains(button)) return 0;
    members_.AddToBack(button);
    button->SetGroup(this);
    button->SetPlane(plane_);
    return 0;
}

void zebRadioButtonGroup::Release() { members_.Release(); }

void zebRadioButtonGroup::DeleteAll() {
    while (members_.Size() > 0) {
        zebRadioButton* button = At(0);
        members_.RemoveAt(0);
        // With the link cut, the button's destructor finds no group and does not call Forget on a
        // list that has already dropped it.
        button->SetGroup(nullptr);
        delete button;
    }
}

zebRadioButton* zebRadioButtonGroup::GetSelectedButton() {
    for (int i = 0; i < Size(); ++i)
        if (At(i)->IsSelected()) return At(i);
    return nullptr;
}

int zebRadioButtonGroup::GetSelectedButtonIndex() {
    for (int i = 0; i < Size(); ++i)
        if (At(i)->IsSelected()) return i;
    return -1;
}

int zebRadioButtonGroup::GetSelectedButtonID() {
    zebRadioButton* button = GetSelectedButton();
    // -1 stands for no selection, so a member should not use it as its own ID.
    return button ? button->GetID() : -1;
}

zebRadioButton* zebRadioButtonGroup::GetButtonByID(int id) {
    for (int i = 0; i < Size(); ++i)
        if (At(i)->GetID() == id) return At(i);
    return nullptr;
}

void zebRadioButtonGroup::EnableAll() {
    for (int i = 0; i < Size(); ++i) At(i)->Enable();
}

void zebRadioButtonGroup::DisableAll() {
    for (int i = 0; i < Size(); ++i) At(i)->Disable();
}

void zebRadioButtonGroup::UnselectAll() {
    // An Unselect may end up deleting the group; the loop must then stop before it reads the
    // member list again.
    zebWatch alive(Lifetime());
    for (int i = 0; i < Size(); ++i) {
        At(i)->Unselect();
        if (!alive.Alive()) return;
    }
}

void zebRadioButtonGroup::EnableButtonByID(int id) {
    if (zebRadioButton* button = GetButtonByID(id)) button->Enable();
}

void zebRadioButtonGroup::DisableButtonByID(int id) {
    if (zebRadioButton* button = GetButtonByID(id)) button->Disable();
}

void zebRadioButtonGroup::UnselectLastSelected(int id) {
    for (int i = 0; i < Size(); ++i)
        if (At(i)->IsSelected() && At(i)->GetID() != id) At(i)->Unselect();
}

void zebRadioButtonGroup::SelectButtonByID(int id) {
    zebRadioButton* button = GetButtonByID(id);
    if (button && button->IsEnabled()) button->Select();
}

void zebRadioButtonGroup::SelectButtonByIndex(int index) {
    OSAssert(index > -1 && index < Size());
    zebRadioButton* button = At(index);
    if (button && button->IsEnabled()) button->Select();
}

void zebRadioButtonGroup::Show() {
    zebFeature::Show();
    for (int i = 0; i < Size(); ++i) At(i)->Show();
}

void zebRadioButtonGroup::Hide() {
    for (int i = 0; i < Size(); ++i) At(i)->Hide();
    zebFeature::Hide();
}
