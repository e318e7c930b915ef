/*
 * Draws the parts shared by the stand-alone video slots and packs the two views they have in
 * common. The drawing functions come in two sorts: some return finished lists of cels, whose order
 * is what a caller selects by, and the others paint straight onto a canvas the caller owns. The
 * lettering, bezels, glass and machine buttons are built on the vpart helpers.
 * AddVideoSlotStandaloneSharedViews uses DrawButton for the Cash Out button, reorders its cels and
 * adds the money slot beside it.
 */
#include <algorithm>
#include <cmath>

#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/slots/SlotArt.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/videomachines/VideoPokerArtKit.h"
#include "mkresources/slots/VideoSlotStandaloneArt.h"
#include "games/standaloneslots/display/VideoSlotScreen.h"

#include "mkresources/core/ArtNoise.h"

using namespace theme;

namespace vslotart {

std::string Amount(int credits) {
    std::string s = std::to_string(credits);
    // Working from the right keeps the positions still to come valid after an insert. 1234567
    // becomes 1234,567 at i = 4 and 1,234,567 at i = 1; 100 starts at i = 0 and gets no comma.
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ",");
    return s;
}

std::vector<Image> DrawLedDigits(FontLibrary& fonts, int w, int h, const Colour& lit) {
    FontFace& face = fonts.Face(kSansMonoBold);
    // A narrow cel takes a smaller figure, so it never touches its neighbours.
    face.SetPixelSize(std::min(h - 4, w * 5 / 3));
    // The ten figures are rendered once and reused for all cels.
    std::vector<TextMask> digits;
    for (char32_t d = U'0'; d <= U'9'; ++d) digits.push_back(RenderLine(face, std::u32string(1, d)));
    // A positive shift moves the figure up, a negative one down.
    auto place = [&](Canvas& c, int d, int shift) {
        const TextMask& m = digits[static_cast<size_t>(d)];
        c.DrawMask(m.coverage, m.width, m.height, (w - m.width) / 2, (h - m.height) / 2 - shift, lit);
    };
    std::vector<Image> cels;
    for (int cel = 0; cel < 21; ++cel) {
        Canvas c(w, h);
        c.SetColour(Colour{8, 6, 14});
        cairo_rectangle(c.cr(), 0, 0, w, h);
        c.Fill();
        if (cel < 20) {
            const int d = cel / 2;
            if (cel % 2 == 0) {
                place(c, d, 0);
            } else {
                // The two shifts always differ by exactly h, even when h is odd: 22 gives 11 and
                // -11, 23 gives 11 and -12. The figures thus stay one full cel apart, like
                // neighbours on a wheel.
                place(c, d, h / 2);
                place(c, (d + 1) % 10, h / 2 - h);
            }
        }
        // The shading goes on last so that it falls over the figures as well, light at the top and
        // dark at the bottom. The blank cel gets it too and matches the rest.
        c.SetVerticalGradient(0, h, {kWhite.WithAlpha(40), kWhite.WithAlpha(0), kBlack.WithAlpha(0), kBlack.WithAlpha(90)});
        cairo_rectangle(c.cr(), 0, 0, w, h);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> DrawPlates(FontLibrary& fonts, int w, int h, const Colour& rim, const Colour& face) {
    // Latin-1 lettering: the cent sign is one byte.
    static const char* const kCoins[12] = {"5\xA2", "10\xA2", "25\xA2", "$1",   "$5",   "$10",
                                           "$25",    "$50",     "$100",    "$250", "$500", "$1000"};
    FontFace& bold = fonts.Face(kSansBold);
    std::vector<Image> cels;
    for (const char* coin : kCoins) {
        Canvas c(w, h);
        c.RoundedRect(1, 1, w - 2, h - 2, h / 2.0 - 1);
        c.SetVerticalGradient(0, h, {rim.Lighter(0.4), rim, rim.Lighter(-0.3)});
        c.Fill();
        // The face is inset 3 pixels more than the rim and its radius is 3 smaller, so the rim
        // keeps an even width around the rounded ends.
        c.RoundedRect(4, 4, w - 8, h - 8, h / 2.0 - 4);
        c.SetVerticalGradient(4, h - 4, {face.Lighter(0.2), face, face.Lighter(-0.25)});
        c.Fill();
        bold.SetPixelSize(h / 2 + 2);
        // The text is placed by its top, so it is raised by 0.62 of its pixel size to look
        // centred. For h = 30 the size is 17 and the top lies at 15 - 10.54 = 4.46.
        lobbypaint::TextCentred(c, bold, coin, w / 2.0, h / 2.0 - (h / 2 + 2) * 0.62, kWhite, kBlack.WithAlpha(160));
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> DrawButton(FontLibrary& fonts, const std::string& label, const std::array<int, 4>& place,
                              const Colour& colour) {
    // The look only borrows the label's characters, which is fine because label outlives the call
    // below.
    const vpart::ButtonLook look{label.c_str(), colour};
    return vpart::DrawMachineButton(fonts, look, place[0], place[1], place[2], place[3], place[3] > 40 ? 17 : 13);
}

void MeterGlass(Canvas& c, FontLibrary& fonts, const std::string& label, double x, double y, double w, double h,
                const Colour& labelColour) {
    // x, y, w and h describe the glass alone. The bezel reaches 4 pixels beyond it and the label
    // starts 13 above, so callers must leave that room.
    vpart::ChromeBezel(c, x - 4, y - 4, w + 8, h + 8, 5, 3);
    vpart::SmokedGlass(c, x, y, w, h, 3);
    FontFace& bold = fonts.Face(kSansBold);
    vpart::ShadowText(c, bold, 11, label, x + w / 2, y - 13, labelColour, vpart::Align::Centre);
}

void NeonRect(Canvas& c, double x, double y, double w, double h, double radius, const Colour& colour, double width) {
    for (int pass = 0; pass < 3; ++pass) {
        // The strokes go from wide and faint to narrow and solid. A width of 3 gives 17.4 at alpha
        // 50, 12.6 at alpha 90, then 3 at full strength, and the white core after the loop is 1
        // wide.
        const double spread = (3 - pass) * width * 1.6;
        c.RoundedRect(x, y, w, h, radius);
        c.SetColour(colour.WithAlpha(pass == 2 ? 255 : 50 + pass * 40));
        c.Stroke(pass == 2 ? width : width + spread);
    }
    c.RoundedRect(x, y, w, h, radius);
    c.SetColour(kWhite.WithAlpha(170));
    c.Stroke(width / 3);
}

void NeonText(Canvas& c, FontFace& face, int pixels, const std::string& text, double cx, double centreY,
              const Colour& colour) {
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (dx * dx + dy * dy <= 5)
                vpart::Text(c, face, pixels, text, cx + dx, centreY + dy, colour.WithAlpha(45), vpart::Align::Centre);
    vpart::Text(c, face, pixels, text, cx, centreY, colour, vpart::Align::Centre);
    vpart::Text(c, face, pixels, text, cx, centreY - 1, kWhite.WithAlpha(110), vpart::Align::Centre);
}

void ChaseLamp(Canvas& c, double x, double y, const Colour& colour) {
    lobbypaint::Glow(c, x, y, 6, colour, 0.3);
    EllipsePath(c.cr(), x, y, 3, 3);
    c.SetColour(colour.WithAlpha(170));
    c.Fill();
}

}  // namespace vslotart

void AddVideoSlotStandaloneSharedViews(Pack& pack, FontLibrary& fonts) {
    // Cash Out: cels (disabled, normal, pressed).
    std::vector<Image> cash = vslotart::DrawButton(fonts, "CASH OUT", kVideoSlotCashOutPlace, Colour{40, 150, 70});
    // DrawButton returns normal, pressed, disabled and lit, so the indices 2, 0, 1 give this view
    // its order; the lit cel is not used.
    slotart::AddScreenSprite(pack, 90177, {cash[2], cash[0], cash[1]});
    const auto& s = kVideoSlotMoneySlotPlace;
    Image slot = vpart::DrawBillSlot(fonts, s[0], s[1], s[2], s[3]);
    // The four cels are the same picture, so the slot looks alike in each of them.
    slotart::AddScreenSprite(pack, 90178, {slot, slot, slot, slot});
}
