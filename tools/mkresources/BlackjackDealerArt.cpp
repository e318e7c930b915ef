// The blackjack dealer: a croupier in a white shirt, a dark wine vest and a
// black bow tie, seen from the chest up behind the table's far edge. Every
// pose keeps the shoulders and upper arms where the resting dealer has
// them, so a half drawn over the table covers the resting picture exactly;
// only the forearms, hands and cards move, over the felt in front.

#include "BlackjackDealerArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Canvas.h"
#include "Kit.h"
#include "SpriteEncoder.h"
#include "Theme.h"
#include "Views.h"

namespace {

using namespace blackjackdealer;

constexpr int kTableW = 640, kTableH = 480;

const Colour kDealerSkin{226, 182, 148};
const Colour kDealerHair{54, 38, 30};
const Colour kDealerShirt{244, 244, 247};
const Colour kDealerShirtShade{196, 198, 212};
const Colour kDealerVest{74, 20, 36};
const Colour kDealerTie{20, 20, 26};
const Colour kDealerGold{222, 182, 86};
const Colour kCardBackRed{168, 28, 42};
const Colour kCutCardYellow{246, 206, 54};

struct DealerPoint {
    double x, y;
};
DealerPoint MixPoints(DealerPoint a, DealerPoint b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A hand, or none: at rest the hands hang behind the table.
struct DealerHand {
    bool shown = false;
    DealerPoint at{0, 0};
};
DealerHand HandAt(DealerPoint p) { return {true, p}; }
DealerHand HandAt(double x, double y) { return {true, {x, y}}; }

// What a right-half cel holds besides the arm.
struct DealerCel {
    DealerHand hand;
    bool holdingCard = false;    // a card under the fingers
    bool flyingCard = false;     // a card gliding on its own
    DealerPoint cardAt{0, 0};    // the flying card's centre
    double cardAngle = 0;
    double cardScale = 1;
    bool holdingCutCard = false;
};

// Each side's shoulder and the point below the table edge its elbow sits at.
double ShoulderX(int side) { return kCentreX + side * 44; }
double ElbowX(int side) { return kCentreX + side * 46; }

// How far a hand gets from its elbow at the table edge.
constexpr double kForearmReach = 46;

// The ready pose: both hands resting on the table edge.
const DealerPoint kReadyLeft{250, 72};
const DealerPoint kReadyRight{352, 74};
// Where the dealing hand waits after a card, on its way back to the shoe.
const DealerPoint kAfterDeal{374, 76};

void ClipAboveEdge(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kTableW, kTableEdgeY);
    cairo_clip(cr);
}

void DealerHead(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = kCentreX, cy = kHeadTop + 20;
    // Neck with a shadow under the jaw.
    cairo_rectangle(cr, cx - 6.5, cy + 10, 13, 16);
    c.SetVerticalGradient(cy + 10, cy + 26, {kDealerSkin.Lighter(-0.3), kDealerSkin.Lighter(-0.12)});
    c.Fill();
    // Ears, then the face.
    for (int side : {-1, 1}) {
        EllipsePath(cr, cx + side * 13.5, cy + 1, 3, 4.5);
        c.SetColour(kDealerSkin.Lighter(-0.1));
        c.Fill();
    }
    EllipsePath(cr, cx, cy, 13.5, 16.5);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 4, cy - 6, 2, cx, cy, 18);
    cairo_pattern_add_color_stop_rgb(face, 0, 240 / 255.0, 204 / 255.0, 172 / 255.0);
    cairo_pattern_add_color_stop_rgb(face, 0.7, kDealerSkin.r / 255.0, kDealerSkin.g / 255.0, kDealerSkin.b / 255.0);
    cairo_pattern_add_color_stop_rgb(face, 1, 190 / 255.0, 144 / 255.0, 112 / 255.0);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // Neatly combed hair with a side parting.
    cairo_move_to(cr, cx - 14, cy + 1);
    cairo_curve_to(cr, cx - 16, cy - 14, cx - 8, cy - 20, cx + 1, cy - 20);
    cairo_curve_to(cr, cx + 11, cy - 20, cx + 16, cy - 13, cx + 14, cy + 1);
    cairo_curve_to(cr, cx + 12, cy - 6, cx + 9, cy - 10, cx - 3, cy - 11);
    cairo_curve_to(cr, cx - 8, cy - 9, cx - 12, cy - 6, cx - 14, cy + 1);
    cairo_close_path(cr);
    c.SetVerticalGradient(cy - 20, cy, {kDealerHair.Lighter(0.2), kDealerHair, kDealerHair.Lighter(-0.3)});
    c.Fill();
    cairo_move_to(cr, cx - 5, cy - 19);
    cairo_curve_to(cr, cx - 4, cy - 15, cx - 4, cy - 13, cx - 3, cy - 11);
    c.SetColour(kDealerHair.Lighter(-0.45));
    c.Stroke(0.9);
    // Brows, eyes looking down at the table, nose and a polite smile.
    for (int side : {-1, 1}) {
        const double ex = cx + side * 5.5, ey = cy + 0.5;
        cairo_move_to(cr, ex - 3.5, ey - 4.5);
        cairo_curve_to(cr, ex - 1, ey - 6, ex + 1, ey - 6, ex + 3.5, ey - 4.2);
        c.SetColour(kDealerHair.Lighter(-0.2));
        c.Stroke(1.3);
        EllipsePath(cr, ex, ey, 2.8, 1.8);
        c.SetColour(theme::kWhite);
        c.Fill();
        cairo_arc(cr, ex, ey + 0.5, 1.4, 0, 2 * M_PI);
        c.SetColour(Colour{60, 44, 34});
        c.Fill();
        cairo_move_to(cr, ex - 3, ey - 1.2);
        cairo_curve_to(cr, ex - 1, ey - 2.2, ex + 1, ey - 2.2, ex + 3, ey - 1.2);
        c.SetColour(kDealerSkin.Lighter(-0.45));
        c.Stroke(0.9);
    }
    cairo_move_to(cr, cx + 0.5, cy + 1);
    cairo_curve_to(cr, cx + 2, cy + 5, cx + 2.5, cy + 6.5, cx, cy + 7);
    c.SetColour(kDealerSkin.Lighter(-0.3));
    c.Stroke(1);
    cairo_move_to(cr, cx - 4.5, cy + 10.5);
    cairo_curve_to(cr, cx - 1.5, cy + 12.5, cx + 1.5, cy + 12.5, cx + 4.5, cy + 10.5);
    c.SetColour(Colour{150, 78, 70});
    c.Stroke(1.2);
}

// The chest between the sleeves: vest, shirt front, collar and bow tie.
void DealerTorso(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = kCentreX, top = kHeadTop + 40;
    // Shirt shoulders under the vest.
    cairo_move_to(cr, cx - 40, kTableEdgeY + 1);
    cairo_line_to(cr, cx - 40, top + 9);
    cairo_curve_to(cr, cx - 36, top + 2, cx - 24, top, cx - 10, top - 1);
    cairo_line_to(cr, cx + 10, top - 1);
    cairo_curve_to(cr, cx + 24, top, cx + 36, top + 2, cx + 40, top + 9);
    cairo_line_to(cr, cx + 40, kTableEdgeY + 1);
    cairo_close_path(cr);
    c.SetVerticalGradient(top - 1, kTableEdgeY, {kDealerShirt, kDealerShirtShade});
    c.Fill();
    // The vest: two panels meeting in a deep V.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 38, kTableEdgeY + 1);
        cairo_line_to(cr, cx + side * 38, top + 12);
        cairo_curve_to(cr, cx + side * 34, top + 5, cx + side * 26, top + 3, cx + side * 16, top + 2);
        cairo_line_to(cr, cx + side * 1, kTableEdgeY - 4);
        cairo_line_to(cr, cx + side * 1, kTableEdgeY + 1);
        cairo_close_path(cr);
        c.SetHorizontalGradient(cx + side * 38, cx, {kDealerVest.Lighter(-0.35), kDealerVest, kDealerVest.Lighter(0.12)});
        c.Fill();
        // The vest's satin edge.
        cairo_move_to(cr, cx + side * 16, top + 2);
        cairo_line_to(cr, cx + side * 1, kTableEdgeY - 4);
        c.SetColour(kDealerVest.Lighter(0.3));
        c.Stroke(1.2);
    }
    // Buttons down the V.
    for (double y : {kTableEdgeY - 9.0, kTableEdgeY - 2.0}) {
        cairo_arc(cr, cx - 3.5, y, 1.5, 0, 2 * M_PI);
        c.SetColour(kDealerGold);
        c.Fill();
    }
    // The shirt's placket.
    cairo_move_to(cr, cx, top + 3);
    cairo_line_to(cr, cx, top + 12);
    c.SetColour(kDealerShirtShade);
    c.Stroke(0.8);
    // Collar points.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 7, top - 2);
        cairo_line_to(cr, cx + side * 1.5, top + 4);
        cairo_line_to(cr, cx + side * 8.5, top + 4);
        cairo_close_path(cr);
        c.SetColour(theme::kWhite);
        c.Fill();
        cairo_move_to(cr, cx + side * 1.5, top + 4);
        cairo_line_to(cr, cx + side * 8.5, top + 4);
        c.SetColour(kDealerShirtShade);
        c.Stroke(0.8);
    }
    // The bow tie.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, top + 3);
        cairo_line_to(cr, cx + side * 8, top - 0.5);
        cairo_curve_to(cr, cx + side * 9.5, top + 2, cx + side * 9.5, top + 4, cx + side * 8, top + 6.5);
        cairo_close_path(cr);
        c.SetVerticalGradient(top - 1, top + 7, {kDealerTie.Lighter(0.25), kDealerTie});
        c.Fill();
    }
    c.RoundedRect(cx - 2, top + 1, 4, 4, 1);
    c.SetColour(kDealerTie.Lighter(0.15));
    c.Fill();
    // The name badge.
    c.RoundedRect(cx + 14, top + 9, 13, 4.5, 1);
    c.SetVerticalGradient(top + 9, top + 13.5, {kDealerGold.Lighter(0.4), kDealerGold.Lighter(-0.2)});
    c.Fill();
}

// An upper arm in its shirt sleeve, hanging beside the chest to the edge.
void DealerSleeve(Canvas& c, int side) {
    cairo_t* cr = c.cr();
    const double sx = ShoulderX(side), top = kHeadTop + 45;
    cairo_move_to(cr, sx - side * 4, top - 1);
    cairo_curve_to(cr, sx + side * 6, top - 1, sx + side * 12, top + 4, sx + side * 13, top + 12);
    cairo_line_to(cr, sx + side * 14, kTableEdgeY + 1);
    cairo_line_to(cr, sx - side * 4, kTableEdgeY + 1);
    cairo_close_path(cr);
    c.SetHorizontalGradient(sx - side * 4, sx + side * 14, {kDealerShirt, kDealerShirt, kDealerShirtShade.Lighter(-0.1)});
    c.Fill();
    // A sleeve garter.
    cairo_move_to(cr, sx - side * 3.5, top + 8);
    cairo_line_to(cr, sx + side * 12.5, top + 9);
    c.SetColour(kDealerVest.Lighter(0.1));
    c.Stroke(2);
}

// A forearm in its sleeve from the elbow to the wrist, the cuff and a hand
// whose fingers point along the arm. A hand above the edge is lifted: its
// forearm rises from behind the table.
void DealerForearmAndHand(Canvas& c, int side, DealerPoint hand) {
    cairo_t* cr = c.cr();
    const bool lifted = hand.y < kTableEdgeY;
    const DealerPoint elbow{ElbowX(side) - side * 2, lifted ? kTableEdgeY + 22 : kTableEdgeY - 1};
    double dx = hand.x - elbow.x, dy = hand.y - elbow.y;
    const double length = std::max(1.0, std::hypot(dx, dy));
    dx /= length;
    dy /= length;
    const DealerPoint wrist{hand.x - dx * 6, hand.y - dy * 6};
    cairo_save(cr);
    if (lifted) ClipAboveEdge(cr);
    // Sleeve.
    const double nx = -dy, ny = dx;
    cairo_move_to(cr, elbow.x + nx * 6.5, elbow.y + ny * 6.5);
    cairo_line_to(cr, wrist.x + nx * 5, wrist.y + ny * 5);
    cairo_line_to(cr, wrist.x - nx * 5, wrist.y - ny * 5);
    cairo_line_to(cr, elbow.x - nx * 6.5, elbow.y - ny * 6.5);
    cairo_close_path(cr);
    c.SetColour(kDealerShirt);
    cairo_fill_preserve(cr);
    c.SetColour(kDealerShirtShade.Lighter(-0.15));
    c.Stroke(0.9);
    cairo_restore(cr);
    // Cuff with its gold link.
    cairo_move_to(cr, wrist.x + nx * 5.5 - dx * 1.5, wrist.y + ny * 5.5 - dy * 1.5);
    cairo_line_to(cr, wrist.x - nx * 5.5 - dx * 1.5, wrist.y - ny * 5.5 - dy * 1.5);
    c.SetColour(kDealerShirtShade);
    c.Stroke(3);
    cairo_arc(cr, wrist.x - dx * 1.5 + nx * side * 2.5, wrist.y - dy * 1.5 + ny * side * 2.5, 1.1, 0, 2 * M_PI);
    c.SetColour(kDealerGold);
    c.Fill();
    // The hand: palm, four fingers and a thumb on the inner side.
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    const Colour skinEdge = kDealerSkin.Lighter(-0.3);
    for (int f = 0; f < 4; ++f) {
        const double fy = -3.6 + f * 2.4;
        cairo_move_to(cr, 2, fy);
        cairo_line_to(cr, 7.5 - std::abs(f - 1.5) * 0.9, fy * 1.05);
        c.SetColour(skinEdge);
        c.Stroke(2.6);
        cairo_move_to(cr, 2, fy);
        cairo_line_to(cr, 7.5 - std::abs(f - 1.5) * 0.9, fy * 1.05);
        c.SetColour(kDealerSkin);
        c.Stroke(1.7);
    }
    EllipsePath(cr, -0.5, 0, 5.2, 5);
    c.SetColour(kDealerSkin);
    cairo_fill_preserve(cr);
    c.SetColour(skinEdge);
    c.Stroke(0.8);
    const double thumb = side < 0 ? 1 : -1;  // toward the body's middle
    cairo_move_to(cr, -2, thumb * 4);
    cairo_line_to(cr, 3, thumb * 6.5);
    c.SetColour(skinEdge);
    c.Stroke(2.8);
    cairo_move_to(cr, -2, thumb * 4);
    cairo_line_to(cr, 3, thumb * 6.5);
    c.SetColour(kDealerSkin.Lighter(0.05));
    c.Stroke(1.8);
    cairo_restore(cr);
}

// A table card's back, centred on (cx, cy).
void DealerCardBack(Canvas& c, double cx, double cy, double angle, double scale) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    const double w = kCardWidth, h = kCardHeight;
    // A soft shadow on the felt.
    c.RoundedRect(-w / 2 + 2, -h / 2 + 3, w, h, 4);
    c.SetColour(theme::kBlack.WithAlpha(70));
    c.Fill();
    c.RoundedRect(-w / 2, -h / 2, w, h, 4);
    c.SetColour(theme::kWhite);
    cairo_fill_preserve(cr);
    c.SetColour(theme::kGrey);
    c.Stroke(0.8);
    c.RoundedRect(-w / 2 + 3.5, -h / 2 + 3.5, w - 7, h - 7, 2);
    c.SetVerticalGradient(-h / 2, h / 2, {kCardBackRed.Lighter(0.15), kCardBackRed, kCardBackRed.Lighter(-0.2)});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    for (double k = -h; k < h; k += 6) {
        cairo_move_to(cr, -w / 2, k);
        cairo_line_to(cr, w / 2, k + w);
        cairo_move_to(cr, w / 2, k);
        cairo_line_to(cr, -w / 2, k + w);
    }
    c.SetColour(kCardBackRed.Lighter(0.35));
    c.Stroke(0.7);
    cairo_restore(cr);
}

// The plastic cut card, held upright in the hand's grip.
void DealerCutCard(Canvas& c, double cx, double cy, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    c.RoundedRect(-kCardWidth / 2.0, -kCardHeight / 2.0, kCardWidth, kCardHeight, 3);
    c.SetHorizontalGradient(-kCardWidth / 2.0, kCardWidth / 2.0,
                            {kCutCardYellow.Lighter(0.35), kCutCardYellow, kCutCardYellow.Lighter(-0.15)});
    cairo_fill_preserve(cr);
    c.SetColour(kCutCardYellow.Lighter(-0.4));
    c.Stroke(0.9);
    cairo_restore(cr);
}

// The left half: head, chest, both sleeves' left one and the left hand.
Image LeftHalf(DealerHand hand) {
    Canvas c(kTableW, kTableH);
    cairo_save(c.cr());
    ClipAboveEdge(c.cr());
    DealerTorso(c);
    DealerSleeve(c, -1);
    cairo_restore(c.cr());
    DealerHead(c);
    if (hand.shown) DealerForearmAndHand(c, -1, hand.at);
    return c.ToImage();
}

// The right half: the right sleeve and what the right hand does.
Image RightHalf(const DealerCel& cel) {
    Canvas c(kTableW, kTableH);
    cairo_save(c.cr());
    ClipAboveEdge(c.cr());
    DealerSleeve(c, 1);
    cairo_restore(c.cr());
    if (cel.flyingCard) DealerCardBack(c, cel.cardAt.x, cel.cardAt.y, cel.cardAngle, cel.cardScale);
    if (cel.holdingCard && cel.hand.shown)
        DealerCardBack(c, cel.hand.at.x + 4, cel.hand.at.y + 3, cel.cardAngle, 0.85);
    if (cel.hand.shown) DealerForearmAndHand(c, 1, cel.hand.at);
    if (cel.holdingCutCard && cel.hand.shown) DealerCutCard(c, cel.hand.at.x + 2, cel.hand.at.y - 22, 0.1);
    return c.ToImage();
}

// A right hand on the felt, no farther from its elbow than the arm reaches.
DealerPoint WithinReach(DealerPoint p) {
    const DealerPoint elbow{ElbowX(1), kTableEdgeY};
    const double d = std::hypot(p.x - elbow.x, p.y - elbow.y);
    const double most = kForearmReach + 6;
    if (d <= most) return p;
    return {elbow.x + (p.x - elbow.x) * most / d, elbow.y + (p.y - elbow.y) * most / d};
}

DealerCel Arm(DealerPoint p) {
    DealerCel cel;
    cel.hand = HandAt(WithinReach(p));
    return cel;
}

// Hands rising from behind the edge to the ready pose, one point a frame;
// the first frame is the dealer at rest.
std::vector<DealerHand> RisingHands(int side) {
    const double s = side, x = kCentreX + side * 40;
    const DealerPoint ready = side < 0 ? kReadyLeft : kReadyRight;
    return {DealerHand{},
            HandAt(x - s * 2, 61),
            HandAt(x - s * 4, 56),
            HandAt(x - s * 3, 53),
            HandAt(MixPoints({x, 55}, ready, 0.3)),
            HandAt(MixPoints({x, 55}, ready, 0.6)),
            HandAt(MixPoints({x, 55}, ready, 0.85)),
            HandAt(ready)};
}

// The card's centre on its seat's first slot.
DealerPoint SeatCardCentre(int seat) {
    return {kFirstCardSlot[seat][0] + kCardWidth / 2.0, kFirstCardSlot[seat][1] + kCardHeight / 2.0};
}

// The dealing arm for a seat: from ready to the shoe, the card slid out and
// pushed toward the seat, let go to glide the rest of the way, and the hand
// back near the shoe. The card lands (and leaves the picture) at the seat's
// card frame.
std::vector<DealerCel> DealingArm(int seat) {
    const DealerPoint shoe{kShoeMouthX, kShoeMouthY};
    const DealerPoint target = SeatCardCentre(seat);
    // The forearm pushes the card as far as it reaches from the elbow.
    const DealerPoint elbow{ElbowX(1), kTableEdgeY};
    double dx = target.x - elbow.x, dy = target.y - elbow.y;
    const double distance = std::hypot(dx, dy);
    const double reach = std::min(distance * 0.8, kForearmReach);
    const DealerPoint release{elbow.x + dx / distance * reach, elbow.y + dy / distance * reach};
    const double travel = std::atan2(target.y - release.y, target.x - release.x);
    // The card turns square to the table as it lands.
    const double tilt = std::remainder(travel - M_PI / 2, M_PI) * 0.25;

    std::vector<DealerCel> cels;
    cels.push_back(Arm(kReadyRight));
    if (CardFrame(seat) == 6) cels.push_back(Arm(MixPoints(kReadyRight, shoe, 0.55)));
    cels.push_back(Arm(shoe));
    DealerCel grip = Arm({shoe.x - 2, shoe.y + 2});
    grip.holdingCard = true;
    grip.cardAngle = tilt;
    cels.push_back(grip);
    DealerCel push = Arm(release);
    push.holdingCard = true;
    push.cardAngle = tilt;
    cels.push_back(push);
    // One cel of the card gliding, just before it lands.
    DealerCel glide = Arm(MixPoints(release, kAfterDeal, 0.35));
    glide.flyingCard = true;
    glide.cardAt = MixPoints(release, target, 0.6);
    glide.cardAngle = tilt * 0.4;
    glide.cardScale = 0.95;
    cels.push_back(glide);
    // From the card frame on, the table shows the card.
    cels.push_back(Arm(MixPoints(release, kAfterDeal, 0.7)));
    cels.push_back(Arm(kAfterDeal));
    return cels;
}

// Laying out the cut card: the hand lifts it out of the shoe (the shoe's
// own marker is hidden at frame 3), carries it to the felt and lets go at
// frame 7, when the laid marker is shown.
std::vector<DealerCel> MarkerArm() {
    const DealerPoint top{kCutCardX - 4, kCutCardY + 26};
    const DealerPoint laid{kCutCardLaidX - 6, kCutCardLaidY + 24};
    std::vector<DealerCel> cels;
    cels.push_back(Arm(kAfterDeal));
    cels.push_back(Arm(MixPoints(kAfterDeal, top, 0.55)));
    cels.push_back(Arm(top));
    for (double t : {0.0, 0.35, 0.7, 1.0}) {
        DealerCel carry = Arm(MixPoints(top, laid, t));
        carry.holdingCutCard = true;
        cels.push_back(carry);
    }
    cels.push_back(Arm({laid.x - 6, laid.y + 2}));
    cels.push_back(Arm(MixPoints(laid, kAfterDeal, 0.5)));
    cels.push_back(Arm(kAfterDeal));
    return cels;
}

std::vector<Image> LeftCels(const std::vector<DealerHand>& hands) {
    std::vector<Image> cels;
    for (const DealerHand& h : hands) cels.push_back(LeftHalf(h));
    return cels;
}
std::vector<Image> RightCels(const std::vector<DealerCel>& arm) {
    std::vector<Image> cels;
    for (const DealerCel& cel : arm) cels.push_back(RightHalf(cel));
    return cels;
}
std::vector<DealerCel> Arms(const std::vector<DealerHand>& hands) {
    std::vector<DealerCel> arm;
    for (const DealerHand& h : hands) {
        DealerCel cel;
        cel.hand = h;
        arm.push_back(cel);
    }
    return arm;
}

}  // namespace

void DrawBlackjackDealerAtRest(Canvas& table) {
    table.DrawImage(LeftHalf(DealerHand{}), 0, 0);
    table.DrawImage(RightHalf(DealerCel{}), 0, 0);
}

void AddBlackjackDealerViews(Pack& pack) {
    auto add = [&](int number, std::vector<Image> cels) {
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
    };
    const std::vector<Image> ready = LeftCels({HandAt(kReadyLeft)});
    add(kRestToReadyLeft, LeftCels(RisingHands(-1)));
    add(kRestToReadyRight, RightCels(Arms(RisingHands(1))));
    // After a card only the dealing hand moves.
    add(kBackToReadyLeft, ready);
    std::vector<DealerCel> back;
    for (double t : {0.0, 0.3, 0.6, 0.85, 1.0}) back.push_back(Arm(MixPoints(kAfterDeal, kReadyRight, t)));
    add(kBackToReadyRight, RightCels(back));
    add(kDealLeft, ready);
    for (int seat = 0; seat < 5; ++seat) add(kDealRight[static_cast<size_t>(seat)], RightCels(DealingArm(seat)));
    // Back to rest: the rising hands in reverse, a little quicker.
    std::vector<DealerHand> left = RisingHands(-1), right = RisingHands(1);
    std::vector<DealerHand> sinkingLeft, sinkingRight;
    for (int k : {7, 5, 3, 2, 1, 0}) {
        sinkingLeft.push_back(left[static_cast<size_t>(k)]);
        sinkingRight.push_back(right[static_cast<size_t>(k)]);
    }
    add(kReadyToRestLeft, LeftCels(sinkingLeft));
    add(kReadyToRestRight, RightCels(Arms(sinkingRight)));
    add(kMarkerLeft, ready);
    add(kMarkerRight, RightCels(MarkerArm()));
}
