// The per-tick streaming step and the medleys: each song of a medley plays
// once, in a shuffled order that is shuffled again whenever the list runs out.

#include <utility>

#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/sound/OggStream.h"
#include "platform/sound/VSoundManager.h"

namespace {

// The list ends at -1 or at full capacity. The bound is tested first, so a full list without a -1
// is not read past its end.
int CountMedley(const SongSlot& slot) {
    int n = 0;
    while (n < VSoundManager::kMaxMedleySongs && slot.medleyList[n] != -1) ++n;
    return n;
}

}  // namespace

OSRandom& VSoundManager::MedleyRandom() {
    // Seeding happens once, on first use, and all slots then draw from the same generator.
    static OSRandom generator = [] {
        OSRandom g(0);
        g.SeedFromSystem();
        return g;
    }();
    return generator;
}

void VSoundManager::ShuffleMedley(int slot, bool avoidRepeat) {
    if (slot < 0 || slot >= kNumSongSlots) {
        OSAssertNamed("false");
        return;
    }
    SongSlot& s = m_streams[slot];
    DebugString(">>> reshuffling medley %d\n", s.songNumber);
    int n = CountMedley(s);
    // This must be read before the swaps below move the entry.
    int last = n > 0 ? s.medleyList[n - 1] : -1;  // the song that just ended, when the list ran out
    if (n > 0) {
        OSRandom& generator = MedleyRandom();
        for (int k = 0; k < 100; ++k) {
            int i = static_cast<int>(generator.GetRandom(static_cast<unsigned int>(n)));
            int j = static_cast<int>(generator.GetRandom(static_cast<unsigned int>(n)));
            std::swap(s.medleyList[i], s.medleyList[j]);
        }
    }
    // If 9 just ended and the shuffle gives 9, 3, 5, the order becomes 3, 9, 5. A single song has
    // to repeat.
    if (avoidRepeat && n > 1 && s.medleyList[0] == last) std::swap(s.medleyList[0], s.medleyList[1]);
    DebugString(">>> reshuffed play order\n");
    for (int i = 0; i < n; ++i) DebugString(">>>     %d\n", s.medleyList[i]);
}

void VSoundManager::TickMedlies() {
    if (Silent() || !PlaysAllowed()) return;
    for (int slot = 0; slot < kNumSongSlots; ++slot) {
        SongSlot& s = m_streams[slot];
        if (s.stream) {
            s.stream->update();
            // A paused source does not count as playing, so without the `paused` test a pause
            // would skip to the next song.
            if (s.stream->playing() || s.paused) continue;
        }
        if (!s.medley) continue;
        ReleaseSongStream(slot);
        int n = CountMedley(s);
        if (n == 0) {
            OSAssertNamed("false");
            s.medley = 0;  // nothing to play: stop rather than assert every tick
            continue;
        }
        // Position -1 means that no song has started yet. Resetting to -1 lets the increment below
        // land on entry 0.
        if (s.medleyPosition == -1 || s.medleyPosition >= n) {
            ShuffleMedley(slot, true);
            s.medleyPosition = -1;
        }
        // With three songs, position 2 steps to 3 and nothing starts. A later tick finds 3 >= n,
        // reshuffles and begins at entry 0.
        if (++s.medleyPosition == n) return;
        DebugString(">>> playing medley %d segment (%d) %d (volume = %f)\n", s.songNumber, s.medleyPosition,
                    s.medleyList[s.medleyPosition], static_cast<double>(s.medleyVolume));
        PlaySongFile(slot, 1, s.medleyVolume, s.medleyPan);
    }
}
