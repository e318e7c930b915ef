#pragma once
// One scrolling reel's motion, apart from its pictures: a short upward kick
// at the start, a fixed time at full speed, spinning on until the machine
// has its answer, then braking so that it comes to rest exactly on the
// answer's strip index. Positions are strip indices of the centre row
// (fractional while moving); a negative speed moves the strip down the
// screen. Pure: the display feeds it the elapsed seconds.

struct MLVSlotReelTuning {
    float startDelayBase, startDelayPerReel;
    float startSpeed, startAcceleration;
    float fullSpeed, fullSpeedTime;
    float stoppingAcceleration, slowestStoppingSpeed, creepSpeed;
};

class MLVSlotReel {
public:
    enum State { kNew = 0, kAtRest = 1, kWaiting = 2, kFixedSpin = 3, kSpinUntilAnswered = 4, kStopping = 5 };

    MLVSlotReel(int index, int length, const MLVSlotReelTuning& tuning);

    // Starts from the strip index shown now, after the reel's start delay.
    void Start(int stop);
    // Brakes towards `target` (the answer's strip index).
    void Brake(int target);
    void SetTarget(float target);
    // Stands on `target` at once; true when the reel was still moving.
    bool Settle(int target);
    // Moves by `dt` seconds; true when the reel came to rest in this step.
    bool Tick(float dt);

    int Index() const { return index_; }
    int Length() const { return length_; }
    int GetState() const { return state_; }
    float Position() const { return position_; }
    float Speed() const { return speed_; }
    float Timer() const { return timer_; }
    float Target() const { return target_; }
    void SetPosition(float p) { position_ = p; }

private:
    void Move(float dt);
    float Wrap(float p) const;

    int index_;
    int length_;
    const MLVSlotReelTuning& tuning_;
    float position_ = 0, speed_ = 0, acceleration_ = 0, timer_ = 0, target_ = 0;
    int state_ = kAtRest;
};

// The reels' pace for the host's speed setting s (0 fastest): 1.61 - log10(s + 1).
float MLVSlotSpeedFactor(int speedSetting);
