/*
 * Holds the program's one installed table factory and the default factory that makes the human's
 * panels and each family's scripts. The script makers live in a table outside the factory, so
 * registrations outlast a change of factory. The default factory owns one deal panel at a time and
 * ties it to the table it was made for.
 */
#include "poker/table/core/PokerTableFactory.h"

#include <array>

#include "engine/core/zebLifetime.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/panels/PokerDiscardDialog.h"
#include "poker/table/panels/PokerDealDialog.h"

namespace {

// A static inside the function is built on the first call, so makers can be registered even during
// static initialization of another source file.
std::array<PokerFamilyScriptMakers, 3>& FamilyMakers() {
    static std::array<PokerFamilyScriptMakers, 3> makers{};
    return makers;
}

// Guards the three-entry array: a family number must pass here before it is used as an index.
bool KnownFamily(int family) { return family >= kPokerDrawFamily && family <= kPokerHoldemFamily; }

// The human's panels, and the scripts each family has registered.
class PokerPlayFactory : public PokerTableFactory {
public:
    ~PokerPlayFactory() override { DropDealPanel(); }

    // One table at a time: a new table's panel replaces the last one's.
    PokerDealPanel* MakeDealPanel(PokerGame& table) override {
        DropDealPanel();
        dealPanel_ = new DealDialog(table);
        dealTable_ = &table;
        // The watch belongs to the new panel and is replaced together with it. DropDealPanel
        // relies on it to know whether the pointer may still be deleted.
        dealWatch_ = std::make_unique<zebWatch>(dealPanel_->Lifetime());
        return dealPanel_;
    }
    PokerActionPanel* MakeActionPanel(PokerGame& table) override { return new MakePlayDialog(table); }
    PokerDiscardPanel* MakeDiscardPanel(PokerGame& table) override { return new DiscardDialog(table); }
    zebScript* MakeDealScript(PokerGame& table, int family) override {
        // An unknown family and a family without a registered maker both end in a null script.
        PokerScriptMaker make = KnownFamily(family) ? FamilyMakers()[family].makeDealScript : nullptr;
        return make ? make(table) : nullptr;
    }
    zebScript* MakePlayScript(PokerGame& table, int family) override {
        PokerScriptMaker make = KnownFamily(family) ? FamilyMakers()[family].makePlayScript : nullptr;
        return make ? make(table) : nullptr;
    }
    void TableClosing(PokerGame& table) override {
        // Another table's closing leaves the panel alone, because it may already have been made
        // for a newer table.
        if (&table == dealTable_) DropDealPanel();
    }

private:
    // The shell deletes the planes left at its end: the watch tells.
    void DropDealPanel() {
        // Deleting without asking the watch would free the panel twice when the shell has already
        // deleted it.
        if (dealWatch_ && dealWatch_->Alive()) delete dealPanel_;
        dealWatch_.reset();
        dealPanel_ = nullptr;
        dealTable_ = nullptr;
    }

    DealDialog* dealPanel_ = nullptr;
    PokerGame* dealTable_ = nullptr;
    std::unique_ptr<zebWatch> dealWatch_;
};

std::unique_ptr<PokerTableFactory>& InstalledFactory() {
    static std::unique_ptr<PokerTableFactory> factory = std::make_unique<PokerPlayFactory>();
    return factory;
}

}  // namespace

PokerTableFactory& ThePokerTableFactory() { return *InstalledFactory(); }

std::unique_ptr<PokerTableFactory> SetPokerTableFactory(std::unique_ptr<PokerTableFactory> factory) {
    if (!factory) factory = std::make_unique<PokerPlayFactory>();
    // The old factory is moved out, not destroyed, and the caller becomes its owner. Its deal
    // panel therefore lives on until that owner lets it go or its table closes through it.
    std::unique_ptr<PokerTableFactory> old = std::move(InstalledFactory());
    InstalledFactory() = std::move(factory);
    return old;
}

void SetPokerFamilyScriptMakers(int family, PokerFamilyScriptMakers makers) {
    if (KnownFamily(family)) FamilyMakers()[family] = makers;
}

PokerFamilyScriptMakers GetPokerFamilyScriptMakers(int family) {
    return KnownFamily(family) ? FamilyMakers()[family] : PokerFamilyScriptMakers{};
}
