#include "games/studtable/StudRoomInterface.h"

StudRoomInterface::StudRoomInterface(const StudTableSpec& spec)
    : CasinoTableGameEntry({spec.game, spec.gameMenu, spec.actionMenu, spec.nameKey, false}), spec_(spec) {}

bool StudRoomInterface::InitGameOptions(char* block) { return block != nullptr; }
bool StudRoomInterface::RestoreHostsGameSpecificSettings(char* block) { return block != nullptr; }
bool StudRoomInterface::InitGameStatistics(char* block) { return block != nullptr; }
void StudRoomInterface::ShowGameStats(StatisticsDialog*, Player*) {}
void StudRoomInterface::HideStats(StatisticsDialog*) {}
void StudRoomInterface::GetStatTotals(Player*, Money*, Money*, Money*) {}
