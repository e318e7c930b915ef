#pragma once
// Single-line text entry: a text the user types into, with a caret that
// blinks while the box holds its plane's edit focus, a length limit in
// characters and an optional one in pixels, and a frame drawn by a frame
// view or by a thin black outline. Every change of the text is reported to
// the plane as EditBoxChanged(id).

#include <cstdint>

#include "engine/controls/zebPlaneControlsPart.h"
#include "engine/text/zebText.h"
#include "engine/core/zebView.h"

class zebEditBox : public zebText {
public:
    static constexpr int kLengthCeiling = 2048;  // SetMaxLength stores no more
    static constexpr int kTypingCeiling = 2047;  // no text grows past this

    zebEditBox();
    ~zebEditBox() override;

    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleRightMouseDown(zebEvent& event) override;
    void HandleKeyPress(zebEvent& event) override;
    bool ShouldHandleKeyPress(zebEvent& event) override;
    void Init() override;
    // Moves the text only; the frame, outline and caret prop stay.
    void Posn(int x, int y) override;
    void Hide() override;
    void Show() override;
    using zebText::SetText;
    // Reports EditBoxChanged even when the text is the same.
    void SetText(const char* text) override;

    void ParamInit(int frameView, int frameX, int frameY, int font, const char* text, int width, int height,
                   int textX, int textY, int priority, int justification, int id);
    void SetMaxLength(int length);
    int GetMaxLength() const { return maxLength_; }
    bool SetMaxTextWidth(int width) {
        maxTextWidth_ = width;
        return true;
    }
    int GetMaxTextWidth() const { return maxTextWidth_; }
    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_ != 0; }
    // Leading and trailing blanks go, inner runs become one; reports nothing.
    void TrimWhiteSpace();
    void DeleteFrame() { outline_.Destroy(); }
    void SetFocus() {}
    int GetTabID() const { return tabID_; }
    void SetTabID(int id) { tabID_ = id; }
    bool IsLastTab() const { return lastTab_ != 0; }
    void SetLastTab(bool on) { lastTab_ = on; }
    void WantReturn(bool on) { wantReturn_ = on; }
    void SetHighLightColor(RGB colour);
    void SetHighLightColor(unsigned char r, unsigned char g, unsigned char b) { SetHighLightColor(RGB{r, g, b}); }
    RGB GetHighLightColor() const { return highlight_; }

    zebView* GetFrameView() const { return frame_.Get(); }
    zebRect* GetOutline() const { return outline_.Get(); }
    zebProp* GetCaretProp() const { return caretProp_.Get(); }

private:
    void InsertCharacter(char c);

    int32_t enabled_ = 1;
    int32_t maxLength_ = 0;
    int32_t maxTextWidth_ = 0;
    zebOwnedPart<zebView> frame_;
    zebOwnedPart<zebRect> outline_;
    zebOwnedPart<zebProp> caretProp_;
    int32_t wantReturn_ = 0;
    int32_t tabID_ = 0;
    int32_t lastTab_ = 0;
    RGB highlight_{60, 120, 200};
};
