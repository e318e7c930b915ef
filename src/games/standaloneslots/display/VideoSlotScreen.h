#pragma once
// What both stand-alone video slots' screens share: the five machine
// buttons and the money slot, the rolling credits, winnings and bet
// counters, the bill going in and the denomination plate. Each machine's
// screen adds its own views and mirrors its machine's state every tick.

#include <array>
#include <memory>
#include <vector>

#include "games/standaloneslots/VideoSlotHost.h"
#include "games/standaloneslots/VideoSlotMeter.h"

class zebButton;
class zebOdometer;
class zebProp;
class zebView;

// The five commands, in the order of the buttons' IDs of game 20.
enum class VideoSlotCommand { PlayMax, BetMax, BetOne, Spin, CashOut };
constexpr int kVideoSlotCommands = 5;
// The money slot's feature ID (the machine buttons are 0 to 4).
constexpr int kVideoSlotMoneySlotID = 10;
constexpr int kVideoSlotButtonPriority = 1500;
constexpr int kVideoSlotBillView = 90007;
// Both cabinets keep the Cash Out button and the money slot in the same
// places (their sprites are shared): x, y, w, h.
constexpr std::array<int, 4> kVideoSlotCashOutPlace = {16, 416, 90, 32};
constexpr std::array<int, 4> kVideoSlotMoneySlotPlace = {548, 8, 80, 56};

struct VideoSlotCounterPlace {
    int digits;
    int x;
    int y;
};

struct VideoSlotScreenLayout {
    // By button ID: its command, view and cels (normal, pressed, disabled, highlighted).
    std::array<VideoSlotCommand, kVideoSlotCommands> commandOfButton;
    std::array<int, kVideoSlotCommands> buttonView;
    std::array<std::array<int, 4>, kVideoSlotCommands> buttonCels;
    std::array<std::array<int, 2>, kVideoSlotCommands> buttonPlace;
    int moneySlotView;
    int moneySlotX;
    int moneySlotY;
    int digitView;
    VideoSlotCounterPlace credits;
    VideoSlotCounterPlace winnings;
    VideoSlotCounterPlace bet;
    int plateView;
    int plateX;
    int plateY;
    int platePriority;
};

class VideoSlotScreen {
public:
    VideoSlotScreen(const VideoSlotScreenLayout& layout, VideoSlotMeter& machine);
    virtual ~VideoSlotScreen();
    VideoSlotScreen(const VideoSlotScreen&) = delete;
    VideoSlotScreen& operator=(const VideoSlotScreen&) = delete;

    // Builds every view and shows the machine as it stands.
    virtual void Build();
    // Mirrors the machine: counters, buttons and the machine's own views.
    virtual void Sync();

    // The command of a button ID; false for another ID.
    bool CommandOfButton(int id, VideoSlotCommand& command) const;
    bool IsCommandOn(VideoSlotCommand command) const;
    zebButton* ButtonOf(VideoSlotCommand command) const;
    zebOdometer* CreditsCounter() const { return credits_; }
    zebOdometer* WinningsCounter() const { return winnings_; }
    zebOdometer* BetCounter() const { return bet_; }

protected:
    // Views the screen owns and deletes.
    template <class T>
    T* Own(T* feature) {
        owned_.emplace_back(feature);
        return feature;
    }
    zebView* MakeView(int view, int x, int y, int priority, bool shown, int cel = 0);
    zebProp* MakeProp(int view, int x, int y, int priority, int speed, bool shown, int cel = 0);
    static void ShowIf(zebView* view, bool shown);
    static void SetCelIf(zebView* view, int cel);
    // A highlight as its state says: still, flashing or cycling, or hidden.
    static void ShowLight(zebProp* light, const VideoSlotLightState& state, VideoSlotLightState& shown);
    // The bill prop runs while the machine shows credits going in.
    void SyncBill(bool shown);

private:
    void SyncButtons();

    const VideoSlotScreenLayout& layout_;
    VideoSlotMeter& machine_;
    std::vector<std::unique_ptr<zebView>> owned_;
    std::array<zebButton*, kVideoSlotCommands> buttons_{};
    zebButton* moneySlot_ = nullptr;
    zebOdometer* credits_ = nullptr;
    zebOdometer* winnings_ = nullptr;
    zebOdometer* bet_ = nullptr;
    zebProp* bill_ = nullptr;
    zebView* plate_ = nullptr;
    VideoSlotButtons shownButtons_;
    bool buttonsShownOnce_ = false;
};
