/*
 * Moves one reel along a circular strip measured in symbols, as a state machine stepped by Tick.
 * Start sets a delay, after which the reel speeds up, spins for a fixed time and then keeps
 * spinning until Brake gives it a target; Settle skips all this and puts it there at once. Full
 * speed is negative, so the position falls during a spin. timer_ serves each timed state in turn.
 */
#include "games/videoslots/display/MLVSlotReel.h"

#include <algorithm>
#include <cmath>

// A length of at least 1 keeps the divisions by length_ from dividing by zero.
MLVSlotReel::MLVSlotReel(int index, int length, const MLVSlotReelTuning& tuning)
    : index_(index), length_(std::max(1, length)), tuning_(tuning) {}

// Setting 0 gives 1.61 and 9 gives 0.61; the result stays above zero only up to 39.
float MLVSlotSpeedFactor(int speedSetting) {
    return 1.61f - static_cast<float>(std::log10(std::max(0, speedSetting) + 1.0));
}

float MLVSlotReel::Wrap(float p) const {
    const float n = static_cast<float>(length_);
    p = std::fmod(p, n);
    if (p < 0) p += n;
    // fmod of a tiny negative value can round up to n itself.
    return p >= n ? 0.0f : p;
}

void MLVSlotReel::Start(int stop) {
    timer_ = tuning_.startDelayBase + static_cast<float>(index_) * tuning_.startDelayPerReel;
    position_ = Wrap(static_cast<float>(stop));
    speed_ = tuning_.startSpeed;
    acceleration_ = tuning_.startAcceleration;
    state_ = kWaiting;
}

void MLVSlotReel::Brake(int target) {
    // SetTarget plans the braking only in kStopping, so the state must be set first.
    state_ = kStopping;
    acceleration_ = tuning_.stoppingAcceleration;
    SetTarget(static_cast<float>(target));
}

void MLVSlotReel::SetTarget(float target) {
    target_ = target;
    if (state_ != kStopping) return;
    const float v = speed_;
    const float a = tuning_.stoppingAcceleration;
    if (v == 0 || a == 0) {
        timer_ = 0;
        return;
    }
    // Where braking must begin so that the reel slows to a creep just above
    // the target, taken at or below the current position.
    float d = Wrap(target + v * v / (2 * a));
    // At speed -10, acceleration 2, length 30, position 10 and target 5, braking takes 25 symbols
    // and begins at 30, wrapped to 0. That is 10 symbols away, so reel 0 coasts for 1 second.
    if (d > position_) d -= static_cast<float>(length_);
    timer_ = std::max(0.0f, (d - position_) / v) - 0.01f * static_cast<float>(index_);
}

bool MLVSlotReel::Settle(int target) {
    const bool moving = state_ != kAtRest;
    target_ = static_cast<float>(target);
    position_ = Wrap(target_);
    speed_ = acceleration_ = timer_ = 0;
    state_ = kAtRest;
    return moving;
}

void MLVSlotReel::Move(float dt) {
    position_ += dt * speed_;
    speed_ += dt * acceleration_;
}

bool MLVSlotReel::Tick(float dt) {
    bool cameToRest = false;
    timer_ -= dt;
    switch (state_) {
    case kNew:
        state_ = kAtRest;
        break;
    case kWaiting:
        if (timer_ > 0) break;
        Move(dt);
        // Speeds are negative, so "less than" means faster than full speed.
        if (speed_ < tuning_.fullSpeed) {
            acceleration_ = 0;
            speed_ = tuning_.fullSpeed;
            timer_ = tuning_.fullSpeedTime;
            state_ = kFixedSpin;
        }
        break;
    case kFixedSpin:
        position_ += dt * speed_;
        if (timer_ <= 0) state_ = kSpinUntilAnswered;
        break;
    // Tick never leaves this state; Brake or Settle must.
    case kSpinUntilAnswered:
        position_ += dt * speed_;
        break;
    case kStopping: {
        if (timer_ > 0)
            position_ += dt * speed_;
        else
            Move(dt);
        if (timer_ > 0) break;
        if (speed_ >= tuning_.slowestStoppingSpeed || acceleration_ == 0) {
            acceleration_ = 0;
            speed_ = std::min(speed_, tuning_.creepSpeed);
            const int t = static_cast<int>(target_);
            // The position falls, so a reel passing target 0 on a strip of 30 enters cell 29, and
            // is then set exactly on the target.
            const int justPast = ((t - 1) % length_ + length_) % length_;
            if (static_cast<int>(std::floor(Wrap(position_))) == justPast) {
                speed_ = 0;
                position_ = target_;
                state_ = kAtRest;
                cameToRest = true;
            }
        }
        break;
    }
    default:
        break;
    }
    position_ = Wrap(position_);
    if (timer_ < 0) timer_ = 0;
    return cameToRest;
}
