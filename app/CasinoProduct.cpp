/*
 * Builds the casino's table of games and the shell that owns the run. MakeCasinoRegistry starts
 * from a registry full of placeholders and puts a real entry over each number from 0 to 21. It
 * then may put one placeholder back, for the number last given to KeepGameNotOpenForTests.
 * MakeProductShell hands the finished registry to a new CasinoShell and publishes that shell
 * through a global pointer.
 */
#include "CasinoProduct.h"

#include "casino/registry/GameRegistry.h"
#include "casino/registry/PlaceholderGameData.h"
#include "casino/registry/PlaceholderRoomInterface.h"
#include "casino/shell/CasinoShell.h"
#include "games/baccarat/BaccaratRoomInterface.h"
#include "games/bigraise/BigRaiseRoomInterface.h"
#include "games/blackjack/room/BlackjackRoomInterface.h"
#include "games/caribbeanstud/CaribbeanStudRoomInterface.h"
#include "games/craps/CrapsRoomInterface.h"
#include "games/fourcardpoker/FourCardPokerRoomInterface.h"
#include "games/horseracing/HorseRacingRoomInterface.h"
#include "games/keno/draws/KenoEngine.h"
#include "games/keno/lounge/KenoRoomInterface.h"
#include "games/letitride/LetItRideRoomInterface.h"
#include "games/paigow/PaiGowRoomInterface.h"
#include "games/paigow/PaiGowSetup.h"
#include "games/royalmatch/RoyalMatchRoomInterface.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/standaloneslots/StandaloneSlotEntry.h"
#include "games/roulette/RouletteRoomInterface.h"
#include "games/threecardpoker/ThreeCardPokerRoomInterface.h"
#include "games/videoblackjack/VideoBlackjackEntry.h"
#include "games/videopoker/VideoPokerEntry.h"
#include "games/videoslots/MLVSlotRoomInterface.h"
#include "poker/table/room/PokerRoomInterface.h"

namespace {
// Read while a registry is being built, so a later change does not touch registries that already
// exist. -1 keeps no game back.
int gameKeptNotOpen = -1;
}  // namespace

// Must run before MakeCasinoRegistry to have an effect; CasinoMain calls it ahead of the runner
// for that reason.
void KeepGameNotOpenForTests(int game) { gameKeptNotOpen = game; }

// The caller owns the registry. Each number is replaced once in the fixed list, so the order of
// those lines does not matter, but the number itself does: it decides which game answers there.
std::unique_ptr<GameRegistry> MakeCasinoRegistry() {
    // Each game's own entry replaces its placeholder here as the game arrives.
    std::unique_ptr<GameRegistry> registry = GameRegistry::MakeWithPlaceholders();
    registry->Replace(0, std::make_unique<BaccaratRoomInterface>());
    registry->Replace(1, std::make_unique<BigRaiseRoomInterface>());
    registry->Replace(2, std::make_unique<BlackjackRoomInterface>());
    registry->Replace(3, std::make_unique<CaribbeanStudRoomInterface>());
    registry->Replace(4, std::make_unique<CrapsRoomInterface>());
    registry->Replace(6, std::make_unique<FourCardPokerRoomInterface>());
    registry->Replace(9, std::make_unique<LetItRideRoomInterface>());
    registry->Replace(13, std::make_unique<RoyalMatchRoomInterface>());
    registry->Replace(15, std::make_unique<ThreeCardPokerRoomInterface>());
    registry->Replace(12, std::make_unique<RouletteRoomInterface>());
    // One class serves games 10 and 5; only the variation passed in tells the two entries apart.
    registry->Replace(10, std::make_unique<PaiGowRoomInterface>(kPaiGowPlainVariation));
    registry->Replace(5, std::make_unique<PaiGowRoomInterface>(kPaiGowFortuneVariation));
    registry->Replace(7, std::make_unique<HorseRacingRoomInterface>());
    registry->Replace(8, std::make_unique<KenoRoomInterface>());
    registry->Replace(14, std::make_unique<SlotMachineRoomInterface>());
    // The poker room; each family's tables open as its hands arrive.
    registry->Replace(11, std::make_unique<PokerRoomInterface>());
    registry->Replace(16, std::make_unique<VideoBlackjackRoomInterface>());
    // Both video poker games book into game 17's block.
    registry->Replace(17, std::make_unique<VideoPokerRoomInterface>());
    registry->Replace(18, std::make_unique<VPMultiRoomInterface>());
    // The stand-alone video slots book into game 14's block; game 20 lists both.
    registry->Replace(19, std::make_unique<StandaloneSlotEntry>(ThreeWishesEntryInfo()));
    registry->Replace(20, std::make_unique<StandaloneSlotEntry>(RoadPizzaEntryInfo()));
    registry->Replace(21, std::make_unique<MLVSlotRoomInterface>());
    // Comes after the fixed list, since an earlier placeholder would be covered again by the
    // game's own entry. With 4 kept back, Craps is put in above and then replaced here. A number
    // without placeholder data changes nothing.
    if (const PlaceholderGameData* data = FindPlaceholderGameData(gameKeptNotOpen))
        registry->Replace(gameKeptNotOpen, std::make_unique<PlaceholderRoomInterface>(*data));
    // The background draws run in every room, before the lounge is entered.
    InstallKenoEngine();
    return registry;
}

CasinoShell* MakeProductShell() {
    // The registry moves into the shell, and the global and the returned pointer name the same
    // object.
    epoProductShell = new CasinoShell(MakeCasinoRegistry());
    return epoProductShell;
}
