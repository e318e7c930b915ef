// The plane's factories and look-ups for the controls beyond buttons and
// group boxes: each makes the control when none is given, puts it in its
// kind list and plane, sets it up, shows it and returns it.

#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebEditBox.h"
#include "engine/controls/zebListBox.h"
#include "engine/core/zebPlane.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/controls/zebScrollBox.h"
#include "engine/controls/zebSlider.h"
#include "engine/controls/zebSpinBox.h"
#include "engine/controls/zebTab.h"

namespace {

// The first group of the list with that ID, when it is of the wanted kind.
template <class Group>
Group* FindGroup(zebList& list, int id) {
    // The search ends at the first feature with the ID, and the cast is applied to that one alone.
    // If it is of another kind the answer is null even when a later entry would fit, so IDs have
    // to differ between kinds that share a list, as tab and pane groups do.
    for (int i = 0; i < list.Size(); ++i) {
        auto* f = static_cast<zebFeature*>(list.At(i));
        if (f && f->GetID() == id) return dynamic_cast<Group*>(f);
    }
    return nullptr;
}

// The group rule of the grouped factories: the group given, else the first
// of that ID, else a new one; a group not yet in the list joins it.
template <class Group>
Group* GroupFor(zebPlane* plane, zebList& list, Group* group, int groupId, int priority) {
    // The list is searched by ID only when the caller gives no group. A given group that is
    // already listed is returned as it is: groupId and priority are then ignored, so a later call
    // cannot renumber or restack it.
    if (!group) group = FindGroup<Group>(list, groupId);
    if (group && list.Contains(group)) return group;
    if (!group) group = new Group;
    // A given group that was not listed comes through here as well as a new one, so its ID is
    // replaced by groupId. Once listed, a group with a fresh ID is found again by the next call,
    // which lets several calls with a null group fill the same one.
    list.AddToBack(group);
    group->SetPlane(plane);
    group->SetID(groupId);
    group->Init();
    group->SetPri(priority);
    return group;
}

}  // namespace

// Adoption comes before ParamInit here and in the other single-control factories, because a
// compound control hands its plane on to its parts during ParamInit; zebScrollBox does so with
// plane_. The other way round, the parts would get whatever plane the control had before.
zebCheckBox* zebPlane::AddCheckBox(zebCheckBox* box, int id, int view, int x, int y, int priority, const char* label,
                                   int font1, int font2, int font3, int font4, int labelX, int labelY) {
    if (!box) box = new zebCheckBox;
    AdoptFeature(box, &checkBoxes);
    box->ParamInit(view, x, y, priority, id);
    box->AddText(label, font1, font2, font3, font4, labelX, labelY);
    box->Show();
    return box;
}

// Returns the group and not the button, so the result can be passed back in as the group for the
// next button. The button itself is reached through GetRadioButton.
zebRadioButtonGroup* zebPlane::AddRadioButtonToGroup(zebRadioButton* button, zebRadioButtonGroup* group,
                                                     int buttonId, int groupId, int view, int x, int y, int priority,
                                                     const char* label, int font1, int font2, int font3, int font4,
                                                     int labelX, int labelY) {
    group = GroupFor<zebRadioButtonGroup>(this, radioGroups, group, groupId, priority);
    if (!button) button = new zebRadioButton;
    // AddToGroup gives the button its plane, so it runs before ParamInit and Show. It ignores a
    // button that is already a member, so passing the same button again adds no second entry.
    group->AddToGroup(button);
    button->ParamInit(view, x, y, priority, buttonId);
    button->AddText(label, font1, font2, font3, font4, labelX, labelY);
    button->Show();
    return group;
}

zebTabGroup* zebPlane::AddTabToGroup(zebTab* tab, zebTabGroup* group, int tabId, int groupId, int view, int x, int y,
                                     int priority, const char* label, int font1, int font2, int font3, int font4) {
    group = GroupFor<zebTabGroup>(this, tabAndPaneGroups, group, groupId, priority);
    if (!tab) tab = new zebTab;
    group->AddToGroup(tab);
    tab->ParamInit(view, x, y, priority, tabId);
    tab->AddText(label, font1, font2, font3, font4);
    tab->Show();
    return group;
}

zebPaneGroup* zebPlane::AddPaneToGroup(zebPane* pane, zebPaneGroup* group, int paneId, int groupId, int view, int x,
                                       int y, int priority, const char* label, int font1, int font2, int font3,
                                       int font4) {
    group = GroupFor<zebPaneGroup>(this, tabAndPaneGroups, group, groupId, priority);
    if (!pane) pane = new zebPane;
    group->AddToGroup(pane);
    pane->ParamInit(view, x, y, priority, paneId);
    // A pane may go without a label: null skips AddText, and the four fonts are then unused.
    if (label) pane->AddText(label, font1, font2, font3, font4);
    pane->Show();
    return group;
}

zebEditBox* zebPlane::AddEditBox(zebEditBox* box, int id, int frameView, int frameX, int frameY, const char* text,
                                 int font, int width, int height, int textX, int textY, int priority, int maxLength,
                                 int justification) {
    if (!box) box = new zebEditBox;
    AdoptFeature(box, &editBoxes);
    // ParamInit takes its arguments in another order than this factory: font before text, then
    // justification, and the ID last. All but the text are plain ints, so the compiler would not
    // notice two that were swapped.
    box->ParamInit(frameView, frameX, frameY, font, text, width, height, textX, textY, priority, justification, id);
    box->SetMaxLength(maxLength);
    box->Show();
    return box;
}

zebSlider* zebPlane::AddSlider(zebSlider* slider, int id, int rulerView, int x, int y, int priority, int thumbView,
                               int thumbCross, int thumbMin, int thumbMax, int orientation, int minValue,
                               int maxValue) {
    if (!slider) slider = new zebSlider;
    AdoptFeature(slider, &sliders);
    slider->ParamInit(rulerView, x, y, priority, thumbView, thumbCross, thumbMin, thumbMax, orientation, minValue,
                      maxValue, id);
    slider->Show();
    return slider;
}

zebSpinBox* zebPlane::AddSpinBox(zebSpinBox* box, int id, int frameView, int x, int y, int priority,
                                 int decrementView, int decrementX, int decrementY, int incrementView, int incrementX,
                                 int incrementY, const char* text, int normalFont, int disabledFont, int textWidth,
                                 int textHeight, int textX, int textY, int first, int maximum, int step,
                                 int justification) {
    if (!box) box = new zebSpinBox;
    AdoptFeature(box, &spinBoxes);
    box->ParamInit(frameView, x, y, priority, decrementView, decrementX, decrementY, incrementView, incrementX,
                   incrementY, text, normalFont, disabledFont, textWidth, textHeight, textX, textY, first, maximum,
                   step, justification, id);
    box->Show();
    return box;
}

zebScrollBox* zebPlane::AddScrollBox(zebScrollBox* box, int id, int frameView, int x, int y, int priority,
                                     int orientation, int forwardView, int forwardX, int forwardY, int backView,
                                     int backX, int backY, int thumbView, int thumbCross, int thumbMin, int thumbMax,
                                     int pageX, int pageY, int pageWidth, int pageHeight) {
    if (!box) box = new zebScrollBox;
    AdoptFeature(box, &scrollBoxes);
    // Part positions are offsets from the box, and the thumb limits run along its scroll
    // direction. A vertical box at y 40 with thumbMin 10 and thumbMax 110 lets its thumb travel
    // from 50 to 150.
    box->ParamInit(frameView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView, backX, backY,
                   thumbView, thumbCross, thumbMin, thumbMax, pageX, pageY, pageWidth, pageHeight, id);
    box->Show();
    return box;
}

zebListBox* zebPlane::AddListBox(zebListBox* box, int id, int frameView, int x, int y, int priority, int orientation,
                                 int forwardView, int forwardX, int forwardY, int backView, int backX, int backY,
                                 int thumbView, int thumbCross, int thumbMin, int thumbMax, int pageX, int pageY,
                                 int pageWidth, int pageHeight, int textX, int textY, int rowWidth, int rowHeight,
                                 int rows, int normalFont, int selectedFont, int unavailableFont,
                                 RGB selectionColour, int highlightView) {
    if (!box) box = new zebListBox;
    AdoptFeature(box, &listBoxes);
    // The colour goes in as three separate channels, red first, and the ID again comes last.
    box->ParamInit(frameView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView, backX, backY,
                   thumbView, thumbCross, thumbMin, thumbMax, pageX, pageY, pageWidth, pageHeight, textX, textY,
                   rowWidth, rowHeight, rows, normalFont, selectedFont, unavailableFont, selectionColour.red,
                   selectionColour.green, selectionColour.blue, highlightView, id);
    box->Show();
    return box;
}

zebDropListButton* zebPlane::AddDropListButton(zebDropListButton* button, int id, int view, int x, int y,
                                               int priority, int menuId, bool showSelection, const char* label,
                                               int font1, int font2, int font3, int font4) {
    // menuId and showSelection count only when the button is made here; a button passed in keeps
    // what it was built with.
    if (!button) button = new zebDropListButton(menuId, kMenuBelowPoint, showSelection, kMenuStyleDropList);
    AdoptFeature(button, &dropLists);
    button->ParamInit(view, x, y, priority, id);
    // A font1 of -1 asks for a button without text: the label and the other fonts are then
    // ignored.
    if (font1 != -1) button->AddText(label, font1, font2, font3, font4, 0, 0);
    button->Show();
    return button;
}

// The cast covers two cases at once: null stays null, and a feature of some other type becomes
// null too. The look-ups by ID below follow the same rule, so callers need a null test before
// using the result.
zebCheckBox* zebPlane::GetCheckBox(int id) { return dynamic_cast<zebCheckBox*>(GetFeature(id, &checkBoxes)); }

zebRadioButtonGroup* zebPlane::GetRadioGroup(int id) {
    return dynamic_cast<zebRadioButtonGroup*>(GetFeature(id, &radioGroups));
}

zebRadioButton* zebPlane::GetRadioButton(int id, int groupId) {
    zebRadioButtonGroup* group = GetRadioGroup(groupId);
    // Null when the group is missing and also when no member has the ID. The search covers this
    // group alone, so button IDs may repeat in other groups.
    return group ? group->GetButtonByID(id) : nullptr;
}

zebTabGroup* zebPlane::GetTabGroup(int id) { return dynamic_cast<zebTabGroup*>(GetFeature(id, &tabAndPaneGroups)); }

zebPaneGroup* zebPlane::GetPaneGroup(int id) { return dynamic_cast<zebPaneGroup*>(GetFeature(id, &tabAndPaneGroups)); }

zebTab* zebPlane::GetTab(int id, int groupId) {
    zebTabGroup* group = GetTabGroup(groupId);
    return group ? group->GetTabByID(id) : nullptr;
}

zebPane* zebPlane::GetPane(int id, int groupId) {
    zebPaneGroup* group = GetPaneGroup(groupId);
    // The member comes back as a more general type; the cast narrows it to a pane and gives null
    // for anything else.
    return group ? dynamic_cast<zebPane*>(group->GetTabByID(id)) : nullptr;
}

zebEditBox* zebPlane::GetEditBox(int id) { return dynamic_cast<zebEditBox*>(GetFeature(id, &editBoxes)); }

zebSlider* zebPlane::GetSlider(int id) { return dynamic_cast<zebSlider*>(GetFeature(id, &sliders)); }

zebSpinBox* zebPlane::GetSpinBox(int id) { return dynamic_cast<zebSpinBox*>(GetFeature(id, &spinBoxes)); }

zebScrollBox* zebPlane::GetScrollBox(int id) { return dynamic_cast<zebScrollBox*>(GetFeature(id, &scrollBoxes)); }

zebDropListButton* zebPlane::GetDropListButton(int id) {
    return dynamic_cast<zebDropListButton*>(GetFeature(id, &dropLists));
}

zebListBox* zebPlane::GetListBox(int id) { return dynamic_cast<zebListBox*>(GetFeature(id, &listBoxes)); }

const char* zebPlane::GetEditText(int id) {
    zebEditBox* box = GetEditBox(id);
    // Null means that there is no such edit box, so test for it before using the result as a
    // string.
    return box ? box->GetText() : nullptr;
}

void zebPlane::SetEditText(int id, const char* text) {
    if (zebEditBox* box = GetEditBox(id)) box->SetText(text);
}
