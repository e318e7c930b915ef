// The blackjack panels: the action panel behind its five buttons, the hint
// markers that ring the advised button, and the card-count panel. Like the
// kit's dialogs: a navy title strip with gold trim over an ivory body.

#include <cairo.h>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr int kPanelShadowSize = 4;

// A panel of w x h: the title strip (`strip` high), the ivory body and
// the frame, over a soft shadow.
Image DrawBlackjackPanel(int w, int h, double strip = bjart::kTitleStrip) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(0, 0, w, h, 6);
    c.SetVerticalGradient(strip, h, {kIvory, kIvoryShade});
    c.Fill();
    cairo_save(cr);
    c.RoundedRect(0, 0, w, h, 6);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, strip);
    c.SetVerticalGradient(0, strip, {kNavyLight, kNavy, kNavyDark});
    c.Fill();
    c.SetColour(kGold);
    cairo_rectangle(cr, 0, strip, w, 1);
    c.Fill();
    c.SetColour(kGoldDeep.Lighter(-0.2));
    cairo_rectangle(cr, 0, strip + 1, w, 1);
    c.Fill();
    cairo_restore(cr);
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 6);
    c.SetColour(kNavyDark);
    c.Stroke(1);
    c.RoundedRect(1.5, 1.5, w - 3, h - 3, 5);
    c.SetColour(kGold.WithAlpha(150));
    c.Stroke(1);
    return c.ToImage();
}

// The action panel: a faint engraved rule above the wide button and a
// lozenge at the end of the title strip.
Image DrawActionPanel() {
    const int w = bjart::kActionPanelWidth, h = bjart::kActionPanelHeight;
    Canvas c(w, h);
    c.DrawImage(DrawBlackjackPanel(w, h, bjart::kActionTitleStrip), 0, 0);
    cairo_t* cr = c.cr();
    const auto& wide = blackjack_layout::kActionButtons[4];
    const double ruleY = wide.y - 2.5;
    cairo_rectangle(cr, 14, ruleY, w - 28, 1);
    c.SetColour(kEngraveDark.WithAlpha(120));
    c.Fill();
    cairo_rectangle(cr, 14, ruleY + 1, w - 28, 1);
    c.SetColour(kEngraveLight);
    c.Fill();
    // A lozenge at the title strip's far end, clear of the title.
    furniture::GoldDiamond(c, w - 12, bjart::kActionTitleStrip / 2.0, 3, 4);
    return furniture::WithDropShadow(c.ToImage(), kPanelShadowSize);
}

// The hint: a gold ring round a button's outline with a warm wash inside.
// The table draws it at partial strength, so it is drawn bold.
Image DrawHintMarker(int w, int h) {
    Canvas c(w, h);
    c.RoundedRect(1.5, 1.5, w - 3, h - 3, 6);
    c.SetColour(Colour{255, 214, 90, 110});
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{255, 200, 40});
    c.Stroke(3);
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 7);
    c.SetColour(kWhite);
    c.Stroke(1);
    return c.ToImage();
}

// The card-count panel, also the stud tables' action dialog: a plain
// ivory body under a gold caption line, for the count's four lines or two
// buttons.
Image DrawCountPanel() { return DrawCaptionedPanel(bjart::kCountPanelWidth, bjart::kCountPanelHeight); }

}  // namespace

Image DrawCaptionedPanel(int w, int h) {
    Canvas c(w, h);
    c.DrawImage(DrawBlackjackPanel(w, h), 0, 0);
    cairo_t* cr = c.cr();
    // A caption line of gold under the title's strip, ending in lozenges.
    cairo_rectangle(cr, 10, 29, w - 20, 1);
    c.SetColour(kGoldDeep.WithAlpha(150));
    c.Fill();
    furniture::GoldDiamond(c, 10, 29.5, 2.5, 3);
    furniture::GoldDiamond(c, w - 10, 29.5, 2.5, 3);
    return furniture::WithDropShadow(c.ToImage(), kPanelShadowSize);
}

Image DrawButtonHintMarker(int w, int h) { return DrawHintMarker(w, h); }

void AddBlackjackPanelViews(Pack& pack) {
    AddKitSprite(pack, bjart::kActionPanel, OneCel(DrawActionPanel()));
    AddKitSprite(pack, bjart::kActionButton,
                 DrawPushButton(blackjack_layout::kActionButtonWidth, bjart::kButtonHeight, false));
    AddKitSprite(pack, bjart::kActionHintMarker,
                 OneCel(DrawHintMarker(blackjack_layout::kActionButtonWidth, bjart::kButtonHeight)));
    AddKitSprite(pack, bjart::kHintMarker, OneCel(DrawHintMarker(bjart::kButtonWidth, bjart::kButtonHeight)));
    AddKitSprite(pack, bjart::kWideHintMarker, OneCel(DrawHintMarker(bjart::kWideButtonWidth, bjart::kButtonHeight)));
    AddKitSprite(pack, bjart::kCountPanel, OneCel(DrawCountPanel()));
    AddKitSprite(pack, bjart::kSettingsDropList,
                 DrawDropListButton(bjart::kSettingsDropListWidth, bjart::kSettingsDropListHeight));
}

Image DrawBlackjackTitledPanel(int w, int h) {
    return furniture::WithDropShadow(DrawBlackjackPanel(w, h), kPanelShadowSize);
}
