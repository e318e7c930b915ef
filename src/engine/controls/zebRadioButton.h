#pragma once
// Radio buttons: check boxes in a group of which at most one is selected.
// The group is a feature that owns its members.

#include <cstdint>
#include <memory>

#include "engine/controls/zebCheckBox.h"

class zebRadioButtonGroup;

class zebRadioButton : public zebCheckBox {
public:
    zebRadioButton() = default;
    ~zebRadioButton() override;

    // Hides instead while the stay-hidden flag is set.
    void Show() override;
    // A selected radio button stays selected; otherwise the group selects it.
    void TryToToggleSelectedState() override;
    // Unselects the rest of the group first.
    void Select() override;

    zebRadioButtonGroup* GetGroup() const;
    void SetGroup(zebRadioButtonGroup* group);
    void SetStayHidden(bool on) { stayHidden_ = on; }

private:
    zebRadioButtonGroup* group_ = nullptr;
    std::unique_ptr<zebWatch> groupWatch_;
    int32_t stayHidden_ = 0;
};

class zebRadioButtonGroup : public zebFeature {
public:
    zebRadioButtonGroup() = default;
    ~zebRadioButtonGroup() override;

    void Hide() override;
    void Show() override;

    // Appends the button (once) and puts it in the group's plane; 0.
    virtual int AddToGroup(zebRadioButton* button);
    int Size() const { return members_.Size(); }
    zebRadioButton* At(int index) const { return static_cast<zebRadioButton*>(members_.At(index)); }
    // Forgets the members without deleting them.
    void Release();
    void DeleteAll();
    // A member that goes away on its own leaves the group.
    void Forget(zebRadioButton* button) { members_.Remove(button); }
    zebRadioButton* GetSelectedButton();
    int GetSelectedButtonIndex();
    int GetSelectedButtonID();
    zebRadioButton* GetButtonByID(int id);
    void EnableAll();
    void DisableAll();
    void UnselectAll();
    void EnableButtonByID(int id);
    void DisableButtonByID(int id);
    void UnselectLastSelected(int id);
    // Selects the first member with the ID when it is enabled.
    void SelectButtonByID(int id);
    void SelectButtonByIndex(int index);

protected:
    zebList members_;
};
