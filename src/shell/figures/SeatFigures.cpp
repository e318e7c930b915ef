#include "shell/figures/SeatFigures.h"

#include "shell/figures/Character.h"

namespace {

Character* MakeSeatFigure(Player& player, CIDEnum, zebPlane* plane, bool showPlaque, bool revenge, bool comments) {
    auto* figure = new Character;
    figure->Init(&player, plane, showPlaque, revenge, comments);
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
