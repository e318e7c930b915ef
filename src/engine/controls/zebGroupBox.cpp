/*
 * Builds a group box from two outlines and a title text, which it owns, and keeps them in step
 * with its own place, size, colours and priority. Init is the centre: it creates missing parts and
 * lays all three out again from the stored values, and Posn, SetSize and UseInnerColor end by
 * calling it. The setters store their value first and then pass it to whichever parts exist, so
 * they also work before the first Init. Each outline asks the box for its title while drawing, to
 * leave a gap in the top edge.
 */
#include "engine/controls/zebGroupBox.h"

#include <algorithm>
#include <cstring>

#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"

// ---- zebGroupBoxOutline -------------------------------------------------------------------

zebGroupBoxOutline::~zebGroupBoxOutline() = default;

void zebGroupBoxOutline::Render(sRECT& clip) {
    if (IsHidden() || !plane_) return;
    // The repaint rectangle includes its right and bottom edges.
    const sRECT wide{clip.left, clip.top, clip.right + 1, clip.bottom + 1};
    sRECT c;
    // Right and bottom are exclusive in these rectangles, while the line calls take inclusive
    // ends, hence the -1 in the calls below.
    if (!sIntersectRect(&c, &rect_, &wide)) return;
    if (fill_) {
        const RGBA colour{inner_.red, inner_.green, inner_.blue, alpha_};
        for (int y = c.top; y < c.bottom; ++y) plane_->DrawHLine(c.left, c.right - 1, y, colour, transferMode_);
    }
    if (!outline_) return;
    const RGBA colour{outlineColour_.red, outlineColour_.green, outlineColour_.blue, alpha_};
    // An edge is drawn when the clipped area reaches it, so a small repaint inside the box draws
    // no border.
    if (c.top == rect_.top) {
        zebText* title = box_ ? box_->GetTitleText() : nullptr;
        if (title && title->GetText()[0]) {
            // A gap for the title, two pixels clear of it on either side.
            const int leftEnd = std::min(c.right - 1, title->GetX() - 3);
            // For a title at x 30 that is 40 wide, the left piece ends at 27 and the right one
            // starts at 72, which leaves 28 to 71 open.
            if (leftEnd > c.left) plane_->DrawHLine(c.left, leftEnd, c.top, colour, transferMode_);
            const int rightStart = std::max(std::min(c.right - 1, title->GetX() + title->GetWidth() + 2), c.left);
            plane_->DrawHLine(rightStart, c.right - 1, c.top, colour, transferMode_);
        } else {
            plane_->DrawHLine(c.left, c.right - 1, c.top, colour, transferMode_);
        }
    }
    if (c.bottom == rect_.bottom) plane_->DrawHLine(c.left, c.right - 1, rect_.bottom - 1, colour, transferMode_);
    if (c.left == rect_.left) plane_->DrawVLine(rect_.left, c.top, c.bottom - 1, colour, transferMode_);
    if (c.right == rect_.right) plane_->DrawVLine(rect_.right - 1, c.top, c.bottom - 1, colour, transferMode_);
}

// ---- zebGroupBox ---------------------------------------------------------------------------

zebGroupBox::~zebGroupBox() {
    delete[] title_;
    title_ = nullptr;
    delete titleText_;
    titleText_ = nullptr;
    delete frame1_;
    frame1_ = nullptr;
    delete frame2_;
    frame2_ = nullptr;
}

void zebGroupBox::ParamInit(const char* title, int font, int width, int height, int x, int y, int priority,
                            unsigned char r1, unsigned char g1, unsigned char b1, unsigned char r2, unsigned char g2,
                            unsigned char b2, bool useInnerColor, int id) {
    // This is set before the first Init, which already uses it to colour the parts.
    useInnerColor_ = useInnerColor;
    // Makes the parts, so that the font and title set next reach a real text.
    Init();
    SetFont(font);
    SetText(title);
    SetSize(width, height);
    Posn(x, y);
    id_ = id;
    Init();
    SetPri(priority);
    SetOutlineColor1(r1, g1, b1);
    SetOutlineColor2(r2, g2, b2);
}

void zebGroupBox::Init() {
    zebFeature::Init();
    if (!frame1_) frame1_ = new zebGroupBoxOutline(this);
    if (!frame2_) frame2_ = new zebGroupBoxOutline(this);
    if (!titleText_) titleText_ = new zebText;
    // A part just made, or one left from before the box changed planes, gets the box's plane here,
    // before it is initialised.
    for (zebFeature* part : {static_cast<zebFeature*>(frame1_), static_cast<zebFeature*>(frame2_),
                             static_cast<zebFeature*>(titleText_)})
        if (part->GetPlane() != plane_) part->SetPlane(plane_);

    const int x = GetX();
    const int y = GetY();
    // Each outline is one pixel smaller than the box, so that the pair fits it exactly: a box 100
    // wide at x 10 has them at 10 to 108 and 11 to 109.
    frame1_->SetSize(GetWidth() - 1, GetHeight() - 1);
    frame1_->Posn(x, y);
    frame1_->Init();
    frame2_->SetSize(GetWidth() - 1, GetHeight() - 1);
    frame2_->Posn(x + 1, y + 1);
    frame2_->Init();

    // The x given here stays; the y is replaced below, once the title's height is known.
    titleText_->Posn(x + 10, y - 5);
    if (titleFont_ != -1) titleText_->SetFont(titleFont_, -1, defaultFTColor);
    if (title_) {
        titleText_->SetText(title_);
        SizeTitle();
    }
    // Centred on the top edge.
    titleText_->Posn(titleText_->GetX(), frame2_->GetY() - titleText_->GetHeight() / 2);
    if (useInnerColor_) titleText_->SetBackgroundColor(inner_);
    titleText_->SetJust(kTitleJustification);
    titleText_->Init();

    // Parts made above know nothing of the stored colours and priority, so these are handed out
    // again on each Init.
    if (useInnerColor_) SetInnerColor(inner_);
    SetOutlineColor1(outline1_);
    SetOutlineColor2(outline2_);
    SetPri(priority_);
    // Shows the parts again, among them any just created; a hidden box leaves them alone.
    if (IsNotHidden()) Show();
}

void zebGroupBox::SizeTitle() {
    if (!titleText_) return;
    // The title starts 10 pixels in, so the cap keeps it 5 pixels short of the right side. In a
    // box 100 wide, a text of 60 gets 68 and one of 90 gets 85.
    titleText_->SetWidth(std::min(titleText_->CalculateFlatWidth() + 8, GetWidth() - 15));
    titleText_->SetHeight(titleText_->CalculateFlatHeight() + 1);
}

void zebGroupBox::SetText(const char* title) {
    delete[] title_;
    title_ = nullptr;
    if (title) {
        const size_t n = std::strlen(title);
        // The box keeps its own copy, so the caller's string may go away afterwards.
        title_ = new char[n + 1];
        std::memcpy(title_, title, n + 1);
        if (titleText_) {
            titleText_->SetText(title_);
            SizeTitle();
        }
    } else if (titleText_) {
        // No title any more: nothing of the old one stays on the edge.
        titleText_->SetText(nullptr);
        titleText_->Hide();
    }
    // The gap in the top edge reaches past the title's own rectangle.
    if (frame1_ && frame1_->IsInitialised()) frame1_->MarkAsUpdated();
    if (frame2_ && frame2_->IsInitialised()) frame2_->MarkAsUpdated();
}

void zebGroupBox::SetFont(int font) {
    titleFont_ = font;
    if (titleText_) titleText_->SetFont(font, -1, defaultFTColor);
}

void zebGroupBox::SetOutlineColor1(unsigned char r, unsigned char g, unsigned char b) {
    outline1_ = RGB{r, g, b};
    if (!frame1_) return;
    frame1_->SetOutlineColor(outline1_);
    // The second outline alone carries the fill colour; this one gets black as its inner colour.
    if (useInnerColor_) frame1_->SetInnerColor(0, 0, 0);
}

void zebGroupBox::SetOutlineColor2(unsigned char r, unsigned char g, unsigned char b) {
    outline2_ = RGB{r, g, b};
    if (!frame2_) return;
    frame2_->SetOutlineColor(outline2_);
    if (useInnerColor_) frame2_->SetInnerColor(inner_);
}

void zebGroupBox::SetInnerColor(unsigned char r, unsigned char g, unsigned char b) {
    inner_ = RGB{r, g, b};
    // The colour is remembered even while the fill is off, and UseInnerColor(true) then applies it
    // through Init.
    if (!useInnerColor_) return;
    if (frame2_) frame2_->SetInnerColor(inner_);
    if (titleText_) titleText_->SetBackgroundColor(inner_);
}

void zebGroupBox::UseInnerColor(bool use) {
    useInnerColor_ = use;
    Init();
}

void zebGroupBox::SetTextPri(int priority) {
    // This holds until the next SetPri. Init calls that too, so a move or resize puts the title
    // back at the box's priority + 2.
    if (titleText_) titleText_->SetPri(priority);
}

void zebGroupBox::SetTextBackgroundColor(unsigned char r, unsigned char g, unsigned char b) {
    if (titleText_) titleText_->SetBackgroundColor(r, g, b);
}

void zebGroupBox::Posn(int x, int y) {
    zebFeature::Posn(x, y);
    Init();
}

void zebGroupBox::SetSize(int width, int height) {
    zebFeature::SetSize(width, height);
    // The base has stored the new size by now, and Init reads it back to lay out the parts.
    Init();
}

void zebGroupBox::SetPri(int priority) {
    zebFeature::SetPri(priority);
    // With a priority of 10 the second outline gets 10, the first 11 and the title 12, so the fill
    // stays beneath the other line and the title.
    if (frame1_) frame1_->SetPri(priority + 1);
    if (frame2_) frame2_->SetPri(priority);
    if (titleText_) titleText_->SetPri(priority + 2);
}

void zebGroupBox::Show() {
    zebFeature::Show();
    if (frame1_) frame1_->Show();
    if (frame2_) frame2_->Show();
    // Without a title the text part stays as it was, so no empty text covers the edge.
    if (titleText_ && title_) titleText_->Show();
}

void zebGroupBox::Hide() {
    zebFeature::Hide();
    if (frame1_) frame1_->Hide();
    if (frame2_) frame2_->Hide();
    if (titleText_) titleText_->Hide();
}

zebGroupBox* zebPlane::AddGroupBox(zebGroupBox* box, int id, const char* title, int font, int width, int height,
                                   int x, int y, int priority, RGB outline1, RGB outline2, bool useInnerColor) {
    if (!box) box = new zebGroupBox;
    groupBoxes.AddToBack(box);
    // The plane must be set before ParamInit, whose Init passes it on to the parts.
    box->SetPlane(this);
    box->ParamInit(title, font, width, height, x, y, priority, outline1.red, outline1.green, outline1.blue,
                   outline2.red, outline2.green, outline2.blue, useInnerColor, id);
    box->Show();
    return box;
}

// Gives null when the feature with this ID is missing or isn't a group box.
zebGroupBox* zebPlane::GetGroupBox(int id) { return dynamic_cast<zebGroupBox*>(GetFeature(id, &groupBoxes)); }
