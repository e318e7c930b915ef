/*
 * Shows a set of pages over the main plane, one at a time, by keeping the view ids of each page
 * and showing or hiding them together. The records are loaded first, which creates the views and
 * finds the priority the buttons need; starting then adds the buttons and shows the current page.
 * Commands turn the page or close the screen, and closing ends in the destructor, which takes the
 * views and buttons off the plane again.
 */
#include "games/videoslots/display/InfoScreenController.h"

#include <algorithm>

#include "engine/controls/zebButton.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "games/videoslots/display/MLVSlotInfoPages.h"
#include "platform/base/DebugLog.h"

InfoScreenController::InfoScreenController() : plane_(ZEBMainPlane()) {}

InfoScreenController::~InfoScreenController() {
    for (const auto& page : pages_)
        for (int id : page) destroyViewInPlane(id, plane_);
    if (!plane_) return;
    // Only ids that AddButton() recorded are here, so a button that was on the plane beforehand is
    // left alone.
    for (int id : buttons_)
        if (zebButton* b = plane_->GetButton(id)) plane_->DeleteButton(b, id);
}

std::vector<zebViewSetup> InfoScreenController::ListFor(const MLVInfoPages& pages) {
    std::vector<zebViewSetup> list;
    const int32_t size = static_cast<int32_t>(sizeof(zebViewSetup));
    for (int p = 0; p < pages.pageCount; ++p) {
        list.push_back({size, 1, pages.firstId + p, pages.view, p, 0, pages.priority, 0, 0});
        list.push_back({size, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    // A second end record in a row reads as an empty page, which ends the list. Two pages make
    // five records: page, end, page, end, end.
    list.push_back({size, 0, 0, 0, 0, 0, 0, 0, 0});
    return list;
}

void InfoScreenController::setScreens(const MLVInfoPages& pages) {
    const std::vector<zebViewSetup> list = ListFor(pages);
    setScreens(list.data());
}

void InfoScreenController::setScreens(const zebViewSetup* list) {
    if (!list) return;
    int page = 0;
    const zebViewSetup* r = list;
    while (r->present) {
        for (; r->present; ++r) {
            createViewInPlane(*r, plane_, nullptr);
            if (!r->mID) OSAssertNamed("inSetupList->mID && \"all info views must have an ID to be tracked!\"");
            // The id is the only link back to the view: showPage() and the destructor both look it
            // up by that.
            addItemToPage(r->mID, page);
            // Buttons end up one above the highest view of any page, so the records have to be
            // loaded before Start() adds them.
            buttonPriority_ = std::max(buttonPriority_, r->priority + 1);
        }
        if (page > 0) showPage(page, false);
        ++page;
        ++r;  // past the record that ends the page
    }
}

void InfoScreenController::addItemToPage(int id, int page) {
    if (page < 0) return;
    // Pages skipped over are created empty: an id for page 2 on a new controller makes pages 0 and
    // 1 as well.
    if (static_cast<int>(pages_.size()) < page + 1) pages_.resize(static_cast<size_t>(page) + 1);
    pages_[static_cast<size_t>(page)].push_back(id);
}

void InfoScreenController::AddButton(int id) {
    if (!plane_ || plane_->GetButton(id)) return;
    auto* b = plane_->AddButton(new zebButton, id, id, 0, 0, buttonPriority_, "", -1, -1, -1, -1, 0);
    if (b) b->SetButtonDefaultCels();
    buttons_.push_back(id);
}

void InfoScreenController::Start() {
    AddButton(kMLVInfoCloseButton);
    if (pages_.size() > 1) {
        AddButton(kMLVInfoPreviousButton);
        AddButton(kMLVInfoNextButton);
    }
    for (int p = 0; p < PageCount(); ++p) showPage(p, p == page_);
    updatePageButtons();
}

void InfoScreenController::updatePageButtons() {
    if (!plane_) return;
    // Back on the first page and Next on the last have nowhere to go.
    if (zebButton* b = plane_->GetButton(kMLVInfoPreviousButton)) b->EnableDisable(page_ > 0);
    if (zebButton* b = plane_->GetButton(kMLVInfoNextButton)) b->EnableDisable(page_ < PageCount() - 1);
}

// Only the close command calls this, with `data` handed back as given, so whatever it points to
// must live until then.
void InfoScreenController::setCompletedProc(void (*proc)(void*), void* data) {
    completed_ = proc;
    completedData_ = data;
}

void InfoScreenController::showPage(int page, bool show) {
    if (page < 0 || page >= PageCount() || !plane_) return;
    for (int id : pages_[static_cast<size_t>(page)]) {
        // An id may name a view or a text item, so both are looked up and whichever exists is
        // switched.
        if (zebView* v = plane_->GetView(id)) show ? v->Show() : v->Hide();
        if (zebText* t = plane_->GetTextItem(id)) show ? t->Show() : t->Hide();
    }
}

bool InfoScreenController::DoCommand(int cmd) {
    int next = page_;
    switch (cmd) {
    case kMLVInfoCloseButton:
        // The owner is told while the object still exists, and must leave the deletion to the next
        // line. After this command returns, the caller's pointer is dead.
        if (completed_) completed_(completedData_);
        delete this;
        return true;
    case kMLVInfoPreviousButton:
        next = std::max(0, page_ - 1);
        break;
    case kMLVInfoNextButton:
        next = std::min(PageCount() - 1, page_ + 1);
        break;
    default:
        return false;
    }
    // The clamps above turn Previous on the first page, or Next on the last, into the same page,
    // which is reported as not handled.
    if (next == page_) return false;
    showPage(page_, false);
    page_ = next;
    showPage(page_, true);
    updatePageButtons();
    return true;
}
