#include "CasinoProduct.h"

#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"

std::unique_ptr<GameRegistry> MakeCasinoRegistry() {
    // Each game's own entry replaces its placeholder here as the game arrives.
    return GameRegistry::MakeWithPlaceholders();
}

CasinoShell* MakeProductShell() {
    epoProductShell = new CasinoShell(MakeCasinoRegistry());
    return epoProductShell;
}
