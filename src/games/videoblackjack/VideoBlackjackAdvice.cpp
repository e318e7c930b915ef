/*
 * Turns a hand, the dealer's up card and the recommended play into string keys, a chart picture
 * and a marker position. The functions keep no state and can be called in any order, but the
 * picture given to VBMarkerOffset has to suit the total, as VBActionPicture's choice for the play
 * does. ExplanationKey picks the reason by total and up card, and VBActionExplanation adds the
 * prefix and reads from the key's ending whether the text takes a number.
 */
#include "games/videoblackjack/VideoBlackjackAdvice.h"

#include "platform/base/DebugLog.h"

namespace {
// Up cards run from 2 to 11 here, while the chart's columns run from 0 to 9 with the ace last.
constexpr int kVBAce = 11;

// Row of a total on a picture, counted from its top.
int MarkerRow(VBChartPictureKind picture, int total, bool softPair) {
    // The rows must keep the order of kVBChartPictures, or the marker lands on the wrong label. A
    // total the picture has no row for reaches the assert and gets row 0.
    switch (picture) {
        case VBChartPictureKind::SoftDoubling:
            if (total >= 19) return 0;
            if (total >= 17) return 1;
            if (total >= 15) return 2;
            // Soft 12 plays on the soft-13 row.
            if (total >= 12) return 3;
            break;
        case VBChartPictureKind::HardHitStand:
            if (total >= 17) return 0;
            if (total >= 13) return 1;
            // Twelve has a row of its own because it hits against a 2 or 3, where 13 to 16 stand.
            if (total == 12) return 2;
            if (total >= 4) return 3;
            break;
        case VBChartPictureKind::SoftHitStand:
            if (total >= 19) return 0;
            if (total == 18) return 1;
            if (total >= 12) return 2;
            break;
        case VBChartPictureKind::Pairs:
            // Two aces head the picture; other pairs by their card.
            if (softPair) return 0;
            // A pair of eights gives 11 - 16 / 2 = row 3 and a pair of twos row 9. Two aces also
            // total 12, so without the test above they would land on row 5, the sixes.
            if (total >= 4 && total <= 20) return 11 - total / 2;
            break;
        case VBChartPictureKind::HardDoubling:
            if (total >= 8 && total <= 12) return 12 - total;
            break;
    }
    OSAssertNamed("false");
    return 0;
}
}  // namespace

const char* VBActionTextKey(VBAction action) {
    switch (action) {
        case kVBActionHit: return "SID_VIDEOBLACKJACK_HIT";
        case kVBActionDouble: return "SID_VIDEOBLACKJACK_DOUBLEDOWN";
        case kVBActionSplit: return "SID_VIDEOBLACKJACK_SPLIT";
        default: return "SID_VIDEOBLACKJACK_STAND";
    }
}

VBChartPictureKind VBActionPicture(VBAction action, bool soft) {
    switch (action) {
        case kVBActionDouble: return soft ? VBChartPictureKind::SoftDoubling : VBChartPictureKind::HardDoubling;
        case kVBActionSplit: return VBChartPictureKind::Pairs;
        default: return soft ? VBChartPictureKind::SoftHitStand : VBChartPictureKind::HardHitStand;
    }
}

VBPoint VBMarkerOffset(VBChartPictureKind picture, int total, int upCard, bool soft) {
    // Hard 16 against a 10 on the hard hit-or-stand picture is row 1, column 8: x = 8 * 14 = 112,
    // y = 1 * 18 = 18.
    return VBPoint{(upCard - 2) * kVBChartCellWidth, MarkerRow(picture, total, soft) * kVBChartCellHeight};
}

const char* VBHandStrengthKey(int total, bool soft) {
    if (total > 19 || total == 10 || total == 11) return "SID_VBLACKJACK_VERYSTRONG";
    // The order of the tests matters: a soft 17 is taken as strong here before the next test calls
    // 17 neutral. Hard 13 to 16 match nothing and end as very weak.
    if (total == 18 || total == 19 || total == 8 || total == 9 || (soft && total >= 12 && total <= 19))
        return "SID_VBLACKJACK_STRONG";
    if (total == 17 || total == 12 || total == 7) return "SID_VBLACKJACK_NEUTRAL";
    if (total < 7) return "SID_VBLACKJACK_WEAK";
    return "SID_VBLACKJACK_VERYWEAK";
}

const char* VBDealerStrengthKey(int upCard) {
    if (upCard >= 10) return "SID_VBLACKJACK_VERYSTRONG";
    if (upCard >= 8) return "SID_VBLACKJACK_STRONG";
    // The 2 has to be caught before the next test, which would call it weak. That leaves 3 and 4
    // as weak, and 5 and 6 as very weak.
    if (upCard == 2 || upCard == 7) return "SID_VBLACKJACK_NEUTRAL";
    if (upCard <= 4) return "SID_VBLACKJACK_WEAK";
    return "SID_VBLACKJACK_VERYWEAK";
}

namespace {

// The key after "SID_VBLACKJACK_" for a total, by the dealer's up card u.
const char* ExplanationKey(int t, int u, bool soft, bool s, bool d) {
    // The flag s says the hand can be split and d that it can be doubled. A pair is known only by
    // s, so a pair that cannot be split gets the text of its plain total. No total up to 11 can
    // bust on one card, since an ace can count as 1.
    const char* norisk = "NORISKOFBUSTING";
    switch (t) {
        case 4: return !s ? norisk : (u < 8 ? "ACTION4_DEALERWEAK" : "ACTION4_DEALERSTRONG");
        case 5:
        case 7: return norisk;
        case 6: return !s ? norisk : (u < 8 ? "ACTION6_DEALERWEAK" : "ACTION6_DEALERSTRONG");
        case 8:
            if (!s) return norisk;
            if (u < 5) return "ACTION8_DEALERWEAK";
            return u <= 6 ? "ACTION8_DEALERVERYWEAK" : "ACTION8_DEALERSTRONG";
        case 9: return (d && u >= 3 && u <= 6) ? "ACTION9_DEALERWEAK" : norisk;
        case 10:
            if (s) return u >= 10 ? "ACTION10_DEALERSTRONG" : "ACTION10_DOUBLE";
            if (d) return u >= 10 ? "ACTION10_DEALERVERYSTRONG" : "ACTION10_STRONGHAND";
            return norisk;
        case 11:
            if (!d) return norisk;
            return u < kVBAce ? "ACTION11_STRONGHAND" : "ACTION11_DEALERSTRONG";
        case 12:
            // Two aces and two sixes both total 12, so soft has to be looked at before s.
            if (soft) return s ? "ACTION12_SPLITACES" : norisk;
            if (s) {
                if (u < 7) return "ACTION12_DEALERWEAK";
                return u <= 10 ? "ACTION12_DEALERSTRONG_DONTSPLIT_FORMAT" : "ACTION12_DEALERVERYSTRONG_DONTSPLIT";
            }
            if (u < 4) return "ACTION12_DEALERSTRONG_TAKEHIT_TRUECOUNTHIGH";
            if (u <= 6) return "ACTION12_DEALERWEAK_FORMAT";
            return u <= 10 ? "ACTION12_DEALERSTRONG_FORMAT" : "ACTION12_DEALERVERYSTRONG";
        case 13:
            if (soft) return ((d && u == 5) || u == 6) ? "ACTION13_DEALERWEAK_DOUBLEORHIT" : norisk;
            if (u < 4) return "ACTION13_DEALERWEAK_TRUECOUNTLOW_FORMAT";
            if (u <= 6) return "ACTION13_DEALERWEAK_FORMAT";
            return u <= 10 ? "DEALERSTRONG_FORMAT" : "DEALERVERYSTRONG";
        case 14:
            if (soft) return ((d && u == 5) || u == 6) ? "ACTION14_DEALERWEAK_DOUBLEORHIT" : norisk;
            if (s) {
                if (u < 8) return "ACTION14_DEALERWEAK_SPLIT7";
                return u <= 10 ? "ACTION14_DEALERSTRONG_DONTSPLIT7_FORMAT" : "ACTION14_DEALERVERYSTRONG_DONTSPLIT7";
            }
            if (u < 7) return "ACTION14_DEALERWEAK_DONTHIT_FORMAT";
            return u <= 10 ? "ACTION14_DEALERSTRONG_HIT_FORMAT" : "ACTION14_DEALERVERYSTRONG_HIT";
        case 15:
        case 16:
            if (soft) {
                // Doubling is mentioned only against 4 to 6, the columns where chart rows 15 and
                // 16 hold the double code.
                if (u < 4 || !d) return norisk;
                if (u <= 6) return t == 15 ? "ACTION15_DEALERVERYWEAK_DOUBLEORHIT" : "ACTION16_DEALERVERYWEAK_DOUBLEORHIT";
                return "NORISKOFBUSTING_DONTDOUBLE";
            }
            if (t == 15) {
                if (u < 7) return "ACTION15_DEALERWEAK_DONTHIT_FORMAT";
                return u <= 10 ? "ACTION15_DEALERSTRONG_HIT_FORMAT" : "ACTION15_DEALERVERYSTRONG_HIT";
            }
            if (s) return "ACTION16_AVOIDHAND";
            if (u < 7) return "ACTION16_DEALERWEAK_DONTHIT_FORMAT";
            if (u <= 9) return "ACTION16_DEALERSTRONG_HIT_FORMAT";
            return u == 10 ? "ACTION16_DEALERVERYSTRONG_MORE" : "ACTION16_DEALERVERYSTRONG_HIT";
        case 17:
            if (!soft) return "GOODHAND_STAND";
            if (u == 2) return "ACTION17_HIT";
            if (u <= 6) return d ? "ACTION17_DEALERWEAK_DOUBLEORHIT" : "ACTION17_HIT";
            return "ACTION17_DEALERSTRONG";
        case 18:
            // The bands follow chart row 18: stand on 2, double on 3 to 6, stand on 7 and 8, hit
            // from 9 up.
            if (soft) {
                if (u == 2) return "ACTION18_DONTHIT";
                if (u <= 6) return d ? "ACTION18_DEALERWEAK_DOUBLEORSTAND" : "ACTION18_DEALERWEAK_DONTHIT";
                if (u <= 8) return d ? "ACTION18_SOFT_DONTDOUBLE_FORMAT" : "ACTION18_SOFT_FORMAT";
                return u <= 10 ? "ACTION18_ONEHIT_FORMAT" : "ACTION18_ONEHIT";
            }
            // A splittable 18 is a pair of nines. The Classic chart splits it against 2 to 6, 8
            // and 9, and stands against 7, 10 and an ace.
            if (!s) return "GOODHAND_STAND";
            if (u < 7) return "ACTION18_DEALERWEAK_SPLIT";
            if (u == 7) return "ACTION18_DEALERWEAK_DONTSPLIT";
            if (u == 8) return "ACTION18_SPLIT9SFOR10S_ELSEPUSH";
            if (u == 9) return "ACTION18_SPLIT9SFOR10S_ELSELOSS";
            return "ACTION18_DEALERVERYSTONG_STAND";
        case 19: return soft ? "ACTION19_DONTHIT" : "GOODHAND_STAND";
        case 20:
            if (soft) return "ACTION20_DONTHIT";
            return s ? "ACTION20_DONTSPLIT" : "GOODHAND_STAND";
        case 21: return "ACTION21";
        default: return nullptr;
    }
}

bool EndsWith(const std::string& text, const char* tail) {
    const std::string t(tail);
    // The length test comes first because a text shorter than the tail would make the unsigned
    // subtraction wrap and compare throw.
    return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

VBExplanation VBActionExplanation(int total, int upCard, bool soft, bool canSplit, bool canDouble) {
    const char* rest = ExplanationKey(total, upCard, soft, canSplit, canDouble);
    // The null test has to come before the join below, since adding a null pointer to a
    // std::string is undefined.
    if (!rest) {
        OSAssertNamed("false");
        return VBExplanation{};
    }
    VBExplanation e;
    e.key = std::string("SID_VBLACKJACK_") + rest;
    if (EndsWith(e.key, "_FORMAT")) {
        e.takesNumber = true;
        // The _FORMAT keys are chosen only for up cards up to 10, so the number runs from 12 to
        // 20; a 6 gives 16. An ace gets keys without a number.
        e.argument = upCard + 10;
    } else if (EndsWith(e.key, "_MORE")) {
        e.takesNumber = true;
        // The _MORE key is returned only against a 10, so this is the same sum, 10 + 10.
        e.argument = 20;
    }
    return e;
}
