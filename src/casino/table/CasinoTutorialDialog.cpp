/*
 * Runs the folding tutorial panel: it holds a copy of the current page's tips and turns the
 * pointer's place into a folded or unfolded look. Doit follows the pointer and opens the info box
 * beside the tip under it, while HandleEvent deals with presses, drags and opening on a click.
 * Both work through open_ and forcedOpen_, from which DrawContents derives the panel's height,
 * controls and lines, so a change of either shows only once DrawContents runs. The entries and the
 * title lines are parallel arrays of count_ elements, made by SetTutorialInfo and freed together
 * by DeleteLines.
 */
#include "casino/table/CasinoTutorialDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialInfoBox.h"
#include "casino/table/CasinoTutorialTitle.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebLifetime.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/RoomInterface.h"

CasinoTutorialDialog* tutorialDialog = nullptr;

namespace {

constexpr int kTutorialPanelPriority = 501;
// The practice well, just under the box: its picture holds the well with its
// gold rim, which lies a pixel outside it.
constexpr int kPracticeWellX = 7, kPracticeWellY = 96;
constexpr int kTutorialBackgroundCels = 11;
// Used only when the panel's picture is missing, so the panel stays a
// small bar instead of covering the table.
constexpr int kTutorialFallbackWidth = 128;
constexpr int kTutorialFallbackFoldedHeight = 34;
constexpr int kTutorialScreenWidth = 640;
constexpr int kTutorialScreenHeight = 480;

constexpr char kTutorialHintKey[] = "SID_TUTORIAL_HINTBUTTON";
constexpr char kTutorialPracticeKey[] = "SID_TUTORIAL_PRACTICEMODE";

// Items with one of the two control keys get no title line, because the Hint button and the
// practice check box already carry the label. Such items still have info text, which Doit opens
// from the control.
bool TutorialLineHasNoText(const char* title) {
    return title[0] == '\0' || std::strcmp(title, kTutorialHintKey) == 0 ||
           std::strcmp(title, kTutorialPracticeKey) == 0;
}

int TutorialFallbackHeight(int cel) {
    // Each cel adds 15 pixels, the spacing of the tip lines: cel 1 gives 149 and cel 10 gives 284.
    return cel == 0 ? kTutorialFallbackFoldedHeight : 134 + 15 * cel;
}

// The point is relative to the panel, like the cursor position and the event coordinates the
// callers pass. Hidden controls never match, so a folded panel reacts to none of its tips.
bool TutorialPointIn(zebFeature* f, int x, int y) {
    if (!f || f->IsHidden()) return false;
    zebEvent at;
    at.x = x;
    at.y = y;
    return f->OnMe(at);
}

}  // namespace

CasinoTutorialDialog::CasinoTutorialDialog() : zebDialogBox(false, nullptr) {}

CasinoTutorialDialog::~CasinoTutorialDialog() {
    // Must run while the info box still exists, because it hides the box before freeing what the
    // box reads.
    DeleteLines();
    delete infoBox_;
    infoBox_ = nullptr;
    // The shell may delete a panel the room left behind.
    if (tutorialDialog == this) tutorialDialog = nullptr;
}

// ---- building --------------------------------------------------------------------------

void CasinoTutorialDialog::SetBackgroundCel(int cel) {
    // The 11 cels are numbered 0 to 10; a full page of 11 titled items asks for exactly cel 10.
    cel = std::clamp(cel, 0, kTutorialBackgroundCels - 1);
    backgroundCel_ = cel;
    SetBackgroundView(kBackgroundView, cel);
    zebView* picture = GetBackgroundView();
    if (!picture || picture->GetWidth() <= 0 || picture->GetHeight() <= 0)
        SetSize(kTutorialFallbackWidth, TutorialFallbackHeight(cel));
}

void CasinoTutorialDialog::Init() {
    // The picture comes first because it settles the panel's size, and the page title below takes
    // its width from GetWidth().
    SetBackgroundCel(0);
    SetDraggableArea(kTitleBandHeight);
    SetTitleText(GSS("SID_GENERIC_TUTORIAL"), 73, 0, 4);

    // Two one-pixel rows, a darker one at 119 and a white one at 120, part the two main tips from
    // the lines of item 2 onward.
    dividers_[0] = AddRect(nullptr, -1, 120, 1, 2, 119, kLinePriority, RGB{120, 124, 161}, RGB{0, 0, 0});
    dividers_[1] = AddRect(nullptr, -1, 120, 1, 2, 120, kLinePriority, RGB{255, 255, 255}, RGB{0, 0, 0});
    for (zebRect* r : dividers_) r->Hide();

    // The unfolded panel's controls are made hidden and shown by DrawContents; only the close box
    // is there from the start.
    AddButton(nullptr, kHintButton, 3200222, 20, 42, kTutorialPanelPriority, GSS("SID_TUTORIAL_HINT"), 72, 75, 74,
              -1, 0)
        ->Hide();
    practiceWell_ = AddView(nullptr, -1, kPracticeWellView, kPracticeWellX, kPracticeWellY,
                            kTutorialPanelPriority - 1, 0, 255, false);
    practiceWell_->Hide();
    zebCheckBox* practice = AddCheckBox(nullptr, kPracticeCheckBox, 3200201, 14, 100, kTutorialPanelPriority,
                                        GSS("SID_TUTORIAL_PRACTICEMODE"), 35, 65, -1, -1, 20, 0);
    practice->Hide();
    CasinoPlayer* host = GetPlayer(0);
    if (host && host->WantsPracticeMode(-1)) practice->Select();
    AddButton(nullptr, kCloseButton, 1092, 104, 3, kTutorialPanelPriority, nullptr, -1, -1, -1, -1, 0);

    AddText(nullptr, kPageTitleText, "", 47, GetWidth() - 50, 15, 15, 128, kTutorialPanelPriority, 17, -1)->Hide();

    if (!infoBox_) infoBox_ = new CasinoTutorialInfoBox(this);
    infoBox_->Init();
}

// ---- content ---------------------------------------------------------------------------

void CasinoTutorialDialog::SetTutorialInfo(int n, const CasinoTutorialInfo& page) {
    // The old page goes first, while count_ still matches its arrays; this also folds the panel.
    ClearTutorialInfo();
    if (n < 0 || n > CasinoTutorialInfo::kMaxItems) {
        OSAssertNamed("false");
        // After the assertion the count is brought into range, so with a limit of 11 a count of 12
        // becomes 11 and -1 becomes 0.
        n = std::clamp(n, 0, static_cast<int>(CasinoTutorialInfo::kMaxItems));
    }
    // Only the state, the hint flag and the title are kept in header_; the items go into entries_,
    // so item data must be read through GetItem and not from the page header.
    header_.state = page.state;
    header_.hintAvailable = page.hintAvailable;
    std::memcpy(header_.title, page.title, sizeof header_.title);
    header_.title[sizeof header_.title - 1] = '\0';

    count_ = n;
    // At least one element is made, so both arrays are non-null even for an empty page.
    entries_ = new Entry[n > 0 ? n : 1];
    titles_ = new CasinoTutorialTitle*[n > 0 ? n : 1]();
    for (int i = 0; i < n; ++i) {
        CasinoTutorialItem& item = entries_[i].item;
        item = page.items[i];
        // The table is constant data; never trust its strings to be ended.
        item.title[sizeof item.title - 1] = '\0';
        item.info[sizeof item.info - 1] = '\0';

        auto* line = new CasinoTutorialTitle(i);
        line->SetPlane(this);
        const bool mainTip = i < 2;
        const int font = mainTip ? 47 : 103;
        // The main tips start further left, so their longer titles fit
        // before the arrow; every line's arrow stands at the same place.
        const int width = GetWidth() - (mainTip ? 20 : 35);
        // Both kinds of line end at the same right edge: 10 + (width - 20) and 25 + (width - 35)
        // are each the panel's width less 10.
        const int x = mainTip ? 10 : 25;
        // Items 0 and 1 stand at 68 and 83, item 2 at 143; the gap between holds the practice box
        // at 100 and the dividers at 119 and 120.
        const int y = mainTip ? 68 + 15 * i : 113 + 15 * i;
        line->ParamInit("", font, width, 15, x, y, CasinoTutorialTitle::kLinePriority, 17, -1);
        // The line stays hidden and without text until DrawContents finds the panel unfolded.
        line->Hide();
        titles_[i] = line;
    }
    PossiblyEnableHintMenu();
}

void CasinoTutorialDialog::DeleteLines() {
    // The info box goes first: it redraws the lines and entries as it hides.
    if (infoBox_) infoBox_->Hide();
    // Before the first page count_ is 0 and both arrays are null, so the calls below free nothing.
    for (int i = 0; i < count_; ++i) delete titles_[i];
    delete[] titles_;
    titles_ = nullptr;
    delete[] entries_;
    entries_ = nullptr;
    count_ = 0;
}

void CasinoTutorialDialog::ClearTutorialInfo() {
    DeleteLines();
    forcedOpen_ = 0;
    open_ = 0;
    header_.hintAvailable = 0;
    header_.title[0] = '\0';
    // With no items left the page has no title, so this folds the panel and puts it back down if
    // it had been lifted.
    DrawContents();
    PossiblyEnableHintMenu();
}

void CasinoTutorialDialog::ModifyTutorialText(int i, const char* title, const char* info) {
    if (i < 0 || i >= count_) return;
    Entry& e = entries_[i];
    // A null or empty string leaves the earlier text in place, so a replacement cannot be taken
    // back this way; it lasts until the page itself is replaced.
    if (title && title[0]) {
        e.title = title;
        e.titleReplaced = 1;
    }
    if (info && info[0]) {
        e.info = info;
        e.infoReplaced = 1;
    }
    if (InTutorialMode()) zebDialogBox::Show();
}

void CasinoTutorialDialog::ModifyTutorialPicture(int i, int view, int overlayView, sPOINT offset) {
    if (i < 0 || i >= count_) {
        // Unlike ModifyTutorialText, which ignores a bad index quietly, this one reports it.
        OSAssertNamed("i < n");
        return;
    }
    // This is the panel's own copy, so the page table passed to SetTutorialInfo stays as it was.
    CasinoTutorialItem& item = entries_[i].item;
    item.pictureView = view;
    item.overlayView = overlayView;
    item.overlayX = offset.x;
    item.overlayY = offset.y;
    if (InTutorialMode()) zebDialogBox::Show();
}

// The result points into entries_ and is no longer valid after the next SetTutorialInfo or
// ClearTutorialInfo.
const CasinoTutorialItem* CasinoTutorialDialog::GetItem(int i) const {
    return i >= 0 && i < count_ ? &entries_[i].item : nullptr;
}

// The string belongs to the entry: a new page or another replacement for the same item makes the
// pointer invalid.
const char* CasinoTutorialDialog::GetReplacedTitle(int i) const {
    return i >= 0 && i < count_ && entries_[i].titleReplaced ? entries_[i].title.c_str() : nullptr;
}

const char* CasinoTutorialDialog::GetReplacedInfo(int i) const {
    return i >= 0 && i < count_ && entries_[i].infoReplaced ? entries_[i].info.c_str() : nullptr;
}

CasinoTutorialTitle* CasinoTutorialDialog::GetTitleLine(int i) const {
    return i >= 0 && i < count_ ? titles_[i] : nullptr;
}

// ---- showing ---------------------------------------------------------------------------

bool CasinoTutorialDialog::HasTitledPage() const { return count_ > 0 && entries_[0].item.title[0] != '\0'; }

bool CasinoTutorialDialog::InTutorialMode() const { return epoProductShell && epoProductShell->IsTutorialMode(-1); }

void CasinoTutorialDialog::ShowStrategy() {
    // The strategy tip is item 1, so the page needs at least two items.
    if (!InTutorialMode() || count_ < 2) return;
    if (epoProductRoom) epoProductRoom->ShowHint();
    // forcedOpen_ keeps Doit from folding the panel while the pointer is elsewhere; open_ keeps it
    // unfolded once the pointer arrives and ends the forced state.
    forcedOpen_ = 1;
    open_ = 1;
    zebDialogBox::Show();
    // Drawn before the box opens, because unfolding can lift the panel and the box is placed from
    // the panel's final position.
    DrawContents();
    OpenInfoBesideLine(1, titles_[1]->GetY());
}

// Nothing is redrawn here: open_ stays set, and Doit folds the panel when the pointer is neither
// on it nor on the info box.
void CasinoTutorialDialog::Close() { forcedOpen_ = 0; }

void CasinoTutorialDialog::Hide() {
    zebDialogBox::Hide();
    for (int i = 0; i < count_; ++i) titles_[i]->Hide();
    if (infoBox_) infoBox_->Hide();
}

void CasinoTutorialDialog::OpenInfoBesideLine(int item, int lineY) {
    if (!infoBox_ || count_ == 0) return;
    CasinoTutorialTitle* line0 = titles_[0];
    infoBox_->Hide();
    infoBox_->Posn(GetX() + line0->GetX() + line0->GetWidth(), GetY() + lineY - 4);
    infoBox_->Show(item);
    // Near the screen's right or bottom edge the box opens left of the panel
    // or higher up; where it fits on neither side it opens below the panel,
    // so that it hides none of the tips.
    int boxX = infoBox_->GetX();
    int boxY = infoBox_->GetY();
    if (boxX + infoBox_->GetWidth() > kTutorialScreenWidth) {
        // A box 400 wide moves to x 50 for a panel at 450. For a panel at 300 it has no room on
        // the left, so it goes to x 240 and under the panel.
        if (GetX() >= infoBox_->GetWidth()) {
            boxX = GetX() - infoBox_->GetWidth();
        } else {
            boxX = std::max(0, kTutorialScreenWidth - infoBox_->GetWidth());
            boxY = GetY() + GetHeight();
        }
    }
    // Tested last, so it also pulls up a box just put under the panel; one taller than the screen
    // starts at 0.
    if (boxY + infoBox_->GetHeight() > kTutorialScreenHeight)
        boxY = std::max(0, kTutorialScreenHeight - infoBox_->GetHeight());
    if (boxX != infoBox_->GetX() || boxY != infoBox_->GetY()) infoBox_->Posn(boxX, boxY);
    // Redrawn so that the line whose box is now open is drawn as the current one.
    DrawContents();
}

void CasinoTutorialDialog::DrawContents() {
    const bool titled = HasTitledPage();
    // Without a title in item 0 the panel stays folded, even when open_ or forcedOpen_ is set.
    const bool unfolded = IsExpanded() && titled;

    // 1. The panel's height: as far as the tips run from item 2 on.
    int cel = 0;
    if (unfolded) {
        int k = count_;
        // The first blank title from item 2 on ends the list, whatever follows it. With seven
        // items and item 5 blank, k is 5 and the cel 4; with no blank, k is 7 and the cel 6.
        for (int i = 2; i < count_; ++i)
            if (entries_[i].item.title[0] == '\0') {
                k = i;
                break;
            }
        cel = k - 1;
    }
    // Has to come before the next call, which reads the height that the new cel gives.
    SetBackgroundCel(cel);
    KeepUnfoldedPanelOnScreen(unfolded);
    for (zebRect* r : dividers_)
        if (r) r->ShowHide(unfolded);

    // 2. Hint button.
    if (zebButton* hint = GetButton(kHintButton)) hint->ShowHide(unfolded && header_.hintAvailable != 0);
    PossiblyEnableHintMenu();

    // 3. Practice check box, for the games that have practice mode.
    if (zebCheckBox* practice = GetCheckBox(kPracticeCheckBox)) {
        bool show = false;
        if (InCasinoGameRoom()) {
            RoomInterface* entry = epoProductShell->GetCurrentRoomInterface();
            show = entry && entry->RoomHasPracticeMode() && unfolded;
        }
        practice->ShowHide(show);
        if (practiceWell_) practiceWell_->ShowHide(show);
    }

    // 4. The page's title.
    if (zebText* pageTitle = GetTextItem(kPageTitleText)) {
        if (header_.title[0] != '\0' && unfolded) {
            pageTitle->SetText(GSS(header_.title));
            pageTitle->Show();
        } else {
            pageTitle->Hide();
        }
    }

    // 5. The tips.
    const int shown = infoBox_ ? infoBox_->GetShownItem() : -1;
    for (int i = 0; i < count_; ++i) {
        CasinoTutorialTitle* line = titles_[i];
        const Entry& e = entries_[i];
        // The test reads the item's own title, so a replacement for an item with a blank title
        // does not bring up a line.
        if (!unfolded || TutorialLineHasNoText(e.item.title)) {
            line->Hide();
            continue;
        }
        // Replacements come already translated; only the item's own title is a key for GSS to look
        // up.
        line->SetText(e.titleReplaced ? e.title.c_str() : GSS(e.item.title));
        line->Show();
        line->Draw(i == shown);
    }
    MarkAsUpdated();
}

void CasinoTutorialDialog::KeepUnfoldedPanelOnScreen(bool unfolded) {
    if (!unfolded) {
        // Goes down by the distance it was lifted rather than to a stored place, so a drag made
        // while unfolded is kept.
        if (liftedBy_ != 0) Posn(GetX(), GetY() + liftedBy_);
        liftedBy_ = 0;
        return;
    }
    const int over = GetY() + GetHeight() - kTutorialScreenHeight;
    // Limited by GetY() so that the top edge stays on the screen. A panel 284 high at y 400
    // reaches 204 too far and moves up to 196.
    const int lift = std::min(over, GetY());
    if (lift <= 0) return;
    Posn(GetX(), GetY() - lift);
    // Added up because a later, taller page look can lift the panel again before it folds; folding
    // then undoes the whole distance.
    liftedBy_ += lift;
}

bool CasinoTutorialDialog::WouldLiftToUnfold() const {
    if (!HasTitledPage()) return false;
    // Counts the tips as DrawContents does, but only predicts the height. Five tips give cel 4 and
    // 194 pixels, so a panel at y 300 would reach 494 and has to be lifted.
    int k = count_;
    for (int i = 2; i < count_; ++i)
        if (entries_[i].item.title[0] == '\0') {
            k = i;
            break;
        }
    // The drawn panels are about as tall as the plain ones.
    return GetY() + TutorialFallbackHeight(std::max(1, k - 1)) > kTutorialScreenHeight;
}

void CasinoTutorialDialog::PossiblyEnableHintMenu() {
    CasinoRoom* room = epoProductRoom;
    if (!room) return;
    if (!InTutorialMode()) {
        room->RoomDisableMenuItem(kHintMenuItem);
        return;
    }
    // In tutorial mode but outside a game room the menu item is left as it is; in a tournament it
    // is disabled even when the page has a hint.
    if (InCasinoGameRoom()) room->RoomEnableMenuItem(kHintMenuItem, header_.hintAvailable != 0 && !room->InATournament());
}

// ---- pointer, clicks and keys ----------------------------------------------------------

void CasinoTutorialDialog::Doit() {
    zebDialogBox::Doit();
    if (IsHidden()) return;
    const int x = GetCursorX();
    const int y = GetCursorY();
    const bool inside = x >= 1 && x <= GetWidth() - 3 && y >= 1 && y <= GetHeight() - 3;
    const bool onInfo = infoBox_ && infoBox_->GetShownItem() != -1 && infoBox_->MouseIsOnMe();

    // Once the pointer reaches the panel or its open box, the forced state ends and the ordinary
    // pointer rules below take over.
    if (forcedOpen_ && (inside || onInfo)) {
        forcedOpen_ = 0;
        DrawContents();
    }
    // The panel neither folds nor opens a tip in the middle of a drag.
    if (IsDragging()) return;

    int pointed = -1;
    int lineY = 0;
    if (open_) {
        if (TutorialPointIn(GetButton(kHintButton), x, y)) {
            // The last item belongs to the Hint button and the one before it to the practice box:
            // items 6 and 5 on a page of seven.
            pointed = count_ - 1;
            lineY = GetButton(kHintButton)->GetY();
        } else if (TutorialPointIn(GetCheckBox(kPracticeCheckBox), x, y)) {
            pointed = count_ - 2;
            lineY = GetCheckBox(kPracticeCheckBox)->GetY();
        } else {
            for (int i = 0; i < count_; ++i)
                if (TutorialPointIn(titles_[i], x, y)) {
                    pointed = i;
                    lineY = titles_[i]->GetY();
                    break;
                }
        }
    }
    // The lower bound matters on short pages: with one item the practice box would give -1.
    if (pointed >= 0 && pointed < count_) {
        // Skipped while the same item is shown, so a resting pointer does not hide and reopen the
        // box on each pass.
        if (infoBox_ && infoBox_->GetShownItem() != pointed) OpenInfoBesideLine(pointed, lineY);
        return;
    }

    // While forced open, a pointer elsewhere must neither fold the panel nor close the box.
    if (forcedOpen_) return;
    if (inside) {
        // A folded panel that would open upward leaves its close box under
        // the pointer: unfolding would take the box away before the click.
        // It stays folded while a button is held on it, too.
        const bool onClose = TutorialPointIn(GetButton(kCloseButton), x, y);
        if (!open_ && !pressed_ && !opensOnClick_ && !(onClose && WouldLiftToUnfold())) {
            open_ = 1;
            if (infoBox_) infoBox_->Hide();
            DrawContents();
        }
        return;
    }
    // The box counts as part of the panel, so the pointer can move from a tip into its text
    // without closing either.
    const bool pointerOnInfo = infoBox_ && infoBox_->MouseIsOnMe();
    if (infoBox_ && infoBox_->GetShownItem() != -1 && !pointerOnInfo) {
        infoBox_->Hide();
        DrawContents();
    }
    if (open_ && !pointerOnInfo) {
        open_ = 0;
        DrawContents();
    }
}

void CasinoTutorialDialog::HandleEvent(zebEvent& event) {
    // A press on the panel, and the release that ends it, are the panel's
    // alone: nothing under the panel sees them.
    const bool press = event.type == kEventMouseDown && IsNotHidden() && event.x >= 0 && event.x < GetWidth() &&
                       event.y >= 0 && event.y < GetHeight();
    // Goes by pressed_, not by position, so a release outside the panel still ends a press that
    // began on it.
    const bool release = event.type == kEventMouseUp && pressed_;
    // Where the pointer stands on the screen: the panel may move under it
    // (a drag, or the screen's edge pushing it back).
    const sPOINT pointer{GetX() + event.x, GetY() + event.y};
    if (event.type == kEventMouseMove && pressed_ &&
        (std::abs(pointer.x - pressedAt_.x) > 2 || std::abs(pointer.y - pressedAt_.y) > 2))
        movedSincePress_ = true;
    // A click on a folded panel that opens on a click: released on the
    // panel with no drag since the press.
    const bool clickOpens = release && opensOnClick_ && !open_ && !forcedOpen_ && IsNotHidden() &&
                            !movedSincePress_ && event.x >= 0 && event.x < GetWidth() && event.y >= 0 &&
                            event.y < GetHeight();
    if (release) pressed_ = false;
    if (press) {
        pressed_ = true;
        pressedAt_ = pointer;
        movedSincePress_ = false;
        const bool inBand = event.x <= GetWidth() - 3 && event.y <= kTitleBandHeight;
        if (inBand) {
            // The close box handles its own click; elsewhere the band puts
            // the info box away and drags the panel.
            zebButton* close = GetButton(kCloseButton);
            if (TutorialPointIn(close, event.x, event.y)) {
                // Its release is the close box's, never a click that opens.
                movedSincePress_ = true;
                close->HandleEvent(event);
                event.Claim();
                return;
            }
            if (infoBox_) {
                infoBox_->Hide();
                DrawContents();
            }
        } else if (infoBox_ && infoBox_->IsNotHidden()) {
            infoBox_->Hide();
        }
    }
    // The base handler can run a control's action, and that may delete this panel. The watch is
    // asked before any member is used again.
    zebWatch alive(Lifetime());
    zebDialogBox::HandleEvent(event);
    if (!alive.Alive()) return;
    // Claimed only after the base handler, so that the panel's own controls get the event first.
    if (press || release) event.Claim();
    // Tested again because handling the release may already have opened or hidden the panel.
    if (clickOpens && !open_ && IsNotHidden()) {
        open_ = 1;
        if (infoBox_) infoBox_->Hide();
        DrawContents();
    }
}

void CasinoTutorialDialog::DoClick(int id) {
    switch (id) {
        case kHintButton:
            if (epoProductRoom) epoProductRoom->ShowHint();
            return;
        case kCloseButton: {
            // The mode is changed and saved before the room is called, so the room finds the new
            // setting. Nothing uses the panel after that call.
            if (CasinoPlayer* host = GetPlayer(0)) host->SetTutorialMode(false, -1);
            if (Shell* s = TheShell()) s->SaveHostSettings();
            if (epoProductRoom) epoProductRoom->ShowHideTutorial();
            return;
        }
        default:
            zebDialogBox::DoClick(id);
    }
}

void CasinoTutorialDialog::SelectedStateChanged(int id) {
    if (id != kPracticeCheckBox) {
        zebDialogBox::SelectedStateChanged(id);
        return;
    }
    zebCheckBox* box = GetCheckBox(kPracticeCheckBox);
    // Player 0 is the host whose setting this is; a missing check box counts as practice mode off.
    if (CasinoPlayer* host = GetPlayer(0)) host->SetPracticeMode(box && box->IsSelected(), -1);
    if (Shell* s = TheShell()) s->SaveHostSettings();
}
