#pragma once
// What a game that is not open yet still tells the casino: its name, its
// save name and seats, its items of the go-to list and the menus those items
// open (with every item in them), so the lobby and the go-to menus already
// have their final shape. Each game's own entry replaces this when it comes.

#include <cstdint>
#include <vector>

#include "engine/controls/zebMenu.h"

struct PlaceholderMenuData {
    int32_t menu;
    std::vector<int32_t> items;  // -2 a divider; no end marker
};

struct PlaceholderGameData {
    int32_t game;
    int32_t variant;        // the Pai Gow entries: 0 plain, 1 Fortune; else 0
    const char* nameKey;    // string key of the game's name
    const char* saveName;
    int32_t seats;          // most players at the game
    bool hasGotoList;       // false: the game offers no go-to list at all
    std::vector<zebMenuItemInfo> gotoItems;  // no end record
    std::vector<PlaceholderMenuData> menus;
    std::vector<zebMenuItemInfo> items;      // items of those menus; no end record
    // Menus whose choices belong to this game (the rest only describe
    // choices another game answers).
    std::vector<int32_t> ownMenus;
};

// The 22 games, in game-number order.
const std::vector<PlaceholderGameData>& PlaceholderGames();
// Null for a number no game has.
const PlaceholderGameData* FindPlaceholderGameData(int game);
