#pragma once
// Room 3200001, the poker tournament lobby: a chip per tournament (gold when
// all five of its trophies are won), the trophies won, and under the chip
// under the pointer a highlight, its name, its saved game and the awards
// won. A click on a chip runs the tournament's entry; the exit button goes
// back to the casino's main screen. The casino shell builds it through the
// factory the poker library installs.

#include <array>
#include <cstdint>

#include "casino/rooms/CasinoRoom.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebScript.h"
#include "poker/tournament/PokerTournamentHistory.h"

class zebPlane;
class zebProp;
class zebView;

class PokerTournamentRoom : public CasinoRoom {
public:
    static constexpr int kRoomNumber = 3200001;

    PokerTournamentRoom();
    ~PokerTournamentRoom() override;

    void Init() override;
    void HandleEvent(zebEvent& event) override;
    // A tournament's chip (0-7) runs its entry; 16 the exit.
    void DoClick(int id) override;
    bool MenuCreated(zebMenu* menu, int id) override;
    const char* GetRoomName() override;
    bool IsGameRoom() override { return false; }
    bool PreGame() override { return true; }
    bool HasNoSettings() override { return true; }
    bool RoomWantsInGameMenu() override { return true; }
    // The tournaments' statistics, with their Clear.
    void ShowStatsDialog() override;
    int GetCasinoBackgroundAmbiance() override { return 3200003; }
    bool ShowBankOnMenuBar() override { return true; }

    // The history's half the shell's no-limit flag selects now.
    PokerTournamentHistory History() const;
    void HiliteChip(int t);
    void HideHiliteChip();
    void UpdateText(int t);
    // The chip under (x, y), on its opaque pixels; -1 for none.
    int ChipAt(int x, int y) const;

    // What is on show, for the tests.
    int HighlightedChip() const { return highlighted_; }
    zebView* HighlightView() const { return highlight_; }
    zebView* SavedText() const { return savedText_; }
    zebView* SmallTrophyText() const { return smallTrophyText_; }
    zebProp* Award(int level) const { return level >= 0 && level < 5 ? awards_[level] : nullptr; }
    zebButton* Chip(int t) const { return t >= 0 && t < 8 ? chips_[t] : nullptr; }
    int TrophiesShown() const { return trophiesShown_; }

private:
    void SetNavBackground(int index);
    void AddButtons();
    void AddText();
    void SetupTrophies();

    zebPlane* plane_ = nullptr;
    int32_t background_ = -1;
    std::array<zebButton*, 8> chips_{};
    zebView* highlight_ = nullptr;
    zebView* savedText_ = nullptr;
    zebView* smallTrophyText_ = nullptr;
    std::array<zebProp*, 5> awards_{};
    int highlighted_ = -1;
    int trophiesShown_ = 0;
};

// The room's script: its states change nothing.
class PokerTournamentRoomScript : public zebScript {
public:
    void HandleStateChange() override {}
};

extern PokerTournamentRoom* pokerTournamentRoom;

// The factory the casino shell calls for room 3200001.
CasinoRoom* MakePokerTournamentRoom();
