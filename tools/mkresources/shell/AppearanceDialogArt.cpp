// The parts of the environment and backgrounds dialogs, in the kit's navy,
// ivory and gold: the check box, the slider's ruler and thumb, a group
// title's plate, the name list's frame, the preview frame and the
// backgrounds dialog itself.

#include <cairo.h>

#include <cmath>
#include <string>

#include "mkresources/shell/AppearanceArt.h"
#include "mkresources/kit/DialogPieces.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr int kCheckBox = 3200201;
constexpr int kSliderRuler = 3200211;
constexpr int kSliderThumb = 3200212;
constexpr int kGroupTitlePlate = 3200291;
constexpr int kNameListFrame = 3200235;
constexpr int kPreviewFrame = 3200244;
constexpr int kBackgroundsDialog = 3200245;

enum LookState { kLookNormal, kLookPressed, kLookDisabled, kLookLit };

// Eight cels: unchecked normal, pressed, disabled, lit, then the same checked.
std::vector<Image> DrawCheckBox() {
    constexpr int size = 16;
    std::vector<Image> cels;
    for (int checked = 0; checked < 2; ++checked)
        for (int state = 0; state < 4; ++state) {
            Canvas c(size, size);
            cairo_t* cr = c.cr();
            const bool off = state == kLookDisabled;
            c.RoundedRect(1.5, 1.5, size - 3, size - 3, 3);
            c.SetVerticalGradient(0, size, {off ? kGreyLight : state == kLookPressed ? kIvoryShade : kWhite,
                                            off ? kGreyLight : kIvoryShade});
            cairo_fill_preserve(cr);
            c.SetColour(off ? kGrey : state == kLookLit ? kGoldDeep : kPanelEdge);
            c.Stroke(state == kLookLit ? 1.6 : 1.1);
            if (checked) {
                cairo_move_to(cr, 4.2, 8.4);
                cairo_line_to(cr, 7.0, 11.4);
                cairo_line_to(cr, 12.2, 4.6);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                c.SetColour(off ? kGrey : kNavy);
                c.Stroke(2.3);
            }
            cels.push_back(c.ToImage());
        }
    return cels;
}

// The ruler under a slider's label: a recessed groove with eleven ticks.
// The thumb's left edge runs from -2 to 198, so its middle from 6 to 206.
Image DrawSliderRuler() {
    constexpr int w = 214, h = 42;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // A navy strip for the slider's white label.
    DrawNavyPlate(c, 2.5, 0.5, 209, 18, 6);
    c.RoundedRect(4, 25, 204, 6, 3);
    c.SetVerticalGradient(25, 31, {kNavyDark.WithAlpha(150), kNavyLight.WithAlpha(90)});
    cairo_fill(cr);
    c.RoundedRect(4.5, 25.5, 203, 5, 2.5);
    c.SetColour(kPanelEdge);
    c.Stroke(1);
    // The filled part of the groove is drawn by the thumb's shadow; ticks below.
    for (int i = 0; i <= 10; ++i) {
        const double x = 6.5 + 20 * i;
        cairo_move_to(cr, x, 35);
        cairo_line_to(cr, x, i % 5 == 0 ? 41 : 39);
    }
    c.SetColour(kPanelEdge);
    c.Stroke(1);
    return c.ToImage();
}

Image DrawSliderThumb() {
    constexpr int w = 16, h = 18;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // A gold-edged navy shield pointing down at the ticks.
    cairo_move_to(cr, 2.5, 2.5);
    cairo_line_to(cr, 13.5, 2.5);
    cairo_line_to(cr, 13.5, 11);
    cairo_line_to(cr, 8, 16.5);
    cairo_line_to(cr, 2.5, 11);
    cairo_close_path(cr);
    c.SetHorizontalGradient(0, w, {kNavyLight.Lighter(0.2), kNavy});
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(1.2);
    c.SetColour(kCream.WithAlpha(170));
    for (int i = -1; i <= 1; ++i) cairo_rectangle(cr, 7.5 + 2.5 * i, 5, 1, 5);
    c.Fill();
    return c.ToImage();
}

// A navy plate with a gold rim, for a white title on a group's frame.
Image DrawGroupTitlePlate() {
    constexpr int w = 68, h = 16;
    Canvas c(w, h);
    DrawNavyPlate(c, 0.5, 0.5, w - 1, h - 1, 6);
    return c.ToImage();
}

// The frame of a name list: a navy header strip for its label, a white
// well of twelve rows and the scroll trough along the right.
Image DrawNameListFrame() {
    constexpr int w = 232, h = 232;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    DrawHeaderStrip(c, 1, 0, w - 2, 20);
    DrawRecessedWell(c, 1, 20, w - 2, h - 21, 3, false);
    c.RoundedRect(210.5, 38.5, 15, 175, 3);
    c.SetColour(kIvoryShade);
    cairo_fill_preserve(cr);
    c.SetColour(kPanelEdge.WithAlpha(120));
    c.Stroke(1);
    c.SetColour(kNavyLight.WithAlpha(22));
    for (int row = 1; row < 12; ++row) cairo_rectangle(cr, 6, 24 + 16 * row, 200, 1);
    c.Fill();
    return c.ToImage();
}

// A gilt picture frame with a cream name plate above the picture.
Image DrawPreviewFrame() {
    const int w = kTablePreviewWidth + 14, h = kTablePreviewHeight + 32;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 6);
    c.SetVerticalGradient(0, h, {kNavy, kNavyDark});
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(1);
    c.RoundedRect(4, 4, w - 8, 18, 3);
    c.SetVerticalGradient(4, 22, {kCream, Colour{236, 228, 204}});
    cairo_fill(cr);
    cairo_rectangle(cr, 5.5, 22.5, kTablePreviewWidth + 3, kTablePreviewHeight + 3);
    c.SetColour(kGoldDeep);
    c.Stroke(2);
    return c.ToImage();
}

// The dialog, with a navy tab behind the help box's title.
Image DrawBackgroundsDialog() { return DrawDialogWithHelpTab(560, 390, 298.5, 243.5); }

}  // namespace

void DrawBigQuestionMark(Canvas& c, FontLibrary& fonts, double cx, double cy) {
    FontFace& face = fonts.Face(kSerifBold);
    face.SetPixelSize(96);
    const TextMask m = RenderLine(face, U"?");
    const double x = std::round(cx - m.width / 2.0), y = std::round(cy - m.height / 2.0);
    c.DrawMask(m.coverage, m.width, m.height, x + 3, y + 4, kBlack.WithAlpha(150));
    c.DrawMask(m.coverage, m.width, m.height, x, y, kGold);
}

void AddAppearanceDialogViews(Pack& pack, FontLibrary&) {
    AddKitSprite(pack, kCheckBox, DrawCheckBox());
    AddKitSprite(pack, kSliderRuler, OneCel(DrawSliderRuler()));
    AddKitSprite(pack, kSliderThumb, OneCel(DrawSliderThumb()));
    AddKitSprite(pack, kGroupTitlePlate, OneCel(DrawGroupTitlePlate()));
    AddKitSprite(pack, kNameListFrame, OneCel(DrawNameListFrame()));
    AddKitSprite(pack, kPreviewFrame, OneCel(DrawPreviewFrame()));
    AddKitSprite(pack, kBackgroundsDialog, OneCel(DrawBackgroundsDialog()));
}
