// Seat changes made from a room: the player-change pop-up and its items,
// clearing a seat and keeping the seats packed.

#include <string>
#include <utility>

#include "engine/controls/zebMenu.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"
#include "shell/rooms/Room.h"

namespace {

int SeatOf(Player* player) { return player ? player->GetSeat() : -1; }

}  // namespace

void Room::SetPlayer(int seat, Player* player) {
    Shell* s = TheShell();
    Player* target = s ? s->GetPlayer(seat) : nullptr;
    if (!OSAssert(target != nullptr)) return;
    if (!HandlePrePlayerChange(seat, player, false)) return;
    target->DeleteCharacter();
    if (!player) {
        target->Init(seat, PLAYER_EMPTY);
        target->InitCharacter(NOBODY, nullptr, true, true, true);
        return;
    }
    SetProductPlayer(seat, player);
    target->SetSeat(seat);
    target->InitCharacter(target->GetAIID(), nullptr, true, true, true);
}

void Room::SetProductPlayer(int seat, Player* player) {
    Shell* s = TheShell();
    if (s && s->GetPlayer(seat)) SetProductPlayer(s->GetPlayer(seat), player);
}

Player* Room::SetProductPlayer(Player* to, Player* from) {
    if (to && from) *to = *from;
    return to;
}

void Room::SetPlayerToAI(int seat, CIDEnum cid) {
    Shell* s = TheShell();
    playerToChange = s ? s->GetPlayer(seat) : nullptr;
    SetPlayerToAI(cid);
}

void Room::SetPlayerToAI(CIDEnum cid) {
    Shell* s = TheShell();
    Player* p = playerToChange;
    if (!p || !s) return;
    p->SetFileName("");
    const bool already = p->GetCommonSettings().type == PLAYER_AI && p->GetAIID() == cid;
    if (!already) {
        if (!s->AllowMultipleAIInstances() && s->IsAIInGame(cid)) {
            std::string text = FormatString("SID_SHELL_ALREADYINGAME_FORMAT", s->GetAIName(cid));
            ZEBMessageBox(text.c_str(), GSS("SID_SHELL_ALREADYINGAME_TITLE"), 0);
            return;  // the seat stays the one to change
        }
        const int seat = p->GetSeat();
        if (!HandlePrePlayerChange(seat, nullptr, true)) return;
        p->DeleteCharacter();
        p->Init(seat, PLAYER_EMPTY);
        p->InitCharacter(cid, nullptr, true, true, true);
        HandlePlayerChange(false, cid);
    }
    playerToChange = nullptr;
}

void Room::ClearPlayerToChange() {
    Shell* s = TheShell();
    if (!playerToChange || !s) return;
    if (ShouldWarnClearWillRestartGame() &&
        ZEBMessageBox(GSS("SID_SHELL_CLEARPLAYERWARNING"), GSS("SID_GENERIC_WARNING"), 4) != 6) {
        playerToChange = nullptr;
        return;
    }
    SetPlayer(SeatOf(playerToChange), nullptr);
    if (WantPlayersArrayCompressed()) CompressArrayOfPlayers(s->GetSeats(), s->NumSeats());
    // The host's preference belongs to a game; outside one (the lobby, the
    // main screen) there is nothing to remember it for.
    const int current = s->GetCurrentRoomNum();
    Player* host = s->GetHost();
    if (host && current >= 0 && current < s->GetNumberOfGames() && current < kMaxGames) {
        host->GetCommonSettings().preferredNumPlayers[current] = static_cast<int8_t>(s->NumPlayersInGame());
        s->SaveHostSettings();
    }
    HandlePlayerChange(true, NOBODY);
    playerToChange = nullptr;
}

void Room::CompressArrayOfPlayers(Player** seats, int count) {
    if (!seats) return;
    for (int i = 0; i < count; ++i) {
        if (!seats[i] || !seats[i]->IsEmpty()) continue;
        for (int j = i + 1; j < count; ++j) {
            if (seats[j] && !seats[j]->IsEmpty()) {
                std::swap(seats[i], seats[j]);
                seats[i]->SetSeat(i);
                seats[j]->SetSeat(j);
                break;
            }
        }
    }
}

int Room::ShowPlayerChangePopupMenu(int x, int y, Player* player) {
    Shell* s = TheShell();
    if (!s) return 0;
    playerPopupOpen = 1;
    PlayerCounts counts{};
    s->GetGamePlayerCounts(s->GetCurrentRoomNum(), &counts, -1);
    playerToChange = player;
    const bool atMinimum = counts.min == s->NumPlayersInGame();
    const bool computers = counts.aiSeats != 0;
    const bool oneHuman = counts.minHumans == 1 && counts.maxHumans == 1;
    int menu;
    if (!computers)
        menu = atMinimum ? 5004 : 5002;
    else if (oneHuman)
        menu = atMinimum ? 5005 : 5001;
    else
        menu = atMinimum ? 5003 : 5000;
    ShowMenu(menu, x, y, kMenuBelowPoint, nullptr, kMenuStyleBar);
    return menu;
}

bool Room::OKToLeaveGame() {
    if (PreGame()) return true;
    Shell* s = TheShell();
    char name[64] = {};
    if (s && s->GetRoomInterface(s->GetCurrentRoomNum())) s->GetGameName(s->GetCurrentRoomNum(), name, sizeof name);
    std::string text = FormatString("SID_SHELL_GAMEINPROGRESS_FORMAT", name);
    return ZEBMessageBox(text.c_str(), GSS("SID_SHELL_LEAVING"), 4) == 6;
}
