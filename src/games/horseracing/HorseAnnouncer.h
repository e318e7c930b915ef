#pragma once
// The race caller: short chains of recorded lines, each line's end cueing
// the next. One of two voices calls each race, with one recorded variant
// of every phrase chosen at the race start. The announcer only speaks when
// allowed and silent: a call made while it talks is dropped.

#include <cstdint>

constexpr int kHorseVoiceOffset = 10000;
constexpr int kHorseCallSound = 101030;
constexpr int kHorseBellSound = 101031;
constexpr int kHorseRaceLoopA = 101032;
constexpr int kHorseRaceLoopB = 101033;

// Where a line plays: no slot, or one of the room's two announcer slots.
enum class HorseVoiceSlot { None, A, B };

// What the announcer needs from the room and the screen.
class HorseAnnouncerHooks {
public:
    virtual ~HorseAnnouncerHooks() = default;
    // Background music on and the announcer option set.
    virtual bool UseAnnouncer() const = 0;
    // Plays a sound; with cue, its end must call HorseAnnouncer::SoundEnded.
    virtual void PlayLine(int sound, HorseVoiceSlot slot, bool cue, bool compressed) = 0;
    // Stops both slots' sounds.
    virtual void StopLines() = 0;
    virtual void Preload(int sound) {}
    // The start sound plays: the race starts with it.
    virtual void StartRace() {}
    virtual void SetPhotoButtonEnabled(bool enabled) {}
    virtual void SetExcitingRace() {}
};

enum HorsePhrase {
    kHorseInGate = 5,  // after the five names
    kHorseLeftGate,
    kHorseEarlyLead,
    kHorseEnterTurn,
    kHorseEnterBackStretch,
    kHorseEnterFinalTurn,
    kHorseEnterHomeStretch,
    kHorseInFirst,  // then second to fifth
    kHorseWayBehind = kHorseInFirst + 5,
    kHorseExciting,
    kHorseSlowDown,
    kHorseSpeedUp,
    kHorsePhotoFinish,
    kHorseFinishFirst,  // then second, third
    kHorseStopped = kHorseFinishFirst + 3,
    kHorseChosenLines
};

class HorseAnnouncer {
public:
    explicit HorseAnnouncer(HorseAnnouncerHooks& hooks) : hooks_(hooks) {}

    void Reset();
    void ChooseAnnounceVoice();
    void PickLines();
    void PreloadWavs();
    void ClearWaveNums();
    bool CanWeAnnounce() const;
    void ShutUp();
    // The chosen name of horse 0-4; 0 for any other.
    int GetHorseNameWav(int horse) const;
    // The voice's name of horse h in the results.
    int GetResultNameWav(int horse) const;

    // The sequences. StartPreRace begins after delayTicks: the room's
    // script times it (see PendingTicks).
    void StartPreRace();
    void CurrentPositions(int h1, int h2, int h3, int h4, int h5);
    void FirstStraightaway(int h1, int h2, int h3);
    void EnteringTurn(int h1, int h2, int h3);
    void HomeStretch(int h1, int h2, int h3);
    void SpeedingUp(int horse);
    void PhotoFinish();
    void FinalResults(int first, int second, int third);
    void ExcitingRace();

    // The call the positions board makes at the leader's progress: the
    // early lead at 23, the turn (or, one time in two, every position) at
    // 48-52, the home stretch at 108-115, and a close race at 135-142
    // when the second is level with the leader and none was called yet.
    void CallPositions(const int order[5], int leaderProgress, int secondProgress, bool excitingCalled);

    // Clears the list, then keeps the numbers up to a -1, at most ten.
    void SetupSounds(const int* sounds, int count);
    // A cued line ended (or the pre-race delay passed): run the next state.
    void SoundEnded();
    // Runs a state of the chain; state 0 is idle.
    void HandleStateChange(int state);

    int Voice() const { return voice_; }
    bool Talking() const { return talking_; }
    int State() const { return state_; }
    int NextState() const { return next_; }
    // Ticks before the started state runs (15 for the pre-race call).
    int PendingTicks() const { return pendingTicks_; }
    int ChosenLine(int index) const { return index >= 0 && index < kHorseChosenLines ? lines_[index] : 0; }
    int ListSound(int index) const { return index >= 1 && index <= 10 ? list_[index - 1] : 0; }

private:
    void Begin(int state, int ticks);
    void DoLineAndHorseNames(int line, int state, int h1, int h2, int h3);
    void Play(int index, HorseVoiceSlot slot, bool cue = true, bool compressed = true);

    HorseAnnouncerHooks& hooks_;
    int voice_ = 0;
    bool talking_ = false;
    int lines_[kHorseChosenLines] = {};
    int list_[10] = {};
    int state_ = 0;
    int next_ = 0;
    int pendingTicks_ = 0;
};
