/*
 * Makes radio buttons act as tabs, each with a page of features that is shown when the tab is
 * selected and hidden when it is unselected. A tab lists its page as pointers paired with lifetime
 * watches, so a feature destroyed elsewhere is passed over. Selecting a tab also asks its owning
 * group to swap rows, so that the tab's row becomes the bottom one, and to reset the priorities. A
 * pane is a tab that can carry its page along when it moves, or leave the page visible but
 * suspended when unselected.
 */
#include "engine/controls/zebTab.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebSetup.h"
#include "engine/text/zebText.h"

// ---- zebTab --------------------------------------------------------------------------------

zebTab::zebTab() { labelJustification_ = 48; }

// Drops the list only; DeleteOwnedFeatures is the call that destroys the features themselves.
zebTab::~zebTab() { page_.clear(); }

// Gives null both for an index out of range and for a feature that has died, so callers must check
// each result.
zebFeature* zebTab::GetPageFeature(int i) const {
    if (i < 0 || i >= GetPageSize()) return nullptr;
    const PageEntry& entry = page_[static_cast<size_t>(i)];
    return entry.watch && entry.watch->Alive() ? entry.feature : nullptr;
}

void zebTab::AddText(const char* text, int normalFont, int pressedFont, int disabledFont, int highlightedFont) {
    zebButton::AddText(text, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
    // The label covers the tab's picture, its text centred there; left at
    // the check box's empty label rectangle it would show nothing.
    if (!label_) return;
    label_->SetWidth(zebFeature::GetWidth());
    label_->SetHeight(zebFeature::GetHeight());
    PositionText();
}

void zebTab::Init() {
    zebProp::Init();
    if (label_) {
        label_->SetWidth(zebCheckBox::GetWidth());
        label_->SetHeight(zebFeature::GetHeight());
    }
    SetCheckBoxCels(1, 1, 1, 1, 0, 0, 0, 0);
}

void zebTab::HandleLeftMouseDown(zebEvent& event) {
    // Handling the press may destroy the tab, hence the watch before the second half. The event is
    // changed in place, so the caller also sees it as a release afterwards.
    zebWatch alive(Lifetime());
    zebButton::HandleLeftMouseDown(event);
    if (!alive.Alive()) return;
    // A tab selects on the press: the press is handled as its release at once.
    event.type = kEventMouseUp;
    zebCheckBox::HandleLeftMouseUp(event);
}

void zebTab::Posn(int x, int y) { zebButton::Posn(x, y); }

void zebTab::SetView(int view) { zebView::SetView(view); }

void zebTab::UpdateCel() {
    zebCheckBox::UpdateCel();
    // Runs after the base update so that this font is the one that stands: a selected tab keeps
    // its normal label while pressed or highlighted.
    if (selected_ && label_ && (state_ == kPressed || state_ == kHighlighted))
        label_->SetFont(labelFonts_[kNormal], -1, defaultFTColor);
}

void zebTab::Select() {
    // Selecting can run handlers that destroy this tab, so its members are used only after the
    // watch is checked.
    zebWatch alive(Lifetime());
    zebRadioButton::Select();
    if (!alive.Alive()) return;
    ForEachPageFeature([](zebFeature* f) { f->Show(); });
    if (owner_) owner_->BringRowToBottom(this);
    // Must follow BringRowToBottom, which gives every tab in the group, this one included, its
    // ordinary priority.
    SetPri(kSelectedPriority);
}

void zebTab::Unselect() {
    zebWatch alive(Lifetime());
    zebCheckBox::Unselect();
    if (!alive.Alive()) return;
    // The priority is not lowered here; the next BringRowToBottom in the group does that.
    ForEachPageFeature([](zebFeature* f) { f->Hide(); });
}

void zebTab::AddToTab(zebFeature* feature) {
    if (!feature) return;
    // A feature already on the page is not added twice. Dead entries read as null and never match,
    // so a new feature that reuses a dead one's address is still added.
    for (int i = 0; i < GetPageSize(); ++i)
        if (GetPageFeature(i) == feature) return;
    page_.push_back(PageEntry{feature, std::make_unique<zebWatch>(feature->Lifetime())});
    if (feature->GetPlane() != plane_) feature->ChangePlane(plane_);
}

void zebTab::RemoveFromTab(zebFeature* feature) {
    for (size_t i = 0; i < page_.size(); ++i)
        if (GetPageFeature(static_cast<int>(i)) == feature) {
            // Only the entry goes; the feature keeps its plane and its visibility.
            page_.erase(page_.begin() + static_cast<long>(i));
            return;
        }
}

void zebTab::DeleteOwnedFeatures() {
    // The pointers are copied and the page emptied first, so the list is not being walked while
    // features are destroyed.
    std::vector<zebFeature*> features;
    ForEachPageFeature([&features](zebFeature* f) { features.push_back(f); });
    page_.clear();
    for (zebFeature* f : features) destroyViewInPlane(f, plane_);
}

void zebTab::SetXPri(int priority) {
    xPri_ = static_cast<int16_t>(priority);
    // The same sum as in BringRowToBottom: a tab at y 40 with an extra priority of 3 gets 43, so
    // lower rows rank higher.
    SetPri(GetY() + priority);
}

// ---- zebTabGroup -------------------------------------------------------------------------------

int zebTabGroup::AddToGroup(zebRadioButton* button) {
    zebRadioButtonGroup::AddToGroup(button);
    // A plain radio button may join too; it just gets no owner.
    if (auto* tab = dynamic_cast<zebTab*>(button)) tab->SetOwner(this);
    return 0;
}

void zebTabGroup::DeleteTabByIndex(int index) {
    zebRadioButton* tab = zebRadioButtonGroup::At(index);
    if (!tab) return;
    // The tab leaves the list and loses its group before it is deleted, so the group never holds a
    // pointer to a dead tab.
    members_.RemoveAt(index);
    tab->SetGroup(nullptr);
    delete tab;
}

void zebTabGroup::BringRowToBottom(zebTab* tab) {
    if (!tab) return;
    // The bottom row is the one with the greatest y. With rows at 0, 20 and 40, choosing a tab at
    // 0 sends its row to 40 and the row at 40 to 0, while the row at 20 stays.
    int bottom = 0;
    for (int i = 0; i < Size(); ++i) {
        const int y = static_cast<int16_t>(zebRadioButtonGroup::At(i)->GetY());
        if (y > bottom) bottom = y;
    }
    const int row = static_cast<int16_t>(tab->GetY());
    if (row != bottom) {
        for (int i = 0; i < Size(); ++i) {
            zebTab* member = At(i);
            if (!member) continue;
            // Each member's y is read once and compared with the two rows fixed before the loop,
            // so a tab just moved down is not moved back up.
            const int y = static_cast<int16_t>(member->GetY());
            if (y == row)
                member->Posn(member->GetX(), bottom);
            else if (y == bottom)
                member->Posn(member->GetX(), row);
        }
    }
    // Done even when no row moved, since the tab selected before may still have its raised
    // priority.
    for (int i = 0; i < Size(); ++i)
        if (zebTab* member = At(i)) member->SetPri(member->GetY() + member->GetXPri());
}

// ---- zebPane ---------------------------------------------------------------------------------------

void zebPane::Posn(int x, int y) {
    // The offsets are taken before the tab moves, as GetX and GetY change with it. A row swap
    // comes through here too, so the page may shift with its pane.
    const int dx = x - GetX();
    const int dy = y - GetY();
    zebTab::Posn(x, y);
    if (!movesContents_) return;
    ForEachPageFeature([dx, dy](zebFeature* f) { f->Posn(f->GetX() + dx, f->GetY() + dy); });
}

void zebPane::Select() {
    zebWatch alive(Lifetime());
    zebRadioButton::Select();
    if (!alive.Alive()) return;
    // A page kept visible was only suspended by Unselect, so it is resumed rather than shown.
    if (keepVisible_)
        ForEachPageFeature([](zebFeature* f) { f->Suspend(false); });
    else
        ForEachPageFeature([](zebFeature* f) { f->Show(); });
    if (owner_) owner_->BringRowToBottom(this);
    SetPri(kSelectedPriority);
}

void zebPane::Unselect() {
    zebWatch alive(Lifetime());
    zebCheckBox::Unselect();
    if (!alive.Alive()) return;
    // Kept visible, the page stays drawn but takes no input; a button lit
    // under the pointer goes dark, as it would never see the pointer leave.
    if (keepVisible_)
        ForEachPageFeature([](zebFeature* f) {
            // Undone by Suspend(false) in Select. A feature that is not a button fails the cast
            // below and is only suspended.
            f->Suspend(true);
            auto* button = dynamic_cast<zebButton*>(f);
            if (button && button->GetState() == zebButton::kHighlighted) button->SetState(zebButton::kNormal);
        });
    else
        ForEachPageFeature([](zebFeature* f) { f->Hide(); });
}
