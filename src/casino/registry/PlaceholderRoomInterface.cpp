/*
 * Answers for a game that is not open, using its PlaceholderGameData. The constructor copies the
 * go-to items, menus and choices into lists closed by an end record, the form in which the go-to
 * items are handed out. A menu choice goes through ClaimsMenuItem, and one that belongs to this
 * game brings up a message that the game is not open.
 */
#include "casino/registry/PlaceholderRoomInterface.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/GameEntry.h"
#include "shell/GameSettings.h"
#include "shell/TextFormat.h"

namespace placeholder_entry_parts {

// Buffers handed to GetGameName(char*) hold this much.
constexpr size_t kGameNameBuffer = 52;

const char* const kNoNames[] = {""};

zebMenuItemInfo EndRecord() { return zebMenuItemInfo{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0}; }

}  // namespace placeholder_entry_parts

PlaceholderRoomInterface::PlaceholderRoomInterface(const PlaceholderGameData& data) : data_(data) {
    using placeholder_entry_parts::EndRecord;
    gotoItems_ = data.gotoItems;
    gotoItems_.push_back(EndRecord());
    for (const PlaceholderMenuData& m : data.menus) {
        zebMenuInfo info{};
        info.menuID = m.menu;
        // One place is kept for the end mark, so at most kMaxItems - 1 choices are copied and any
        // beyond that are dropped.
        const size_t count = std::min(m.items.size(), static_cast<size_t>(zebMenuInfo::kMaxItems - 1));
        std::copy_n(m.items.begin(), count, info.itemIDs);
        info.itemIDs[count] = zebMenuItemInfo::kEnd;
        menus_.push_back(info);
    }
    // The list of menus is closed by a menu numbered -1 with no choices.
    zebMenuInfo end{};
    end.menuID = -1;
    end.itemIDs[0] = zebMenuItemInfo::kEnd;
    menus_.push_back(end);
    items_ = data.items;
    items_.push_back(EndRecord());
}

bool PlaceholderRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    // The caller's buffer must have room for kGameNameBuffer characters, as no length is passed
    // in.
    CopySettingsText(buffer, placeholder_entry_parts::kGameNameBuffer, GetGameName());
    return true;
}

const char* PlaceholderRoomInterface::GetGameName() {
    // Kept in the entry: the looked-up text may live in a buffer that the
    // next lookup reuses.
    std::snprintf(name_, sizeof name_, "%s", GSS(data_.nameKey));
    return name_;
}

const char* const* PlaceholderRoomInterface::GetResourcePaths() { return placeholder_entry_parts::kNoNames; }
const char* const* PlaceholderRoomInterface::GetPrfNames() { return placeholder_entry_parts::kNoNames; }

bool PlaceholderRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    // Poker's 8 seats give {8, 1, 8, 1, 1, 0, 7}, a four-seat table {4, 1, 4, 1, 4, 0, 3} and a
    // machine {1, 1, 1, 1, 1, 0, 0}.
    const int32_t seats = data_.seats;
    // Poker seats one human among computer players; the other tables seat
    // humans in every chair.
    const int32_t humans = seats > 4 ? 1 : seats;
    *counts = PlayerCounts{seats, 1, seats, 1, humans, 0, seats - 1};
    return true;
}

bool PlaceholderRoomInterface::InitGameOptions(char* block) {
    if (!block) return false;
    block[0] = 0;
    return true;
}

zebMenuItemInfo* PlaceholderRoomInterface::GetGotoMenuItems() {
    return data_.hasGotoList ? gotoItems_.data() : nullptr;
}

bool PlaceholderRoomInterface::ClaimsMenuItem(int item, int menu) const {
    // An owned menu claims whatever item was chosen in it, without a look at the item. Otherwise
    // only this game's own go-to items count, whichever menu they were chosen from.
    if (std::find(data_.ownMenus.begin(), data_.ownMenus.end(), menu) != data_.ownMenus.end()) return true;
    return std::any_of(data_.gotoItems.begin(), data_.gotoItems.end(),
                       [&](const zebMenuItemInfo& g) { return g.itemID == item; });
}

bool PlaceholderRoomInterface::HandleMenuItemSelection(int item, int menu) {
    if (!ClaimsMenuItem(item, menu)) return false;
    DebugString("Menu item %d (menu %d) leads to game %d, which is not open yet\n", item, menu, data_.game);
    ShowGameNotOpenMessage(this);
    // True means the choice was dealt with, though all that happened was the message.
    return true;
}

// A null entry gives false, since dynamic_cast of null is null.
bool IsPlaceholderEntry(RoomInterface* entry) { return dynamic_cast<PlaceholderRoomInterface*>(entry) != nullptr; }

void ShowGameNotOpenMessage(RoomInterface* entry) {
    if (entry) ShowGameNotOpenMessageNamed(entry->GetGameName());
}

void ShowGameNotOpenMessageNamed(const char* gameName) {
    const std::string text = FormatString("SID_CASINO_GAME_NOT_OPEN_FORMAT", gameName ? gameName : "");
    // Kept as a string of its own, so a later text lookup cannot change it before the box is
    // shown.
    const std::string caption = GSS("SID_CASINO_GAME_NOT_OPEN_TITLE");
    ZEBMessageBox(text.c_str(), caption.c_str(), 0);
}
