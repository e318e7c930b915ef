/*
 * Holds the fixed descriptions of the 22 games as the menus need them: names, seats, go-to items,
 * the menus behind them and the choices in those. One builder function makes each game's data,
 * with shared helpers for table games and for machines, and PlaceholderGames gathers the results
 * once and keeps them. A menu may list choices that another game's data describes or answers, so
 * the numbers must agree across builders. ownMenus settles which game answers a choice made in a
 * shared-looking list.
 */
#include "casino/registry/PlaceholderGameData.h"

#include <iterator>

// Named, not anonymous: the library is compiled in unity batches.
namespace placeholder_game_tables {

constexpr int32_t kDivider = zebMenuItemInfo::kDivider;

// The default of -1 is for a final choice, one that opens no further menu.
zebMenuItemInfo Item(int32_t id, const char* text, int32_t subMenu = -1) { return zebMenuItemInfo{id, text, subMenu, 0}; }
// A choice that opens a menu of the same number.
zebMenuItemInfo Opener(int32_t id, const char* text) { return Item(id, text, id); }

// Both ends are included: 3217015 to 3217018 gives four numbers. A first number above the last
// gives an empty list.
std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> ids;
    for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// The table games: one go-to item opening the table minimums and the
// tournament.
PlaceholderGameData TableGame(int32_t game, int32_t variant, const char* nameKey, const char* gotoKey, int32_t menu,
                              const char* saveName) {
    // Four seats and a go-to list; the lists start empty and are filled below, in the order the
    // struct declares its fields.
    PlaceholderGameData g{game, variant, nameKey, saveName, 4, true, {}, {}, {}, {}};
    g.gotoItems = {Opener(menu, gotoKey)};
    // The numbers 5010 to 5015 are the same for every table game, so a choice such as 5011 does
    // not tell by itself which game was meant.
    g.menus = {{menu, {5010, 5011, 5012, 5013, kDivider, 5015}}};
    g.items = {Item(5010, "SID_CASINO_MENU_5MIN"), Item(5011, "SID_CASINO_MENU_10MIN"),
               Item(5012, "SID_CASINO_MENU_25MIN"), Item(5013, "SID_CASINO_MENU_100MIN"),
               Item(5015, "SID_CASINO_TOURNAMENT")};
    // The menu number is what tells the games apart, so owning the menu claims all its choices for
    // this game.
    g.ownMenus = {menu};
    return g;
}

// One seat, variant 0 and a go-to list; each machine's builder adds its own items and menus, or
// clears hasGotoList.
PlaceholderGameData Machine(int32_t game, const char* nameKey, const char* saveName) {
    return PlaceholderGameData{game, 0, nameKey, saveName, 1, true, {}, {}, {}, {}};
}

const std::vector<int32_t>& SlotDenominations() {
    // Twelve numbers, 3207036 to 3207047, in the order of the coin names in SlotMachines, which
    // are paired with them by position.
    static const std::vector<int32_t> ids = Range(3207036, 3207047);
    return ids;
}

// Reel slot machines: commands 3207007 to 3207035 (3207012 names no
// machine), each opening its coins.
const std::vector<int32_t>& SlotMachineCommands() {
    static const std::vector<int32_t> ids = [] {
        // 29 numbers less the unused one leave 28, which is the length the table of machine names
        // must have.
        std::vector<int32_t> all = Range(3207007, 3207035);
        std::erase(all, 3207012);
        return all;
    }();
    return ids;
}

PlaceholderGameData Poker() {
    // Eight seats, more than the four of the other tables; PlaceholderRoomInterface tells poker by
    // that when it counts human players.
    PlaceholderGameData g{11, 0, "SID_POKER", "poker", 8, true, {}, {}, {}, {}};
    g.gotoItems = {Opener(3205000, "SID_POKER")};
    const std::vector<int32_t> variants = Range(3205002, 3205008);
    g.menus.push_back({3205000, variants});
    // All seven variants open the same list of stakes, each limit game followed by its no-limit
    // twin. Only the menu number, such as 3205003, says which variant a stake was chosen for.
    for (int32_t v : variants)
        g.menus.push_back({v, {3205010, 3205014, 3205011, 3205015, 3205012, 3205016, 3205013, 3205017, kDivider, 5015, 5016}});
    // The tournament types, which the casino's poker-tournaments item opens.
    g.menus.push_back({3205018, {3205019, 3205020}});
    g.items = {Opener(3205002, "SID_POKER_TEXASHOLDEM"),
               Opener(3205003, "SID_POKER_OMAHAHOLDEM"),
               Opener(3205004, "SID_POKER_OMAHAHOLDEMHILO"),
               Opener(3205005, "SID_POKER_7CARDSTUD"),
               Opener(3205006, "SID_POKER_7CARDSTUDHILO"),
               Opener(3205007, "SID_POKER_5CARDDRAW"),
               Opener(3205008, "SID_POKER_5CARDDRAWLOWBALL"),
               Item(3205010, "SID_CASINO_MENU_POKER_5MIN"),
               Item(3205014, "SID_CASINO_MENU_POKER_5MIN_NO_LIMIT"),
               Item(3205011, "SID_CASINO_MENU_POKER_25MIN"),
               Item(3205015, "SID_CASINO_MENU_POKER_25MIN_NO_LIMIT"),
               Item(3205012, "SID_CASINO_MENU_POKER_250MIN"),
               Item(3205016, "SID_CASINO_MENU_POKER_250MIN_NO_LIMIT"),
               Item(3205013, "SID_CASINO_MENU_POKER_1000MIN"),
               Item(3205017, "SID_CASINO_MENU_POKER_1000MIN_NO_LIMIT"),
               // The casino's tournament items, listed here too so that the
               // variant lists never show a bare key.
               Item(5015, "SID_CASINO_TOURNAMENT"),
               Item(5016, "SID_CASINO_TOURNAMENT_NO_LIMIT"),
               Item(3205019, "SID_CASINO_TOURNAMENT_TYPE_LIMITED"),
               Item(3205020, "SID_CASINO_TOURNAMENT_TYPE_NO_LIMIT")};
    // The top list 3205000 and the tournament types 3205018 are described above but not owned, so
    // a choice made in them is not claimed through its menu.
    g.ownMenus = variants;
    return g;
}

PlaceholderGameData SlotMachines() {
    PlaceholderGameData g = Machine(14, "SID_SLOTS", "SlotMachine");
    g.gotoItems = {Opener(3207049, "SID_SLOTS_SLOTMACHINES")};
    // The first list also names 3234000, whose item and menu are in the data of game 21. The other
    // four lists share out the 28 machines with none repeated: 10 single-line, 6 multi-line, 4
    // progressive and 8 bonus.
    g.menus = {
        {3207049, {3207050, 3207051, 3234000, 3207052, 3207053}},
        {3207050, {3207018, 3207023, 3207025, 3207021, 3207024, 3207016, 3207019, 3207017, 3207022, 3207020}},
        {3207051, {3207026, 3207027, 3207029, 3207030, 3207032, 3207033}},
        {3207052, {3207035, 3207028, 3207031, 3207034}},
        {3207053, {3207007, 3207008, 3207009, 3207010, 3207011, 3207013, 3207014, 3207015}},
    };
    // The coin numbers are the same for every machine, so each machine needs a menu of its own
    // number to show where the coin was picked.
    for (int32_t machine : SlotMachineCommands()) g.menus.push_back({machine, SlotDenominations()});
    g.menus.push_back({3211000, SlotDenominations()});
    g.menus.push_back({3210000, SlotDenominations()});

    g.items = {Opener(3207050, "SID_SLOTS_SINGLELINEMACHINES"), Opener(3207051, "SID_SLOTS_MULTIPLELINEMACHINES"),
               Opener(3207053, "SID_SLOTS_BONUS"), Opener(3207052, "SID_SLOTS_PROGRESSIVESLOTS")};
    // Paired by position with SlotMachineCommands, so the order matters. Because 3207012 is left
    // out, the fifth name goes with 3207011 and the sixth, SID_SLOTS_MONSTERS, with 3207013; the
    // last goes with 3207035.
    static const char* const kMachineKeys[] = {
        "SID_SLOTS_ALIENINVASION", "SID_SLOTS_BUGOUT", "SID_SLOTS_COVERSPREAD", "SID_SLOTS_FLYING",
        "SID_SLOTS_FUNNYMONEY", "SID_SLOTS_MONSTERS", "SID_SLOTS_SHOES", "SID_SLOTS_SWEETS",
        "SID_SLOTS_SAPPHIRESEA", "SID_SLOTS_SIXSHOOTER", "SID_SLOTS_COLDCASH", "SID_SLOTS_SHOOTINGSTARS",
        "SID_SLOTS_WILDWHEEL", "SID_SLOTS_PINATA", "SID_SLOTS_SUGARDADDY", "SID_SLOTS_EMERALDOASIS",
        "SID_SLOTS_RUBYRIVER", "SID_SLOTS_MARGARITA", "SID_SLOTS_EMERALDOASIS_3LINE", "SID_SLOTS_EMERALDOASIS_5LINE",
        "SID_SLOTS_EMERALDOASIS_PROG", "SID_SLOTS_RUBYRIVER_3LINE", "SID_SLOTS_RUBYRIVER_5LINE",
        "SID_SLOTS_RUBYRIVER_PROG", "SID_SLOTS_MARGARITA_3LINE", "SID_SLOTS_MARGARITA_5LINE",
        "SID_SLOTS_MARGARITA_PROG", "SID_SLOTS_PROGRESSIVE"};
    // The loop below runs over the commands, not the names, so with fewer names it would read past
    // the array. A change to the command range needs the same change here.
    static_assert(std::size(kMachineKeys) == 28);
    for (size_t i = 0; i < SlotMachineCommands().size(); ++i) g.items.push_back(Opener(SlotMachineCommands()[i], kMachineKeys[i]));
    g.items.push_back(Opener(3211000, "SID_ROADPIZZA"));
    g.items.push_back(Opener(3210000, "SID_THREEWISHES"));
    static const char* const kCoinKeys[] = {
        "SID_SLOTS_5CENTS",   "SID_SLOTS_10CENTS",   "SID_SLOTS_25CENTS",  "SID_SLOTS_1DOLLAR",
        "SID_SLOTS_5DOLLAR",  "SID_SLOTS_10DOLLAR",  "SID_SLOTS_25DOLLAR", "SID_SLOTS_50DOLLAR",
        "SID_SLOTS_100DOLLAR", "SID_SLOTS_250DOLLAR", "SID_SLOTS_500DOLLAR", "SID_SLOTS_1000DOLLAR"};
    static_assert(std::size(kCoinKeys) == 12);
    // Paired by position again: the first name, 5 cents, goes with 3207036 and the twelfth, 1000
    // dollars, with 3207047.
    for (size_t i = 0; i < SlotDenominations().size(); ++i) g.items.push_back(Item(SlotDenominations()[i], kCoinKeys[i]));
    // Leaves out 3211000 and 3210000: their coin lists are described here, but games 20 and 19 own
    // them.
    g.ownMenus = SlotMachineCommands();
    return g;
}

PlaceholderGameData VideoBlackjack() {
    PlaceholderGameData g = Machine(16, "SID_VIDEOBLACKJACK", "videoblackjack");
    g.gotoItems = {Opener(3217000, "SID_VIDEOBLACKJACK")};
    const std::vector<int32_t> coins = Range(3217015, 3217018);
    // Both machines offer the same four coins, so the menu, 3217013 or 3217014, tells classic from
    // super.
    g.menus = {{3217000, {3217013, 3217014}}, {3217013, coins}, {3217014, coins}};
    g.items = {Opener(3217013, "SID_VB_CLASSIC"), Opener(3217014, "SID_VB_SUPER"), Item(3217015, "SID_VB_1DOLLAR"),
               Item(3217016, "SID_VB_5DOLLARS"), Item(3217017, "SID_VB_25DOLLARS"), Item(3217018, "SID_VB_100DOLLARS")};
    // The list 3217000 itself is not owned; the item that opens it is claimed through gotoItems
    // instead.
    g.ownMenus = {3217013, 3217014};
    return g;
}

PlaceholderGameData VideoPoker() {
    PlaceholderGameData g = Machine(17, "SID_VIDEOPOKER", "videopoker");
    g.gotoItems = {Opener(3208027, "SID_VIDEOPOKER_MACHINES")};
    const std::vector<int32_t> machines = Range(3208014, 3208022);
    // The multi-hand list names three machines that have neither items nor coin menus here; those
    // are in the data of game 18.
    g.menus = {{3208027, {3208028, 3208029}}, {3208028, machines}, {3208029, {3220014, 3220020, 3220019}}};
    // Nine machines, each with its own menu over the same four coins.
    for (int32_t machine : machines) g.menus.push_back({machine, Range(3208023, 3208026)});
    g.items = {Opener(3208028, "SID_VIDEOPOKER_SINGLEHANDMACHINES"),
               Opener(3208029, "SID_VIDEOPOKER_MULTIPLEHANDMACHINES"),
               Opener(3208014, "SID_VP_A10"),
               Opener(3208015, "SID_VP_JACKBACK"),
               Opener(3208016, "SID_VP_EASYMONEY"),
               Opener(3208017, "SID_VP_CRAWDAD"),
               Opener(3208018, "SID_VP_HANG10"),
               Opener(3208019, "SID_VP_WILDCOUNTRY"),
               Opener(3208020, "SID_VP_BORNTOBEWILD"),
               Opener(3208021, "SID_VP_WILDTHING"),
               Opener(3208022, "SID_VP_WILDPARTY"),
               Item(3208023, "SID_VP_1DOLLAR"),
               Item(3208024, "SID_VP_5DOLLARS"),
               Item(3208025, "SID_VP_25DOLLARS"),
               Item(3208026, "SID_VP_100DOLLARS")};
    // Only the nine coin menus are owned, so a coin picked for a multi-hand machine is left to
    // game 18.
    g.ownMenus = machines;
    return g;
}

// Reached through video poker's multi-hand list; no go-to item of its own.
PlaceholderGameData MultiHandVideoPoker() {
    PlaceholderGameData g = Machine(18, "SID_VIDEOPOKER_MULTI", "videopoker");
    // Written out because the numbers have gaps, which Range would fill with 3220015 to 3220018.
    const std::vector<int32_t> machines = {3220014, 3220019, 3220020};
    // Five coins, one more than the single-hand machines have, as the list starts at a quarter.
    // The coin numbers are separate from those of game 17.
    for (int32_t machine : machines) g.menus.push_back({machine, Range(3220021, 3220025)});
    g.items = {Opener(3220014, "SID_VPM_EASYMONEY"), Opener(3220019, "SID_VPM_WILDTHING"),
               Opener(3220020, "SID_VPM_WILDPARTY"), Item(3220021, "SID_VPM_1QUARTER"),
               Item(3220022, "SID_VPM_1DOLLAR"),   Item(3220023, "SID_VPM_5DOLLARS"),
               Item(3220024, "SID_VPM_25DOLLARS"), Item(3220025, "SID_VPM_100DOLLARS")};
    g.ownMenus = machines;
    return g;
}

// The stand-alone video slots: game 20 describes the menus of both; game 19
// only answers the choices of its own coin list.
PlaceholderGameData ThreeWishes() {
    // With no go-to items, this game claims a choice only when it comes from menu 3210000.
    PlaceholderGameData g = Machine(19, "SID_THREEWISHES", "sultanslot");
    g.ownMenus = {3210000};
    return g;
}

PlaceholderGameData RoadPizza() {
    PlaceholderGameData g = Machine(20, "SID_ROADPIZZA", "RoadKill");
    // The coin list 3210000 is described here but owned by game 19, so the two games divide the
    // choices by menu.
    g.menus = {{3212001, {3211000, 3210000}}, {3211000, SlotDenominations()}, {3210000, SlotDenominations()}};
    g.items = {Opener(3211000, "SID_ROADPIZZA"), Opener(3210000, "SID_THREEWISHES")};
    g.ownMenus = {3211000};
    return g;
}

PlaceholderGameData MultiLineVideoSlots() {
    PlaceholderGameData g = Machine(21, "SID_CASINO_VIDEOSLOTS", "videoslot");
    // The entry then hands out a null go-to list, not an empty one with just an end record. The
    // menus below are still described, and slots reaches them through 3234000.
    g.hasGotoList = false;
    const std::vector<int32_t> machines = Range(3234001, 3234005);
    // The order shown is not number order. The last two choices, 3211000 and 3210000, have their
    // items and coin menus in the data of game 20.
    g.menus = {{3234000, {3234005, 3234002, 3234001, 3234004, 3234003, 3211000, 3210000}}};
    for (int32_t machine : machines) g.menus.push_back({machine, SlotDenominations()});
    g.items = {Opener(3234000, "SID_GOTO_VSLOTS"),
               Opener(3234001, "SID_GOTO_VSLOTS_COUCHPOTATO"),
               Opener(3234002, "SID_ID_GOTO_VSLOTS_BLUEPLATE"),
               Opener(3234003, "SID_ID_GOTO_VSLOTS_NINJAS"),
               Opener(3234004, "SID_ID_GOTO_VSLOTS_JEWELRY"),
               Opener(3234005, "SID_ID_GOTO_VSLOTS_BLOSSOM")};
    // Covers the coin menus of the five machines; the list 3234000 that leads to them is not
    // owned.
    g.ownMenus = machines;
    return g;
}

PlaceholderGameData Keno() {
    PlaceholderGameData g = Machine(8, "SID_KENO", "keno");
    g.gotoItems = {Opener(3203000, "SID_KENO")};
    // The ticket window's lists: how often to draw, and what to mark.
    g.menus = {{3203000, {3203001, 3203002}},
               {3203003, {3203005, 3203006, 3203007, 3203008}},
               {3203004, Range(3203009, 3203015)}};
    g.items = {Item(3203001, "SID_KENO_ROOM"),
               Item(3203002, "SID_KENO_TICKETS_ELLIPSIS"),
               Item(3203005, "SID_CASINO_MENU_KENO_2MIN"),
               Item(3203006, "SID_CASINO_MENU_KENO_5MIN"),
               Item(3203007, "SID_CASINO_MENU_KENO_10MIN"),
               Item(3203008, "SID_CASINO_MENU_KENO_QUICKPLAY"),
               Item(3203009, "SID_CASINO_MENU_KENO_MARK_NONE"),
               Item(3203010, "SID_CASINO_MENU_KENO_MARK_5"),
               Item(3203011, "SID_CASINO_MENU_KENO_MARK_10"),
               Item(3203012, "SID_CASINO_MENU_KENO_MARK_20"),
               Item(3203013, "SID_CASINO_MENU_KENO_MARK_EDGE"),
               Item(3203014, "SID_CASINO_MENU_KENO_MARK_TB"),
               Item(3203015, "SID_CASINO_MENU_KENO_MARK_LR")};
    // The drawing and marking lists, 3203003 and 3203004, are not owned, so this data claims no
    // choice made in them.
    g.ownMenus = {3203000};
    return g;
}

PlaceholderGameData HorseRacing() {
    // Its own save name: sharing video poker's would mix the two games'
    // saved games.
    PlaceholderGameData g = Machine(7, "SID_HORSERACING", "horseracing");
    // The one go-to item among these games that opens no menu; with ownMenus empty too, this game
    // is claimed by that item number alone.
    g.gotoItems = {Item(3209000, "SID_HORSERACING")};
    return g;
}

// Adds the games so that position and game number agree, 0 to 21. FindPlaceholderGameData compares
// the numbers and does not depend on it.
std::vector<PlaceholderGameData> BuildPlaceholderGames() {
    std::vector<PlaceholderGameData> games;
    games.push_back(TableGame(0, 0, "SID_BACCARAT", "SID_BACCARAT", 3216000, "baccarat"));
    games.push_back(TableGame(1, 0, "SID_BIGRAISE", "SID_BIGRAISE", 3232000, "BigRaise"));
    games.push_back(TableGame(2, 0, "SID_BLACKJACK", "SID_BLACKJACK", 3201000, "blackjack"));
    games.push_back(TableGame(3, 0, "SID_CARIBBEANSTUDPOKER", "SID_CARIBBEANSTUD", 3213000, "caribbeanstud"));
    games.push_back(TableGame(4, 0, "SID_CRAPS", "SID_CRAPS", 3202000, "Craps"));
    // Variant 1 sets this apart from the plain game 10, and its menu 3204004 from that game's
    // 3204000.
    games.push_back(TableGame(5, 1, "SID_PAIGOWPOKER1", "SID_PAIGOWPOKER1", 3204004, "fortpg"));
    games.push_back(TableGame(6, 0, "SID_FOURCARDPOKER", "SID_FOURCARDPOKER", 3231000, "FourCardPoker"));
    games.push_back(HorseRacing());
    games.push_back(Keno());
    games.push_back(TableGame(9, 0, "SID_LETITRIDE", "SID_LETITRIDE", 3214000, "letitride"));
    games.push_back(TableGame(10, 0, "SID_PAIGOWPOKER", "SID_PAIGOWPOKER", 3204000, "paigow"));
    games.push_back(Poker());
    games.push_back(TableGame(12, 0, "SID_ROULETTE", "SID_ROULETTE", 3206000, "Roulette"));
    games.push_back(TableGame(13, 0, "SID_ROYALMATCH", "SID_ROYALMATCH", 3233000, "royalmatch"));
    games.push_back(SlotMachines());
    games.push_back(TableGame(15, 0, "SID_THREECARDPOKER", "SID_THREECARDPOKER", 3215000, "ThreeCardPoker"));
    games.push_back(VideoBlackjack());
    games.push_back(VideoPoker());
    games.push_back(MultiHandVideoPoker());
    games.push_back(ThreeWishes());
    games.push_back(RoadPizza());
    games.push_back(MultiLineVideoSlots());
    return games;
}

}  // namespace placeholder_game_tables

const std::vector<PlaceholderGameData>& PlaceholderGames() {
    // Built on first use and not changed afterwards, so the pointers FindPlaceholderGameData
    // returns stay good for the rest of the run.
    static const std::vector<PlaceholderGameData> games = placeholder_game_tables::BuildPlaceholderGames();
    return games;
}

const PlaceholderGameData* FindPlaceholderGameData(int game) {
    for (const PlaceholderGameData& g : PlaceholderGames())
        if (g.game == game) return &g;
    return nullptr;
}
