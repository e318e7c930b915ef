#pragma once
// A row of digit views that roll like the wheels of a mechanical counter:
// on a new value each digit steps through its cels toward its new digit,
// the units first and the higher digits joining one after another, while a
// counting sound plays. The digit sprite has 21 cels: 2d shows digit d, the
// odd cels show the wheel half-way to the next digit, 20 is blank.

#include <cstdint>
#include <vector>

#include "engine/controls/zebPlaneControlsPart.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebSetup.h"
#include "engine/core/zebView.h"

class zebOdometer : public zebProp {
public:
    static constexpr int kBlankCel = 20;
    static constexpr int kLastDigitCel = 19;

    zebOdometer();
    ~zebOdometer() override;

    void Posn(int x, int y) override;
    void SetPri(int priority) override;
    void Hide() override;
    void Show() override;

    void ParamInit(short digits, int view, int x, int y, int priority, int id);
    // Values outside 0 .. 10^N - 1 are reported and clamped; atOnce shows the
    // value without rolling or sound.
    void SetCounterValue(int value, bool atOnce);
    // The value as decimal text; always rolls.
    void SetText(const char* text);
    // The value last set (the target while the digits still roll).
    int GetCounterValue() const { return value_; }
    void SetIncreaseSound(const SoundDescription& sound) { increaseSound_ = sound; }
    void SetDecreaseSound(const SoundDescription& sound) { decreaseSound_ = sound; }
    const SoundDescription& GetIncreaseSound() const { return increaseSound_; }
    const SoundDescription& GetDecreaseSound() const { return decreaseSound_; }

    int GetNumDigits() const { return numDigits_; }
    int GetDigitWidth() const { return digitWidth_; }
    // Digit i counted from the units digit, or null.
    zebView* GetDigit(int i) const;

    // The cel that shows position i of value among `digits` decimal digits.
    static int TargetCel(int value, int i, int digits);
    static int CountDigits(int value);

private:
    int16_t numDigits_ = 0;
    int16_t digitWidth_ = 5;
    int32_t value_ = 0;
    std::vector<std::unique_ptr<zebOwnedPart<zebView>>> digits_;
    SoundDescription increaseSound_{};
    SoundDescription decreaseSound_{};
};

// Rolls an odometer's digits one cel per step toward a target.
class zebOdometerScript : public zebScript {
public:
    static constexpr uint32_t kJoinDelay = 300;  // GetTickCount units before the next digit joins

    zebOdometerScript(int target, zebOdometer* odometer);
    ~zebOdometerScript() override;

    void HandleStateChange() override;

    int GetActiveDigits() const { return activeDigits_; }
    bool IsUpward() const { return upward_ != 0; }

private:
    void EndRoll();

    int32_t target_;
    int32_t activeDigits_ = 1;
    int32_t targetDigits_ = 1;
    uint32_t lastActivation_ = 0;
    int32_t upward_ = 1;
    zebOdometer* odometer_;
    SoundDescription sound_{};  // the sound started, stopped by value
};
