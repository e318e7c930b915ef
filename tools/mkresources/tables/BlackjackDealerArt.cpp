// The blackjack dealer: a croupier in a white shirt, a burgundy vest with
// gold piping and a black bow tie, seen from the chest up behind the
// table's far edge, drawn as the table picture draws him at rest. Every
// pose keeps the shoulders and upper arms where the resting dealer has
// them, so a half drawn over the table covers the resting picture exactly;
// only the forearms, hands and cards move, over the felt in front.

#include "mkresources/tables/BlackjackDealerArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace blackjackdealer;

constexpr int kTableW = 640, kTableH = 480;

const Colour kDealerSkin{228, 178, 142};
const Colour kDealerHair{54, 36, 26};
const Colour kDealerShirt{248, 246, 240};
const Colour kDealerVest{96, 18, 34};
const Colour kDealerTie{18, 16, 22};
const Colour kCardBackRed{168, 28, 42};
const Colour kCutCardYellow{250, 214, 40};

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
    bool flyingCutCard = false;  // the cut card tossed toward its place
    DealerPoint cutCardAt{0, 0};
};

// How far a hand gets from its elbow.
constexpr double kForearmReach = 36;

// The ready pose: both hands resting on the table's lip.
const DealerPoint kReadyLeft{262, 68};
const DealerPoint kReadyRight{338, 68};
// Where the dealing hand waits after a card.
const DealerPoint kAfterDeal{350, 71};

void ClipAboveLip(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kTableW, kTableLipTop);
    cairo_clip(cr);
}

// A white shirt sleeve from the shoulder down behind the table, with a red
// garter above the elbow.
void DealerSleeve(Canvas& c, int side) {
    cairo_t* cr = c.cr();
    const double cx = kCentreX, s = side;
    cairo_move_to(cr, cx + s * 18, 31);
    cairo_curve_to(cr, cx + s * 30, 31.5, cx + s * 39, 35, cx + s * 40.5, 44);
    cairo_line_to(cr, cx + s * 41, 52);
    cairo_line_to(cr, cx + s * 42, 68);
    cairo_line_to(cr, cx + s * 28, 68);
    cairo_line_to(cr, cx + s * 27, 50);
    cairo_close_path(cr);
    c.SetHorizontalGradient(cx + s * 24, cx + s * 42,
                            {kDealerShirt, kDealerShirt.Lighter(side < 0 ? -0.02 : -0.12), kDealerShirt.Lighter(-0.28)});
    c.Fill();
    cairo_move_to(cr, cx + s * 33, 40);
    cairo_curve_to(cr, cx + s * 36, 48, cx + s * 35, 56, cx + s * 36, 66);
    c.SetColour(Colour{170, 170, 180, 110});
    c.Stroke(1);
    cairo_move_to(cr, cx + s * 29, 45);
    cairo_line_to(cr, cx + s * 40.5, 44);
    c.SetColour(Colour{176, 28, 40});
    c.Stroke(2.2);
    cairo_move_to(cr, cx + s * 29, 44.2);
    cairo_line_to(cr, cx + s * 40.5, 43.2);
    c.SetColour(theme::kGoldLight.WithAlpha(140));
    c.Stroke(0.6);
}

// The vest's outline, which lies over the inner edges of the sleeves.
void DealerVestPath(cairo_t* cr) {
    const double cx = kCentreX;
    cairo_move_to(cr, cx - 28, 38);
    cairo_curve_to(cr, cx - 22, 34, cx - 14, 32, cx - 9, 32);
    cairo_line_to(cr, cx, 52);
    cairo_line_to(cr, cx + 9, 32);
    cairo_curve_to(cr, cx + 14, 32, cx + 22, 34, cx + 28, 38);
    cairo_line_to(cr, cx + 26, 68);
    cairo_line_to(cr, cx - 26, 68);
    cairo_close_path(cr);
}

// Chest and head: shirt front, neck, vest with gold piping, badge, collar,
// bow tie, and the face with combed-back hair.
void DealerChestAndHead(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = kCentreX;
    cairo_move_to(cr, cx - 27, 37);
    cairo_curve_to(cr, cx - 20, 32, cx - 12, 30.5, cx, 30.5);
    cairo_curve_to(cr, cx + 12, 30.5, cx + 20, 32, cx + 27, 37);
    cairo_line_to(cr, cx + 25, 68);
    cairo_line_to(cr, cx - 25, 68);
    cairo_close_path(cr);
    c.SetColour(kDealerShirt);
    c.Fill();
    cairo_rectangle(cr, cx - 5, 24, 10, 12);
    c.SetHorizontalGradient(cx - 5, cx + 5, {kDealerSkin.Lighter(-0.1), kDealerSkin, kDealerSkin.Lighter(-0.25)});
    c.Fill();
    DealerVestPath(cr);
    c.SetHorizontalGradient(cx - 28, cx + 28,
                            {kDealerVest.Lighter(-0.2), kDealerVest.Lighter(0.12), kDealerVest, kDealerVest.Lighter(-0.45)});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{30, 6, 12});
    c.Stroke(1);
    cairo_move_to(cr, cx - 9, 32.5);
    cairo_line_to(cr, cx, 52);
    cairo_line_to(cr, cx + 9, 32.5);
    c.SetColour(theme::kGold);
    c.Stroke(1.1);
    for (double by : {56.0, 61.0}) {
        cairo_arc(cr, cx, by, 1.5, 0, 2 * M_PI);
        c.SetColour(theme::kGoldLight);
        c.Fill();
    }
    cairo_move_to(cr, cx - 20, 54);
    cairo_line_to(cr, cx - 11, 53);
    c.SetColour(theme::kGoldDeep.WithAlpha(180));
    c.Stroke(1);
    c.RoundedRect(cx + 10, 40, 11, 4, 1);
    c.SetVerticalGradient(40, 44, {theme::kGoldLight, theme::kGoldDeep});
    c.Fill();
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 1, 32);
        cairo_line_to(cr, cx + side * 7, 30);
        cairo_line_to(cr, cx + side * 6, 36);
        cairo_close_path(cr);
        c.SetColour(kDealerShirt);
        cairo_fill_preserve(cr);
        c.SetColour(Colour{180, 180, 190});
        c.Stroke(0.6);
        cairo_move_to(cr, cx, 35);
        cairo_line_to(cr, cx + side * 6.5, 32);
        cairo_line_to(cr, cx + side * 6.5, 38.5);
        cairo_close_path(cr);
        c.SetColour(kDealerTie);
        c.Fill();
    }
    c.RoundedRect(cx - 1.8, 33.2, 3.6, 3.6, 1);
    c.SetColour(Colour{40, 36, 46});
    c.Fill();
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, cx + side * 9.2, 18, 2, 3);
        c.SetColour(kDealerSkin.Lighter(-0.12));
        c.Fill();
    }
    EllipsePath(cr, cx, 17, 9, 11.6);
    const Colour lit = kDealerSkin.Lighter(0.15), shade = kDealerSkin.Lighter(-0.3);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 3, 14, 1, cx, 17, 13);
    cairo_pattern_add_color_stop_rgb(face, 0, lit.r / 255.0, lit.g / 255.0, lit.b / 255.0);
    cairo_pattern_add_color_stop_rgb(face, 1, shade.r / 255.0, shade.g / 255.0, shade.b / 255.0);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_move_to(cr, cx - 9.4, 18);
    cairo_curve_to(cr, cx - 10.5, 8, cx - 5, 4.6, cx + 1, 5);
    cairo_curve_to(cr, cx + 7, 5.2, cx + 10.6, 9, cx + 9.4, 18);
    cairo_curve_to(cr, cx + 8.4, 14, cx + 7, 11, cx + 4, 10.4);
    cairo_curve_to(cr, cx, 11.4, cx - 5, 10.6, cx - 8, 12.4);
    cairo_curve_to(cr, cx - 8.6, 14, cx - 9, 16, cx - 9.4, 18);
    cairo_close_path(cr);
    c.SetVerticalGradient(5, 18, {kDealerHair.Lighter(0.2), kDealerHair, kDealerHair.Lighter(-0.3)});
    c.Fill();
    cairo_move_to(cr, cx - 6, 7.6);
    cairo_curve_to(cr, cx - 2, 6.2, cx + 3, 6.4, cx + 6, 8.4);
    c.SetColour(theme::kWhite.WithAlpha(50));
    c.Stroke(0.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 2, 14.4);
        cairo_line_to(cr, cx + side * 5.4, 14);
        c.SetColour(kDealerHair.WithAlpha(220));
        c.Stroke(0.9);
        EllipsePath(cr, cx + side * 3.6, 16.6, 1.1, 0.9);
        c.SetColour(Colour{30, 24, 24});
        c.Fill();
    }
    cairo_move_to(cr, cx + 0.4, 17);
    cairo_line_to(cr, cx - 0.6, 21);
    cairo_line_to(cr, cx + 0.8, 21.2);
    c.SetColour(kDealerSkin.Lighter(-0.4).WithAlpha(170));
    c.Stroke(0.7);
    cairo_move_to(cr, cx - 2.6, 23.6);
    cairo_curve_to(cr, cx - 1, 24.8, cx + 1, 24.8, cx + 2.6, 23.6);
    c.SetColour(Colour{140, 60, 56});
    c.Stroke(0.9);
}

// A forearm in its sleeve from the lip to the wrist, the cuff and a hand
// whose fingers point along the arm. A hand above the lip is lifted: its
// forearm rises from behind the table.
void DealerForearmAndHand(Canvas& c, int side, DealerPoint hand) {
    cairo_t* cr = c.cr();
    const bool lifted = hand.y < kTableLipTop;
    const DealerPoint elbow{ElbowX(side), lifted ? kTableLipTop + 16 : kTableLipTop};
    double dx = hand.x - elbow.x, dy = hand.y - elbow.y;
    const double length = std::max(1.0, std::hypot(dx, dy));
    dx /= length;
    dy /= length;
    const DealerPoint wrist{hand.x - dx * 4, hand.y - dy * 4};
    const double nx = -dy, ny = dx;
    cairo_save(cr);
    if (lifted) ClipAboveLip(cr);
    cairo_move_to(cr, elbow.x + nx * 4.5, elbow.y + ny * 4.5);
    cairo_line_to(cr, wrist.x + nx * 3.5, wrist.y + ny * 3.5);
    cairo_line_to(cr, wrist.x - nx * 3.5, wrist.y - ny * 3.5);
    cairo_line_to(cr, elbow.x - nx * 4.5, elbow.y - ny * 4.5);
    cairo_close_path(cr);
    c.SetColour(kDealerShirt);
    cairo_fill_preserve(cr);
    c.SetColour(kDealerShirt.Lighter(-0.3));
    c.Stroke(0.8);
    cairo_restore(cr);
    cairo_move_to(cr, wrist.x + nx * 3.8 - dx, wrist.y + ny * 3.8 - dy);
    cairo_line_to(cr, wrist.x - nx * 3.8 - dx, wrist.y - ny * 3.8 - dy);
    c.SetColour(kDealerShirt.Lighter(-0.18));
    c.Stroke(2);
    // The hand: palm, four fingers and a thumb on the inner side.
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    const Colour skinEdge = kDealerSkin.Lighter(-0.32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int f = 0; f < 4; ++f) {
        const double fy = -2.4 + f * 1.6;
        const double tip = 5.2 - std::abs(f - 1.5) * 0.6;
        cairo_move_to(cr, 1.2, fy);
        cairo_line_to(cr, tip, fy * 1.05);
        c.SetColour(skinEdge);
        c.Stroke(1.9);
        cairo_move_to(cr, 1.2, fy);
        cairo_line_to(cr, tip, fy * 1.05);
        c.SetColour(kDealerSkin);
        c.Stroke(1.1);
    }
    EllipsePath(cr, -0.3, 0, 3.5, 3.4);
    c.SetColour(kDealerSkin);
    cairo_fill_preserve(cr);
    c.SetColour(skinEdge);
    c.Stroke(0.7);
    const double thumb = side < 0 ? 1 : -1;  // toward the body's middle
    cairo_move_to(cr, -1.2, thumb * 2.8);
    cairo_line_to(cr, 2.2, thumb * 4.4);
    c.SetColour(skinEdge);
    c.Stroke(2);
    cairo_move_to(cr, -1.2, thumb * 2.8);
    cairo_line_to(cr, 2.2, thumb * 4.4);
    c.SetColour(kDealerSkin);
    c.Stroke(1.2);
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

// The yellow plastic cut card, seen nearly flat, with its diagonal band.
void DealerCutCard(Canvas& c, double cx, double cy, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    constexpr double w = 34, h = 18;
    c.RoundedRect(-w / 2 + 1.5, -h / 2 + 2, w, h, 1.5);
    c.SetColour(theme::kBlack.WithAlpha(80));
    c.Fill();
    c.RoundedRect(-w / 2, -h / 2, w, h, 1.5);
    c.SetVerticalGradient(-h / 2, h / 2, {kCutCardYellow.Lighter(0.3), kCutCardYellow.Lighter(-0.12)});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{150, 110, 10});
    c.Stroke(0.8);
    cairo_move_to(cr, -w / 2 + 8, -h / 2);
    cairo_line_to(cr, -w / 2 + 15, -h / 2);
    cairo_line_to(cr, -w / 2 + 9, h / 2);
    cairo_line_to(cr, -w / 2 + 2, h / 2);
    cairo_close_path(cr);
    c.SetColour(Colour{220, 60, 40, 200});
    c.Fill();
    cairo_restore(cr);
}

// The left half: the left sleeve, chest and head, and the left hand.
Image LeftHalf(DealerHand hand) {
    Canvas c(kTableW, kTableH);
    cairo_save(c.cr());
    ClipAboveLip(c.cr());
    DealerSleeve(c, -1);
    DealerChestAndHead(c);
    cairo_restore(c.cr());
    if (hand.shown) DealerForearmAndHand(c, -1, hand.at);
    return c.ToImage();
}

// The right half: the right sleeve where the vest leaves it showing, and
// what the right hand does.
Image RightHalf(const DealerCel& cel) {
    Canvas c(kTableW, kTableH);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    ClipAboveLip(cr);
    cairo_rectangle(cr, 0, 0, kTableW, kTableH);
    DealerVestPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    DealerSleeve(c, 1);
    cairo_restore(cr);
    if (cel.flyingCard) DealerCardBack(c, cel.cardAt.x, cel.cardAt.y, cel.cardAngle, cel.cardScale);
    if (cel.flyingCutCard) DealerCutCard(c, cel.cutCardAt.x, cel.cutCardAt.y, -0.05);
    if (cel.holdingCard && cel.hand.shown)
        DealerCardBack(c, cel.hand.at.x + 5, cel.hand.at.y + 4, cel.cardAngle, 0.8);
    if (cel.hand.shown) DealerForearmAndHand(c, 1, cel.hand.at);
    if (cel.holdingCutCard && cel.hand.shown) DealerCutCard(c, cel.hand.at.x + 2, cel.hand.at.y - 13, 0.1);
    return c.ToImage();
}

// A right hand on the felt, no farther from its elbow than the arm reaches.
DealerPoint WithinReach(DealerPoint p) {
    const DealerPoint elbow{ElbowX(1), kTableLipTop};
    const double d = std::hypot(p.x - elbow.x, p.y - elbow.y);
    const double most = kForearmReach + 4;
    if (d <= most) return p;
    return {elbow.x + (p.x - elbow.x) * most / d, elbow.y + (p.y - elbow.y) * most / d};
}

DealerCel Arm(DealerPoint p) {
    DealerCel cel;
    cel.hand = HandAt(WithinReach(p));
    return cel;
}

// Hands rising from behind the lip to the ready pose, one point a frame;
// the first frame is the dealer at rest.
std::vector<DealerHand> RisingHands(int side) {
    const double s = side, x = kCentreX + side * 30;
    const DealerPoint ready = side < 0 ? kReadyLeft : kReadyRight;
    return {DealerHand{},
            HandAt(x - s * 1, 57),
            HandAt(x - s * 3, 53),
            HandAt(x - s * 3, 51),
            HandAt(MixPoints({x, 52}, ready, 0.3)),
            HandAt(MixPoints({x, 52}, ready, 0.6)),
            HandAt(MixPoints({x, 52}, ready, 0.85)),
            HandAt(ready)};
}

// The card's centre on its seat's first slot.
DealerPoint SeatCardCentre(int seat) {
    return {kFirstCardSlot[seat][0] + kCardWidth / 2.0, kFirstCardSlot[seat][1] + kCardHeight / 2.0};
}

DealerCel Holding(DealerPoint p, double angle) {
    DealerCel cel = Arm(p);
    cel.holdingCard = true;
    cel.cardAngle = angle;
    return cel;
}

// The dealing arm for a card whose centre is `target`: the hand reaches
// toward the shoe as the next card slides out of its mouth, takes it,
// pushes it toward the place and lets it glide the rest of the way, then
// comes back. The card lands (and leaves the picture) at `cardFrame`, 5 or 6.
std::vector<DealerCel> DealingArmTo(DealerPoint target, int cardFrame) {
    const DealerPoint shoe{kShoeMouthX, kShoeMouthY};
    const DealerPoint elbow{ElbowX(1), kTableLipTop};
    const double dx = target.x - elbow.x, dy = target.y - elbow.y;
    const double distance = std::hypot(dx, dy);
    const double reach = std::min(distance * 0.8, kForearmReach);
    const DealerPoint release = WithinReach({elbow.x + dx / distance * reach, elbow.y + dy / distance * reach});
    const DealerPoint atShoe = WithinReach(shoe);
    const double travel = std::atan2(target.y - release.y, target.x - release.x);
    // The card turns square to the table as it lands.
    const double tilt = std::remainder(travel - M_PI / 2, M_PI) * 0.25;

    std::vector<DealerCel> cels;
    cels.push_back(Arm(kReadyRight));
    if (cardFrame == 6) cels.push_back(Arm(MixPoints(kReadyRight, atShoe, 0.5)));
    DealerCel slide = Arm(atShoe);
    slide.flyingCard = true;
    slide.cardAt = MixPoints(shoe, {atShoe.x + 5, atShoe.y + 4}, 0.45);
    slide.cardScale = 0.8;
    cels.push_back(slide);
    cels.push_back(Holding(atShoe, 0));
    cels.push_back(Holding(release, tilt));
    // One cel of the card gliding, just before it lands.
    DealerCel glide = Arm(MixPoints(release, kAfterDeal, 0.35));
    glide.flyingCard = true;
    glide.cardAt = MixPoints(release, target, 0.6);
    glide.cardAngle = tilt * 0.4;
    glide.cardScale = 0.92;
    cels.push_back(glide);
    // From the card frame on, the table shows the card.
    cels.push_back(Arm(MixPoints(release, kAfterDeal, 0.7)));
    cels.push_back(Arm(kAfterDeal));
    return cels;
}

std::vector<DealerCel> DealingArm(int seat) { return DealingArmTo(SeatCardCentre(seat), CardFrame(seat)); }

// Laying out the cut card: the hand reaches to the shoe and takes the cut
// card (the shoe's own is hidden at frame 3), pushes it toward its place
// and lets it slide there, gone from the arm's picture at frame 7 when the
// laid card is shown.
std::vector<DealerCel> MarkerArm() {
    const DealerPoint inShoe{kCutCardX, kCutCardY}, laid{kCutCardLaidX, kCutCardLaidY};
    const DealerPoint reachShoe = WithinReach(inShoe), reachLaid = WithinReach(laid);
    std::vector<DealerCel> cels;
    cels.push_back(Arm(kAfterDeal));
    cels.push_back(Arm(MixPoints(kAfterDeal, reachShoe, 0.55)));
    cels.push_back(Arm(reachShoe));
    DealerCel take = Arm(reachShoe);
    take.holdingCutCard = true;
    cels.push_back(take);
    DealerCel carry = Arm(reachLaid);
    carry.holdingCutCard = true;
    cels.push_back(carry);
    for (double t : {0.45, 0.85}) {
        DealerCel slide = Arm(MixPoints(reachLaid, kAfterDeal, t * 0.6));
        slide.flyingCutCard = true;
        slide.cutCardAt = MixPoints({reachLaid.x + 2, reachLaid.y - 13}, laid, t);
        cels.push_back(slide);
    }
    cels.push_back(Arm(MixPoints(reachLaid, kAfterDeal, 0.7)));
    cels.push_back(Arm(MixPoints(reachLaid, kAfterDeal, 0.85)));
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

// Back to rest: the rising hands in reverse, a little quicker.
std::vector<DealerHand> SinkingHands(int side) {
    const std::vector<DealerHand> rising = RisingHands(side);
    std::vector<DealerHand> sinking;
    for (int k : {7, 5, 3, 2, 1, 0}) sinking.push_back(rising[static_cast<size_t>(k)]);
    return sinking;
}

}  // namespace

double blackjackdealer::ElbowX(int side) { return kCentreX + side * 35; }

Image blackjackdealer::DrawDealerLeftHalf(HandPose hand, const std::function<void(Canvas&)>& under) {
    Canvas c(kTableW, kTableH);
    c.DrawImage(LeftHalf(DealerHand{}), 0, 0);
    if (under) under(c);
    if (hand.shown) DealerForearmAndHand(c, -1, {hand.x, hand.y});
    return c.ToImage();
}

Image blackjackdealer::DrawDealerRightHalf(HandPose hand, const std::function<void(Canvas&)>& under) {
    Canvas c(kTableW, kTableH);
    c.DrawImage(RightHalf(DealerCel{}), 0, 0);
    if (under) under(c);
    if (hand.shown) DealerForearmAndHand(c, 1, {hand.x, hand.y});
    return c.ToImage();
}

void blackjackdealer::DrawDealerCardBack(Canvas& c, double cx, double cy, double angle, double scale) {
    DealerCardBack(c, cx, cy, angle, scale);
}

std::vector<Image> blackjackdealer::DealerRestToReadyCels(int side) {
    return side < 0 ? LeftCels(RisingHands(-1)) : RightCels(Arms(RisingHands(1)));
}

std::vector<Image> blackjackdealer::DealerReadyToRestCels(int side) {
    return side < 0 ? LeftCels(SinkingHands(-1)) : RightCels(Arms(SinkingHands(1)));
}

std::vector<Image> blackjackdealer::DealerDealingCels(double x, double y, int cardFrame) {
    return RightCels(DealingArmTo({x, y}, cardFrame));
}

void DrawBlackjackDealerAtRest(Canvas& table) {
    DealerSleeve(table, -1);
    DealerSleeve(table, 1);
    DealerChestAndHead(table);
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
    add(kReadyToRestLeft, DealerReadyToRestCels(-1));
    add(kReadyToRestRight, DealerReadyToRestCels(1));
    add(kMarkerLeft, ready);
    add(kMarkerRight, RightCels(MarkerArm()));
}
