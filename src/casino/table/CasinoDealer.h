#pragma once
// The figure behind a casino table who speaks the house's lines: calls for
// bets, results, banter. It decides whether a line is heard at all (the
// room's dealer-voice option and the host's attitude), picks a recorded
// variant, plays it, and hands control back to the waiting script when the
// line ends, or after the given ticks when nothing is heard. Each game's
// dealer derives from it.

#include "engine/core/zebView.h"

class Resource;
class zebScript;

class CasinoDealer : public zebActor {
public:
    // The line that is never spoken (the craps stickman's table has a slot
    // for it but no recording is wanted).
    static constexpr int kSilencedLine = 53022;
    static constexpr int kVoicePriority = 10;

    CasinoDealer() = default;
    ~CasinoDealer() override = default;

    // The gate: the room's dealer voice, then the say-next flag, then the
    // host's attitude.
    virtual bool ShouldSaySomething();

    // A mouse-down cuts the line short (its script goes on at the next
    // tick); the event is left for the features below.
    void HandleEvent(zebEvent& event) override;

    // Speaks line base + index, or lets `script` go on after `ticks`.
    void SayLine(int base, int index, zebScript* script, int ticks);
    // One of the recorded variants of `base`, drawn at random.
    void SayRandomLine(int base, zebScript* script, int ticks);
    void PlaySync(int base, zebScript* script, int ticks) { SayRandomLine(base, script, ticks); }

    bool IsTalking();
    void StopTalking();
    // Number of recorded variants of a base (0 when the table has none).
    int GetLineCount(int base);
    bool FoundLine(int base) { return GetLineCount(base) > 0; }

    // Set by a game right before a line that must be heard whatever the
    // attitude; the next gate that gets past the voice option consumes it.
    int sayNextLine = 0;
    // The line last started (null when none played).
    Resource* voice = nullptr;
};
