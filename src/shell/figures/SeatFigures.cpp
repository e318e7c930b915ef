#include "shell/figures/SeatFigures.h"

#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/rooms/Room.h"

namespace {

// A seat of the current game sits where the room puts it; the figure shows
// when the room wants players on screen.
Character* MakeSeatFigure(Player& player, CIDEnum, zebPlane* plane, bool showPlaque, bool revenge, bool comments) {
    auto* figure = new Character;
    figure->Init(&player, plane, showPlaque, revenge, comments);
    int x = 0, y = 0;
    Shell* shell = TheShell();
    if (shell && room && shell->InAGameRoom(-1)) {
        PlayerCounts counts{};
        shell->GetGamePlayerCounts(shell->GetCurrentRoomNum(), &counts, -1);
        if (player.GetSeat() >= 0 && player.GetSeat() < counts.max) {
            x = room->GetCharacterX(player.GetSeat());
            y = room->GetCharacterY(player.GetSeat());
        }
    }
    figure->Posn(x, y);
    if (room && room->WantToShowThePlayerOnTheScreen() && x != -1) figure->Show(false, 0);
    return figure;
}

void FreeSeatFigure(Character* figure) { delete figure; }

}  // namespace

PlayerFigureHooks SeatFigureHooks() {
    PlayerFigureHooks hooks;
    hooks.make = MakeSeatFigure;
    hooks.free = FreeSeatFigure;
    return hooks;
}
