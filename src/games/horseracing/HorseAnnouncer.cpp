/*
 * Speaks the race calls as a chain of numbered states. A call such as HomeStretch fills list_ and
 * hands its first state to Begin; SoundEnded then runs the state waiting in next_, and
 * HandleStateChange plays one entry and queues the following state. The chain moves on only when
 * the end of a cued line is reported back through SoundEnded. talking_ stays set until a closing
 * state or ShutUp clears it, and new calls are dropped meanwhile.
 */
#include "games/horseracing/HorseAnnouncer.h"

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

namespace {

// A phrase's recordings are numbered in a row: {150015, 3} covers 150015 to 150017.
struct HorseLineTable {
    int first;
    int variants;
};

// Voice 0's numbers of each phrase after the names, in chosen-line order.
const HorseLineTable kHorsePhraseTables[kHorseChosenLines - kHorseInGate] = {
    {150015, 3}, {150018, 3}, {150021, 3}, {150024, 3}, {150027, 3}, {150030, 3}, {150033, 3},
    {150036, 4}, {150040, 4}, {150044, 4}, {150048, 4}, {150052, 4}, {150056, 5}, {150061, 5},
    {150066, 5}, {150071, 5}, {150076, 3}, {150079, 5}, {150084, 5}, {150089, 5}, {150099, 5},
};

// Horse h's name is the first entry of its table: horse 4's table first.
constexpr int kHorseNameBase = 150000;
// Counts downwards by horse, so voice 0's result names fill 150098 to 150094, the gap before the
// last phrase table.
constexpr int kHorseResultNameBase = 150098;

}  // namespace

void HorseAnnouncer::Reset() {
    // Must come before the voice is chosen: PreloadWavs does nothing while talking_ is set.
    talking_ = false;
    ChooseAnnounceVoice();
}

void HorseAnnouncer::ChooseAnnounceVoice() {
    // The voice comes first because PickLines builds its offset into every number, and the preload
    // then needs the finished picks.
    voice_ = random(2);
    PickLines();
    PreloadWavs();
}

void HorseAnnouncer::PickLines() {
    const int offset = voice_ * kHorseVoiceOffset;
    // Name tables lie 3 apart in reverse order: for voice 0 horse 4 gets 150000 and horse 0 gets
    // 150012, for voice 1 horse 0 gets 160012.
    for (int h = 0; h < 5; ++h) lines_[h] = kHorseNameBase + 3 * (4 - h) + offset;
    for (int i = kHorseInGate; i < kHorseChosenLines; ++i) {
        const HorseLineTable& t = kHorsePhraseTables[i - kHorseInGate];
        lines_[i] = t.first + random(t.variants) + offset;
    }
}

void HorseAnnouncer::PreloadWavs() {
    if (!CanWeAnnounce()) return;
    for (int line : lines_) hooks_.Preload(line);
    // Result names are computed on demand and are not in lines_, so they are loaded separately.
    for (int h = 0; h < 5; ++h) hooks_.Preload(GetResultNameWav(h));
}

void HorseAnnouncer::ClearWaveNums() {
    for (int& line : lines_) line = 0;
}

bool HorseAnnouncer::CanWeAnnounce() const { return hooks_.UseAnnouncer() && !talking_; }

// next_ is cleared before the sounds stop, so an end reported by the stopping finds nothing to run
// in SoundEnded.
void HorseAnnouncer::ShutUp() {
    talking_ = false;
    state_ = 0;
    next_ = 0;
    pendingTicks_ = 0;
    hooks_.StopLines();
}

int HorseAnnouncer::GetHorseNameWav(int horse) const {
    if (horse < 0 || horse > 4) {
        OSAssertNamed("false");
        return 0;
    }
    return lines_[horse];
}

int HorseAnnouncer::GetResultNameWav(int horse) const {
    if (horse < 0 || horse > 4) return 0;
    return kHorseResultNameBase - horse + voice_ * kHorseVoiceOffset;
}

void HorseAnnouncer::SetupSounds(const int* sounds, int count) {
    for (int& s : list_) s = 0;
    for (int i = 0; i < count && i < 10 && sounds[i] != -1; ++i) list_[i] = sounds[i];
}

// The list must be filled beforehand: with ticks 0 the first line plays before this returns.
// Otherwise the state waits in next_ until SoundEnded is called from outside.
void HorseAnnouncer::Begin(int state, int ticks) {
    talking_ = true;
    state_ = 0;
    next_ = state;
    pendingTicks_ = ticks;
    if (ticks == 0) SoundEnded();
}

void HorseAnnouncer::StartPreRace() {
    if (!CanWeAnnounce()) return;
    const int sounds[] = {kHorseCallSound, lines_[kHorseInGate], kHorseBellSound, lines_[kHorseLeftGate], -1};
    SetupSounds(sounds, 5);
    Begin(1, 15);
}

void HorseAnnouncer::CurrentPositions(int h1, int h2, int h3, int h4, int h5) {
    if (!CanWeAnnounce()) return;
    const int order[5] = {h1, h2, h3, h4, h5};
    int sounds[10];
    for (int i = 0; i < 5; ++i) {
        sounds[2 * i] = GetHorseNameWav(order[i]);
        // Name and place alternate, leader first, filling all ten entries, so the count ends the
        // list instead of a -1.
        sounds[2 * i + 1] = lines_[kHorseInFirst + i];
    }
    SetupSounds(sounds, 10);
    Begin(5, 0);
}

// The state passed in must start a run of four, one for the phrase and three for the names,
// followed by a closing state: 16 to 19, then 20.
void HorseAnnouncer::DoLineAndHorseNames(int line, int state, int h1, int h2, int h3) {
    if (!CanWeAnnounce()) return;
    const int sounds[] = {lines_[line], GetHorseNameWav(h1), GetHorseNameWav(h2), GetHorseNameWav(h3), -1};
    SetupSounds(sounds, 5);
    Begin(state, 0);
}

void HorseAnnouncer::FirstStraightaway(int h1, int h2, int h3) { DoLineAndHorseNames(kHorseEarlyLead, 16, h1, h2, h3); }

void HorseAnnouncer::EnteringTurn(int h1, int h2, int h3) { DoLineAndHorseNames(kHorseEnterTurn, 21, h1, h2, h3); }

void HorseAnnouncer::HomeStretch(int h1, int h2, int h3) {
    DoLineAndHorseNames(kHorseEnterHomeStretch, 26, h1, h2, h3);
}

void HorseAnnouncer::SpeedingUp(int horse) {
    if (!CanWeAnnounce()) return;
    const int sounds[] = {GetHorseNameWav(horse), lines_[kHorseSpeedUp], -1};
    SetupSounds(sounds, 3);
    Begin(31, 0);
}

void HorseAnnouncer::PhotoFinish() {
    if (!CanWeAnnounce()) return;
    const int sounds[] = {lines_[kHorsePhotoFinish], -1};
    SetupSounds(sounds, 2);
    Begin(34, 0);
}

void HorseAnnouncer::FinalResults(int first, int second, int third) {
    if (!CanWeAnnounce()) return;
    const int sounds[] = {GetResultNameWav(first),  lines_[kHorseFinishFirst],     GetResultNameWav(second),
                          lines_[kHorseFinishFirst + 1], GetResultNameWav(third), lines_[kHorseFinishFirst + 2],
                          -1};
    SetupSounds(sounds, 7);
    Begin(36, 0);
}

void HorseAnnouncer::ExcitingRace() {
    if (!CanWeAnnounce()) return;
    const int sounds[] = {lines_[kHorseExciting], -1};
    SetupSounds(sounds, 2);
    Begin(43, 0);
    // Reached only when the call is really made; one dropped by the check above does not mark the
    // race.
    hooks_.SetExcitingRace();
}

void HorseAnnouncer::CallPositions(const int order[5], int leaderProgress, int secondProgress,
                                   bool excitingCalled) {
    const int p = leaderProgress;
    // Needs exactly 23, while the later calls accept a range of progress.
    if (p == 23) {
        FirstStraightaway(order[0], order[1], order[2]);
    } else if (p >= 48 && p <= 52) {
        if (random(2) != 0)
            CurrentPositions(order[0], order[1], order[2], order[3], order[4]);
        else
            EnteringTurn(order[0], order[1], order[2]);
    } else if (p >= 108 && p <= 115) {
        HomeStretch(order[0], order[1], order[2]);
    } else if (p >= 135 && p <= 142 && secondProgress == p && !excitingCalled) {
        ExcitingRace();
    }
}

void HorseAnnouncer::SoundEnded() {
    if (next_ == 0) return;
    const int state = next_;
    // Cleared before the state runs, because HandleStateChange queues its successor in next_;
    // clearing afterwards would cut the chain.
    next_ = 0;
    pendingTicks_ = 0;
    HandleStateChange(state);
}

void HorseAnnouncer::Play(int index, HorseVoiceSlot slot, bool cue, bool compressed) {
    hooks_.PlayLine(ListSound(index), slot, cue, compressed);
}

void HorseAnnouncer::HandleStateChange(int state) {
    state_ = state;
    // Neighbouring lines of a chain go to different slots, odd entries to A and even ones to B.
    auto alternate = [](int i) { return i % 2 == 1 ? HorseVoiceSlot::A : HorseVoiceSlot::B; };
    if (state == 0) return;
    if (state > 44) {
        OSAssertNamed("0");
        return;
    }
    switch (state) {
        case 1:
            next_ = 2;
            Play(1, HorseVoiceSlot::None, true, false);
            return;
        case 2:
            next_ = 3;
            Play(2, HorseVoiceSlot::A);
            return;
        case 3:
            next_ = 4;
            // Two sounds start together, but only the second is cued; a cue on both would advance
            // the chain twice.
            Play(3, HorseVoiceSlot::None, false, false);
            Play(4, HorseVoiceSlot::B);
            hooks_.StartRace();
            return;
        case 34:
            next_ = 35;
            hooks_.SetPhotoButtonEnabled(false);
            Play(1, HorseVoiceSlot::A);
            return;
        case 35:
            talking_ = false;
            hooks_.SetPhotoButtonEnabled(true);
            return;
        // Closing states: nothing is played or queued, and the announcer is free for the next
        // call.
        case 4: case 15: case 20: case 25: case 30: case 33: case 42: case 44:
            talking_ = false;
            return;
        default: break;
    }
    int first = 0;
    if (state >= 5 && state <= 14)
        first = 5;
    else if (state >= 16 && state <= 19)
        first = 16;
    else if (state >= 21 && state <= 24)
        first = 21;
    else if (state >= 26 && state <= 29)
        first = 26;
    else if (state >= 31 && state <= 32)
        first = 31;
    else if (state >= 36 && state <= 41)
        first = 36;
    else if (state == 43)
        first = 43;
    next_ = state + 1;
    // The entry is the state's place in its run: state 23 in the run from 21 gives entry 3, the
    // second horse's name, in slot A, with 24 queued.
    const int index = state - first + 1;
    Play(index, alternate(index));
}
