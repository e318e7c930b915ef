#pragma once
// The Big Raise room (game 1) on the stud room: it makes the Big Raise
// state, game and display, deals the community cards through the room
// script, refuses a bonus bet without an ante while the table requires
// one, and adds the require-ante box to the settings page.

#include "games/studtable/room/StudRoom.h"

// The help of the settings page's three boxes.
class BigRaiseSettingsHelpText : public zebText {
public:
    void HandleEvent(zebEvent& event) override;
};

class BigRaiseRoom : public StudRoom {
public:
    BigRaiseRoom();
    ~BigRaiseRoom() override;

    void FinishedBetting() override;
    void InitSettingsDialog(zebTab* settingsTab, zebTab* playersTab, zebDialogBox* dialog, int tag) override;
    void HandleSettingsChange(zebDialogBox* dialog, int tag) override;

protected:
    std::unique_ptr<StudState> MakeState() override;
    std::unique_ptr<StudGame> MakeGame(StudState& state, StudStage& stage) override;
    std::unique_ptr<StudDisplay> MakeDisplay(StudState& state, StudGame& game) override;
    const CasinoTutorialInfo* TutorialPage(int page) override;
    // Big Raise's menu has no pay tables item.
    void ShowPayoffs() override {}
    zebText* MakeSettingsHelpText() override { return new BigRaiseSettingsHelpText; }
    void SetGlobals(bool set) override;

private:
    void RunCommunityScript();
};
