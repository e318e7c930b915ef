#pragma once
// The info pages of a multi-line video slot: full-screen pages of rules,
// paylines and pays over the machine, one shown at a time, with close,
// previous and next buttons. The pages are plane views tracked by ID; the
// controller deletes itself when closed, after telling its owner.

#include <vector>

#include "engine/core/zebSetup.h"

class zebPlane;
struct MLVInfoPages;

class InfoScreenController {
public:
    InfoScreenController();
    ~InfoScreenController();
    InfoScreenController(const InfoScreenController&) = delete;
    InfoScreenController& operator=(const InfoScreenController&) = delete;

    // Pages of records: a record with a zero present flag ends a page, an
    // empty page ends the list. Every page but the first is hidden.
    void setScreens(const zebViewSetup* list);
    // A machine's pages: one picture each, loop = page number.
    void setScreens(const MLVInfoPages& pages);
    void addItemToPage(int id, int page);
    // The close button, and previous and next when there is more than one page.
    void Start();
    // Previous is dimmed on the first page, next on the last.
    void updatePageButtons();
    void setCompletedProc(void (*proc)(void*), void* data);
    void showPage(int page, bool show);
    zebPlane* planeForPage(int) const { return plane_; }
    void Doit() {}
    // Close, previous, next; a command that changes nothing is not handled.
    // Close deletes the controller.
    bool DoCommand(int cmd);

    int CurrentPage() const { return page_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // The records of a machine's pages as a list for setScreens.
    static std::vector<zebViewSetup> ListFor(const MLVInfoPages& pages);

private:
    void AddButton(int id);

    std::vector<std::vector<int>> pages_;
    std::vector<int> buttons_;
    zebPlane* plane_ = nullptr;
    void (*completed_)(void*) = nullptr;
    void* completedData_ = nullptr;
    int page_ = 0;
    int buttonPriority_ = 0;
};
