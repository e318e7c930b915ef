// The stud tables' dealer: blackjack's croupier behind the same lip. His
// hands rise from rest to the ready pose and sink back; for each hand he
// deals, the right hand takes the three cards sliding out of the shoe as
// one packet and pushes them toward the hand, where they glide the rest of
// the way; the front seats' packets on his left are handed to the left
// hand in front of him, which pushes them on. Every arm cel is a
// full-table picture drawn over the table at (0, 0).

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mkresources/tables/BlackjackDealerArt.h"
#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/tables/StudArt.h"
#include "platform/resources/ResourceType.h"

namespace {

using blackjackdealer::HandPose;

struct StudPoint {
    double x, y;
};
StudPoint StudMix(StudPoint a, StudPoint b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// Smooth start and stop.
double StudEase(double t) { return t * t * (3 - 2 * t); }

constexpr StudPoint kStudReadyLeft{blackjackdealer::kReadyLeftHand.x, blackjackdealer::kReadyLeftHand.y};
constexpr StudPoint kStudReadyRight{blackjackdealer::kReadyRightHand.x, blackjackdealer::kReadyRightHand.y};
// Where the right hand takes the sliding card, and the held packet's
// middle from the hand.
constexpr StudPoint kStudTakeAt{382, 64};
constexpr StudPoint kStudHeldOffset{4, 8};
constexpr double kStudHeldScale = 0.8;
// How far a hand reaches from its elbow at the lip.
constexpr double kStudReach = 46;
// The handover point in front of the dealer, for packets going to his left.
constexpr StudPoint kStudHandover{302, 78};

StudPoint StudElbow(int side) { return {blackjackdealer::ElbowX(side), blackjackdealer::kTableLipTop}; }

// A point no farther from the side's elbow than the hand reaches, and not
// above the lip.
StudPoint StudWithinReach(int side, StudPoint p) {
    const StudPoint elbow = StudElbow(side);
    const double d = std::hypot(p.x - elbow.x, p.y - elbow.y);
    StudPoint q = d <= kStudReach ? p : StudPoint{elbow.x + (p.x - elbow.x) * kStudReach / d,
                                                  elbow.y + (p.y - elbow.y) * kStudReach / d};
    q.y = std::max(q.y, blackjackdealer::kTableLipTop + 2.0);
    return q;
}

// The middle card's centre once the hand's three cards lie in their places.
StudPoint StudLandedCentre(int hand) {
    const sPOINT at = studart::kCardAt[static_cast<size_t>(hand)];
    return {at.x + studart::kFanStep + bjart::kCardWidth / 2.0, at.y + bjart::kCardHeight / 2.0};
}

// Three backs fanned as they will lie, about their middle card's centre.
struct StudPacket {
    bool shown = false;
    StudPoint centre{0, 0};
    double angle = 0, scale = 1;
};

void StudPaintPacket(Canvas& c, const StudPacket& p) {
    if (!p.shown) return;
    const double step = studart::kFanStep * p.scale;
    for (int i = 0; i < 3; ++i) {
        const double along = (i - 1) * step;
        blackjackdealer::DrawDealerCardBack(c, p.centre.x + along * std::cos(p.angle),
                                            p.centre.y + along * std::sin(p.angle), p.angle, p.scale);
    }
}

StudPacket StudHeldBy(StudPoint hand, double angle) {
    return {true, {hand.x + kStudHeldOffset.x, hand.y + kStudHeldOffset.y}, angle, kStudHeldScale};
}

// One cel of the two hands: where each is and what it holds.
struct StudDealCel {
    StudPoint left = kStudReadyLeft, right = kStudReadyRight;
    StudPacket leftHolds, rightHolds;
    // The packet gliding on its own, drawn with the right half.
    StudPacket gliding;
};

Image StudLeftCel(const StudDealCel& cel) {
    const StudPacket holds = cel.leftHolds;
    return blackjackdealer::DrawDealerLeftHalf(HandPose{true, cel.left.x, cel.left.y},
                                               [holds](Canvas& c) { StudPaintPacket(c, holds); });
}

Image StudRightCel(const StudDealCel& cel) {
    const StudPacket holds = cel.rightHolds, gliding = cel.gliding;
    return blackjackdealer::DrawDealerRightHalf(HandPose{true, cel.right.x, cel.right.y}, [holds, gliding](Canvas& c) {
        StudPaintPacket(c, gliding);
        StudPaintPacket(c, holds);
    });
}

// The cels of dealing one hand: up to the take cel the right hand goes to
// the shoe; then the packet travels in a hand to the release point and
// glides to its place, landing at the deal cel; after it the hands go back
// to the ready pose.
std::vector<StudDealCel> StudDealingTo(StudPoint landed, int dealCel) {
    const int take = studart::kTakeCel;
    // Packets for the seats on the dealer's left go through his left hand.
    const bool handOver = landed.x < kStudHandover.x - 20;
    const int pusher = handOver ? -1 : 1;
    const StudPoint release = StudWithinReach(pusher, StudMix(StudElbow(pusher), landed, 0.8));
    const StudPoint handoverRight = StudWithinReach(1, kStudHandover);
    const StudPoint handoverLeft = StudWithinReach(-1, {kStudHandover.x - 6, kStudHandover.y + 2});
    const StudPoint after = handOver ? StudMix(release, kStudReadyLeft, 0.35) : StudMix(release, kStudReadyRight, 0.35);
    // The packet squares up to the table as it lands.
    const double travel = std::atan2(landed.y - release.y, landed.x - release.x);
    const double tilt = std::remainder(travel - M_PI / 2, M_PI) * 0.2;

    const int flight = dealCel - take;            // cels from taking to landing
    // Of them, the cels in a hand; a handover takes longer.
    const int carry = handOver ? std::max(5, flight / 2) : std::max(3, flight * 2 / 5);
    const int passAt = handOver ? take + carry / 2 : -1;
    std::vector<StudDealCel> cels;
    for (int k = 0; k <= dealCel + studart::kReturnCels; ++k) {
        StudDealCel cel;
        if (k < take) {
            cel.right = StudMix(kStudReadyRight, kStudTakeAt, StudEase(k / static_cast<double>(take - 1)));
        } else if (k < take + carry) {
            if (!handOver) {
                const double t = StudEase((k - take + 1) / static_cast<double>(carry));
                cel.right = StudMix(kStudTakeAt, release, t);
                cel.rightHolds = StudHeldBy(cel.right, tilt * t);
            } else if (k < passAt) {
                const double t = StudEase((k - take + 1) / static_cast<double>(passAt - take));
                cel.right = StudMix(kStudTakeAt, handoverRight, t);
                cel.rightHolds = StudHeldBy(cel.right, 0);
                cel.left = StudMix(kStudReadyLeft, handoverLeft, t);
            } else {
                const double t = StudEase((k - passAt + 1) / static_cast<double>(take + carry - passAt));
                cel.left = StudMix(handoverLeft, release, t);
                cel.leftHolds = StudHeldBy(cel.left, tilt * t);
                cel.right = StudMix(handoverRight, kStudReadyRight, t);
            }
        } else if (k <= dealCel) {
            const double t = StudEase((k - take - carry + 1) / static_cast<double>(dealCel - take - carry + 1));
            StudPacket glide = StudHeldBy(release, tilt);
            glide.centre = StudMix(glide.centre, landed, t);
            glide.angle = tilt * (1 - t);
            glide.scale = kStudHeldScale + (1 - kStudHeldScale) * t;
            cel.gliding = glide;
            const StudPoint hand = StudMix(release, after, t);
            (handOver ? cel.left : cel.right) = hand;
        } else {
            const double t = StudEase((k - dealCel) / static_cast<double>(studart::kReturnCels));
            (handOver ? cel.left : cel.right) = StudMix(after, handOver ? kStudReadyLeft : kStudReadyRight, t);
        }
        cels.push_back(cel);
    }
    return cels;
}

std::vector<StudDealCel> StudDealing(int hand) {
    return StudDealingTo(StudLandedCentre(hand), studart::kDealCel[static_cast<size_t>(hand)]);
}

// The card sliding out of the shoe's mouth to where the right hand takes
// it.
std::vector<Image> StudDeckCels() {
    const StudPoint mouth{blackjackdealer::kShoeMouthX, blackjackdealer::kShoeMouthY};
    const StudPoint taken{kStudTakeAt.x + kStudHeldOffset.x, kStudTakeAt.y + kStudHeldOffset.y};
    std::vector<Image> cels;
    for (int k = 0; k < studart::kDeckCels; ++k) {
        const double t = StudEase((k + 1) / static_cast<double>(studart::kDeckCels));
        Canvas c(640, 480);
        const StudPoint at = StudMix(mouth, taken, t);
        blackjackdealer::DrawDealerCardBack(c, at.x, at.y, 0, kStudHeldScale);
        cels.push_back(c.ToImage());
    }
    return cels;
}

void StudAddPlaced(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

}  // namespace

void AddStudDealerViews(Pack& pack) {
    StudAddPlaced(pack, studart::kRestToReadyLeft, blackjackdealer::DealerRestToReadyCels(-1));
    StudAddPlaced(pack, studart::kRestToReadyRight, blackjackdealer::DealerRestToReadyCels(1));
    StudAddPlaced(pack, studart::kReadyToRestLeft, blackjackdealer::DealerReadyToRestCels(-1));
    StudAddPlaced(pack, studart::kReadyToRestRight, blackjackdealer::DealerReadyToRestCels(1));
    StudAddPlaced(pack, studart::kDeck, StudDeckCels());
    for (int hand = 0; hand < studart::kHands; ++hand) {
        const std::vector<StudDealCel> cels = StudDealing(hand);
        std::vector<Image> left, right;
        for (const StudDealCel& cel : cels) {
            left.push_back(StudLeftCel(cel));
            right.push_back(StudRightCel(cel));
        }
        StudAddPlaced(pack, studart::kLeftDealViews[static_cast<size_t>(hand)], std::move(left));
        StudAddPlaced(pack, studart::kRightDealViews[static_cast<size_t>(hand)], std::move(right));
    }
}

void AddStudDeckView(Pack& pack, int number) { StudAddPlaced(pack, number, StudDeckCels()); }

void AddStudDealViews(Pack& pack, int leftView, int rightView, sPOINT landedCentre, int dealCel) {
    std::vector<Image> left, right;
    for (const StudDealCel& cel : StudDealingTo({double(landedCentre.x), double(landedCentre.y)}, dealCel)) {
        left.push_back(StudLeftCel(cel));
        right.push_back(StudRightCel(cel));
    }
    StudAddPlaced(pack, leftView, std::move(left));
    StudAddPlaced(pack, rightView, std::move(right));
}
