#pragma once
// The mixing buffer of the generated songs: notes are added into a stereo
// loop, and whatever runs past the end wraps to the start, so the song loops
// without a break.

#include <cmath>
#include <cstddef>
#include <vector>

inline double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct SongMix {
    long rate;
    size_t frames;
    std::vector<float> left, right;

    SongMix(long r, double seconds)
        : rate(r), frames(static_cast<size_t>(seconds * r)), left(frames), right(frames) {}
    // In the precision of the caller's samples (float or double).
    template <class T>
    void Add(size_t frame, T value, T pan) {
        frame %= frames;
        left[frame] += static_cast<float>(value * (T(1) - pan));
        right[frame] += static_cast<float>(value * pan);
    }
    // Left and right samples in turn, scaled by `level`.
    std::vector<float> Interleaved(float level) const {
        std::vector<float> out(frames * 2);
        for (size_t i = 0; i < frames; ++i) {
            out[2 * i] = level * left[i];
            out[2 * i + 1] = level * right[i];
        }
        return out;
    }
};
