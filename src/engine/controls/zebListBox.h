#pragma once
// A scroll box of selectable text rows. It owns its items (text, selected
// and available flags, a data word for the caller) and one text feature
// per visible row; the selected row shows in its own font on a background
// colour with an optional highlight picture behind it. It selects on a
// click, reports SelectionChanged(id), hands double clicks to
// ItemDoubleClicked, scrolls on the mouse wheel and can sort its items.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/controls/zebScrollBox.h"
#include "engine/text/zebText.h"

class zebListBox;

class zebListBoxItem : public zebObject {
public:
    // A stored text (with its tag) never exceeds this many characters.
    static constexpr size_t kMaxStoredText = 255;

    zebListBoxItem() = default;
    ~zebListBoxItem() override;
    zebListBoxItem(const zebListBoxItem&) = delete;
    zebListBoxItem& operator=(const zebListBoxItem&) = delete;

    // Stores the text made unique with the tag (none for -1).
    virtual void SetText(const char* text, int tag);
    virtual void SelectItem(bool on) { selected_ = on; }
    virtual void SetIsAvailable(bool on) { available_ = on; }

    const char* GetText() const { return text_ ? text_ : ""; }
    bool IsSelected() const { return selected_ != 0; }
    bool IsAvailable() const { return available_ != 0; }
    int GetOwnerID() const { return ownerID_; }
    void SetOwnerID(int id) { ownerID_ = id; }
    int GetData() const { return data_; }
    void SetData(int data) { data_ = data; }

    // Case-insensitive order of the stored texts.
    static int CompareItems(zebObject* a, zebObject* b);
    // The text, ESC and the tag (none for -1) in `out`, cut so that the whole
    // fits in kMaxStoredText characters with the tag kept whole.
    static void ComposeText(char (&out)[kMaxStoredText + 1], const char* text, int tag);

private:
    char* text_ = nullptr;
    int32_t ownerID_ = -1;
    int32_t selected_ = 0;
    int32_t available_ = 1;
    int32_t data_ = 0;
};

// One visible row: shows an item's text and takes the clicks on it.
class zebListBoxText : public zebText {
public:
    explicit zebListBoxText(zebListBox* box) : box_(box) {}
    ~zebListBoxText() override;

    void HandleLeftMouseDown(zebEvent& event) override;
    void Hide() override;
    virtual void Display(const char* text, int font, RGB background, int priority, bool selected);

    zebProp* GetHighlight() const { return highlight_.Get(); }

private:
    zebListBox* box_;
    zebOwnedPart<zebProp> highlight_;
};

class zebListBox : public zebScrollBox {
public:
    zebListBox();
    ~zebListBox() override;

    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleMouseWheel(zebEvent& event) override;
    void Posn(int x, int y) override;
    void Hide() override;
    void Show() override;
    void Enable() override;
    void Disable() override;
    int GetNumItems() override { return items_.Size(); }
    int GetMaxVisibleItems() override { return visibleRows_; }
    // An unavailable item shows the not-available message and is not taken.
    void SelectItem(int index, bool makeVisible) override;
    void UnselectAll() override;
    bool NotShowingAllItemsWhenWeCan() override;
    void DisplayItem(int index, int row) override;
    void HideItem(int row) override;
    virtual zebListBoxText* CreateNewListBoxText(zebListBox* box);
    // Copies the item's stored text ("" for none) into `out` (cut to fit).
    virtual char* GetTextForItem(int index, char* out, size_t size);
    virtual const char* GetTextForItem(int index);
    virtual int GetIndexForThisText(const char* text);
    virtual bool IsTextInList(const char* text, bool ignoreCase);
    virtual void ClickedOnItem(zebListBoxText* row);
    virtual void ItemDoubleClicked(zebListBoxText*) {}

    template <size_t N>
    char* GetTextForItem(int index, char (&out)[N]) {
        return GetTextForItem(index, out, N);
    }

    void ParamInit(int frameView, int x, int y, int priority, int orientation, int forwardView, int forwardX,
                   int forwardY, int backView, int backX, int backY, int thumbView, int thumbCross, int thumbMin,
                   int thumbMax, int pageX, int pageY, int pageWidth, int pageHeight, int textX, int textY,
                   int rowWidth, int rowHeight, int rows, int normalFont, int selectedFont, int unavailableFont,
                   unsigned char red, unsigned char green, unsigned char blue, int highlightView, int id);
    // Appends an item (a new one for null) with the text, tag (-1 none) and data word.
    zebListBoxItem* AddItem(zebListBoxItem* item, const char* text, int tag, int data);
    void AddItem(zebListBoxItem* item);
    // By index, or by text when the index is -1.
    void RemoveItem(int index, const char* text);
    void RemoveAllItems();
    using zebScrollBox::SelectItem;
    void SelectItem(const char* text, bool makeVisible);
    void SelectItem(const char* text, int tag, bool makeVisible);
    void Alphabetize();
    zebListBoxItem* GetItem(int index) const { return static_cast<zebListBoxItem*>(items_.At(index)); }
    zebListBoxItem* GetSelectedListText();
    const char* GetSelectedText();
    zebListBoxItem* GetListText(const char* text);
    bool IsItemSelected(int index);
    bool IsItemSelected(zebListBoxItem* item) { return item && item->IsSelected(); }
    bool IsItemAvailable(int index);
    bool IsItemAvailable(zebListBoxItem* item) { return !item || item->IsAvailable(); }
    void SetAvailErrMsg(const char* message, const char* title);
    const char* GetAvailErrMsg() const { return notAvailableMessage_; }
    const char* GetAvailErrTitle() const { return notAvailableTitle_; }
    void SetHighlightView(int view, int cel);
    void SetHighlightCell(int cel);
    int GetHighlightView() const { return highlightView_; }
    int GetHighlightCell() const { return highlightCel_; }
    void SetTextIndent(int indent) { textIndent_ = indent; }
    void CaptureAllWheelEvents(bool on) { captureWheel_ = on; }
    void ReDisplayItem(int row);
    zebListBoxText* GetRow(int row) const;
    int GetNumRows() const { return static_cast<int>(rows_.size()); }

protected:
    zebList items_;
    std::vector<std::unique_ptr<zebOwnedPart<zebListBoxText>>> rows_;
    int32_t highlightView_ = -1;
    int32_t highlightCel_ = 0;
    int32_t rowWidth_ = 0;
    int32_t rowHeight_ = 0;
    int32_t textX_ = 0;
    int32_t textY_ = 0;
    int32_t normalFont_ = 0;
    int32_t selectedFont_ = 0;
    int32_t unavailableFont_ = 0;
    RGB selectionColour_;
    int32_t textIndent_ = 5;
    int32_t visibleRows_ = 0;
    int32_t captureWheel_ = 0;
    char* notAvailableMessage_ = nullptr;
    char* notAvailableTitle_ = nullptr;
};
