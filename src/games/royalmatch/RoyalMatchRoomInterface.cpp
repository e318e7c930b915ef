#include "games/royalmatch/RoyalMatchRoomInterface.h"

#include "games/royalmatch/RoyalMatchOptions.h"
#include "games/royalmatch/RoyalMatchRoom.h"

namespace royalmatch_entry_parts {

// The five nets follow the options and the padding.
constexpr int kRoyalMatchStatsOffset = 40;

const BlackjackRoomInterface::TableGameEntry kRoyalMatchEntry = {
    RoyalMatchRoomInterface::kGame,
    RoyalMatchRoomInterface::kGameMenu,
    RoyalMatchRoomInterface::kActionsMenu,
    "SID_ROYALMATCH",
    {"SID_ROYALMATCHSTATS_NETTRUECOUNT_NEG_COLON", "SID_ROYALMATCHSTATS_NETTRUECOUNT_ZERO_COLON",
     "SID_ROYALMATCHSTATS_NETTRUECOUNT_POS_COLON"},
    kRoyalMatchBlockSize,
    kRoyalMatchOptionBytes,
    kRoyalMatchStatsOffset,
    NewPlayerRoyalMatchOptions,
    ReadRoyalMatchBlock,
    WriteRoyalMatchBlock,
    true,
};

}  // namespace royalmatch_entry_parts

RoyalMatchRoomInterface::RoyalMatchRoomInterface() : BlackjackRoomInterface(royalmatch_entry_parts::kRoyalMatchEntry) {}

Room* RoyalMatchRoomInterface::MakeRoom() { return new RoyalMatchRoom; }

zebMenuItemInfo* RoyalMatchRoomInterface::GetGotoMenuItems() { return RoyalMatchGotoMenuItems(); }
zebMenuInfo* RoyalMatchRoomInterface::GetGameMenus() { return RoyalMatchGameMenus(); }
zebMenuItemInfo* RoyalMatchRoomInterface::GetGameMenuItems() { return RoyalMatchGameMenuItems(); }
