// The advice object: the cards it was asked about, their value and the held places.

#include "games/videopoker/VideoPokerAI.h"

#include <string>

#include "games/videopoker/VideoPokerAdviceRules.h"

namespace {

// The key of each code after "SID_VIDEOPOKER_"; codes 36, 43 and 44 vary with the machine.
const char* const kAdviceNames[kNumVideoPokerAdviceCodes] = {
    "GARBAGE", "PATHAND", "FOURTOROYAL", "FOURTOROYAL1OR2WILD", "FOURTOWILDROYAL", "THREETOROYAL",
    "THREETOWILDROYAL", "TWOTOROYAL", "TWOTOROYALJQORKHIGH", "FOURTOSF", "FOURTOWILDSF", "FOURTO1OR2DEUCESF",
    "THREETOSF", "THREETOSFOUTSIDE", "THREETOSFINSIDE", "THREETOSFDOUBLEINSIDE", "THREETOSF10JHIGH",
    "THREETOWILDSF", "TWOTOSF", "FOUROFAKIND", "FOUROFAKINDJOKER", "FOUROFAKIND1OR2WILD", "FOURWILD", "FOURTOS",
    "FOURTOSOUTSIDE", "FOURTOSINSIDE", "FOURTOSJQORK", "FOURTOSACEHIGH", "FOURTOS2OR3HIGHCARDSOUTSIDE",
    "FOURTOSUNDER2HIGHCARDSOUTSIDE", "FOURTOSWITHACEINSIDE", "FOURTOSWITH3HIGHCARDSOUTSIDE",
    "FOURTOS3HIGHCARDSOUTSIDE", "FOURTOS3HIGHCARDSINSIDE", "FOURTOSWILD", "FOURTOFLUSH", nullptr,
    "FOURTOJOKERFLUSHACEKING", "THREETOFLUSH", "THREEOFAKIND", "THREEOFAKINDWILD", "THREEWILDGARBAGE", "TWOPAIR",
    nullptr, nullptr, "LOWPAIR", "ONEPAIR", "TWOWILDGARBAGE", "JOKERPLUS5TO10", "WILDGARBAGE", "ACEANDKING",
    "ACEORKING", "123HIGHCARDS",
};

// The cases catch the codes whose table slot is null, so they must come before the table lookup:
// the caller appends the result to a std::string, which needs a real string. A type with no
// wording of its own gets the general one, so code 43 gives PAIR10ORBETTER on types 3 and 4,
// TWOKINGSORTWOACES on 8 and PAIRJACKSORBETTER elsewhere.
const char* AdviceName(int machineType, int code) {
    switch (code) {
        case VP_FOURTOWILDFLUSH: return machineType == 8 ? "FOURTOWILDFLUSH" : "FOURTO1WILDFLUSH";
        case VP_HIGHPAIR:
            if (machineType == 3 || machineType == 4) return "PAIR10ORBETTER";
            return machineType == 8 ? "TWOKINGSORTWOACES" : "PAIRJACKSORBETTER";
        case VP_JOKERPLUSHIGHCARD: return machineType == 8 ? "JOKERPLUSKINGORBETTER" : "JOKERPLUSJACKORBETTER";
        default: return kAdviceNames[code];
    }
}

}  // namespace

const char* VideoPokerAdviceStringId(int machineType, int code, bool multiHand) {
    if (code < 0 || code >= kNumVideoPokerAdviceCodes) return nullptr;
    // Every key is made once, before the first answer, and kept: callers hold the pointer.
    using Keys = std::string[2][kNumVideoPokerAdviceCodes][kNumVideoPokerMachineTypes + 1];
    static const Keys& keys = *[] {
        // Static, so the table outlives the lambda that fills it and the returned address stays
        // good.
        static Keys made;
        for (int multi = 0; multi < 2; ++multi)
            for (int c = 0; c < kNumVideoPokerAdviceCodes; ++c)
                for (int type = 0; type <= kNumVideoPokerMachineTypes; ++type)
                    made[multi][c][type] =
                        std::string(multi ? "SID_VIDEOPOKER_MULTI_" : "SID_VIDEOPOKER_") + AdviceName(type, c);
        return &made;
    }();
    // An unknown type reads the extra last slot, filled with the general wording, instead of
    // indexing outside the table.
    int typeSlot = IsVideoPokerMachineType(machineType) ? machineType : kNumVideoPokerMachineTypes;
    return keys[multiHand ? 1 : 0][code][typeSlot].c_str();
}

VideoPokerAI::VideoPokerAI() : VideoPokerAI(false) {}

VideoPokerAI::VideoPokerAI(bool multiHandAdvice) : multiHand(multiHandAdvice) {}

// A null hand becomes five kNoCard entries. The row is only returned, not stored, so GetHandValue
// still gives the earlier one, while the machine type and cards are already the new ones.
int VideoPokerAI::GetBestHand(int type, const unsigned short* hand) {
    machineType = type;
    for (int i = 0; i < kVideoPokerHandSize; ++i) cards[i] = hand ? hand[i] : kNoCard;
    return EvaluateVideoPokerHand(type, cards);
}

int VideoPokerAI::GetBestStrategy(int type, const unsigned short* hand) {
    for (int8_t& entry : holdIndex) entry = -1;
    handStrategy = VP_GARBAGE;
    // A row of -1 is passed on too, since an unpaid hand can still hold a draw.
    FindHoldCards(GetBestHand(type, hand));
    return handStrategy;
}

// Needs GetBestHand first: the rules read the machine type and cards from this object, and the row
// stored here.
void VideoPokerAI::FindHoldCards(int value) {
    handValue = value;
    VideoPokerAdviceRules::Advise(*this);
}

int VideoPokerAI::GetHoldIndex(int entry) const {
    return entry >= 0 && entry < kVideoPokerHandSize ? holdIndex[entry] : -1;
}

bool VideoPokerAI::IsPositionHeld(int position) const { return (GetHoldMask() >> position) & 1u; }

int VideoPokerAI::GetNumHeld() const { return __builtin_popcount(GetHoldMask()); }

// Unused entries are -1 and must be skipped, as a negative shift is undefined. Held places 0, 3
// and 4 give 1 + 8 + 16 = 25, from which GetNumHeld counts 3.
unsigned VideoPokerAI::GetHoldMask() const {
    unsigned mask = 0;
    for (int8_t entry : holdIndex)
        if (entry >= 0 && entry < kVideoPokerHandSize) mask |= 1u << entry;
    return mask;
}

// Pairs the last advice with the last machine type, so a GetBestHand call on another type in
// between can change the wording of codes 36, 43 and 44.
const char* VideoPokerAI::GetAdviceStringId() const {
    return VideoPokerAdviceStringId(machineType, handStrategy, multiHand);
}
