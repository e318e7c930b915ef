#pragma once
// A room that picks a reel slot or video poker machine and a denomination
// from pictures and radio buttons, then starts it through the same menu
// commands as the rooms' menus. Nothing leads to it: the casino's main
// navigation screen does the choosing.

#include "casino/rooms/CasinoRoom.h"

class zebPlane;

class SlotsNavigationRoom : public CasinoRoom {
public:
    enum Page { kNoPage = -1, kMainPage = 0, kSlotsPage = 1, kVideoPokerPage = 2 };
    static constexpr int kPlayButton = 200;
    static constexpr int kLeaveButton = 201;
    static constexpr int kFirstChoice = 100;
    static constexpr int kFirstDenomination = 500;
    // Slot page groups: 0 the categories, 1..4 their machines, 5 the coins.
    static constexpr int kCategoryGroup = 0;
    static constexpr int kSlotCoinGroup = 5;
    // Video poker page groups.
    static constexpr int kPokerMachineGroup = 0;
    static constexpr int kPokerCoinGroup = 1;

    SlotsNavigationRoom();
    ~SlotsNavigationRoom() override;

    void Init() override;
    void DoClick(int id) override;
    bool MenuCreated(zebMenu* menu, int id) override;
    bool IsGameRoom() override { return false; }
    bool ShowBankOnMenuBar() override { return false; }
    bool PreGame() override { return true; }
    bool WantToShowThePlayerOnTheScreen() override { return false; }
    bool HasNoSettings() override { return true; }
    int GetCasinoBackgroundAmbiance() override { return 3200000; }

    // Shows a page (nothing when it is already shown).
    void SetNavBackground(int page);
    int GetPage() const { return page_; }
    // The selected index of a group of the current page; -1 for none.
    int SelectedIndex(int group);

    // The command of a denomination index; outside 0..11 the $1 one.
    static int SlotDenominationCommand(int index);
    // The machine command of a category's machine; -1 for none.
    static int SlotMachineCommand(int category, int index);
    // The video poker machine command; -1 for none (index above 8).
    static int VideoPokerMachineCommand(int index);
    static int VideoPokerDenominationCommand(int index);

protected:
    // Starts the chosen machine: the room's menu handling (a test listens).
    virtual void PassChoice(int denominationCommand, int machineCommand);

private:
    void AddButtonsToMain(zebPlane& plane);
    void AddButtonsToSlots(zebPlane& plane);
    void AddButtonsToVideoPoker(zebPlane& plane);
    void RemovePage(zebPlane& plane);
    void HandleHotSpotClickInSlots(int id);
    void HandleHotSpotClickInVideoPoker(int id);
    void ShowSlotCategory();

    int page_ = kNoPage;
};

extern SlotsNavigationRoom* slotsNavRoom;
