/*
 * Keeps a list of text items and shows a window of them in a fixed set of row texts. ParamInit
 * builds the rows, and most changes to the items, the selection or the highlight end in
 * DisplayItems, while DisplayItem chooses the look of a single row from its item's state. A click
 * travels back the other way: the row hands itself to the box, which finds the item by the row's
 * text and selects it. Because text is the link between row and item, equal texts need tags to
 * stay distinct. Selection is held twice, as an index in the box and as a flag on each item, and
 * SelectItem sets both.
 */
#include "engine/controls/zebListBox.h"

#include <cstdio>
#include <cstring>

#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "platform/base/OSFunctions.h"

namespace {

// The caller owns the copy and frees it with delete[]; null stays null.
char* CopyOf(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    return copy;
}

constexpr RGB kNoFill{0, 0, 0};

}  // namespace

// ---- zebListBoxItem -----------------------------------------------------------------------

zebListBoxItem::~zebListBoxItem() { delete[] text_; }

void zebListBoxItem::ComposeText(char (&out)[kMaxStoredText + 1], const char* text, int tag) {
    char suffix[16] = "";
    // A tag of -1 adds nothing. Otherwise the mark and the number follow the text: tag 12 takes 3
    // characters, leaving kMaxStoredText - 3 for the text itself.
    if (tag != -1) std::snprintf(suffix, sizeof suffix, "%c%d", zebText::kUniqueMark, tag);
    const size_t suffixLength = std::strlen(suffix);
    size_t length = text ? std::strlen(text) : 0;
    // A long text gives way to the tag, which keeps equal texts apart.
    if (length > kMaxStoredText - suffixLength) length = kMaxStoredText - suffixLength;
    if (length) std::memcpy(out, text, length);
    // The extra byte is the terminator, copied even when the suffix is empty.
    std::memcpy(out + length, suffix, suffixLength + 1);
}

void zebListBoxItem::SetText(const char* text, int tag) {
    // An untagged text equal to the stored one needs no new copy. The test of text_ lets an empty
    // text be stored the first time.
    if (tag == -1 && text && std::strcmp(GetText(), text) == 0 && text_) return;
    delete[] text_;
    text_ = nullptr;
    if (!text) return;
    char composed[kMaxStoredText + 1];
    ComposeText(composed, text, tag);
    text_ = CopyOf(composed);
}

int zebListBoxItem::CompareItems(zebObject* a, zebObject* b) {
    auto* first = static_cast<zebListBoxItem*>(a);
    auto* second = static_cast<zebListBoxItem*>(b);
    // Order ignores case, and a null item sorts like an empty text.
    return stricmp(first ? first->GetText() : "", second ? second->GetText() : "");
}

// ---- zebListBoxText ------------------------------------------------------------------------

zebListBoxText::~zebListBoxText() { highlight_.Destroy(); }

void zebListBoxText::Hide() {
    if (zebProp* highlight = GetHighlight()) highlight->Hide();
    zebText::Hide();
}

void zebListBoxText::Display(const char* text, int font, RGB background, int priority, bool selected) {
    SetText(text);
    SetFont(font, -1, defaultFTColor);
    SetBackgroundColor(background);
    SetPri(priority);
    Show();
    // A selected row gets a picture behind it if the box has a highlight view. The prop is made at
    // first need and afterwards just hidden, ready for the next selection.
    if (selected && box_ && box_->GetHighlightView() > 0) {
        if (!highlight_) highlight_.Reset(new zebProp);
        zebProp* highlight = highlight_.Get();
        highlight->SetPlane(plane_);
        // One priority below the row, so the words stay on top of the picture.
        highlight->ParamInit(box_->GetHighlightView(), GetX(), GetY(), priority - 1, -1);
        highlight->SetCel(box_->GetHighlightCell());
        highlight->Show();
    } else if (zebProp* highlight = GetHighlight()) {
        highlight->Hide();
    }
}

void zebListBoxText::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    // Claimed before the enabled test, so a click on a disabled list doesn't pass through to
    // something behind it.
    event.Claim();
    if (!box_ || !box_->IsEnabled()) return;
    // Selecting may lead to this row being destroyed, so the watch is asked before box_ is read
    // again for the double click.
    zebWatch alive(Lifetime());
    box_->ClickedOnItem(this);
    if (alive.Alive() && box_ && (event.modifiers & kModDoubleClick)) box_->ItemDoubleClicked(this);
}

// ---- zebListBox -----------------------------------------------------------------------------

zebListBox::zebListBox() = default;

zebListBox::~zebListBox() {
    rows_.clear();
    items_.ClearList();
    delete[] notAvailableMessage_;
    delete[] notAvailableTitle_;
}

void zebListBox::ParamInit(int frameView, int x, int y, int priority, int orientation, int forwardView,
                           int forwardX, int forwardY, int backView, int backX, int backY, int thumbView,
                           int thumbCross, int thumbMin, int thumbMax, int pageX, int pageY, int pageWidth,
                           int pageHeight, int textX, int textY, int rowWidth, int rowHeight, int rows,
                           int normalFont, int selectedFont, int unavailableFont, unsigned char red,
                           unsigned char green, unsigned char blue, int highlightView, int id) {
    zebScrollBox::ParamInit(frameView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView, backX,
                            backY, thumbView, thumbCross, thumbMin, thumbMax, pageX, pageY, pageWidth, pageHeight, id);
    textX_ = textX;
    textY_ = textY;
    rowWidth_ = rowWidth;
    rowHeight_ = rowHeight;
    // A negative count becomes 0, which makes a list without rows.
    visibleRows_ = rows > 0 ? rows : 0;
    normalFont_ = normalFont;
    selectedFont_ = selectedFont;
    unavailableFont_ = unavailableFont;
    selectionColour_ = RGB{red, green, blue};
    highlightView_ = highlightView;
    highlightCel_ = 0;
    DisplayItems();
    rows_.clear();
    for (int r = 0; r < visibleRows_; ++r) {
        zebListBoxText* row = CreateNewListBoxText(this);
        row->SetPlane(plane_);
        // Rows are stacked downwards from the text offset: with y 100, an offset of 4 and rows 16
        // high, row 2 lies at 136. They sit two priorities above the box, which leaves one between
        // for the highlight.
        row->ParamInit("", normalFont_, rowWidth_, rowHeight_, x + textX_, y + textY_ + r * rowHeight_, priority_ + 2,
                       17, -1);
        row->SetJustOffsets(textIndent_, 0);
        auto part = std::make_unique<zebOwnedPart<zebListBoxText>>();
        part->Reset(row);
        rows_.push_back(std::move(part));
    }
}

zebListBoxText* zebListBox::CreateNewListBoxText(zebListBox* box) { return new zebListBoxText(box); }

zebListBoxText* zebListBox::GetRow(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<size_t>(row)]->Get();
}

bool zebListBox::ShouldHandleEvent(zebEvent& event) { return enabled_ && zebScrollBox::ShouldHandleEvent(event); }

void zebListBox::HandleMouseWheel(zebEvent& event) {
    zebPlane* modal = ZEBshell ? ZEBshell->GetModalPlane() : nullptr;
    // A box that captures the wheel needs no pointer over it, but gives way while another plane is
    // modal. Otherwise the pointer must be on an enabled box.
    const bool captured = captureWheel_ && (!modal || modal == plane_);
    if (!captured && !(OnMe(event) && enabled_)) return;
    // One step per event, whatever the size of the delta; a delta of 0 counts with the positive
    // ones.
    DoScroll(event.wheelDelta >= 0 ? 1 : 0, 1);
    event.Claim();
}

void zebListBox::Posn(int x, int y) {
    // The distance must be taken before the base call, after which GetX and GetY give the new
    // place.
    const int dx = x - GetX();
    const int dy = y - GetY();
    zebScrollBox::Posn(x, y);
    for (int r = 0; r < GetNumRows(); ++r) {
        zebListBoxText* row = GetRow(r);
        if (!row) continue;
        // Rows and highlights have positions of their own and are shifted by the same distance: a
        // box going from x 10 to 25 moves each by 15.
        row->Posn(row->GetX() + dx, row->GetY() + dy);
        if (zebProp* highlight = row->GetHighlight()) highlight->Posn(highlight->GetX() + dx, highlight->GetY() + dy);
    }
}

void zebListBox::Show() {
    zebScrollBox::Show();
    // With no more items than rows there is nothing to scroll, so the thumb that the base may have
    // shown is hidden again.
    if (GetNumItems() <= visibleRows_)
        if (zebScrollThumb* thumb = GetThumb()) thumb->Hide();
    DisplayItems();
}

void zebListBox::Hide() {
    zebScrollBox::Hide();
    for (int r = 0; r < GetNumRows(); ++r)
        if (zebListBoxText* row = GetRow(r)) row->Hide();
}

void zebListBox::Enable() {
    zebScrollBox::Enable();
    for (int r = 0; r < GetNumRows(); ++r)
        if (zebListBoxText* row = GetRow(r)) row->SetFont(normalFont_, -1, defaultFTColor);
}

void zebListBox::Disable() {
    zebScrollBox::Disable();
    for (int r = 0; r < GetNumRows(); ++r)
        if (zebListBoxText* row = GetRow(r)) row->SetFont(unavailableFont_, -1, defaultFTColor);
}

void zebListBox::SelectItem(int index, bool makeVisible) {
    // An unavailable item brings up the message, and the earlier selection stays. A negative index
    // skips the test, since it means selecting nothing.
    if (index >= 0 && !IsItemAvailable(index)) {
        ZEBMessageBox(notAvailableMessage_ ? notAvailableMessage_ : "", notAvailableTitle_ ? notAvailableTitle_ : "",
                      0);
        return;
    }
    // One item at most is selected, so all flags are cleared before the new one is set. With -1
    // none is set again.
    for (int i = 0; i < items_.Size(); ++i) GetItem(i)->SelectItem(false);
    if (zebListBoxItem* item = GetItem(index)) item->SelectItem(true);
    zebScrollBox::SelectItem(index, makeVisible);
}

// A text that isn't in the list gives -1, which clears the selection.
void zebListBox::SelectItem(const char* text, bool makeVisible) { SelectItem(GetIndexForThisText(text), makeVisible); }

void zebListBox::SelectItem(const char* text, int tag, bool makeVisible) {
    char composed[zebListBoxItem::kMaxStoredText + 1];
    // The search text must be composed just as the stored one was, tag and shortening included, or
    // the comparison would miss it.
    zebListBoxItem::ComposeText(composed, text, tag);
    SelectItem(GetIndexForThisText(composed), makeVisible);
}

void zebListBox::UnselectAll() {
    selected_ = -1;
    for (int i = 0; i < items_.Size(); ++i) GetItem(i)->SelectItem(false);
    DisplayItems();
}

bool zebListBox::NotShowingAllItemsWhenWeCan() {
    // Looks at one case, a list that exactly fills the rows; any other count gives false.
    if (GetNumItems() != visibleRows_) return false;
    if (GetNumRows() < visibleRows_) return true;
    for (int r = 0; r < GetNumRows(); ++r) {
        zebListBoxText* row = GetRow(r);
        if (!row || row->IsHidden()) return true;
    }
    return false;
}

void zebListBox::DisplayItem(int index, int row) {
    zebListBoxText* text = GetRow(row);
    zebListBoxItem* item = GetItem(index);
    if (!text || !item) return;
    const char* words = GetTextForItem(index);
    // Being unavailable outweighs being selected, so such an item gets neither the selection
    // colour nor the highlight.
    if (!item->IsAvailable())
        text->Display(words, unavailableFont_, kNoFill, priority_ + 2, false);
    else if (item->IsSelected())
        text->Display(words, selectedFont_, selectionColour_, priority_ + 2, true);
    else
        text->Display(words, normalFont_, kNoFill, priority_ + 2, false);
}

void zebListBox::HideItem(int row) {
    if (zebListBoxText* text = GetRow(row)) text->Hide();
}

void zebListBox::ReDisplayItem(int row) {
    zebListBoxText* text = GetRow(row);
    if (!text || row >= visibleRows_ || text->IsHidden()) return;
    // A row doesn't store its item's index, so the item is found again by the text on show. If
    // several match, the first is used.
    const int index = GetIndexForThisText(text->GetText());
    if (index == -1) return;
    DisplayItem(index, row);
}

char* zebListBox::GetTextForItem(int index, char* out, size_t size) {
    if (!out || size == 0) return out;
    // A longer text is cut and still terminated: a size of 8 keeps 7 characters.
    std::snprintf(out, size, "%s", GetTextForItem(index));
    return out;
}

const char* zebListBox::GetTextForItem(int index) {
    zebListBoxItem* item = GetItem(index);
    return item ? item->GetText() : "";
}

int zebListBox::GetIndexForThisText(const char* text) {
    if (!text) return -1;
    // The comparison is exact, with case and any tag included; the first match wins.
    for (int i = 0; i < items_.Size(); ++i)
        if (std::strcmp(GetItem(i)->GetText(), text) == 0) return i;
    return -1;
}

bool zebListBox::IsTextInList(const char* text, bool ignoreCase) {
    if (!text) return false;
    for (int i = 0; i < items_.Size(); ++i) {
        // The stored text includes its tag, so a tagged item doesn't match its bare words.
        const char* stored = GetItem(i)->GetText();
        if (ignoreCase ? stricmp(stored, text) == 0 : std::strcmp(stored, text) == 0) return true;
    }
    return false;
}

void zebListBox::ClickedOnItem(zebListBoxText* row) {
    if (row) SelectItem(row->GetText(), true);
}

zebListBoxItem* zebListBox::AddItem(zebListBoxItem* item, const char* text, int tag, int data) {
    // A caller may bring an item of a derived type; null makes a plain one. The list keeps it, and
    // RemoveItem deletes it.
    if (!item) item = new zebListBoxItem;
    items_.AddToBack(item);
    item->SetOwnerID(id_);
    item->SetData(data);
    item->SetText(text, tag);
    // Done last, so that the rows are filled from the finished item.
    DisplayItems();
    return item;
}

void zebListBox::AddItem(zebListBoxItem* item) {
    // Here the item arrives with its text and data already set, and just its owner is filled in.
    if (!item) return;
    items_.AddToBack(item);
    item->SetOwnerID(id_);
    DisplayItems();
}

void zebListBox::RemoveItem(int index, const char* text) {
    // An index of -1 asks for a search by text; if that finds nothing, the list stays unchanged.
    if (index == -1) index = GetIndexForThisText(text);
    zebListBoxItem* item = GetItem(index);
    if (!item) return;
    // The item leaves the list before it is deleted, so the list doesn't hold a dead pointer.
    items_.RemoveAt(index);
    delete item;
    // The selection passes to the item before: removing selected item 3 selects item 2. Removing
    // selected item 0 gives -1, so nothing is selected.
    if (index == selected_) SelectItem(items_.Size() == 0 ? -1 : selected_ - 1, true);
    DisplayItems();
}

void zebListBox::RemoveAllItems() {
    items_.ClearList();
    // Drops the index of an item that is gone; -1 passes without the message for unavailable
    // items.
    SelectItem(-1, true);
    firstVisible_ = 0;
    // The rows must not go on showing texts that are gone.
    DisplayItems();
    if (zebScrollThumb* thumb = GetThumb()) {
        thumb->Hide();
        // Puts the thumb back at its minimum, to match a first visible item of 0.
        SetThumbCoordinate(thumb->GetMin());
    }
}

void zebListBox::Alphabetize() {
    items_.Sort(zebListBoxItem::CompareItems);
    DisplayItems();
}

zebListBoxItem* zebListBox::GetSelectedListText() { return selected_ == -1 ? nullptr : GetItem(selected_); }

const char* zebListBox::GetSelectedText() {
    zebListBoxItem* item = GetSelectedListText();
    // Null tells that nothing is selected, unlike GetTextForItem, which gives an empty string for
    // a missing item.
    return item ? item->GetText() : nullptr;
}

zebListBoxItem* zebListBox::GetListText(const char* text) { return GetItem(GetIndexForThisText(text)); }

bool zebListBox::IsItemSelected(int index) {
    zebListBoxItem* item = GetItem(index);
    return item && item->IsSelected();
}

bool zebListBox::IsItemAvailable(int index) {
    zebListBoxItem* item = GetItem(index);
    // A missing item counts as available, so SelectItem shows no message for an index outside the
    // list.
    return !item || item->IsAvailable();
}

void zebListBox::SetAvailErrMsg(const char* message, const char* title) {
    delete[] notAvailableMessage_;
    delete[] notAvailableTitle_;
    // Copies are kept, so the caller's strings needn't outlive the call. SelectItem uses an empty
    // string in place of a null one.
    notAvailableMessage_ = CopyOf(message);
    notAvailableTitle_ = CopyOf(title);
}

void zebListBox::SetHighlightView(int view, int cel) {
    highlightView_ = view;
    highlightCel_ = cel;
    // The redraw brings the new picture to a selected row on show; a view of 0 or less hides the
    // highlight instead.
    DisplayItems();
}

void zebListBox::SetHighlightCell(int cel) {
    highlightCel_ = cel;
    DisplayItems();
}
