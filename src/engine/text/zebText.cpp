/*
 * Keeps a text's string, layout settings, font and colour mapping, and reports changes so that the
 * text is drawn anew. Most setters store their value and then call MarkUpdated, which does nothing
 * until the text is initialised and while it is hidden. Font loading is left to font_, and the
 * string and colour pairs are copies owned by the object.
 */
#include "engine/text/zebText.h"

#include <cstdio>
#include <cstring>

zebText::zebText() {
    MarkUpdated();
    SetFont(kDefaultFont, -1, defaultFTColor);
}

zebText::~zebText() { delete[] text_; }

void zebText::MarkUpdated() {
    if (initialised_ && IsNotHidden()) ExtendedMarkAsUpdated();
}

void zebText::Init() {
    zebFeature::Init();
    MarkUpdated();
}

void zebText::ParamInit(const char* text, int font, int width, int height, int x, int y, int priority,
                        int justification, int id) {
    zebFeature::ParamInit(x, y, priority, id);
    SetFont(font, -1, defaultFTColor);
    SetText(text);
    SetWidth(width);
    SetHeight(height);
    justification_ = justification;
    MarkUpdated();
}

void zebText::SetText(const char* text) {
    // Setting an equal text costs nothing and marks nothing. This also covers passing back the
    // pointer from GetText, which would otherwise be freed before it is copied.
    if (text_ && text && std::strcmp(text_, text) == 0) return;
    if (!text || !*text) caretIndex_ = 0;
    delete[] text_;
    text_ = nullptr;
    // Null leaves no text at all, which IsOkToRender refuses, while an empty string is stored and
    // accepted.
    if (text) {
        const size_t n = std::strlen(text);
        text_ = new char[n + 1];
        std::memcpy(text_, text, n + 1);
    }
    MarkUpdated();
}

void zebText::SetText(int number) {
    // The longest int, -2147483648, needs 12 bytes with its terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%i", number);
    SetText(buffer);
}

const char* zebText::GetText() { return text_ ? text_ : ""; }

bool zebText::IsOkToRender() { return text_ && initialised_ && font_.GetSprite() && IsNotHidden(); }

void zebText::SetFont(int font, int pointSize, RGB colour) {
    if (!font_.SetFont(font, pointSize, colour)) return;
    // Loading a font replaces the line height, so a spacing set for this text is applied again; -1
    // means the font's own.
    if (lineSpacing_ != -1) font_.SetLineHeight(lineSpacing_);
    MarkUpdated();
}

void zebText::SetJust(int justification) {
    justification_ = justification;
    MarkUpdated();
}

void zebText::SetJustOffsets(int x, int y) {
    leftOffset_ = x;
    topOffset_ = y;
    MarkUpdated();
}

void zebText::SetJustEndOffsets(int x, int y) {
    rightOffset_ = x;
    bottomOffset_ = y;
    MarkUpdated();
}

void zebText::SetLineSpacing(int spacing) {
    lineSpacing_ = spacing;
    MarkUpdated();
}

void zebText::SetWidth(int width) {
    // The first mark is made while the old width still holds, the second with the new one.
    // SetHeight does the same.
    MarkUpdated();
    width_ = width;
    zebFeature::SetWidth(width);
    MarkUpdated();
}

void zebText::SetHeight(int height) {
    MarkUpdated();
    height_ = height;
    zebFeature::SetHeight(height);
    MarkUpdated();
}

void zebText::SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b) {
    SetInnerColor(r, g, b);
    background_ = RGB{r, g, b};
    MarkUpdated();
}

void zebText::SetAlpha(unsigned char alpha) {
    zebRect::SetAlpha(alpha);
    glyphAlpha_ = alpha;
}

void zebText::SetColorMapping(unsigned char r1, unsigned char g1, unsigned char b1, unsigned char r2,
                              unsigned char g2, unsigned char b2) {
    colourPairs_.push_back(RGBA{r1, g1, b1, 255});
    colourPairs_.push_back(RGBA{r2, g2, b2, 255});
    // Each mapping takes two entries, so six entries count as 3 pairs. The pointer is taken again
    // after every append because the vector may have moved its storage.
    colourMapping_.count = static_cast<int32_t>(colourPairs_.size() / 2);
    colourMapping_.pairs = reinterpret_cast<const RGBA(*)[2]>(colourPairs_.data());
}

void zebText::CopyColorMapping(const COLORMAPPING* mapping) {
    colourPairs_.clear();
    colourMapping_ = COLORMAPPING{};
    // The old pairs are already gone here, so a null or empty mapping leaves the text without one.
    if (!mapping || mapping->count <= 0 || !mapping->pairs) return;
    for (int i = 0; i < mapping->count; ++i) {
        colourPairs_.push_back(mapping->pairs[i][0]);
        colourPairs_.push_back(mapping->pairs[i][1]);
    }
    colourMapping_.count = mapping->count;
    colourMapping_.pairs = reinterpret_cast<const RGBA(*)[2]>(colourPairs_.data());
}
