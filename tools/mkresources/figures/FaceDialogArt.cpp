#include "mkresources/figures/FaceDialogArt.h"

#include "mkresources/core/Canvas.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr int kFacePanelView = 3200242;  // load and versions dialogs, the tournament set-up
constexpr int kFaceFrameView = 3200232;  // a face's frame
constexpr int kFacePanelWidth = 336;
constexpr int kFacePanelHeight = 260;
// Cel 1: the tournament set-up of a game with no choices of its own under
// the buy-ins (blackjack's decks take this band).
constexpr int kGameChoicesBand = 50;
// The frame covers the face's box, its gold rim just inside the edge.
constexpr int kFaceBoxWidth = 100;
constexpr int kFaceBoxHeight = 84;
constexpr int kFaceFrameRim = 3;

Image DrawFaceFrame() {
    const int w = kFaceBoxWidth;
    const int h = kFaceBoxHeight;
    const int innerW = w - 2 * kFaceFrameRim;
    const int innerH = h - 2 * kFaceFrameRim;
    Canvas c(w, h);
    c.RoundedRect(0, 0, w, h, 6);
    c.SetVerticalGradient(0, h, {kGold, kGoldDeep});
    c.Fill();
    c.RoundedRect(kFaceFrameRim, kFaceFrameRim, innerW, innerH, 4);
    c.SetVerticalGradient(kFaceFrameRim, kFaceFrameRim + innerH, {kSky.Lighter(0.45), kSky.Lighter(-0.1)});
    c.Fill();
    // A soft light behind the head.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h * 0.42, 4, w / 2.0, h * 0.42, w * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    c.RoundedRect(kFaceFrameRim, kFaceFrameRim, innerW, innerH, 4);
    cairo_set_source(c.cr(), glow);
    c.Fill();
    cairo_pattern_destroy(glow);
    c.RoundedRect(kFaceFrameRim - 0.5, kFaceFrameRim - 0.5, innerW + 1, innerH + 1, 4);
    c.SetColour(kGoldDeep.Lighter(-0.35));
    c.Stroke(1);
    return c.ToImage();
}

}  // namespace

void AddFaceDialogViews(Pack& pack) {
    std::vector<Image> panel;
    panel.push_back(DrawDialogBackground(kFacePanelWidth, kFacePanelHeight));
    panel.push_back(DrawDialogBackground(kFacePanelWidth, kFacePanelHeight - kGameChoicesBand));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kFacePanelView, EncodeSprite(std::move(panel)));
    std::vector<Image> frame;
    frame.push_back(DrawFaceFrame());
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kFaceFrameView, EncodeSprite(std::move(frame)));
}
