/*
 * Converts between catalogue positions and view numbers, and builds the string key of a display
 * name from a view or song number. The card and background name functions first ask the matching
 * index function for a position, then read a word table at it, so the order of those tables must
 * follow the numbering in the header. Songs are looked up by number instead. The tables are
 * constant, and a number outside the catalogue gives 0, -1 or an empty string, depending on the
 * function.
 */
#include "cards/AppearanceCatalogue.h"

#include <iterator>

namespace appearance {
namespace {

// Runs parallel to kCardFronts: 3150144, the second view there, takes the second key here.
const char* const kCardFrontNameKeys[kNumCardFronts] = {
    "SID_CARD_BIGCARDFRONT_BRIDGEJUMBO",    "SID_CARD_BIGCARDFRONT_BRIDGE",
    "SID_CARD_BIGCARDFRONT_POKERJUMBO",     "SID_CARD_BIGCARDFRONT_POKER",
    "SID_CARD_BIGCARDFRONT_SOLITAIREJUMBO", "SID_CARD_BIGCARDFRONT_SOLITAIRE",
};

// Designs 22 and 24 carry names of our own.
const char* const kCardBackWords[kNumCardBackDesigns] = {
    "ARGYLE_BLUE",  "ARGYLE_RED",   "BLUE_AND_GOLD", "BLUE_AND_GREEN", "BRIDGE",      "CAMOUFLAGE", "CUBIST_CAFE",
    "DAISY_BLUE",   "DAISY_GREEN",  "DAISY_ORANGE",  "DAISY_PURPLE",   "DAISY_RED",   "DECO_OLIVE", "DECO_YK",
    "EGYPTIAN",     "FALL_LEAVES",  "FENCE",         "FIESTA",         "GARDENING",   "ZARVO_BLUE", "ZARVO_RED",
    "LABOR_DAY",    "SCROLLWORK",   "MAP",           "BRUSHSTROKES",   "NW_NATIVE",   "PLANETS",    "RADIOWAVES",
    "ROSE",         "STRIPES",      "TROJAN",        "UMBRELLAS",
};

// A word's place is its view number less kFirstBackground, so 2300003 is BLUEFELT. A missing word
// would still compile and leave a null pointer at the end.
const char* const kBackgroundWords[kNumBackgrounds] = {
    "BEACH",        "CITYSCAPE",     "CUBIST",         "BLUEFELT",       "GREENFELT",   "REDFELT",
    "KNOTS",        "MARBLEDPAPER",  "METAL",          "MUSIC",          "NOUVEAU",     "POLLEN",
    "POOLOFLEAVES", "RAINYPANE",     "RUNICWALL",      "RUST",           "SKY",         "SKYCANVAS",
    "SQUARES",      "STEELPLATE",    "TABLETOPFALL",   "TABLETOPSPRING", "TABLETOPSUMMER", "TABLETOPWINTER",
    "TROJANHORSE",  "WICKER",        "ZEN",
};

// Each word carries its song number because the numbers have gaps, such as 2405008 to 2405015.
struct SongWord {
    int song;
    const char* word;
};
const SongWord kSongWords[] = {
    {2405000, "OUTDOORS"},      {2405001, "STORM"},        {2405002, "RIO"},           {2405003, "CRUISIN"},
    {2405004, "ANTICIPATION"},  {2405005, "DETECTIVE"},    {2405006, "SNAKEYJAKE"},    {2405007, "EASTERN"},
    {2405008, "ORBIT"},         {2405015, "NEWAGE"},       {2405016, "DIGITALDREAM"},  {2405017, "GROOVYMOOD"},
    {2405018, "JAZZMAN"},       {2405019, "OCEAN"},        {2405500, "PIANOSOLO"},     {2405510, "FLOATING"},
    {2405540, "ELECTROMUSIC"},  {2405550, "MODERNGROOVE"}, {2405560, "STRINGQUARTET"}, {2405570, "STEALTHMUSIC"},
    {2405580, "SWINGTOWN"},
};

}  // namespace

// Positions 0 to 31 are the large backs and 32 to 63 the poker ones: 40 gives 3150740 + 40 - 32 =
// 3150748.
int CardBackView(int index) {
    if (index < 0 || index >= kNumCardBacks) return 0;
    return index < kNumCardBackDesigns ? kFirstLargeCardBack + index
                                       : kFirstPokerCardBack + index - kNumCardBackDesigns;
}

// The inverse of CardBackView: 3150748 gives 32 + 8 = 40. Views between the two ranges, 3150672 to
// 3150739, belong to neither.
int CardBackIndex(int view) {
    if (view >= kFirstLargeCardBack && view < kFirstLargeCardBack + kNumCardBackDesigns)
        return view - kFirstLargeCardBack;
    if (view >= kFirstPokerCardBack && view < kFirstPokerCardBack + kNumCardBackDesigns)
        return kNumCardBackDesigns + view - kFirstPokerCardBack;
    return -1;
}

// The front views step by four, so they are searched for; 3150141 matches none.
int CardFrontIndex(int view) {
    for (int i = 0; i < kNumCardFronts; ++i)
        if (kCardFronts[i] == view) return i;
    return -1;
}

int BackgroundView(int index) { return index >= 0 && index < kNumBackgrounds ? kFirstBackground + index : -1; }

int BackgroundIndex(int view) {
    // Goes negative for views below the first background, hence the check at both ends.
    int index = view - kFirstBackground;
    return index >= 0 && index < kNumBackgrounds ? index : -1;
}

std::string CardFrontNameKey(int view) {
    int index = CardFrontIndex(view);
    return index < 0 ? std::string() : kCardFrontNameKeys[index];
}

// Both sizes share one word list and differ in the prefix: 3150748 has index 40, so word 8 makes
// SID_CARD_BIGCARDBACK_POKER_DAISY_GREEN.
std::string CardBackNameKey(int view) {
    int index = CardBackIndex(view);
    if (index < 0) return {};
    if (index < kNumCardBackDesigns) return std::string("SID_CARD_BIGCARDBACK_") + kCardBackWords[index];
    return std::string("SID_CARD_BIGCARDBACK_POKER_") + kCardBackWords[index - kNumCardBackDesigns];
}

std::string BackgroundNameKey(int view) {
    int index = BackgroundIndex(view);
    return index < 0 ? std::string() : std::string("SID_SHELL_BACKGROUNDNAME_") + kBackgroundWords[index];
}

std::string SongNameKey(int song) {
    for (const SongWord& s : kSongWords)
        if (s.song == song) return std::string("SID_SHELL_BACKGROUNDMUSIC_") + s.word;
    return {};
}

}  // namespace appearance
