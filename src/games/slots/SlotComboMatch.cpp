#include "games/slots/SlotComboMatch.h"

#include "platform/base/DebugLog.h"

namespace {

bool OnReel(int symbol, const int line[3], int reel) { return line[reel] == symbol; }

int ReelsShowing(int symbol, const int line[3]) {
    return OnReel(symbol, line, 0) + OnReel(symbol, line, 1) + OnReel(symbol, line, 2);
}

bool ReelShowsOneOf(const int line[3], int reel, const int* symbols, int count) {
    for (int i = 0; i < count; ++i)
        if (OnReel(symbols[i], line, reel)) return true;
    return false;
}

bool InOrder(int a, int b, int c, const int line[3]) {
    return OnReel(a, line, 0) && OnReel(b, line, 1) && OnReel(c, line, 2);
}

}  // namespace

int SlotComboSymbolCount(const SlotCombo& combo) {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += combo.s[i] != kSlotNoSymbol;
    return n;
}

bool SlotComboMatches(const SlotCombo& combo, const int line[3]) {
    const int* s = combo.s;
    switch (combo.type) {
    case 1:
        return ReelsShowing(s[0], line) == 3;
    case 2: {
        const int n = SlotComboSymbolCount(combo);
        if (n != 2 && n != 3) return false;
        return ReelShowsOneOf(line, 0, s, n) && ReelShowsOneOf(line, 1, s, n) && ReelShowsOneOf(line, 2, s, n);
    }
    case 3:
        return ReelsShowing(s[0], line) >= 2;
    case 4:
        return ReelsShowing(s[0], line) >= 1;
    case 5:
        return InOrder(s[0], s[1], s[2], line);
    case 6:
        if (SlotComboSymbolCount(combo) != 3) {
            OSAssertNamed("0");
            return false;
        }
        return InOrder(s[0], s[1], s[2], line) || InOrder(s[0], s[2], s[1], line) || InOrder(s[1], s[0], s[2], line) ||
               InOrder(s[1], s[2], s[0], line) || InOrder(s[2], s[0], s[1], line) || InOrder(s[2], s[1], s[0], line);
    case 7:
        return ReelsShowing(s[0], line) >= 1 && ReelsShowing(s[1], line) >= 1;
    case 8: {
        if (ReelsShowing(s[0], line) < 1) return false;
        for (int reel = 0; reel < 3; ++reel)
            if (!OnReel(s[0], line, reel) && !ReelShowsOneOf(line, reel, s + 1, 3)) return false;
        return true;
    }
    case 9:
        return (OnReel(s[0], line, 0) || OnReel(s[1], line, 0)) && (OnReel(s[2], line, 1) || OnReel(s[3], line, 1)) &&
               (OnReel(s[4], line, 2) || OnReel(s[5], line, 2));
    case 10:
        return OnReel(s[0], line, 0);
    case 11:
        return OnReel(s[0], line, 0) && OnReel(s[0], line, 1);
    default:
        return false;
    }
}
