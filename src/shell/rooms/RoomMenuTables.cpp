// The shell's standard menu bars, menus and items.

#include "shell/rooms/RoomMenuTables.h"

#include <string>
#include <vector>

#include "cards/CharacterIDs.h"
#include "cards/CharacterResources.h"

namespace {

constexpr int E = zebMenuInfo::kMaxItems;  // marks where a menu's list ends
constexpr int D = zebMenuItemInfo::kDivider;

struct MenuRow {
    int menu;
    std::vector<int> items;
};

const std::vector<MenuRow>& MenuRows() {
    static const std::vector<MenuRow> rows = [] {
        std::vector<MenuRow> r = {
            {100000, {100006, 100004, D, 100002}},
            {100013, {}},
            {100001, {100009, 100007, 100008, D, 100004, D, 100002}},
            {100030, {100032, D}},
            {100031, {100033, D}},
            {100034, {100036, D, 100039}},
            {100035, {100036, D, 100039, D, 100037, 100038}},
            {100056, {100054, 100061, 100062}},
            {100055, {100058, 100059, D, 100057, 100054}},
            {5006, {}},
            {5007, {}},
            {5008, {}},
            {5000, {100074, D, 100075, D}},
            {5001, {100074, D}},
            {5002, {100074, D, 100075}},
            {5003, {100075, D}},
            {5004, {100075}},
            {5005, {}},
        };
        for (int item = 100014; item <= 100029; ++item) r[1].items.push_back(item);
        for (int item = 100064; item <= 100073; ++item) {
            r[10].items.push_back(item);
            r[11].items.push_back(item);
        }
        return r;
    }();
    return rows;
}

}  // namespace

bool FindShellMenu(int menu, zebMenuInfo* out) {
    for (const MenuRow& row : MenuRows()) {
        if (row.menu != menu) continue;
        if (out) {
            out->menuID = menu;
            for (int i = 0; i < E; ++i) out->itemIDs[i] = -1;
            for (size_t i = 0; i < row.items.size() && i + 1 < static_cast<size_t>(E); ++i)
                out->itemIDs[i] = row.items[i];
        }
        return true;
    }
    return false;
}

const std::vector<zebMenuItemInfo>& ShellMenuItems() {
    static const std::vector<zebMenuItemInfo> items = [] {
        std::vector<zebMenuItemInfo> v = {
            {D, "SID_GENERIC_EMPTY", -1, 0},
            {100002, "SID_SHELL_MENU_EXIT", -1, 0},
            {100006, "SID_SHELL_MENU_SIGNIN", -1, 0},
            {100004, "SID_SHELL_MENU_STATISTICS", -1, 0},
            {100005, "SID_SHELL_MENU_HIGHSCORES", -1, 0},
            {100009, "SID_SHELL_MENU_NEW", -1, 0},
            {100007, "SID_SHELL_MENU_SAVE", -1, 0},
            {100008, "SID_SHELL_MENU_RESTORE", -1, 0},
            {100010, "SID_SHELL_MENU_PRINT", -1, 0},
            {100011, "SID_SHELL_MENU_SYNCVIEWER", -1, 0},
            {100033, "SID_SHELL_MENU_MAINSCREEN", -1, 0},
            {100032, "SID_SHELL_MENU_FACEMAKER", -1, 0},
            {100036, "SID_SHELL_MENU_ENVIRONMENT", -1, 0},
            {100039, "SID_SHELL_MENU_FULLSCREEN", -1, 1},
            {100040, "SID_SHELL_MENU_WINDOW", -1, 1},
            {100041, "SID_SHELL_MENU_DESKTOP", -1, 0},
            {100037, "SID_SHELL_MENU_GAMEPLAYERS", -1, 0},
            {100038, "SID_SHELL_MENU_GAMESETTINGS", -1, 0},
            {100042, "SID_SHELL_MENU_BACKGROUNDS", -1, 0},
            {100043, "SID_SHELL_MENU_CARDS", -1, 0},
            {100044, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
            {100045, "SID_SHELL_MENU_RESUMETIMER", -1, 0},
            {100046, "SID_SHELL_MENU_PAUSE", -1, 0},
            {100047, "SID_SHELL_MENU_RESUME", -1, 0},
            {100048, "SID_SHELL_MENU_UNDO", -1, 0},
            {100049, "SID_SHELL_MENU_PASS", -1, 0},
            {100050, "SID_SHELL_MENU_CURRENTSTANDINGS", -1, 0},
            {100051, "SID_GENERIC_REVIEWLASTTRICK", -1, 0},
            {100052, "SID_SHELL_MENU_SOLVE", -1, 0},
            {100053, "SID_GENERIC_ENDREPLAY", -1, 0},
            {100057, "SID_SHELL_MENU_GAMERULESANDHELP", -1, 0},
            {100054, "SID_SHELL_MENU_PRODUCTHELP", -1, 0},
            {100058, "SID_SHELL_MENU_GETTINGSTARTED", -1, 0},
            {100059, "SID_SHELL_MENU_TUTORIAL", -1, 0},
            {100060, "SID_SHELL_MENU_LEGEND", -1, 0},
            {100061, "SID_SHELL_MENU_SETUPWIZARD", -1, 0},
            {100062, "SID_SHELL_MENU_PRODUCTABOUT", -1, 0},
            {100063, "SID_SHELL_MENU_ZARVOGAMES", -1, 0},
            {100109, "SID_SHELL_COLOR_CYAN", -1, 0},
            {100110, "SID_SHELL_COLOR_MAGENTA", -1, 0},
            {100111, "SID_SHELL_COLOR_YELLOW", -1, 0},
            {100112, "SID_SHELL_COLOR_RED", -1, 0},
            {100113, "SID_SHELL_COLOR_GREEN", -1, 0},
            {100114, "SID_SHELL_COLOR_BLUE", -1, 0},
            {100115, "SID_SHELL_COLOR_ORANGE", -1, 0},
            {100116, "SID_SHELL_COLOR_PURPLE", -1, 0},
            {100117, "SID_SHELL_COLOR_GREY", -1, 0},
            {100118, "SID_SHELL_COLOR_CREAM", -1, 0},
            {100064, "SID_MALE_VOICE_1", -1, 0},
            {100065, "SID_MALE_VOICE_2", -1, 0},
            {100066, "SID_MALE_VOICE_3", -1, 0},
            {100067, "SID_MALE_VOICE_4", -1, 0},
            {100068, "SID_MALE_VOICE_5", -1, 0},
            {100069, "SID_FEMALE_VOICE_1", -1, 0},
            {100070, "SID_FEMALE_VOICE_2", -1, 0},
            {100071, "SID_FEMALE_VOICE_3", -1, 0},
            {100072, "SID_FEMALE_VOICE_4", -1, 0},
            {100073, "SID_FEMALE_VOICE_5", -1, 0},
            {100074, "SID_SHELL_CLEAR", -1, 0},
            {100075, "SID_SHELL_MENU_REALPERSON", -1, 0},
        };
        // One item per computer character, in the characters' menu order.
        for (int cid = 0; cid < kNumComputerCharacters; ++cid) {
            int item = cid <= 12 ? 100076 + cid : cid <= 18 ? 100103 + (cid - 13) : 100089 + (cid - 19);
            v.push_back({item, GetAINameStringID(cid), -1, 0});
        }
        v.push_back({zebMenuItemInfo::kEnd, nullptr, -1, 0});
        return v;
    }();
    return items;
}

zebMenuButtonInfo* ShellMenuBar(bool inGame) {
    static zebMenuButtonInfo outside[] = {{100000, 3200000, 0}, {100034, 3200002, 0}, {100056, 3200004, 0}, {-1, 0, 0}};
    static zebMenuButtonInfo game[] = {
        {100001, 3200000, 0}, {100031, 3200001, 0}, {100035, 3200002, 0}, {100055, 3200004, 0}, {-1, 0, 0}};
    return inGame ? game : outside;
}
