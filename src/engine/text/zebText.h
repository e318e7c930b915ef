#pragma once
// Words on the screen: a rectangle feature that keeps its own copy of a text
// and draws it in a font chosen by number (see zebFont.h). Layout, drawing
// and the insertion caret of the edit box live in zebTextLayout.cpp.
//
// The layout box (width, height, offsets) decides wrapping and
// justification; the feature's rectangle decides what is painted and which
// lines fit. Justification bits: 1 left, 2 right, 32 centred across, 8
// bottom, 16 centred down (neither 8 nor 16: top).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/text/zebFont.h"
#include "engine/core/zebRect.h"
#include "platform/pixels/Sprite.h"

class zebText : public zebRect {
public:
    static constexpr int kDefaultJustification = 5;  // left, top
    enum Justification {
        kJustLeft = 1,
        kJustRight = 2,
        kJustBottom = 8,
        kJustCentreDown = 16,
        kJustCentreAcross = 32,
    };
    static constexpr char kUniqueMark = 27;  // ESC: ends a line, hides what follows

    zebText();
    ~zebText() override;

    virtual void SetText(const char* text);
    virtual void SetText(int number);
    // The text, or "" when there is none.
    virtual const char* GetText();
    // Has a text, has been initialised, has a glyph sprite, is shown.
    virtual bool IsOkToRender();
    // Whether the caret of this text is the one the user types at.
    virtual bool HaveFocus();
    void Init() override;
    void Render(sRECT& area) override;

    void ParamInit(const char* text, int font, int width, int height, int x, int y, int priority,
                   int justification, int id);

    // ---- font ----
    void SetFont(int font, int pointSize = -1, RGB colour = defaultFTColor);
    int GetFontNumber() const { return font_.GetFontNumber(); }
    int GetFontKind() const { return font_.GetKind(); }
    const zebFont& GetFont() const { return font_; }
    int GetLineHeight() const { return font_.GetLineHeight(); }
    int GetLetterSpacing() const { return font_.GetLetterSpacing(); }
    int GetCharIdx(unsigned char c) const { return font_.GetCharIdx(c); }
    int GetWidthOfChar(unsigned char c, int next) const { return font_.GetWidthOfChar(c, next); }
    int GetHeightOfChar(unsigned char c) const { return font_.GetHeightOfChar(c); }

    // ---- layout box ----
    void SetJust(int justification);
    int GetJust() const { return justification_; }
    void SetJustOffsets(int x, int y);
    void SetJustEndOffsets(int x, int y);
    // -1: the font's own line height; else it replaces it from the next font load.
    void SetLineSpacing(int spacing);
    int GetLineSpacing() const { return lineSpacing_; }
    // The layout size and the feature's own size.
    void SetWidth(int width);
    void SetHeight(int height);
    int GetLayoutWidth() const { return width_; }
    int GetLayoutHeight() const { return height_; }
    void SetExtraLetterSpacing(int spacing) { extraLetterSpacing_ = spacing; }

    // ---- looks ----
    void SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b);
    void SetBackgroundColor(RGB colour) { SetBackgroundColor(colour.red, colour.green, colour.blue); }
    RGB GetBackgroundColor() const { return background_; }
    void SetAlpha(unsigned char alpha);
    unsigned char GetGlyphAlpha() const { return glyphAlpha_; }
    // A list of colour pairs kept for the text; glyph drawing does not apply it.
    void SetColorMapping(unsigned char r1, unsigned char g1, unsigned char b1, unsigned char r2, unsigned char g2,
                         unsigned char b2);
    void CopyColorMapping(const COLORMAPPING* mapping);
    const COLORMAPPING* GetColorMapping() const { return colourMapping_.count ? &colourMapping_ : nullptr; }

    // ---- layout and measuring (zebTextLayout.cpp) ----
    // The next line of `text` (null: the own text) from index `start`.
    void GetNextLine(int start, int* lineStart, int* lineEnd, int* lineWidth, const char* text = nullptr);
    void CalculateSize(const char* text, int* width, int* height);
    int CountLines();
    int GetMinWidth();
    int GetMinHeight();
    int GetFirstLineBreak();
    // The whole text on one line, a newline measured as a space.
    int CalculateFlatWidth();
    int CalculateFlatHeight();
    // The widest newline-separated line, without wrapping.
    int CalculateNeccessaryWidth();
    int CalculateNeccessaryHeight();
    // Sets the text, then cuts it (from the front when right-justified)
    // until it is narrower than the layout width.
    void SetTextToWidth(const char* text);
    // Sizes the box to the text.
    void AutoSize();
    // Advance of a character: its width without the width add, plus the
    // letter spacing and the extra spacing.
    int Advance(unsigned char c, int next) const;

    // ---- caret (zebTextLayout.cpp) ----
    void ShowCaret() { caretShown_ = 1; }
    void HideCaret() {
        caretOn_ = 0;
        caretShown_ = 0;
    }
    void DrawCaret(bool on);
    // Places the caret at the character nearest a point relative to the
    // text's top left.
    void MoveCaret(int x, int y);
    void RenderCaret(int x, int y, sRECT& clip, int lineWidth);
    int GetCaretIndex() const { return caretIndex_; }
    void SetCaretIndex(int index) { caretIndex_ = index; }
    bool IsCaretShown() const { return caretShown_ != 0; }
    bool IsCaretOn() const { return caretOn_ != 0; }
    void SetCaretGlyph(bool on) { caretGlyph_ = on; }
    void SetCaretAtLineEnd(bool on) { caretAtLineEnd_ = on; }
    // Where Render last put the caret (relative to the text), for tests
    // and the edit box.
    sPOINT GetCaretPosition() const { return caretPosition_; }

    // Copies s into out and, unless n is -1, appends ESC and n in decimal;
    // cut to the buffer.
    static char* MakeTextUnique(char* out, size_t size, const char* s, int n);
    template <size_t N>
    static char* MakeTextUnique(char (&out)[N], const char* s, int n) {
        return MakeTextUnique(out, N, s, n);
    }

    // The edit box's up and down flags.
    int32_t editUpFlag = 0;
    int32_t editDownFlag = 0;

protected:
    // Repaints the text's rectangle once it is initialised and shown.
    void MarkUpdated();
    // x of a line's first glyph by the horizontal justification, plus the
    // left offset.
    int LineStartX(int lineWidth) const;
    // The same without the half letter spacing of left justification.
    int CaretLineStartX(int lineWidth) const;
    // Top of the first line by the vertical justification, plus the top offset.
    int FirstLineTop();
    // Whether the plane's edit focus is this text.
    bool IsEditFocus() const;
    // Draws glyph `cel` from `source` at dest (text coordinates), clipped to clip.
    void DrawGlyph(int cel, sRECT source, sRECT dest, const sRECT& clip);

    char* text_ = nullptr;
    zebFont font_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t justification_ = kDefaultJustification;
    int32_t leftOffset_ = 0;
    int32_t topOffset_ = 0;
    int32_t rightOffset_ = 0;
    int32_t bottomOffset_ = 0;
    int32_t lineSpacing_ = -1;
    RGB background_;
    uint8_t glyphAlpha_ = 255;
    int32_t caretGlyph_ = 0;
    int32_t caretShown_ = 0;
    int32_t caretOn_ = 0;
    int32_t caretIndex_ = 0;
    uint8_t caretAtLineEnd_ = 0;
    int32_t extraLetterSpacing_ = 0;
    std::vector<RGBA> colourPairs_;  // from, to, from, to, ...
    COLORMAPPING colourMapping_;
    sPOINT caretPosition_;
};
