#pragma once
// Words on the screen: a rectangle feature that keeps its own copy of a text
// and the font number, layout box and justification to draw it with. Fonts,
// glyph metrics, layout and glyph drawing come with the font code; until
// then a text draws its rectangle (background and outline) only and measures
// as empty.

#include <cstdint>

#include "engine/zebRect.h"

class zebText : public zebRect {
public:
    static constexpr int kDefaultJustification = 5;  // left, top

    zebText() = default;
    ~zebText() override;

    virtual void SetText(const char* text);
    virtual void SetText(int number);
    virtual const char* GetText() { return text_; }
    virtual bool IsOkToRender() { return true; }
    virtual bool HaveFocus() { return false; }

    // Line spacing (unless -1) applies from the next font load.
    void ParamInit(const char* text, int font, int width, int height, int x, int y, int priority,
                   int justification, int id);
    void SetFont(int font) { font_ = font; }
    int GetFont() const { return font_; }
    void SetLineSpacing(int spacing) { lineSpacing_ = spacing; }
    int GetLineSpacing() const { return lineSpacing_; }
    void SetJustification(int j) { justification_ = j; }
    int GetJustification() const { return justification_; }
    void SetLayoutWidth(int w) { layoutWidth_ = w; }
    void SetLayoutHeight(int h) { layoutHeight_ = h; }
    int GetLayoutWidth() const { return layoutWidth_; }
    int GetLayoutHeight() const { return layoutHeight_; }
    void SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b);
    // Width and height of the text on one line in its font (0 without glyphs).
    int CalculateFlatWidth();
    int CalculateFlatHeight();
    // Sizes the rectangle and layout box to the text.
    void AutoSize();

private:
    char* text_ = nullptr;
    int32_t font_ = -1;
    int32_t layoutWidth_ = 0;
    int32_t layoutHeight_ = 0;
    int32_t justification_ = kDefaultJustification;
    int32_t lineSpacing_ = -1;
    RGB background_;
};
