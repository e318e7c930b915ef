#include "casino/shell/CasinoGameEntryBase.h"

#include <cstdio>

#include "casino/shell/CasinoGameEntry.h"
#include "engine/text/zebStrings.h"
#include "shell/GameSettings.h"

bool CasinoGameEntryBase::GetGameName(char* buffer) {
    if (!buffer) return false;
    CopySettingsText(buffer, casino_game_entry::kGameNameBufferSize, GetGameName());
    return true;
}

const char* CasinoGameEntryBase::GetGameName() {
    // Kept in the entry: a looked-up text may live in a buffer the next
    // lookup reuses.
    std::snprintf(name_, sizeof name_, "%s", GSS(nameKey_));
    return name_;
}

// The game adds no folders or archives of its own: everything is in the pack.
const char* const* CasinoGameEntryBase::GetResourcePaths() { return casino_game_entry::NoFolders(); }
const char* const* CasinoGameEntryBase::GetPrfNames() { return casino_game_entry::NoFolders(); }

bool CasinoGameEntryBase::GetGamePlayerCounts(PlayerCounts* counts, int) {
    return casino_game_entry::SeatCounts(counts, seats_);
}

zebMenuButtonInfo* CasinoGameEntryBase::GetGameMenuButtonInfo(int menu) {
    if (menu != actionsMenu_) return nullptr;
    return casino_game_entry::ActionsMenuButton(actionsMenu_, actionsButton_, actionsButtonFilled_);
}
