/*
 * Computes a settings group's box height and item positions, filling the first column before the
 * second.
 */
#include "shell/SettingsIds.h"

SettingsGroupLayout LayOutSettingsGroup(int x, int y, int count, int secondColumnX) {
    SettingsGroupLayout layout;
    if (count < 0) count = 0;
    // Rounding up makes 5 items 3 rows: 0 to 2 left, 3 and 4 right.
    layout.rows = secondColumnX == -1 ? count : (count + 1) / 2;
    layout.boxHeight = layout.rows * 25 + 18;
    for (int i = 0; i < count; ++i) {
        if (secondColumnX == -1)
            layout.items.push_back({x + 12, y + 15 + i * 25});
        else
            layout.items.push_back({i < layout.rows ? x + 12 : secondColumnX, y + 15 + (i % layout.rows) * 25});
    }
    return layout;
}
