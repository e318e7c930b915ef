#pragma once
// The horse-racing room (game 7): it makes and owns the model, the race
// flow and the display, routes the card's clicks, and runs each race on
// its room script: 2 starts the race, 3 runs every tick with the race
// sounds, 4 stops them at the finish (a photo when two crossed together),
// 5 shows and pays the standings, 6 opens a new card. It is the model's,
// the flow's and the announcer's link to the shell: money, sounds, and
// the out-of-money dialog.

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"
#include "games/horseracing/HorseAnnouncer.h"
#include "games/horseracing/HorseRaceFlow.h"
#include "games/horseracing/HorseRacingState.h"

class HorseRacingDisplay;
class Resource;

constexpr int kHorseRacingStartState = 2;
constexpr int kHorseRacingRaceState = 3;
constexpr int kHorseRacingFinishState = 4;
constexpr int kHorseRacingResultsState = 5;
constexpr int kHorseRacingNewRaceState = 6;
// After an accepted card the race starts this many ticks later.
constexpr int kHorseRacingStartDelay = 20;

class HorseRacingRoomScript : public zebScript {
public:
    void HandleStateChange() override;
};

// Each cued announcer line's end runs the announcer's next step.
class HorseAnnouncerScript : public zebScript {
public:
    explicit HorseAnnouncerScript(HorseAnnouncer* announcer) : announcer_(announcer) {}
    void HandleStateChange() override;

private:
    HorseAnnouncer* announcer_;
};

class HorseRacingRoom : public CasinoRoom,
                        public HorseRacingHooks,
                        public HorseRaceFlowHooks,
                        public HorseAnnouncerHooks {
public:
    static constexpr int kGame = 7;

    HorseRacingRoom();
    ~HorseRacingRoom() override;

    // ---- Room and casino room hooks ----------------------------------------------------------
    void Init() override;
    void Doit() override;
    void DoClick(int id) override;
    void DoRightClick(int) override {}
    bool PreGame() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    bool HasNoSettings() override { return true; }
    bool WantToShowThePlayerOnTheScreen() override { return false; }
    bool ShowBankOnMenuBar() override { return true; }
    void SaveRegularNet(int seat) override;
    // Seat 0's booked card until its standings are paid: the race is
    // decided when the card is booked, so this is what it will pay.
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    // A booked card not yet paid goes back to the bank unraced.
    void ReturnBetsToPlayer(int seat) override;
    // A booked race is run on unseen and paid: leaving never loses it.
    void FinishRoundBeforeLeaving() override;
    bool PlaysRoundOutWhenLeft() override { return true; }

    // ---- The race script's states ----------------------------------------------------------------
    void RunScriptState(HorseRacingRoomScript& script, int state);
    HorseRacingRoomScript* GetRoomScript() const { return roomScript_; }
    HorseRaceFlow* Flow() const { return flow_; }
    // Seat 0 has at most a dollar: the out-of-money dialog opens.
    bool PlayerOutOfMoney();
    // The card's race button: the card is booked and charged, or refused
    // with its message.
    bool SubmitRaceCard();

    // ---- The model's hooks --------------------------------------------------------------------------
    void AnnouncerShutUp() override;
    void AnnouncerSpeedingUp(int horse) override;
    void PayoutChanged(int horse) override;

    // ---- The flow's and the announcer's hooks ---------------------------------------------------
    bool UseAnnouncer() const override;
    void AddToBankAndNet(int dollars) override;
    void PlaySound(int sound, bool loop, bool cue) override;
    bool IsSoundPlaying(int sound) const override;
    void StopSound(int sound) override;
    void PlayLine(int sound, HorseVoiceSlot slot, bool cue, bool compressed) override;
    void StopLines() override;
    void Preload(int sound) override;
    void StartRace() override;
    void SetPhotoButtonEnabled(bool enabled) override;
    void SetExcitingRace() override;

protected:
    // The shell's sound calls; a test room overrides them to listen.
    virtual int PlayRoomSound(int sound, zebScript* cue, bool compressed, int priority, int loops,
                              Resource** out);
    virtual bool IsRoomSoundPlaying(int sound) const;
    virtual void StopRoomSound(int sound, Resource* resource);

private:
    void ShowOutOfMoney();
    // The host has money on a booked card (the keno tickets item is off).
    void MarkCardBooked(bool booked);

    HorseRacingRoomScript* roomScript_ = nullptr;
    HorseAnnouncerScript* announcerScript_ = nullptr;
    HorseRaceFlow* flow_ = nullptr;
    // The looping race sounds and the announcer's two slots.
    Resource* loopB_ = nullptr;  // 101033
    Resource* loopA_ = nullptr;  // 101032
    Resource* slotA_ = nullptr;
    Resource* slotB_ = nullptr;
};

extern HorseRacingRoom* horseRacingRoom;
extern HorseRacingState* horseRacingState;
extern HorseRacingDisplay* horseRacingDisplay;
