#include "engine/zebText.h"

#include <cstdio>
#include <cstring>

zebText::~zebText() { delete[] text_; }

void zebText::ParamInit(const char* text, int font, int width, int height, int x, int y, int priority,
                        int justification, int id) {
    font_ = font;
    layoutWidth_ = width;
    layoutHeight_ = height;
    justification_ = justification;
    zebRect::ParamInit(width, height, x, y, priority, id);
    SetText(text);
}

void zebText::SetText(const char* text) {
    if (text_ && text && std::strcmp(text_, text) == 0) return;
    delete[] text_;
    text_ = nullptr;
    if (text) {
        size_t n = std::strlen(text);
        text_ = new char[n + 1];
        std::memcpy(text_, text, n + 1);
    }
    if (initialised_ && IsNotHidden()) ExtendedMarkAsUpdated();
}

void zebText::SetText(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", number);
    SetText(buffer);
}

void zebText::SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b) {
    background_ = RGB{r, g, b};
    SetInnerColor(r, g, b);
}

int zebText::CalculateFlatWidth() { return 0; }

int zebText::CalculateFlatHeight() { return 0; }

void zebText::AutoSize() {
    layoutWidth_ = CalculateFlatWidth();
    layoutHeight_ = CalculateFlatHeight();
    SetSize(layoutWidth_, layoutHeight_);
}
