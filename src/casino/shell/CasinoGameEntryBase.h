#pragma once
// The part of a registry entry that every casino game with its own actions
// menu answers alike: its name, its place in the pack, its seats, the
// actions menu button, and no statistics page controls. Table games seat
// four, the credit machines one; an entry gives its name key, actions menu
// and seats and answers the rest.

#include "engine/controls/zebMenu.h"
#include "shell/RoomInterface.h"

class CasinoGameEntryBase : public RoomInterface {
public:
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return seats_; }
    int GetMaxPlayers() override { return seats_; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    bool ClickedMainScreenRoomButton() override { return false; }

    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) override;

protected:
    // A credit machine's seat: its one player.
    static constexpr int kMachineSeats = 1;

    CasinoGameEntryBase(const char* nameKey, int actionsMenu, int seats)
        : nameKey_(nameKey), actionsMenu_(actionsMenu), seats_(seats) {}

private:
    const char* nameKey_;
    int actionsMenu_;
    int seats_;
    zebMenuButtonInfo actionsButton_{};
    bool actionsButtonFilled_ = false;
    char name_[128] = {};
};
