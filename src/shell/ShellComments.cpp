// Which human at the table a comment button speaks for.

#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/rooms/Room.h"

int Shell::FindFirstHumanWhoCanMakeComment() {
    const int count = NumPlayersInGame();
    for (int seat = 0; seat < count && seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (!p || !p->IsHuman()) continue;
        Character* figure = p->GetCharacter();
        return figure && figure->CanIMakeAIUserComment() ? seat : -1;
    }
    return -1;
}

int Shell::GetCurrentHumanToMakeComment() {
    const int humans = NumHumansInGame();
    if (humans == 0) return -1;
    if (humans == 1) return FindFirstHumanWhoCanMakeComment();
    // With several humans only the one whose turn it is may speak.
    Character* turn = room ? room->WhoseTurn() : nullptr;
    Player* p = turn ? turn->GetPlayer() : nullptr;
    if (!p) return FindFirstHumanWhoCanMakeComment();
    return p->IsHuman() ? p->GetSeat() : -1;
}
