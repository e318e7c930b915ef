/*
 * Builds one static table of characters, each row giving a character's base view, facing, blinks
 * and habits, and answers lookups on it. BuildTable chains RowBuilder calls, and GetAIResources
 * runs it once, on first use. Lookups by character go through RowOf, which turns the id into a row
 * index, and habit searches by name go through FindHabit. Two conventions hold the table together:
 * the NOBODY row ends the search for a character, and a habit whose view is 0 ends a row's habits.
 * Idle habits must come first in a row, because GetNumHabits counts only the leading ones.
 */
#include "cards/CharacterResources.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/base/DebugLog.h"

namespace {

// One habit as written in the table, before its offset is added to the character's base view.
struct HabitSpec {
    const char* name;
    // Distance from the row's base view. CasinoView spaces its bases 100 apart, so in those rows
    // an offset of 100 or more would run into the next character's views.
    int offset;
    // The habit takes this many consecutive views from its offset, so the next habit must start at
    // least that far above it.
    int variants;
};

// Builds a row: idle habits, then revenge reactions, then game gestures.
class RowBuilder {
public:
    RowBuilder(CIDEnum cid, int orientation, int view, int blinks) {
        // Zeroing the whole record gives each unused habit slot view 0, which is what ends the
        // list for FindHabit and GetNumHabits.
        row_ = {};
        row_.cid = cid;
        row_.orientation = orientation;
        row_.view = view;
        row_.blinks = blinks;
    }
    // Appends a habit in call order, turning the offset into an absolute view: EZRA's base 2200600
    // with offset 20 gives 2200620.
    RowBuilder& Add(const HabitSpec& h, AIHabitUse use) {
        // A full row silently drops further habits. The longest row here, CORNELIUS with 18, still
        // fits in the 20 slots.
        if (count_ >= kMaxHabits) return *this;
        AIHabit& habit = row_.habits[count_++];
        habit.view = row_.view + h.offset;
        habit.variants = h.variants;
        // A name longer than 31 characters would be cut here, and a search for the full name would
        // then miss it.
        std::snprintf(habit.name, sizeof habit.name, "%s", h.name);
        habit.use = use;
        return *this;
    }
    // Idle habits whose placement is ours: spaced to stay clear of the
    // reactions above them.
    RowBuilder& Idle(std::initializer_list<const char*> names) {
        // The more names, the tighter the spacing. Six names end at offset 60 and JASPER's eleven,
        // 5 apart, also end at 60, both below revenge reactions that start at 70. CORNELIUS's
        // eighteen, 4 apart, end at 78. The step must stay at 2 or more because each of these
        // habits has two variants.
        int step = names.size() <= 6 ? 10 : names.size() <= 12 ? 5 : 4;
        int offset = 10;
        for (const char* name : names) {
            Add({name, offset, 2}, HABIT_IDLE);
            offset += step;
        }
        return *this;
    }
    // Takes explicit offsets and variant counts, for rows whose views do not follow the even
    // spacing of the other overload.
    RowBuilder& Idle(std::initializer_list<HabitSpec> habits) {
        for (const HabitSpec& h : habits) Add(h, HABIT_IDLE);
        return *this;
    }
    // Adds the three reactions at evenly spaced offsets: (70, 10) gives 70, 80 and 90, while (90,
    // 2) gives 90, 92 and 94. Each has two variants, so the step must be at least 2. Call it after
    // Idle, or the idle count stops early.
    RowBuilder& Revenge(int first, int step) {
        Add({"BOXING_GLOVE", first, 2}, HABIT_REVENGE);
        Add({"ELECTRIC_SHOCK", first + step, 2}, HABIT_REVENGE);
        Add({"PIE_IN_FACE", first + 2 * step, 2}, HABIT_REVENGE);
        return *this;
    }
    // Puts the six gestures at offsets 80, 82 and so on up to 90, with one variant each. The idle
    // offsets of the rows that use it stop at 40, well below. Like Revenge, it has to follow Idle.
    RowBuilder& TableGestures() {
        const char* names[] = {"BJ_HIT", "BJ_STAND", "BJ_DOUBLE", "BJ_SPLIT", "BJ_SURRENDER", "BJ_PASS"};
        for (int i = 0; i < 6; ++i) Add({names[i], 80 + 2 * i, 1}, HABIT_GAME);
        return *this;
    }
    // Returns a copy, so the row outlives the temporary builder that each table entry creates.
    AIResourceRecord Done() const { return row_; }

private:
    AIResourceRecord row_;
    int count_ = 0;
};

// The view follows from the id's distance to VINCENT: VINCENT gets 2205000 and the next id
// 2205100. Renumbering or reordering these ids would therefore point characters at each other's
// views.
int CasinoView(CIDEnum cid) { return 2205000 + 100 * (cid - VINCENT); }

// A row's position is the index CharacterIDToGlobalIndex returns, so inserting or moving a row
// changes that index. The NOBODY row must stay last, since rows after it would never be found.
std::array<AIResourceRecord, kNumAIResourceRecords> BuildTable() {
    using R = RowBuilder;
    return {
        R(ABNER, 1, 2200100, 4).Idle({"SCRATCH_FACE", "MAKE_FACE", "THUMBS_UP"}).Done(),
        R(GERTRUDE, 1, 2200300, 4).Idle({"BROOCH", "EAT", "GLASSES", "KNITTING", "SCRATCH"}).Done(),
        R(CORNELIUS, 0, 2200400, 4)
            .Idle({"FLIP_COLLAR", "SMOOTH_HAIR", "THUMBS_UP", "PULL_EAR", "EAT_HEAD", "PERISCOPE", "HEAD_SINKS",
                   "HEAD_DROOPS", "WAVY_HEAD", "BLOW_KISS", "KISS", "SHRUG_KISS", "WAVE", "WINK", "CRUSH_BRICK",
                   "GRAB_FIST", "MAKE_FIST", "GLOWING_EYES"})
            .Done(),
        R(DUNSTAN, 1, 2200500, 4)
            .Idle({"EAT", "FALL_OVER", "CIRCUS_HAT", "GENERAL_HAT", "SCRATCH_EAR", "PICK_TEETH", "RUB_TUMMY", "YAWN"})
            .Revenge(90, 2)
            .Done(),
        R(EZRA, 1, 2200600, 4)
            .Idle({"RUB_BEARD", "DRINK", "FOLD_ARMS", "WIPE_FACE", "SCRATCH", "SLEEP"})
            .Revenge(70, 10)
            .Done(),
        R(HORATIO, 0, 2200700, 4)
            .Idle({"SWAT_BIRD", "COTTON_CANDY", "DRINK", "NIBBLE_TAIL", "SCRATCH_SHOULDER", "BLOW_SMOKE"})
            .Revenge(70, 10)
            .Done(),
        R(FLETCHER, 0, 2200800, 4).Idle({"RUB_BEARD", "HIDE", "PET_BEAVER", "BEAVER_BITE", "SLEEP", "WHISPER"}).Done(),
        R(MORTIMER, 0, 2200900, 4).Idle({"RUB_CHIN", "DRINK", "SLIDE_MUG", "SCRATCH_HEAD", "ORDER_DRINK"}).Done(),
        R(IGNATIUS, 0, 2201000, 4)
            .Idle({"BINOCULARS", "DRINK", "MAKE_FIST", "ADJUST_HAT", "BORED", "LOOK", "THUMBS_UP", "WRITE", "YAWN"})
            .Done(),
        R(JASPER, 0, 2201100, 4)
            .Idle({"GLOWING_EYES", "THINKING1", "THINKING2", "GLASSES", "FLOATING_BALLS", "HEAD_BOBBING",
                   "HEADPHONES", "LOOK_AROUND", "HEAD_SWELL", "FLIP_COIN", "WIG"})
            .Revenge(70, 10)
            .Done(),
        R(LEOPOLD, 0, 2201200, 3)
            .Idle({"EYEPATCH", "BOBBING", "DRINK", "LIGHTENING", "SHUFFLE", "PREENING", "MAP", "TELESCOPE"})
            .Revenge(90, 2)
            .Done(),
        R(KENDRICK, 0, 2201300, 3)
            .Idle({"ADJUST_GLASSES", "EXPLOSION", "RUB_EYE", "MAGNIFY", "READ", "STUDY"})
            .Done(),
        R(NADINE, 0, 2204000, 4)
            .Idle({"DANCE_HEADPHONES", "EAT_SALAD", "RUBBER_BAND", "WATER_BOTTLE", "SQUEEZE_BALL", "TUCK_HAIR"})
            .Revenge(70, 10)
            .Done(),
        R(BEATRIX, 0, 2204600, 4)
            .Idle({"LIPSTICK", "BUBBLE_GUM", "PICK_UP", "BEADS", "HAIR", "YAWN"})
            .Revenge(70, 10)
            .Done(),
        R(OSWALD, 0, 2204100, 4)
            .Idle({"LINT_ROLLER", "RULE_BOOK", "HAIR", "STRETCH_KNUCKLES", "CELERY", "LIZARD"})
            .Revenge(70, 10)
            .Done(),
        R(PRISCILLA, 0, 2204200, 4)
            .Idle({"DRINK_COFFEE", "BROW_AND_CHIN", "LAPTOP", "SKETCHPAD", "JUGGLE", "HAIR"})
            .Revenge(70, 10)
            .Done(),
        R(QUINCY, 0, 2204300, 4)
            .Idle({"BOLO_TIE", "SLEEP", "SCRATCH_BEARD", "BBQ_SAUCE", "WATER_GUN", "WHITTLE_LOG"})
            .Revenge(70, 10)
            .Done(),
        R(ROSALIND, 0, 2204400, 4)
            .Idle({"EARRING", "CLAP", "EAT_PIE", "PLAY_WITH_RING", "REST_CHIN", "HAIR"})
            .Revenge(70, 10)
            .Done(),
        R(SILAS, 0, 2204500, 4)
            .Idle({"DALMATION", "SHIRT_COLLAR", "BABY_PICTURES", "SUSPENDERS", "RUB_EYES", "FIRE"})
            .Revenge(70, 10)
            .Done(),
        R(VINCENT, 1, CasinoView(VINCENT), 4)
            .Idle({{"SHAKE_FIST", 10, 2}, {"RUB_HANDS", 20, 2}, {"LOOK_UP", 30, 2}, {"LOOK_AROUND", 40, 2}})
            .TableGestures()
            .Done(),
        R(WALLACE, 1, CasinoView(WALLACE), 4)
            .Idle({{"RUB_CHIN", 10, 2}, {"YAWN", 20, 2}, {"LOOK_AROUND", 30, 2}})
            .TableGestures()
            .Done(),
        R(XIMENA, 1, CasinoView(XIMENA), 4)
            .Idle({{"EARRING", 10, 2}, {"ROLL_NECK", 20, 2}, {"LOOK_AROUND", 30, 2}})
            .TableGestures()
            .Done(),
        R(YORICK, 1, CasinoView(YORICK), 4)
            .Idle({{"SCRATCH_FACE", 10, 2}, {"RUB_TEMPLE", 20, 2}, {"LOOK_AROUND", 30, 2}})
            .TableGestures()
            .Done(),
        R(ZELDA, 1, CasinoView(ZELDA), 4)
            .Idle({{"SHOW_RING", 10, 2}, {"I_LOVE_YOU", 20, 2}, {"LOOK_AROUND", 30, 2}})
            .TableGestures()
            .Done(),
        R(AMBROSE, 1, CasinoView(AMBROSE), 4)
            .Idle({{"RUB_HANDS", 10, 2}, {"SCRATCH_CHIN", 20, 2}, {"OOOHH", 30, 2}})
            .TableGestures()
            .Done(),
        R(BERNADETTE, 1, CasinoView(BERNADETTE), 4)
            .Idle({{"FRAME_SCENE", 10, 2}, {"LOOK_AROUND", 20, 2}})
            .TableGestures()
            .Done(),
        R(CLEMENT, 1, CasinoView(CLEMENT), 4)
            .Idle({{"THUMBS_UP", 10, 2}, {"TONGUE", 20, 2}, {"SMILE", 30, 2}})
            .TableGestures()
            .Done(),
        R(DESMOND, 1, CasinoView(DESMOND), 4)
            .Idle({{"CUFF_LINKS", 10, 2}, {"SCRATCH_FACE", 20, 2}})
            .TableGestures()
            .Done(),
        R(EUGENIA, 1, CasinoView(EUGENIA), 4)
            .Idle({{"FAN", 10, 2}, {"LOOK_AROUND", 20, 2}, {"FACE_1", 30, 1}, {"FACE_2", 40, 1}})
            .TableGestures()
            .Done(),
        R(HAMLET, 1, 2203000, 4).Idle({"EARS", "EAT", "SNORT", "YES_NO"}).Done(),
        R(BISCUIT, 0, 2203100, 4).Idle({"PANT", "PANT_WAG", "WAG", "SCRATCH", "WIPE"}).Done(),
        R(TIMBER, 0, 2203200, 4).Idle({"TURN", "WOLF_GUIDE", "EAT_APPLE", "EAT_PEAR"}).Done(),
        R(PHANTOM, 0, 2203300, 4).Done(),
        R(NOBODY, 0, 0, 0).Done(),
    };
}

// Always yields a row: an id that is not in the table raises the assertion and then falls back to
// row 0, ABNER.
const AIResourceRecord& RowOf(CIDEnum cid) { return GetAIResources()[CharacterIDToGlobalIndex(cid)]; }

// Searches habits of every use, not just idle ones, and returns the first match. The pointer goes
// into the static table, so it stays valid and must not be freed.
const AIHabit* FindHabit(CIDEnum cid, const char* name) {
    if (!name) return nullptr;
    const AIResourceRecord& row = RowOf(cid);
    for (const AIHabit& habit : row.habits) {
        // Slots from here on are unused. A completely full row has no such slot and simply ends
        // with the array.
        if (habit.view == 0) break;
        if (std::strcmp(habit.name, name) == 0) return &habit;
    }
    return nullptr;
}

}  // namespace

// The local static is built on the first call, so the table is ready even for callers that run
// during static initialization.
const AIResourceRecord* GetAIResources() {
    static const std::array<AIResourceRecord, kNumAIResourceRecords> table = BuildTable();
    return table.data();
}

// Scans up to the NOBODY row without a separate bound. NOBODY itself is never matched and takes
// the assertion path.
int CharacterIDToGlobalIndex(CIDEnum cid) {
    const AIResourceRecord* rows = GetAIResources();
    for (int i = 0; rows[i].cid != NOBODY; ++i)
        if (rows[i].cid == cid) return i;
    OSAssertNamed("false");
    return 0;
}

int GetAIHeadViewNum(CIDEnum cid, bool facingEast) {
    const AIResourceRecord& row = RowOf(cid);
    // Only orientation 1 has separate west views: ABNER facing west gives 2200101, while HORATIO
    // gives 2200700 either way.
    return row.view + ((row.orientation == 1 && !facingEast) ? 1 : 0);
}

// Body and head share one view number.
int GetAIBodyViewNum(CIDEnum cid, bool facingEast) { return GetAIHeadViewNum(cid, facingEast); }

int GetAIOrientationType(CIDEnum cid) { return RowOf(cid).orientation; }

// A result of 0 can mean the first character or one that is absent, and only the assertion tells
// them apart. An empty list takes the absent path.
int CharacterIDToProductIndex(CIDEnum cid, const std::vector<CIDEnum>& productCharacters) {
    for (size_t i = 0; i < productCharacters.size(); ++i)
        if (productCharacters[i] == cid) return static_cast<int>(i);
    OSAssertNamed("false");
    return 0;
}

int GetHabitNumber(CIDEnum cid, const char* name) {
    const AIHabit* habit = FindHabit(cid, name);
    return habit ? habit->view : 0;
}

// Both outputs are written even on failure, so no earlier value survives in them.
bool GetHabitInfo(CIDEnum cid, const char* name, int& view, int& variants) {
    const AIHabit* habit = FindHabit(cid, name);
    view = habit ? habit->view : 0;
    variants = habit ? habit->variants : 0;
    return habit != nullptr;
}

// DUNSTAN has eight idle habits followed by three revenge reactions, so the count stops at 8.
int GetNumHabits(CIDEnum cid) {
    const AIResourceRecord& row = RowOf(cid);
    int n = 0;
    while (n < kMaxHabits && row.habits[n].view != 0 && row.habits[n].use == HABIT_IDLE) ++n;
    return n;
}

const char* GetAINameStringID(int cid) {
    // The strings live in a static array built once, which keeps the returned pointers valid after
    // the call.
    static const std::array<std::string, 43> ids = [] {
        std::array<std::string, 43> t;
        for (int i = 0; i < 43; ++i) t[i] = std::string("SID_SHELL_") + GetNameFromCID(static_cast<CIDEnum>(i));
        return t;
    }();
    // Checked before indexing, so NOBODY's -1 gives the empty text.
    if (cid < 0 || cid > 42) return "";
    return ids[cid].c_str();
}
