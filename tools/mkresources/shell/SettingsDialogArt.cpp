// The settings dialog's pictures: its background with the page card, the
// two tab ears, the small quadrant buttons, and the buttons of the biography
// and human-settings dialogs. Navy, ivory and gold like the other dialogs.
// (The check box and slider are the appearance dialogs' art.)

#include "mkresources/shell/SettingsDialogArt.h"

#include <cairo.h>

#include <cmath>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr int kSettingsBackgroundView = 3200221;
constexpr int kSettingsTabView = 3200219;
constexpr int kPlayersTabView = 3200220;
constexpr int kSmallButtonView = 3200200;
constexpr int kBiographyOkView = 3200228;
constexpr int kFaceMakerWideButtonView = 3200223;

constexpr int kSettingsWidth = 520;
constexpr int kSettingsHeight = 428;
// The page card under both tabs, and where the tab ears sit on it.
constexpr int kPageLeft = 6, kPageTop = 58, kPageRight = 514, kPageBottom = 372;
constexpr int kEarTop = 34, kEarWidth = 116, kEarGap = 4, kFirstEarLeft = 12;

enum SettingsArtState { kArtNormal, kArtPressed, kArtDisabled, kArtLit };

// The card the tabs' pages stand on, with the help line's well under it.
Image DrawSettingsBackground() {
    Image plain = DrawDialogBackground(kSettingsWidth, kSettingsHeight);
    Canvas c(plain.width, plain.height);
    cairo_t* cr = c.cr();
    c.DrawImage(plain, 0, 0);
    const double w = kPageRight - kPageLeft, h = kPageBottom - kPageTop;
    // A soft drop under the card.
    c.RoundedRect(kPageLeft + 1, kPageTop + 2, w, h, 6);
    c.SetColour(kNavyDark.WithAlpha(40));
    c.Fill();
    c.RoundedRect(kPageLeft, kPageTop, w, h, 6);
    c.SetVerticalGradient(kPageTop, kPageBottom, {kWhite, kIvory, Colour{240, 241, 248}});
    cairo_fill_preserve(cr);
    c.SetColour(kPanelEdge);
    c.Stroke(1);
    // Gold rule along the card's top, where the selected ear opens onto it.
    c.SetColour(kGold);
    cairo_rectangle(cr, kPageLeft + 4, kPageTop, w - 8, 1.5);
    c.Fill();
    // The help line's well.
    c.RoundedRect(4.5, 379.5, 328, 43, 5);
    c.SetVerticalGradient(379, 423, {Colour{236, 238, 246}, kWhite});
    cairo_fill_preserve(cr);
    c.SetColour(kPanelEdge.WithAlpha(150));
    c.Stroke(1);
    return c.ToImage();
}

// One ear on the dialog's own grid: cel 0 selected (joined to the card),
// cel 1 not selected (lower and dimmer).
std::vector<Image> DrawTabEar(int index) {
    const double left = kFirstEarLeft + index * (kEarWidth + kEarGap);
    std::vector<Image> cels;
    for (int selected = 1; selected >= 0; --selected) {
        Canvas c(kSettingsWidth, kPageTop + 2);
        cairo_t* cr = c.cr();
        const double top = selected ? kEarTop : kEarTop + 2;
        const double bottom = selected ? kPageTop + 1.5 : kPageTop;
        const double r = 7;
        cairo_new_path(cr);
        cairo_move_to(cr, left, bottom);
        cairo_line_to(cr, left, top + r);
        cairo_arc(cr, left + r, top + r, r, M_PI, 1.5 * M_PI);
        cairo_line_to(cr, left + kEarWidth - r, top);
        cairo_arc(cr, left + kEarWidth - r, top + r, r, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, left + kEarWidth, bottom);
        cairo_close_path(cr);
        if (selected)
            c.SetVerticalGradient(top, bottom, {kNavyLight.Lighter(0.15), kNavy, kNavyDark});
        else
            c.SetVerticalGradient(top, bottom, {Colour{128, 140, 176}, Colour{92, 104, 142}});
        cairo_fill_preserve(cr);
        c.SetColour(selected ? kGold : kPanelEdge);
        c.Stroke(1);
        if (selected) {
            // A sheen along the top of the chosen ear.
            c.RoundedRect(left + 4, top + 2, kEarWidth - 8, 6, 3);
            c.SetColour(kWhite.WithAlpha(40));
            c.Fill();
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Four states of a small, flat navy key.
std::vector<Image> DrawSmallKey(int w, int h) {
    std::vector<Image> cels;
    for (int state = 0; state < kit::kButtonCels; ++state) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        Colour top = kNavyLight, bottom = kNavyDark, edge = kNavyDark;
        if (state == kArtPressed) top = kNavy.Lighter(-0.3), bottom = kNavy;
        if (state == kArtDisabled) top = Colour{214, 217, 226}, bottom = Colour{190, 194, 206}, edge = kGrey;
        if (state == kArtLit) top = kNavyLight.Lighter(0.25), bottom = kNavy, edge = kGold;
        c.RoundedRect(0.5, 0.5, w - 1, h - 1, 5);
        c.SetVerticalGradient(0, h, {top, bottom});
        cairo_fill_preserve(cr);
        c.SetColour(edge);
        c.Stroke(1);
        if (state != kArtPressed && state != kArtDisabled) {
            c.RoundedRect(2, 1.5, w - 4, h / 2.0 - 1, 4);
            c.SetColour(kWhite.WithAlpha(34));
            c.Fill();
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

void AddSettingsDialogViews(Pack& pack) {
    AddKitSprite(pack, kSettingsBackgroundView, OneCel(DrawSettingsBackground()));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kSettingsTabView, EncodePlacedSprite(DrawTabEar(0)));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kPlayersTabView, EncodePlacedSprite(DrawTabEar(1)));
    AddKitSprite(pack, kSmallButtonView, DrawSmallKey(68, 22));
    AddKitSprite(pack, kBiographyOkView, DrawPushButton(86, 28, true));
    AddKitSprite(pack, kFaceMakerWideButtonView, DrawPushButton(136, 28, false));
}
