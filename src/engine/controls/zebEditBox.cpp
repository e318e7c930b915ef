/*
 * Runs a one-line text field on top of zebText: keys and clicks move a caret index or edit a copy
 * of the text, which goes back through SetText so that the plane hears of the change. Show and
 * Hide also switch the plane's edit focus and the caret's blink script, and Enable and Disable
 * work through Show. ParamInit places the text and its frame or outline, while Init adds the prop
 * that runs the script. SetMaxLength must be given a positive length before typing, since the
 * limit starts at 0.
 */
#include "engine/controls/zebEditBox.h"

#include <cstring>
#include <string>

#include "engine/text/zebCaret.h"
#include "engine/core/zebPlane.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/StringManText.h"

zebEditBox::zebEditBox() { priority_ = 1000; }

zebEditBox::~zebEditBox() {
    // The plane must not keep a pointer to a box that is gone.
    if (plane_ && static_cast<void*>(plane_->GetEditFocus()) == static_cast<void*>(this))
        plane_->SetEditFocus(nullptr);
    caretProp_.Destroy();
    frame_.Destroy();
    outline_.Destroy();
}

void zebEditBox::ParamInit(int frameView, int frameX, int frameY, int font, const char* text, int width, int height,
                           int textX, int textY, int priority, int justification, int id) {
    // The text sits one priority above its frame, and its place is counted from the frame's
    // corner.
    zebText::ParamInit(text, font, width, height, frameX + textX, frameY + textY, priority + 1, justification, id);
    if (!frame_ && frameView != 0) frame_.Reset(new zebView);
    if (zebView* frame = frame_.Get()) {
        frame->SetPlane(plane_);
        frame->ParamInit(frameView, frameX, frameY, priority, -1);
        return;
    }
    // No frame picture: a black outline 5 pixels out left and right, 3 above and below.
    if (!outline_) outline_.Reset(new zebRect);
    zebRect* outline = outline_.Get();
    outline->SetPlane(plane_);
    // A text of 100 by 20 at (50, 40) gets an outline of 110 by 26 at (45, 37).
    outline->ParamInit(width + 10, height + 6, frameX + textX - 5, frameY + textY - 3, priority, -1);
    outline->SetOutlineColor(RGB{0, 0, 0});
    outline->SetInnerColor(RGB{0, 0, 0});
}

void zebEditBox::Init() {
    zebText::Init();
    // Init may run again; the prop is made once.
    if (caretProp_) return;
    // A prop that draws nothing: it only runs the caret's blink script.
    auto* prop = new zebProp;
    caretProp_.Reset(prop);
    prop->SetPlane(plane_);
    prop->Init();
    prop->Show();
}

bool zebEditBox::ShouldHandleEvent(zebEvent& event) { return enabled_ && zebFeature::ShouldHandleEvent(event); }

void zebEditBox::Show() {
    zebRect::Show();
    if (zebView* frame = frame_.Get()) frame->Show();
    if (zebRect* outline = outline_.Get()) outline->Show();
    zebProp* caret = caretProp_.Get();
    if (!caret) return;
    if (enabled_) {
        if (plane_) plane_->SetEditFocus(this);
        // A script already running is kept, so showing the box again doesn't restart the blink.
        if (!caret->GetScript()) caret->SetScript(new CaretScript(this));
        ShowCaret();
    } else {
        if (plane_) plane_->SetEditFocus(nullptr);
        HideCaret();
        caret->SetScript(nullptr);
    }
}

void zebEditBox::Hide() {
    zebRect::Hide();
    if (zebView* frame = frame_.Get()) frame->Hide();
    if (zebRect* outline = outline_.Get()) outline->Hide();
    zebProp* caret = caretProp_.Get();
    if (!caret) return;
    if (plane_) plane_->SetEditFocus(nullptr);
    caret->SetScript(nullptr);
    HideCaret();
}

void zebEditBox::Enable() {
    if (enabled_) return;
    enabled_ = 1;
    // Show does the focus and caret work, so enabling a hidden box also makes it visible.
    Show();
}

void zebEditBox::Disable() {
    if (!enabled_) return;
    enabled_ = 0;
    MarkUpdated();
    // With enabled_ now 0, Show takes its other branch: it gives up the focus, hides the caret and
    // drops the script.
    Show();
}

void zebEditBox::Posn(int x, int y) { zebRect::Posn(x, y); }

void zebEditBox::SetText(const char* text) {
    zebText::SetText(text);
    if (plane_) plane_->EditBoxChanged(id_);
}

void zebEditBox::SetMaxLength(int length) { maxLength_ = length < kLengthCeiling ? length : kLengthCeiling; }

void zebEditBox::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    // The caret is placed from a point relative to the text's own corner.
    MoveCaret(event.x - GetX(), event.y - GetY());
    MarkUpdated();
}

void zebEditBox::HandleRightMouseDown(zebEvent& event) { HandleLeftMouseDown(event); }

bool zebEditBox::ShouldHandleKeyPress(zebEvent& event) {
    // Backspace works even with Control held; other keys with Control are left to someone else.
    if (event.keyCode == kKeyBackspace) return true;
    return (event.modifiers & kModControl) == 0;
}

void zebEditBox::HandleKeyPress(zebEvent& event) {
    // The caret index counts gaps between characters: 0 is before the first, length is after the
    // last.
    const int length = static_cast<int>(std::strlen(GetText()));
    // A text set from outside may be shorter than where the caret was.
    if (caretIndex_ > length) caretIndex_ = length;
    if (caretIndex_ < 0) caretIndex_ = 0;
    switch (event.keyCode) {
        case kKeyUp:
            if (!editUpFlag) editUpFlag = 1;
            MarkUpdated();
            break;
        case kKeyDown:
            if (!editDownFlag) editDownFlag = 1;
            MarkUpdated();
            break;
        case kKeyLeft:
            if (caretIndex_ > 0) --caretIndex_;
            MarkUpdated();
            break;
        case kKeyRight:
            if (caretIndex_ < length) ++caretIndex_;
            MarkUpdated();
            break;
        case kKeyHome:
            caretIndex_ = 0;
            MarkUpdated();
            break;
        case kKeyEnd:
            caretIndex_ = length;
            MarkUpdated();
            break;
        case kKeyPageUp:
        case kKeyPageDown:
        case kKeyReturn:
        case kKeyEscape:
            return;  // for later features and the room (a dialog's default button)
        case kKeyBackspace:
            if (length > 0 && caretIndex_ > 0) {
                std::string text = GetText();
                text.erase(static_cast<size_t>(caretIndex_ - 1), 1);
                // With the caret at 3 in "abcd", index 2 goes and the caret becomes 2 in "abd". It
                // moves before SetText, so whoever hears of the change finds it in place.
                --caretIndex_;
                SetText(text.c_str());
            }
            break;
        case kKeyForwardDelete:
            if (length > 0 && caretIndex_ < length) {
                std::string text = GetText();
                text.erase(static_cast<size_t>(caretIndex_), 1);
                SetText(text.c_str());
            }
            break;
        default:
            // Any key without a case of its own is taken as a character, and is claimed below even
            // if a limit refuses it.
            InsertCharacter(static_cast<char>(event.keyCode));
            break;
    }
    event.Claim();
}

void zebEditBox::InsertCharacter(char c) {
    if (maxLength_ < 1) OSAssertNamed("m_iMaxLength > 0");
    const int length = static_cast<int>(std::strlen(GetText()));
    // The lower of the two limits decides: a maximum length of 2048 still stops at 2047
    // characters.
    if (length >= kTypingCeiling || length >= maxLength_) return;
    // A width of 0 means no limit. With a limit of 100, a text 92 wide accepts a character 8 wide
    // but not one 9 wide.
    if (maxTextWidth_ != 0 &&
        CalculateFlatWidth() + GetWidthOfChar(static_cast<unsigned char>(c), -1) > maxTextWidth_)
        return;
    std::string text = GetText();
    text.insert(static_cast<size_t>(caretIndex_), 1, c);
    ++caretIndex_;
    SetText(text.c_str());
}

void zebEditBox::TrimWhiteSpace() {
    if (!text_) return;
    // This works on the stored text directly, not through SetText. The old caret index may lie
    // past the shortened text, so it returns to the start.
    if (TrimLeadingTrailingAndRepeatingSpaces(text_)) {
        caretIndex_ = 0;
        MarkUpdated();
    }
}

void zebEditBox::SetHighLightColor(RGB colour) {
    // Black stands for no highlight and turns the fill off.
    fill_ = !(colour.red == 0 && colour.green == 0 && colour.blue == 0);
    highlight_ = colour;
    MarkUpdated();
}
