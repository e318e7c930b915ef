/*
 * Holds the betting multipliers of the computer characters and finds a character's row by scanning
 * the table from the top.
 */
#include "casino/money/BetPersonalities.h"

const AIBetPersonality aiBetPersonalities[] = {
    {19, 10, 10, 10, 10, 0, 4.0f}, {20, 1, 1, 1, 5, 0, 1.0f},   {21, 5, 5, 5, 5, 0, 1.5f},
    {22, 8, 8, 4, 8, 0, 1.5f},     {23, 10, 10, 10, 10, 0, 4.0f}, {24, 8, 8, 10, 8, 0, 3.0f},
    {25, 4, 4, 6, 4, 0, 2.0f},     {26, 6, 6, 10, 4, 0, 1.0f},  {27, 5, 5, 10, 2, 0, 1.0f},
    {28, 2, 2, 8, 5, 0, 1.0f},     {-1, 0, 0, 0, 0, 0, 0.0f},
};

const AIBetPersonality* FindBetPersonality(int character) {
    // The -1 row is the scan's only stop, so it must stay last.
    for (const AIBetPersonality* row = aiBetPersonalities; row->character != -1; ++row)
        if (row->character == character) return row;
    return nullptr;
}
