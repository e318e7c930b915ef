#pragma once
// The two shell words a video poker room plays by (machine type and
// denomination index), what the machine menus write into them, and the check
// made on entering a room: a word left by another machine (a slot theme, a
// menu item that names no coin) must not reach the pay tables or the money
// conversions.

constexpr int kVideoPokerGame = 17;
constexpr int kVPMultiGame = 18;

// $1 a credit, the coin a bad word falls back to.
constexpr int kVideoPokerDefaultDenomination = 3;
constexpr int kVideoPokerDenominations = 12;

struct VideoPokerWords {
    int machineType;
    int denomination;
};

// Game 17 plays types 0 to 10, game 18 types 0, 5 and 10.
bool VideoPokerGamePlaysType(int game, int machineType);
// Any index the money tables hold, also another machine's coin.
bool IsVideoPokerDenomination(int denomination);

// The words as they are when both are good; otherwise type 0 at $1, with one
// log line naming what was wrong.
VideoPokerWords CheckVideoPokerWords(int game, VideoPokerWords words);

// The machine type a machine submenu stands for; -1 for any other menu.
int VideoPokerMachineForMenu(int game, int menu);
// The denomination index of a coin item of the game; -1 for any other item.
int VideoPokerDenominationForItem(int game, int item);
