#pragma once
// Speaker numbers: the computer characters, the voices a human's face can
// speak with, and the names that go with them.

#include <cstdint>

enum CIDEnum : int32_t {
    NOBODY = -1,
    ABNER = 0,
    BEATRIX,
    CORNELIUS,
    DUNSTAN,
    EZRA,
    FLETCHER,
    GERTRUDE,
    HORATIO,
    IGNATIUS,
    JASPER,
    KENDRICK,
    LEOPOLD,
    MORTIMER,
    NADINE,
    OSWALD,
    PRISCILLA,
    QUINCY,
    ROSALIND,
    SILAS,
    VINCENT,  // 19: the first of the ten casino characters
    WALLACE,
    XIMENA,
    YORICK,
    ZELDA,
    AMBROSE,
    BERNADETTE,
    CLEMENT,
    DESMOND,
    EUGENIA,  // 28
    HAMLET,
    BISCUIT,
    TIMBER,
    PHANTOM,  // 32
    HUMAN_VOICE_MALE_1 = 33,
    HUMAN_VOICE_MALE_2,
    HUMAN_VOICE_MALE_3,
    HUMAN_VOICE_MALE_4,
    HUMAN_VOICE_MALE_5,
    HUMAN_VOICE_FEMALE_1 = 38,
    HUMAN_VOICE_FEMALE_2,
    HUMAN_VOICE_FEMALE_3,
    HUMAN_VOICE_FEMALE_4,
    HUMAN_VOICE_FEMALE_5,
    SPACER = 43,
    NUM_TOTAL_CIDS = 44,
};

constexpr int kNumComputerCharacters = 33;
constexpr CIDEnum kFirstHumanVoice = HUMAN_VOICE_MALE_1;
constexpr CIDEnum kLastHumanVoice = HUMAN_VOICE_FEMALE_5;
inline bool IsHumanVoice(int cid) { return cid >= kFirstHumanVoice && cid <= kLastHumanVoice; }

struct CIDRecord {
    int32_t cid;
    char name[64];
};

// NOBODY, the 33 characters, the ten voices, SPACER and NUM_TOTAL_CIDS.
constexpr int kNumCIDRecords = 46;
extern const CIDRecord garCIDs[kNumCIDRecords];

// Lookups see only the first 44 records, NOBODY through the last voice.
constexpr int kNumSearchableCIDs = 44;

// Case-insensitive; -1 when no searchable record has that name.
CIDEnum GetCIDFromName(const char* name);
// Null when no searchable record has that number.
const char* GetNameFromCID(CIDEnum cid);
