// Line breaking, measuring, fitting, drawing and the caret of zebText.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/controls/zebEditBox.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/Sprite.h"
#include "platform/app/VWindow.h"

namespace {

constexpr int kMaxFittedLength = 255;  // longer texts are set unshortened

// The character after index i, or -1 at the end of the text.
int FollowingOrEnd(const char* t, int i) {
    const unsigned char n = static_cast<unsigned char>(t[i + 1]);
    return n ? n : -1;
}

}  // namespace

// ---- measuring -------------------------------------------------------------------------

int zebText::Advance(unsigned char c, int next) const {
    return font_.GetWidthOfChar(c, next) - font_.GetWidthAdd() + font_.GetLetterSpacing() + extraLetterSpacing_;
}

void zebText::GetNextLine(int start, int* lineStart, int* lineEnd, int* lineWidth, const char* text) {
    const char* t = text ? text : text_;
    const int length = t ? static_cast<int>(std::strlen(t)) : 0;
    int i = std::clamp(start, 0, length);
    if (t && i > 0)
        while (t[i] == ' ') ++i;
    *lineStart = i;
    *lineEnd = i + 1;
    *lineWidth = 0;
    if (!t) return;
    const int available = width_ - leftOffset_ - rightOffset_;
    bool haveBreak = false;
    int breakEnd = 0;
    int breakWidth = 0;
    while (true) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == 0 || c == kUniqueMark) return;
        const int w = *lineWidth + Advance(c, FollowingOrEnd(t, i));
        if (c == ' ') {
            haveBreak = true;
            breakEnd = *lineEnd;
            breakWidth = *lineWidth;
        }
        if (c == '\n') {
            *lineEnd = i + 1;
            return;
        }
        if (w > available) {
            if (haveBreak && breakWidth != 0) {
                *lineEnd = breakEnd;
                *lineWidth = breakWidth;
            }
            return;
        }
        ++i;
        *lineEnd = i;
        *lineWidth = w;
    }
}

void zebText::CalculateSize(const char* text, int* width, int* height) {
    const char* t = text ? text : text_;
    int lines = 0;
    int widest = 0;
    if (t) {
        int i = 0;
        while (t[i]) {
            int start = 0, end = 0, w = 0;
            GetNextLine(i, &start, &end, &w, t);
            if (!t[start]) break;
            ++lines;
            widest = std::max(widest, w);
            i = end;
        }
    }
    *width = widest - font_.GetWidthAdd();
    *height = std::max(lines, 1) * font_.GetLineHeight();
}

int zebText::CountLines() {
    int lines = 0;
    if (!text_) return 0;
    int i = 0;
    while (text_[i]) {
        int start = 0, end = 0, w = 0;
        GetNextLine(i, &start, &end, &w);
        if (!text_[start]) break;
        ++lines;
        i = end;
    }
    return lines;
}

int zebText::GetMinWidth() {
    int w = 0, h = 0;
    CalculateSize(nullptr, &w, &h);
    return w;
}

int zebText::GetMinHeight() {
    int w = 0, h = 0;
    CalculateSize(nullptr, &w, &h);
    return h;
}

int zebText::GetFirstLineBreak() {
    int start = 0, end = 0, w = 0;
    GetNextLine(0, &start, &end, &w);
    return end;
}

int zebText::CalculateFlatWidth() {
    if (!text_) return 0;
    int w = 0;
    for (int i = 0; text_[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(text_[i]);
        w += Advance(c == '\n' ? ' ' : c, FollowingOrEnd(text_, i));
    }
    return w;
}

int zebText::CalculateFlatHeight() { return font_.GetLineHeight(); }

int zebText::CalculateNeccessaryWidth() {
    if (!text_) return 0;
    int widest = 0;
    int w = 0;
    for (int i = 0; text_[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(text_[i]);
        if (c == '\n') {
            w = 0;
            continue;
        }
        w += Advance(c, FollowingOrEnd(text_, i));
        widest = std::max(widest, w);
    }
    return widest;
}

int zebText::CalculateNeccessaryHeight() {
    int newlines = 0;
    for (const char* p = text_; p && *p; ++p) newlines += *p == '\n';
    return font_.GetLineHeight() * (newlines + 1);
}

// ---- fitting ---------------------------------------------------------------------------

void zebText::SetTextToWidth(const char* text) {
    SetText(text);
    if (!text) return;
    const size_t length = std::strlen(text);
    if (length >= kMaxFittedLength) return;
    char working[kMaxFittedLength + 1];
    std::memcpy(working, text, length + 1);
    size_t n = length;
    while (n > 0 && CalculateFlatWidth() >= width_) {
        if (justification_ & kJustRight)
            std::memmove(working, working + 1, n);  // the terminator moves too
        else
            working[n - 1] = '\0';
        --n;
        SetText(working);
    }
}

void zebText::AutoSize() {
    if (!text_) return;
    switch (font_.GetKind()) {
        case kFontResource: {
            width_ = ZEBshell ? ZEBshell->GetMainPlaneWidth() : 640;
            height_ = ZEBshell ? ZEBshell->GetMainPlaneHeight() : 480;
            int w = 0, h = 0;
            CalculateSize(nullptr, &w, &h);
            const GlyphBox y = font_.GetGlyph(font_.GetCharIdx('y'));
            const GlyphBox Y = font_.GetGlyph(font_.GetCharIdx('Y'));
            const int descent = std::max(y.bottom, Y.bottom) - std::max(y.top, Y.top);
            SetWidth(w + 2);
            SetHeight(h + static_cast<int>(0.3 * descent));
            break;
        }
        case kFontSprite:
        case kFontTrueType:
            SetWidth(CalculateNeccessaryWidth());
            SetHeight(CalculateNeccessaryHeight());
            break;
        default:
            break;
    }
}

// ---- drawing ---------------------------------------------------------------------------

int zebText::LineStartX(int lineWidth) const {
    const int spacing = font_.GetLetterSpacing() + extraLetterSpacing_;
    int x = 0;
    if (justification_ & kJustLeft) x = spacing / 2;
    if (justification_ & kJustRight) x = width_ - lineWidth + spacing;
    if (justification_ & kJustCentreAcross) x = (width_ - lineWidth) / 2;
    return x + leftOffset_;
}

int zebText::CaretLineStartX(int lineWidth) const {
    int x = 0;
    if (justification_ & kJustRight) x = width_ - lineWidth;
    if (justification_ & kJustCentreAcross) x = (width_ - lineWidth) / 2;
    return x + leftOffset_;
}

int zebText::FirstLineTop() {
    int w = 0, h = 0;
    CalculateSize(nullptr, &w, &h);
    const int lineHeight = font_.GetLineHeight();
    if (text_ && text_[0] && (width_ < w || height_ < h)) {
        // Too tall: whole lines come off while at least one does not fit,
        // else pixels; so bottom and centred texts start as if they fitted.
        if (lineHeight > 0 && h - height_ >= lineHeight)
            while (h > height_) h -= lineHeight;
        else if (h > height_)
            h = height_;
    }
    int y = 0;
    if (justification_ & kJustBottom) y = height_ - h;
    if (justification_ & kJustCentreDown) y = (height_ - h) / 2;
    return y + topOffset_;
}

void zebText::DrawGlyph(int cel, sRECT source, sRECT dest, const sRECT& clip) {
    TSprite* sprite = font_.GetSprite();
    VWindow* window = plane_ ? plane_->GetWindow() : nullptr;
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (!sprite || !frame) return;
    dest.left += rect_.left;
    dest.right += rect_.left;
    dest.top += rect_.top;
    dest.bottom += rect_.top;
    const sRECT sourceBounds = source;
    if (!sClipSomeRects(dest, clip, source, sourceBounds)) return;
    dest.left += plane_->GetX();
    dest.right += plane_->GetX();
    dest.top += plane_->GetY();
    dest.bottom += plane_->GetY();
    if (sprite->GetNumCels(0) == 1) cel = 0;
    sprite->CopyPixels(0, cel, frame, dest, source, glyphAlpha_, 1, false, nullptr);
}

void zebText::Render(sRECT& area) {
    if (!IsOkToRender()) return;
    zebRect::Render(area);
    // The repaint rectangle includes its right and bottom edges.
    const sRECT wide{area.left, area.top, area.right + 1, area.bottom + 1};
    sRECT clip;
    if (!sIntersectRect(&clip, &rect_, &wide)) return;

    const int kind = font_.GetKind();
    const int lineHeight = font_.GetLineHeight();
    const int spacing = font_.GetLetterSpacing() + extraLetterSpacing_;
    const int widthAdd = font_.GetWidthAdd();
    const int heightAdd = font_.GetHeightAdd();
    const int length = static_cast<int>(std::strlen(text_));

    int y = FirstLineTop();
    // Where the caret goes; an empty text keeps it at the first line's start.
    sPOINT caret{CaretLineStartX(0) + 1, y};
    int caretLineWidth = 0;
    bool caretPlaced = false;

    int i = 0;
    bool first = true;
    int previousEnd = 0;         // index after the previous drawn line
    sPOINT previousEndAt{0, 0};  // caret spot after its last character
    bool previousEndedInNewline = false;
    int lastWidth = 0;
    sPOINT lastNewlineAt{0, 0};
    int previousW = 0, previousH = 0;  // size of the glyph drawn before
    while (true) {
        int start = 0, end = 0, lineWidth = 0;
        GetNextLine(i, &start, &end, &lineWidth);
        if (!first && GetHeight() < y + lineHeight) break;
        if (!text_[start]) break;

        // An index among the spaces skipped between lines, or (when asked) the
        // first of a wrapped line, stays at the end of the line before.
        if (!first && !caretPlaced &&
            ((caretIndex_ >= previousEnd && caretIndex_ < start) ||
             (caretAtLineEnd_ && caretIndex_ == start && !previousEndedInNewline))) {
            caret = previousEndAt;
            caretLineWidth = lastWidth;
            caretPlaced = true;
        }

        int x = LineStartX(lineWidth);
        for (int k = start; k < end; ++k) {
            const unsigned char c = static_cast<unsigned char>(text_[k]);
            if (font_.IsKerning() && k > start) {
                x += font_.GetPairKerning(static_cast<unsigned char>(text_[k - 1]), c) + font_.GetLeftOffset(c);
            }
            if (!caretPlaced && caretIndex_ == k) {
                caret = sPOINT{x + 1, y};
                caretLineWidth = lineWidth;
                caretPlaced = true;
            }
            sRECT source;
            int cel = font_.GetGlyphCel(c);
            if (kind == kFontResource) {
                const GlyphBox g = font_.GetGlyph(font_.GetCharIdx(c));
                source = sRECT{g.left, g.top, g.right + widthAdd + 1, g.bottom + heightAdd + 1};
            } else if (kind == kFontTrueType && (c == '\n' || c == '\r')) {
                source = sRECT{0, 0, previousW, previousH};
            } else {
                source = sRECT{0, 0, font_.GetWidthOfChar(c, -1), font_.GetHeightOfChar(c)};
            }
            if (c == '\n') lastNewlineAt = sPOINT{x + 1, y};
            if (kind != kFontNone)
                DrawGlyph(cel, source, sRECT{x, y, x + source.Width(), y + source.Height()}, clip);
            previousW = source.Width();
            previousH = source.Height();
            x += source.Width() - widthAdd + spacing;
        }
        previousEnd = end;
        previousEndAt = sPOINT{x + 1, y};
        previousEndedInNewline = end > start && text_[end - 1] == '\n';
        lastWidth = lineWidth;
        y += lineHeight;
        i = end;
        first = false;
    }

    // An index past every drawn character: after the last line.
    if (!caretPlaced && previousEnd != 0) {
        caret = previousEndAt;
        caretLineWidth = lastWidth;
        if (length > 0 && text_[length - 1] == '\n' && previousEndedInNewline && previousEnd == length) {
            if (y + lineHeight > GetHeight()) {
                // No room for the line the newline opens: the caret stays
                // where the newline is. (The text itself is never changed
                // by drawing it.)
                caret = lastNewlineAt;
            } else {
                caret = sPOINT{CaretLineStartX(lastWidth) + 1, y};
            }
        }
    }
    caretPosition_ = caret;
    RenderCaret(caret.x, caret.y, clip, caretLineWidth);
}

// ---- caret -----------------------------------------------------------------------------

void zebText::RenderCaret(int x, int y, sRECT& clip, int lineWidth) {
    x = caretIndex_ == 0 ? CaretLineStartX(lineWidth) - 1 : x - 1;
    caretPosition_ = sPOINT{x, y};
    if (!caretShown_ || !caretOn_ || !HaveFocus()) return;
    const int kind = font_.GetKind();
    sRECT source;
    int cel = 0;
    switch (kind) {
        case kFontSprite:
        case kFontTrueType:
            source = sRECT{0, 0, font_.GetWidthOfChar('|', -1), font_.GetHeightOfChar('|')};
            cel = font_.GetGlyphCel('|');
            break;
        case kFontResource: {
            const GlyphBox g = font_.GetGlyph(font_.GetCharIdx('|'));
            source = sRECT{g.left, g.top, g.right + 1, g.bottom + 1};
            break;
        }
        default:
            return;
    }
    const sRECT box{x, y, x + source.Width(), y + source.Height()};
    if (caretGlyph_) {
        DrawGlyph(cel, source, box, clip);
        return;
    }
    sRECT dest{box.left + rect_.left, box.top + rect_.top, box.right + rect_.left, box.bottom + rect_.top};
    sRECT drawn;
    if (!plane_ || !sIntersectRect(&drawn, &dest, &clip) || drawn.left != dest.left) return;
    plane_->DrawVLine(drawn.left, drawn.top, drawn.bottom - 1, RGBA{0, 0, 0, 255}, kModeCopy);
}

void zebText::DrawCaret(bool on) {
    if (!caretShown_) return;
    caretOn_ = on;
    if (HaveFocus()) MarkUpdated();
}

void zebText::MoveCaret(int x, int y) {
    if (!text_ || !text_[0]) return;
    const int lineHeight = font_.GetLineHeight();
    const int spacing = font_.GetLetterSpacing() + extraLetterSpacing_;
    int top = FirstLineTop();
    int i = 0;
    while (true) {
        int start = 0, end = 0, lineWidth = 0;
        GetNextLine(i, &start, &end, &lineWidth);
        if (!text_[start]) return;
        // Another line follows when text remains after this one's spaces.
        int after = end;
        while (text_[after] == ' ') ++after;
        const bool another = text_[after] != 0;
        if (another && (y < top || y >= top + lineHeight)) {
            i = end;
            top += lineHeight;
            continue;
        }
        int x0 = CaretLineStartX(lineWidth);
        for (int j = start; j < end; ++j) {
            const int next = j + 1 < end ? FollowingOrEnd(text_, j) : -1;
            const int wj = font_.GetWidthOfChar(static_cast<unsigned char>(text_[j]), next);
            if (x0 + wj >= x) {
                caretIndex_ = x >= (2 * x0 + wj) / 2 ? j + 1 : j;
                return;
            }
            if (!text_[j + 1]) {
                caretIndex_ = j + 1;
                return;
            }
            x0 += wj + spacing;
        }
        if (!another) return;
        // Right of a line that is not the last: on into the lines below.
        i = end;
        top += lineHeight;
    }
}

bool zebText::IsEditFocus() const {
    if (!plane_) return false;
    const zebText* focus = plane_->GetEditFocus();
    return focus && focus == this;
}

bool zebText::HaveFocus() {
    if (IsHidden() || !plane_ || plane_->IsHidden()) return false;
    zebPlane* root = plane_;
    while (root->GetParent()) root = root->GetParent();
    if (root->IsModal()) return plane_ == root && IsEditFocus();
    if (plane_ == root) return false;
    if (ZEBshell) {
        for (int i = ZEBshell->planes.Size() - 1; i >= 0; --i) {
            auto* p = static_cast<zebPlane*>(ZEBshell->planes.At(i));
            if (!p || p->GetWindow() != root->GetWindow()) continue;
            if (p != plane_) return false;
            return IsEditFocus();
        }
    }
    return IsEditFocus();
}

char* zebText::MakeTextUnique(char* out, size_t size, const char* s, int n) {
    if (!out || size == 0) return out;
    if (n == -1)
        std::snprintf(out, size, "%s", s ? s : "");
    else
        std::snprintf(out, size, "%s%c%d", s ? s : "", kUniqueMark, n);
    return out;
}
