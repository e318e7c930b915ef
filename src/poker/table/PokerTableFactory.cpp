/*
 * Keeps the one factory that makes the table's panels and scripts. It begins as an empty one whose
 * makers return null, so callers must expect null. SetPokerTableFactory swaps in another and gives
 * the old one to its caller.
 */
#include "poker/table/PokerTableFactory.h"

namespace {

// Until the play code is installed the table has neither panels nor scripts.
class EmptyPokerTableFactory : public PokerTableFactory {
public:
    PokerDealPanel* MakeDealPanel(PokerGame&) override { return nullptr; }
    PokerActionPanel* MakeActionPanel(PokerGame&) override { return nullptr; }
    PokerDiscardPanel* MakeDiscardPanel(PokerGame&) override { return nullptr; }
    zebScript* MakeDealScript(PokerGame&, int) override { return nullptr; }
    zebScript* MakePlayScript(PokerGame&, int) override { return nullptr; }
};

std::unique_ptr<PokerTableFactory>& InstalledFactory() {
    // Made on the first call, so it exists whenever it is first asked for.
    static std::unique_ptr<PokerTableFactory> factory = std::make_unique<EmptyPokerTableFactory>();
    return factory;
}

}  // namespace

PokerTableFactory& ThePokerTableFactory() { return *InstalledFactory(); }

std::unique_ptr<PokerTableFactory> SetPokerTableFactory(std::unique_ptr<PokerTableFactory> factory) {
    // Null brings back the empty factory, which keeps the dereference in ThePokerTableFactory
    // valid.
    if (!factory) factory = std::make_unique<EmptyPokerTableFactory>();
    std::unique_ptr<PokerTableFactory> old = std::move(InstalledFactory());
    InstalledFactory() = std::move(factory);
    return old;
}
