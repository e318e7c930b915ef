// The video slots from an empty user folder: a first run's sign-in, the
// lobby's slot page, Video Slots, then Road Pizza at $1 with 20 credits
// through the money slot and Play Max, or Three Wishes at 25 cents with
// Bet Max and Spin; each shot is taken once the spin has settled. Also the
// program's registry entries of both machines.

#include "casino_walk.h"

#include "CasinoProduct.h"
#include "casino/registry/GameRegistry.h"
#include "casino/registry/PlaceholderGameData.h"
#include "games/standaloneslots/StandaloneSlotEntry.h"

namespace {

// The slot page's Video Slots list, its two machines and their coins.
constexpr sPOINT kVideoSlotsList{320, 135};
constexpr sPOINT kRoadPizzaMachine{555, 88};
constexpr sPOINT kThreeWishesMachine{553, 119};
// The coin list opens under the machine: 5 cents first, then one coin a row.
constexpr int kVideoSlotFirstCoinBelow = 30;
constexpr int kVideoSlotCoinRow = 20;

std::string VideoSlotWalk(const std::string& shot, sPOINT machine, int coin, const std::string& play) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT coinPlace{machine.x - 50, machine.y + kVideoSlotFirstCoinBelow + kVideoSlotCoinRow * coin};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the slot page, Video Slots, a machine and its coin\n" +
           "at 60 click " + at(LobbyGameButtonCentre(kLobbySlotMachines)) + "\n" + "at 116 click " +
           at(kVideoSlotsList) + "\n" + "at 172 click " + at(machine) + "\n" + "at 232 click " + at(coinPlace) + "\n" +
           "at 290 move 630 300\n" + play + "at 1195 move 630 300\n" + "at 1200 shot \"" + shot + "\"\n" + "at 1201 quit\n";
}

class StandaloneSlotsWalkTest : public ::testing::Test {
protected:
    std::string Walk(sPOINT machine, int coin, const std::string& play) {
        return walk_.Run("videoslot.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                         [&](const std::string& shot) { return VideoSlotWalk(shot, machine, coin, play); });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(StandaloneSlotsWalkTest, RoadPizzaAtOneDollarPlayMaxSettled) {
    // The money slot, 20 credits typed, then Play Max.
    const std::string play = "at 300 click 588 36\nat 330 text \"20\"\nat 340 key Enter\nat 420 key p\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(kRoadPizzaMachine, 3, play), "roadpizza_spun"), "");
}

TEST_F(StandaloneSlotsWalkTest, ThreeWishesAtAQuarterBetMaxSpinSettled) {
    const std::string play = "at 300 key m\nat 320 key s\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(kThreeWishesMachine, 2, play), "threewishes_spun"), "");
}

TEST(StandaloneSlotsRegistryTest, BothMachinesHaveTheirOwnEntriesBlocksAndMenus) {
    const auto registry = MakeCasinoRegistry();
    ASSERT_NE(registry, nullptr);
    struct Case { int game; const char* save; bool menus; };
    for (const Case& c : {Case{19, "sultanslot", false}, Case{20, "RoadKill", true}}) {
        SCOPED_TRACE(c.game);
        auto* entry = dynamic_cast<StandaloneSlotEntry*>(registry->Find(c.game));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetSizeOfGameSettings(), 8);
        EXPECT_STREQ(entry->GetSaveGameName(), c.save);
        EXPECT_EQ(entry->GetMaxPlayers(), 1);
        // Game 20 lists the placeholders' menus of both machines, game 19 none.
        const PlaceholderGameData* placeholder = FindPlaceholderGameData(20);
        ASSERT_NE(placeholder, nullptr);
        const zebMenuInfo* menus = entry->GetGameMenus();
        size_t n = 0;
        while (menus[n].menuID != zebMenuItemInfo::kEnd) ++n;
        if (!c.menus) {
            EXPECT_EQ(n, 0u);
            continue;
        }
        for (const PlaceholderMenuData& m : placeholder->menus) {
            bool found = false;
            for (size_t i = 0; i < n; ++i) {
                if (menus[i].menuID != m.menu) continue;
                found = true;
                for (size_t k = 0; k < m.items.size(); ++k) EXPECT_EQ(menus[i].itemIDs[k], m.items[k]) << m.menu;
            }
            EXPECT_TRUE(found) << m.menu;
        }
    }
}
