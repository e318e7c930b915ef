#pragma once
// The life of a seat's figure, run on its body part: it waits, blinks, now
// and then plays an idle habit, and plays the blinks and habits that other
// code starts. A tick-timed state machine.

#include <cstdint>

#include "cards/CelList.h"
#include "engine/core/zebScript.h"

class Character;

class CharacterScript : public zebScript {
public:
    enum State {
        kIdle = 0,
        kBlink = 1,
        kBlinkStep = 2,
        kHabitChoice = 3,
        kHabitStart = 4,
        kHabitStep = 5,
        kWaitToTalk = 6,
        kTalkStart = 7,
        kLeadIn = 8,
        kStartSound = 9,
        kLipSync = 10,
        kTalkEnd = 11,
        kLeadOut = 12,
        kTalkDone = 13,
        kSilhouetteIdle = 14,
        kSilhouetteBlink = 15,
    };

    explicit CharacterScript(Character* character);

    void HandleStateChange() override;

    // Loads a list to play from entry 0, remembering who waits for it.
    void StartList(const CelList& list, zebScript* waiting);
    void StartHabit(const CelList& list, zebScript* waiting, int view, int situation, int sound);
    void StartLine(const CelList& list, zebScript* waiting, int line, int ticks, int startTime, bool compressed);
    // The waiting script, forgotten; null when none.
    zebScript* TakeWaiting();
    const CelList& Cels() const { return cels_; }
    int Index() const { return index_; }
    // The line being spoken (its resource number), -1 before the first.
    int Line() const { return line_; }

private:
    void Idle();
    void Blink();
    void BlinkStep();
    // withGesture: a line with a gesture keeps the body on it.
    bool ShowHeadCelOfList(CelEntry* entry, bool withGesture = false);
    void HabitChoice();
    void HabitStart();
    void HabitStep();
    void TalkStart();
    void LeadIn();
    void StartSound();
    void LipSyncStep();
    void TalkEnd();
    void LeadOut();
    void TalkDone();
    // The lead-in figure of character 2's long lines; 0 when none.
    int LeadView() const;
    void SilhouetteIdle();
    void SilhouetteBlink();

    Character* character_;
    zebScript* waiting_ = nullptr;
    CelList cels_;
    int32_t index_ = 0;
    int32_t habitView_ = 0;
    int32_t habitSituation_ = -1;
    int32_t habitSound_ = 0;
    int32_t line_ = -1;
    int32_t ticks_ = 0;
    int32_t startTime_ = 0;
    int32_t compressed_ = 1;
};

// Loads "CDS " `number` into `out`: a list over 1,024 bytes is reported and
// refused (false); a missing one is empty.
bool LoadCelListResource(int number, CelList& out);
