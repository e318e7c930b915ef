/*
 * Supplies the random helpers, money text, rectangle and polygon tests and a cached dialog text.
 * The random overloads with a single limit let an installed ScriptedRandom answer first, and
 * otherwise draw from TheRandomGenerator. The form with two bounds draws from the generator
 * directly, and xRandom and Shuffle are built on it. The scoped generator belongs to one thread,
 * while the fallback generator and the dialog text are shared by the whole process.
 */
#include "engine/core/zebGlue.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/zebEntry.h"
#include "engine/core/zebScriptedRandom.h"
#include "engine/core/zebShell.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/OSRandom.h"

namespace {
// Code that runs with no application at all (unit tests of a game's rules)
// draws from this one and seeds it itself. Nothing else shares its state:
// every generator keeps its own.
OSRandom noApplicationGenerator(1);
// A simulation's own generator, installed on its thread only: the game
// thread's draws never go to it.
thread_local OSRandom* scopedGenerator = nullptr;
}  // namespace

// Held by address, so the generator must outlive the scope. Nested scopes must end in reverse
// order, as locals do, or the wrong generator is put back.
RandomGeneratorScope::RandomGeneratorScope(OSRandom& generator) : previous_(scopedGenerator) {
    scopedGenerator = &generator;
}

RandomGeneratorScope::~RandomGeneratorScope() { scopedGenerator = previous_; }

OSRandom& TheRandomGenerator() {
    if (scopedGenerator) return *scopedGenerator;
    if (pApp) {
        if (pApp->randomGenerator) return *pApp->randomGenerator;
        // A running application draws before its start made the generator.
        OSAssertNamed("pApp->randomGenerator");
    }
    // Also reached when an application has no generator yet and the assertion returns.
    return noApplicationGenerator;
}

int random(int limit) {
    // Asked before the limit is checked, so a script is also served zero and negative limits, and
    // its answer is returned as it is.
    if (ScriptedRandom* script = ScriptedRandom::Installed()) return script->Serve(limit);
    if (limit == 0) return 0;
    if (limit < 0) {
        OSAssertNamed("limit >= 0");
        return 0;
    }
    return static_cast<int>(TheRandomGenerator().GetRandom(static_cast<unsigned int>(limit)));
}

unsigned int random(unsigned int limit) {
    if (ScriptedRandom* script = ScriptedRandom::Installed()) return static_cast<unsigned int>(script->Serve(static_cast<long>(limit)));
    if (limit == 0) return 0;
    return TheRandomGenerator().GetRandom(limit);
}

unsigned long random(unsigned long limit) {
    if (ScriptedRandom* script = ScriptedRandom::Installed()) return static_cast<unsigned long>(script->Serve(static_cast<long>(limit)));
    if (limit == 0) return 0;
    // unsigned long is 64 bits wide on some platforms; the cap makes the cast to unsigned int
    // below lose nothing.
    if (limit > 0x80000000ul) {
        OSAssertNamed("limit <= 2^31");
        limit = 0x80000000ul;
    }
    return TheRandomGenerator().GetRandom(static_cast<unsigned int>(limit));
}

int random(int a, int b) {
    int low = std::min(a, b);
    int high = std::max(a, b);
    // Worked out in 64 bits because high - low + 1 can overflow an int. For random(5, -5) the span
    // is 11, and a draw of 0 to 10 is added to -5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    if (span > 0x80000000u) {
        OSAssertNamed("range <= 2^31");
        span = 0x80000000u;
    }
    return static_cast<int>(low + static_cast<int64_t>(TheRandomGenerator().GetRandom(static_cast<unsigned int>(span))));
}

int xRandom(int low, int high, int except) {
    if (except < low || except > high) {
        OSAssertNamed("except within low..high");
        return 0;
    }
    int value = random(low, high);
    // When low equals high the only value is the excepted one; returning it here avoids an endless
    // loop. Bounds in the wrong order never get this far, as no except can lie between them.
    if (low >= high) return value;
    while (value == except) value = random(low, high);
    return value;
}

// Items are swapped as raw bytes, so they must be of a type that memcpy may copy. Returns false,
// with nothing changed, for a null array, a count below 1 or a size that is not positive.
bool Shuffle(void* items, int count, int size) {
    if (!items || count < 1 || size <= 0) return false;
    unsigned char* bytes = static_cast<unsigned char*>(items);
    std::vector<unsigned char> temp(static_cast<size_t>(size));
    for (int i = count - 1; i >= 1; --i) {
        // j may equal i, leaving the item in place; without that choice the orders would not be
        // equally likely.
        int j = random(0, i);
        if (j == i) continue;
        unsigned char* a = bytes + static_cast<size_t>(i) * size;
        unsigned char* b = bytes + static_cast<size_t>(j) * size;
        std::memcpy(temp.data(), a, size);
        std::memcpy(a, b, size);
        std::memcpy(b, temp.data(), size);
    }
    return true;
}

int32_t PickAnySituation(int32_t first, ...) {
    int32_t list[10];
    int n = 0;
    if (first != -1) {
        list[n++] = first;
        va_list args;
        va_start(args, first);
        // Stops at ten entries without reading further, so a list shorter than ten must end in -1
        // or va_arg reads past the arguments.
        while (n < 10) {
            int32_t next = va_arg(args, int32_t);
            if (next == -1) break;
            list[n++] = next;
        }
        va_end(args);
    }
    if (n == 0) {
        OSAssertNamed("situation list not empty");
        // first is -1 here, which is the answer for an empty list.
        return first;
    }
    return list[random(n)];
}

// The caller's buffer needs 15 bytes for the longest result, "$2,147,483,647" and its terminator.
char* MoneyToString(int dollars, char* out) {
    if (dollars < 0) {
        std::sprintf(out, "$%d", dollars);
    } else if (dollars < 1000) {
        std::sprintf(out, "$%d", dollars);
    } else if (dollars <= 999999) {
        // The .3 keeps leading zeros in the lower group: 1005 splits into 1 and 5 and gives
        // "$1,005".
        std::sprintf(out, "$%d,%.3d", dollars / 1000, dollars % 1000);
    } else if (dollars <= 999999999) {
        std::sprintf(out, "$%d,%.3d,%.3d", dollars / 1000000, dollars / 1000 % 1000, dollars % 1000);
    } else {
        std::sprintf(out, "$%d,%.3d,%.3d,%.3d", dollars / 1000000000, dollars / 1000000 % 1000, dollars / 1000 % 1000,
                     dollars % 1000);
    }
    return out;
}

int IntersectArea(const sRECT* a, const sRECT* b) {
    if (!a || !b) return 0;
    // The overlap runs from the larger left to the smaller right: 0 to 10 against 5 to 20 gives 5.
    // The subtraction is done in 64 bits so that far-apart edges do not overflow an int.
    int64_t w = static_cast<int64_t>(std::min(a->right, b->right)) - std::max(a->left, b->left);
    int64_t h = static_cast<int64_t>(std::min(a->bottom, b->bottom)) - std::max(a->top, b->top);
    // Rectangles that only share an edge have a width or height of 0 and do not count as meeting.
    if (w <= 0 || h <= 0) return 0;
    int64_t area = w * h;
    return area > INT32_MAX ? INT32_MAX : static_cast<int>(area);
}

bool RectInRect(const sRECT* a, const sRECT* b) { return IntersectArea(a, b) > 0; }

bool IsPointInPolygon(sPOINT point, const sPOINT* vertices, int count) {
    if (!vertices || count < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested too.
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const sPOINT& a = vertices[i];
        const sPOINT& b = vertices[j];
        // Counts edges that cross the horizontal ray going right from the point;
        // the half-open test counts a vertex level with the point once.
        if ((a.y > point.y) != (b.y > point.y)) {
            // The test above rules out level edges, so the divisor is not zero. For (5, 5) in a
            // square from 0 to 10, the right side crosses at 10 and flips inside, the left side at
            // 0 does not.
            double crossX = a.x + static_cast<double>(point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossX) inside = !inside;
        }
    }
    return inside;
}

const char* StringEnd(const char* text) { return text ? text + std::strlen(text) : nullptr; }
char* StringEnd(char* text) { return text ? text + std::strlen(text) : nullptr; }

char* WriteSeat(char* out, int seat) {
    static const char* const names[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    // out must hold 6 bytes: "SOUTH" and "Error" are the longest.
    std::strcpy(out, seat >= 0 && seat < 4 ? names[seat] : "Error");
    return out;
}

bool IsModalPlaneUp() { return ZEBshell && ZEBshell->GetModalPlane() != nullptr; }

namespace {
// Holds at least the terminator once loaded, so empty means not loaded, and a file of no length is
// still cached.
std::vector<char> dialogResource;
constexpr long kMaxDialogResource = 16 * 1024 * 1024;
}  // namespace

const char* LoadDialogResource() {
    if (!dialogResource.empty()) return dialogResource.data();
    FILE* file = OSFileOpen("dialogs.txt", "r");
    if (!file) {
        ZEBMessageBox("Dialog Resource file (dialogs.txt) not found.  Unable to run.", "Error", 0);
        return nullptr;
    }
    long length = OSFileLength(file);
    if (length < 0 || length > kMaxDialogResource) {
        DebugString("dialogs.txt is unreadable or too large (%ld bytes).\n", length);
        std::fclose(file);
        return nullptr;
    }
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    size_t got = std::fread(text.data(), 1, static_cast<size_t>(length), file);
    std::fclose(file);
    // Reading in text mode can yield fewer bytes than the file length, so the text is cut to what
    // arrived before it is terminated.
    text.resize(got + 1);
    text[got] = '\0';
    dialogResource = std::move(text);
    return dialogResource.data();
}

// Swapping with an empty vector gives the memory back, which clear() need not do. Pointers from
// LoadDialogResource are invalid afterwards.
void ClearDialogResource() { std::vector<char>().swap(dialogResource); }
