#include "VideoPokerAdviceNames.h"

#include "games/videopoker/VideoPokerAI.h"

namespace {

const char* const kNames[kNumVideoPokerAdviceCodes] = {
    "discard all",
    "pat hand",
    "four to a royal flush",
    "four to a royal with one or two wild cards",
    "four to a wild royal with the joker",
    "three to a royal flush",
    "three to a wild royal with a wild card",
    "two to a royal flush",
    "two to a royal, jack, queen or king high",
    "four to a straight flush",
    "four to a straight flush with a wild card",
    "four to a straight flush with one or two deuces",
    "three to a straight flush",
    "three to a straight flush, open at both ends",
    "three to a straight flush with one gap",
    "three to a straight flush with two gaps",
    "three to a straight flush, ten or jack high",
    "three to a straight flush with a wild card",
    "two to a straight flush",
    "four of a kind",
    "four of a kind with the joker",
    "four of a kind with one or two wild cards",
    "four wild cards",
    "four to a straight",
    "four to a straight, open at both ends",
    "four to an inside straight",
    "four to a straight, jack, queen or king high",
    "four to an ace-high straight",
    "four to an open straight, two or three high cards",
    "four to an open straight, under two high cards",
    "four to an inside straight with the ace",
    "four to an open straight, under three high cards",
    "four to an open straight, three high cards",
    "four to an inside straight, three high cards",
    "four to a straight with a wild card",
    "four to a flush",
    nullptr,  // by machine type
    "four to a flush with the joker and a king or an ace",
    "three to a flush",
    "three of a kind",
    "three of a kind with a wild card",
    "three wild cards",
    "two pair",
    nullptr,  // by machine type
    nullptr,  // by machine type
    "low pair",
    "one pair",
    "two wild cards",
    "the joker with a five to a ten",
    "one wild card",
    "ace and king",
    "ace or king",
    "high cards",
};

}  // namespace

const char* VideoPokerAdviceName(int machineType, int code) {
    if (code < 0 || code >= kNumVideoPokerAdviceCodes) return nullptr;
    switch (code) {
        case VP_FOURTOWILDFLUSH:
            return machineType == 8 ? "four to a flush with the joker" : "four to a flush with a wild card";
        case VP_HIGHPAIR:
            if (machineType == 3 || machineType == 4) return "pair of tens or better";
            return machineType == 8 ? "pair of kings or aces" : "pair of jacks or better";
        case VP_JOKERPLUSHIGHCARD:
            return machineType == 8 ? "the joker with a king or an ace" : "the joker with a jack or better";
        default:
            return kNames[code];
    }
}
