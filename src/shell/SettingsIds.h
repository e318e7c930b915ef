#pragma once
// Control numbering of a game room's settings: setting n has its main
// control at n x 100 + 50, its radio group at n x 100 + 51 and item i of
// the group at n x 100 + 52 + i.

#include <vector>

constexpr int kMaxSettingsGroupItems = 255;

// Item i of setting n; i = -1 names the main control.
inline int GetButtonID(int setting, int item) { return setting * 100 + (item == -1 ? 50 : 52 + item); }
inline int GetRadioGroupID(int setting) { return setting * 100 + 51; }
// Integer arithmetic truncating toward zero, as the numbering was made.
inline int GetGroupBoxGroupID(int id) { return (id - 52) / 100; }
inline int GetCheckBoxGroupID(int id) { return (id - 50) / 100; }
inline int GetGroupBoxItemNum(int id) { return (id - 52) % 100; }

struct SettingsPoint {
    int x;
    int y;
};

// Where a group box of radio items goes: one column when secondColumnX is
// -1, else two with the first taking the odd item.
struct SettingsGroupLayout {
    int rows;
    int boxHeight;
    std::vector<SettingsPoint> items;
};

SettingsGroupLayout LayOutSettingsGroup(int x, int y, int count, int secondColumnX);
