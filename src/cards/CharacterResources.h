#pragma once
// Per computer character: the base view of its figure (body and head, and as
// a resource number its first blink cel list), whether it has views facing
// west, its blink variants and its habits (idle gestures, revenge reactions
// and gestures that go with game lines).

#include <cstdint>
#include <vector>

#include "cards/CharacterIDs.h"

enum AIHabitUse : int32_t {
    HABIT_IDLE = 0,     // played at random
    HABIT_REVENGE = 1,  // reaction to the user's revenge
    HABIT_GAME = 2,     // goes with a game line
};

struct AIHabit {
    int32_t view;      // variant k plays the cel list view + k; 0 ends the list
    int32_t variants;  // 1 to 4
    char name[32];
    int32_t use;       // AIHabitUse
};

constexpr int kMaxHabits = 20;

struct AIResourceRecord {
    int32_t cid;
    int32_t orientation;  // 1: views facing west at view + 1
    int32_t view;
    int32_t blinks;
    AIHabit habits[kMaxHabits];
};

// The 33 character rows, then an end record whose cid is -1.
constexpr int kNumAIResourceRecords = 34;
const AIResourceRecord* GetAIResources();

// The row holding that character; absent: assertion and 0.
int CharacterIDToGlobalIndex(CIDEnum cid);
int GetAIHeadViewNum(CIDEnum cid, bool facingEast);
int GetAIBodyViewNum(CIDEnum cid, bool facingEast);
int GetAIOrientationType(CIDEnum cid);
// Position of the character in the product's list of computer characters;
// absent: assertion and 0.
int CharacterIDToProductIndex(CIDEnum cid, const std::vector<CIDEnum>& productCharacters);

// View of the character's first habit of that name (case-sensitive); 0 when none.
int GetHabitNumber(CIDEnum cid, const char* name);
// The same search giving view and variants; both 0 and false when none.
bool GetHabitInfo(CIDEnum cid, const char* name, int& view, int& variants);
// Idle habits: the entries before the first with view 0 or a use other than idle.
int GetNumHabits(CIDEnum cid);

// The string identifier of a character's or voice's display name
// ("SID_SHELL_" + its name) for 0..42; the empty text otherwise.
const char* GetAINameStringID(int cid);
