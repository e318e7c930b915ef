/*
 * Translates speaker names to numbers and back by scanning one table from the front.
 */
#include "cards/CharacterIDs.h"

#include <strings.h>

// Order matters: lookups stop after kNumSearchableCIDs records, so SPACER and NUM_TOTAL_CIDS must
// stay last and a new speaker goes before them, with both record counts raised. NOBODY comes
// first, so cid 0 sits at index 1 and a cid is not its own index.
const CIDRecord garCIDs[kNumCIDRecords] = {
    {NOBODY, "NOBODY"},
    {ABNER, "ABNER"},
    {BEATRIX, "BEATRIX"},
    {CORNELIUS, "CORNELIUS"},
    {DUNSTAN, "DUNSTAN"},
    {EZRA, "EZRA"},
    {FLETCHER, "FLETCHER"},
    {GERTRUDE, "GERTRUDE"},
    {HORATIO, "HORATIO"},
    {IGNATIUS, "IGNATIUS"},
    {JASPER, "JASPER"},
    {KENDRICK, "KENDRICK"},
    {LEOPOLD, "LEOPOLD"},
    {MORTIMER, "MORTIMER"},
    {NADINE, "NADINE"},
    {OSWALD, "OSWALD"},
    {PRISCILLA, "PRISCILLA"},
    {QUINCY, "QUINCY"},
    {ROSALIND, "ROSALIND"},
    {SILAS, "SILAS"},
    {VINCENT, "VINCENT"},
    {WALLACE, "WALLACE"},
    {XIMENA, "XIMENA"},
    {YORICK, "YORICK"},
    {ZELDA, "ZELDA"},
    {AMBROSE, "AMBROSE"},
    {BERNADETTE, "BERNADETTE"},
    {CLEMENT, "CLEMENT"},
    {DESMOND, "DESMOND"},
    {EUGENIA, "EUGENIA"},
    {HAMLET, "HAMLET"},
    {BISCUIT, "BISCUIT"},
    {TIMBER, "TIMBER"},
    {PHANTOM, "PHANTOM"},
    {HUMAN_VOICE_MALE_1, "HUMAN_VOICE_MALE_1"},
    {HUMAN_VOICE_MALE_2, "HUMAN_VOICE_MALE_2"},
    {HUMAN_VOICE_MALE_3, "HUMAN_VOICE_MALE_3"},
    {HUMAN_VOICE_MALE_4, "HUMAN_VOICE_MALE_4"},
    {HUMAN_VOICE_MALE_5, "HUMAN_VOICE_MALE_5"},
    {HUMAN_VOICE_FEMALE_1, "HUMAN_VOICE_FEMALE_1"},
    {HUMAN_VOICE_FEMALE_2, "HUMAN_VOICE_FEMALE_2"},
    {HUMAN_VOICE_FEMALE_3, "HUMAN_VOICE_FEMALE_3"},
    {HUMAN_VOICE_FEMALE_4, "HUMAN_VOICE_FEMALE_4"},
    {HUMAN_VOICE_FEMALE_5, "HUMAN_VOICE_FEMALE_5"},
    {SPACER, "SPACER"},
    {NUM_TOTAL_CIDS, "NUM_TOTAL_CIDS"},
};

CIDEnum GetCIDFromName(const char* name) {
    // NOBODY answers a null or unknown name as well as the name "NOBODY" itself, so the result
    // cannot tell these apart.
    if (!name) return NOBODY;
    for (int i = 0; i < kNumSearchableCIDs; ++i)
        if (strcasecmp(garCIDs[i].name, name) == 0) return static_cast<CIDEnum>(garCIDs[i].cid);
    return NOBODY;
}

const char* GetNameFromCID(CIDEnum cid) {
    for (int i = 0; i < kNumSearchableCIDs; ++i)
        if (garCIDs[i].cid == cid) return garCIDs[i].name;
    return nullptr;
}
