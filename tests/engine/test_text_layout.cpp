#include <gtest/gtest.h>

#include <string>

#include "engine/text/zebCaret.h"
#include "engine/controls/zebEditBox.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "engine/core/zebView.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"
#include "test_text_support.h"

namespace {

constexpr RGB kGrey{40, 40, 40};

// Width in the test sprite font (font 31: no width add, no spacing).
int Width(const std::string& s) {
    int w = 0;
    for (unsigned char c : s) w += TestSpriteCelWidth(SpriteFontCel(GlyphIndexOf(kFontSprite, c)));
    return w;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddTestSpriteFont(kDefaultFont);
        engine.EnterRoom();
        engine.MainPlane()->SetBackgroundColor(kGrey.red, kGrey.green, kGrey.blue);
        engine.MainPlane()->MarkAsUpdated();
        Draw();
    }

    // A text of font 31 in the main plane.
    zebText* MakeText(const char* words, int width, int height, int x = 20, int y = 20, int just = 5) {
        return engine.MainPlane()->AddText(nullptr, -1, words, kDefaultFont, width, height, x, y, 10, just, -1);
    }

    struct Line {
        int start, end, width;
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> Lines(zebText* text) {
        std::vector<Line> lines;
        const char* t = text->GetText();
        int i = 0;
        while (t[i]) {
            Line l{};
            text->GetNextLine(i, &l.start, &l.end, &l.width);
            if (!t[l.start]) break;
            lines.push_back(l);
            i = l.end;
        }
        return lines;
    }

    void Draw() { engine.RunTicks(1); }
    sRECT Ink(const sRECT& area) { return InkBox(engine.Frame(), area, kGrey); }

    EngineHarness engine;
};

}  // namespace

TEST_F(TextLayoutTest, LinesBreakAtTheLastSpaceThatFitsAndSkipTheSpacesAfterIt) {
    zebText* text = MakeText("ab cd ef", Width("ab cd e"), 100);
    EXPECT_EQ(Lines(text), (std::vector<Line>{{0, 5, Width("ab cd")}, {6, 8, Width("ef")}}));
    EXPECT_EQ(text->CountLines(), 2);
    EXPECT_EQ(text->GetFirstLineBreak(), 5);
    int w = 0, h = 0;
    text->CalculateSize(nullptr, &w, &h);
    EXPECT_EQ(w, Width("ab cd"));
    EXPECT_EQ(h, 2 * 14);
    // The right offset narrows the wrap width.
    text->SetJustEndOffsets(10, 0);
    EXPECT_EQ(Lines(text)[0], (Line{0, 2, Width("ab")}));
}

TEST_F(TextLayoutTest, EdgeCasesOfLineBreaking) {
    // Only spaces: one line.
    zebText* spaces = MakeText("     ", 12, 100);
    EXPECT_EQ(spaces->CountLines(), 1);
    // A word wider than the box is cut at the character that overflows.
    zebText* word = MakeText("aaaaa", 3 * Width("a") + 2, 100);
    EXPECT_EQ(Lines(word), (std::vector<Line>{{0, 3, 3 * Width("a")}, {3, 5, 2 * Width("a")}}));
    // A character wider than the box still makes a line of its own.
    zebText* narrow = MakeText("ab", 1, 100);
    EXPECT_EQ(Lines(narrow), (std::vector<Line>{{0, 1, 0}, {1, 2, 0}}));
    // A newline ends a line whatever the width.
    for (int width : {Width("a"), 100, 1000}) {
        zebText* two = MakeText("a\nb", width, 100);
        EXPECT_EQ(two->CountLines(), 2) << width;
    }
    // An empty text has no lines but the height of one.
    zebText* empty = MakeText("", 100, 100);
    EXPECT_EQ(empty->CountLines(), 0);
    EXPECT_EQ(empty->GetMinHeight(), 14);
}

TEST_F(TextLayoutTest, AUniqueMarkEndsTheVisibleText) {
    char unique[256];
    EXPECT_STREQ(zebText::MakeTextUnique(unique, "abc", 7), "abc\x1b" "7");
    EXPECT_STREQ(zebText::MakeTextUnique(unique, "abc", -1), "abc");
    char tiny[5];
    EXPECT_STREQ(zebText::MakeTextUnique(tiny, "abcdef", 12), "abcd");  // cut to the buffer

    zebText* one = MakeText("abc\x1b" "7", 200, 14);
    EXPECT_EQ(Lines(one)[0], (Line{0, 3, Width("abc")}));
    Draw();
    EXPECT_EQ(Ink(sRECT{20, 20, 220, 34}), (sRECT{20, 20, 20 + Width("abc"), 32}));
    // In a taller box the next line begins at the mark.
    zebText* tall = MakeText("abc\x1b" "7", 200, 60, 20, 100);
    EXPECT_EQ(Lines(tall)[1].start, 3);
}

TEST_F(TextLayoutTest, FlatAndNecessaryWidths) {
    zebText* text = MakeText("ab\ncde", 10, 10);
    EXPECT_EQ(text->CalculateFlatWidth(), Width("ab cde"));
    EXPECT_EQ(text->CalculateNeccessaryWidth(), Width("cde"));
    EXPECT_EQ(text->CalculateFlatHeight(), 14);
    EXPECT_EQ(text->CalculateNeccessaryHeight(), 28);
    text->AutoSize();
    EXPECT_EQ(text->GetLayoutWidth(), Width("cde"));
    EXPECT_EQ(text->GetWidth(), Width("cde"));
    EXPECT_EQ(text->GetHeight(), 28);
}

TEST_F(TextLayoutTest, AutoSizeOfAResourceFontAddsPartOfTheDescent) {
    AddTestResourceFont(5, 0, 12);
    zebText* text = engine.MainPlane()->AddText(nullptr, -1, "Ay yA", 5, 10, 10, 0, 0, 10, 5, -1);
    text->AutoSize();
    int w = 0, h = 0;
    text->CalculateSize(nullptr, &w, &h);
    EXPECT_EQ(text->GetWidth(), w + 2);
    EXPECT_EQ(h, 12);
    // Both test glyphs run from row 0 to row 9 of their sheet cells: 0.3 x 9.
    EXPECT_EQ(text->GetHeight(), 12 + 2);
}

TEST_F(TextLayoutTest, FittingToAWidthCutsFromTheEndOrFromTheFrontWhenRightJustified) {
    zebText* left = MakeText("", Width("abcd"), 14);
    left->SetTextToWidth("abcdef");
    EXPECT_STREQ(left->GetText(), "abc");  // "abcd" is not narrower than the width
    zebText* right = MakeText("", Width("abcd") + 1, 14, 20, 40, 2);
    right->SetTextToWidth("abcdef");
    EXPECT_STREQ(right->GetText(), "cdef");
    const std::string longText(255, 'a');
    left->SetTextToWidth(longText.c_str());
    EXPECT_EQ(std::string(left->GetText()), longText);
    left->SetTextToWidth(nullptr);
    EXPECT_STREQ(left->GetText(), "");
}

TEST_F(TextLayoutTest, JustificationPlacesTheLines) {
    const int w = Width("ab");
    struct Case {
        int just;
        int x;
        int y;
    } cases[] = {
        {5, 0, 0},                          // left, top: half of no spacing
        {2, 100 - w, 0},                    // right
        {32, (100 - w) / 2, 0},             // centred across
        {8 | 1, 0, 40 - 14},                // bottom
        {16 | 32, (100 - w) / 2, (40 - 14) / 2},  // centred both ways
    };
    int top = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.just);
        MakeText("ab", 100, 40, 10, top, c.just);
        Draw();
        sRECT ink = Ink(sRECT{10, top, 110, top + 40});
        EXPECT_EQ(ink.left, 10 + c.x);
        EXPECT_EQ(ink.top, top + c.y);
        top += 50;
    }
    // Offsets move the text within its box.
    zebText* offset = MakeText("ab", 100, 40, 200, 10, 5);
    offset->SetJustOffsets(7, 3);
    Draw();
    EXPECT_EQ(Ink(sRECT{200, 10, 300, 50}).left, 207);
    EXPECT_EQ(Ink(sRECT{200, 10, 300, 50}).top, 13);
}

TEST_F(TextLayoutTest, LinesThatDoNotFitWholeAreNotDrawnExceptTheFirst) {
    MakeText("ab\ncd\nef", 100, 30, 10, 10);  // room for two lines and a part
    Draw();
    EXPECT_EQ(Ink(sRECT{10, 10, 110, 40}).bottom, 10 + 14 + 12);
    MakeText("ab\ncd", 100, 5, 10, 100);  // not even the first fits: it is drawn all the same
    Draw();
    EXPECT_GT(CountPixelsNot(engine.Frame(), sRECT{10, 100, 110, 105}, kGrey), 0);
    EXPECT_EQ(CountPixelsNot(engine.Frame(), sRECT{10, 105, 110, 140}, kGrey), 0);  // clipped to its box
    // A bottom-justified text taller than its box by a line or more starts
    // as if only the lines that fit were there: one line, at the bottom.
    MakeText("ab\ncd\nef", 100, 20, 200, 10, 8 | 1);
    Draw();
    EXPECT_EQ(Ink(sRECT{200, 10, 300, 30}).top, 10 + 20 - 14);
    // Taller by less than a line: it starts at the top.
    MakeText("ab\ncd\nef", 100, 30, 300, 10, 8 | 1);
    Draw();
    EXPECT_EQ(Ink(sRECT{300, 10, 400, 40}).top, 10);
}

TEST_F(TextLayoutTest, DrawingNeverChangesTheText) {
    zebText* text = MakeText("ab\n", 100, 14);  // no room for the line the newline opens
    text->SetCaretIndex(3);
    Draw();
    EXPECT_STREQ(text->GetText(), "ab\n");
    // The caret stays at the end of the last line, where the newline is.
    EXPECT_EQ(text->GetCaretPosition(), (sPOINT{Width("ab"), 0}));
    zebText* room = MakeText("ab\n", 100, 40, 10, 60);
    room->SetCaretIndex(3);
    Draw();
    EXPECT_EQ(room->GetCaretPosition(), (sPOINT{0, 14}));  // at the start of the next line
}

TEST_F(TextLayoutTest, CaretPlacementFollowsTheCharacters) {
    zebText* text = MakeText("ab cd", Width("ab c"), 100, 10, 10);
    struct Case {
        int index;
        sPOINT at;
    } cases[] = {
        {0, {-1, 0}},                     // index 0: one pixel left of the line start
        {1, {Width("a"), 0}},              // before "b"
        {2, {Width("ab"), 0}},             // on the space the line broke at
        {3, {0, 14}},                      // first character of the second line
        {4, {Width("c"), 14}},
        {5, {Width("cd"), 14}},            // the end of the text
    };
    for (const Case& c : cases) {
        text->SetCaretIndex(c.index);
        text->MarkAsUpdated();
        Draw();
        EXPECT_EQ(text->GetCaretPosition(), c.at) << c.index;
    }
    zebText* offset = MakeText("ab", 100, 20, 10, 200);
    offset->SetJustOffsets(4, 0);
    offset->SetCaretIndex(0);
    Draw();
    EXPECT_EQ(offset->GetCaretPosition(), (sPOINT{3, 0}));
}

TEST_F(TextLayoutTest, HitTestsPutTheCaretAtTheNearestCharacterEdge) {
    zebText* text = MakeText("ab cd", Width("ab c"), 100);
    const int a = Width("a");
    const int b = Width("b");
    struct Case {
        int x, y, index;
    } cases[] = {
        {1, 5, 0},                    // left half of "a"
        {a - 1, 5, 1},                // right half of "a"
        {a + b - 1, 5, 2},            // right half of "b"
        {1, 20, 3},                   // second line, "c"
        {Width("cd") + 30, 20, 5},    // right of the last line: the end
        {Width("ab ") + 40, 5, 5},    // right of the first line: on into the last
        {1, -30, 3},                  // above the text: the last line
        {1, 200, 3},                  // below it: the last line too
    };
    for (const Case& c : cases) {
        text->SetCaretIndex(-1);
        text->MoveCaret(c.x, c.y);
        EXPECT_EQ(text->GetCaretIndex(), c.index) << c.x << ", " << c.y;
    }
    zebText* empty = MakeText("", 100, 100);
    empty->SetCaretIndex(4);
    empty->MoveCaret(10, 10);
    EXPECT_EQ(empty->GetCaretIndex(), 4);
}

TEST_F(TextLayoutTest, TheCaretBlinksAndIsDrawnOnlyWithTheFocus) {
    auto* dialog = new zebPlane(true, engine.MainPlane(), 300, 200);
    dialog->SetBackgroundColor(kGrey.red, kGrey.green, kGrey.blue);
    dialog->Posn(100, 100);
    dialog->Show();
    // A plain text with its caret on but without the focus draws no caret.
    zebText* text = dialog->AddText(nullptr, -1, "ab", kDefaultFont, 100, 20, 10, 60, 10, 5, -1);
    text->SetCaretIndex(2);
    text->ShowCaret();
    dialog->AddViewAsProp(nullptr, -1, 0, 0, 0, 1, nullptr, new CaretScript(text), 0, 255, false);
    // An edit box takes the plane's edit focus when it is shown.
    zebEditBox* box = dialog->AddEditBox(nullptr, 5, 0, 10, 10, "ab", kDefaultFont, 100, 20, 0, 0, 10, 20, 5);
    box->SetCaretIndex(2);
    ASSERT_EQ(dialog->GetEditFocus(), box);
    const int caretX = 100 + 10 + Width("ab");
    auto caretDrawn = [&](int top) { return PixelAt(engine.Frame(), caretX, top + 5) == (Pixel{0, 0, 0}); };

    engine.RunTicks(2);
    EXPECT_TRUE(text->IsCaretOn());
    EXPECT_FALSE(text->HaveFocus());
    EXPECT_FALSE(caretDrawn(160));
    EXPECT_TRUE(box->HaveFocus());
    EXPECT_TRUE(caretDrawn(110));
    // Drawn from the top of the line for the height of "|".
    EXPECT_EQ(PixelAt(engine.Frame(), caretX, 110), (Pixel{0, 0, 0}));
    EXPECT_EQ(PixelAt(engine.Frame(), caretX, 110 + kTestSpriteCelHeight), (Pixel{kGrey.red, kGrey.green, kGrey.blue}));

    int on = 0, off = 0;
    for (int t = 0; t < 120; ++t) {
        engine.RunTicks(1);
        (caretDrawn(110) ? on : off) += 1;
    }
    EXPECT_EQ(on, 60);
    EXPECT_EQ(off, 60);

    // A text under another plane of the window has no focus.
    auto* above = new zebPlane(false, engine.MainPlane(), 50, 50);
    above->Show();
    EXPECT_FALSE(box->HaveFocus());
    above->Hide();
    EXPECT_FALSE(box->HaveFocus());  // hidden, but still the last plane of the window
    delete above;
    EXPECT_TRUE(box->HaveFocus());
    text->HideCaret();
    EXPECT_FALSE(text->IsCaretShown());
    EXPECT_FALSE(text->IsCaretOn());
}
