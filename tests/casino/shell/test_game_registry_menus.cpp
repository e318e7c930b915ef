// What the placeholder entries show and answer: well-formed go-to lists and
// menus, the lobby's shape worked out from them, which entry claims which
// choice, the not-open message, and the one-byte settings block.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "casino/registry/GameRegistry.h"
#include "casino/registry/PlaceholderGameData.h"
#include "casino/registry/PlaceholderRoomInterface.h"
#include "casino/shell/CasinoMenuTable.h"
#include "engine/controls/zebMessageBox.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "shell/GameEntry.h"
#include "test_game_registry_support.h"

using registry_test::MenuCatalogue;
using registry_test::Shape;

namespace {

// Each list ends with its -1 well inside this many records.
constexpr int kListLimit = 200;

bool EndsWithinLimit(const zebMenuItemInfo* list) {
    for (int i = 0; i < kListLimit; ++i)
        if (list[i].itemID == zebMenuItemInfo::kEnd) return true;
    return false;
}

TEST(PlaceholderMenusTest, ListsEndAndEverySubmenuExists) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    const MenuCatalogue catalogue(*registry);
    for (int game = 0; game < 22; ++game) {
        SCOPED_TRACE(game);
        RoomInterface* entry = registry->Find(game);
        ASSERT_NE(entry, nullptr);
        if (entry->GetGotoMenuItems()) {
            EXPECT_TRUE(EndsWithinLimit(entry->GetGotoMenuItems()));
        }
        ASSERT_NE(entry->GetGameMenuItems(), nullptr);
        EXPECT_TRUE(EndsWithinLimit(entry->GetGameMenuItems()));
        ASSERT_NE(entry->GetGameMenus(), nullptr);
        int menus = 0;
        for (zebMenuInfo* m = entry->GetGameMenus(); m->menuID != -1; ++m) {
            ASSERT_LT(++menus, kListLimit);
            const std::vector<int> ids = registry_test::MenuItemIDs(*m);
            EXPECT_LT(ids.size(), static_cast<size_t>(zebMenuInfo::kMaxItems)) << m->menuID;
            EXPECT_FALSE(ids.empty()) << m->menuID;
        }

        // Every menu reachable from the go-to items exists, and every item
        // in it is described by some entry.
        std::vector<int> pending;
        for (const zebMenuItemInfo& item : registry_test::ItemList(entry->GetGotoMenuItems())) {
            EXPECT_NE(item.text, nullptr) << item.itemID;
            if (item.subMenuID >= 0) pending.push_back(item.subMenuID);
        }
        std::set<int> visited;
        while (!pending.empty()) {
            const int id = pending.back();
            pending.pop_back();
            if (!visited.insert(id).second) continue;
            const zebMenuInfo* menu = catalogue.Menu(id);
            ASSERT_NE(menu, nullptr) << "menu " << id;
            for (int itemID : registry_test::MenuItemIDs(*menu)) {
                if (itemID == zebMenuItemInfo::kDivider) continue;
                const zebMenuItemInfo* item = catalogue.Item(itemID);
                ASSERT_NE(item, nullptr) << "item " << itemID << " of menu " << id;
                EXPECT_NE(item->text, nullptr) << itemID;
                if (item->subMenuID >= 0) pending.push_back(item->subMenuID);
            }
        }
    }
}

struct LobbyButtonCase {
    int game;
    int item;
    Shape shape;
};

TEST(PlaceholderMenusTest, MainPageHasItsFinalShape) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    const MenuCatalogue catalogue(*registry);
    std::vector<LobbyButtonCase> page;
    for (int game = 0; game < 22; ++game)
        for (const zebMenuItemInfo& item : registry_test::ItemList(registry->Find(game)->GetGotoMenuItems()))
            if (item.itemID != zebMenuItemInfo::kDivider) page.push_back({game, item.itemID, catalogue.ShapeOf(item)});

    const LobbyButtonCase expected[] = {
        {0, 3216000, Shape::DropList},  {1, 3232000, Shape::DropList},  {2, 3201000, Shape::DropList},
        {3, 3213000, Shape::DropList},  {4, 3202000, Shape::DropList},  {5, 3204004, Shape::DropList},
        {6, 3231000, Shape::DropList},  {7, 3209000, Shape::Plain},     {8, 3203000, Shape::DropList},
        {9, 3214000, Shape::DropList},  {10, 3204000, Shape::DropList}, {11, 3205000, Shape::Overlay},
        {12, 3206000, Shape::DropList}, {13, 3233000, Shape::DropList}, {14, 3207049, Shape::Overlay},
        {15, 3215000, Shape::DropList}, {16, 3217000, Shape::Overlay},  {17, 3208027, Shape::Overlay},
    };
    ASSERT_EQ(page.size(), std::size(expected));
    for (size_t i = 0; i < page.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page[i].game, expected[i].game);
        EXPECT_EQ(page[i].item, expected[i].item);
        EXPECT_EQ(page[i].shape, expected[i].shape);
    }
    // Games 18 to 21 add nothing: 18 to 20 have empty lists, 21 none at all.
    for (int game = 18; game <= 20; ++game) {
        ASSERT_NE(registry->Find(game)->GetGotoMenuItems(), nullptr) << game;
        EXPECT_EQ(registry->Find(game)->GetGotoMenuItems()[0].itemID, zebMenuItemInfo::kEnd) << game;
    }
    EXPECT_EQ(registry->Find(21)->GetGotoMenuItems(), nullptr);
}

struct OverlayCase {
    int menu;
    std::vector<std::pair<int, Shape>> buttons;
};

TEST(PlaceholderMenusTest, SubScreensNestOneLevelDeeperAtMost) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    const MenuCatalogue catalogue(*registry);
    const Shape L = Shape::DropList, O = Shape::Overlay;
    const std::vector<OverlayCase> cases = {
        {3205000, {{3205002, L}, {3205003, L}, {3205004, L}, {3205005, L}, {3205006, L}, {3205007, L}, {3205008, L}}},
        {3207049, {{3207050, O}, {3207051, O}, {3234000, O}, {3207052, O}, {3207053, O}}},
        {3217000, {{3217013, L}, {3217014, L}}},
        {3208027, {{3208028, O}, {3208029, O}}},
        {3234000, {{3234005, L}, {3234002, L}, {3234001, L}, {3234004, L}, {3234003, L}, {3211000, L}, {3210000, L}}},
        {3208029, {{3220014, L}, {3220020, L}, {3220019, L}}},
        {3207052, {{3207035, L}, {3207028, L}, {3207031, L}, {3207034, L}}},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.menu);
        const zebMenuInfo* menu = catalogue.Menu(c.menu);
        ASSERT_NE(menu, nullptr);
        const std::vector<int> ids = registry_test::MenuItemIDs(*menu);
        ASSERT_EQ(ids.size(), c.buttons.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(ids[i], c.buttons[i].first);
            EXPECT_EQ(catalogue.ShapeOf(*catalogue.Item(ids[i])), c.buttons[i].second) << ids[i];
        }
    }
    // A second-level sub-screen holds drop-down lists only.
    for (int level2 : {3207050, 3207051, 3207053, 3208028})
        for (int id : registry_test::MenuItemIDs(*catalogue.Menu(level2)))
            EXPECT_EQ(catalogue.ShapeOf(*catalogue.Item(id)), Shape::DropList) << level2 << " " << id;
}

// The first entry in game-number order that takes the choice, -1 for none.
int ClaimingGame(const GameRegistry& registry, int item, int menu) {
    for (int game = 0; game < 22; ++game) {
        auto* entry = dynamic_cast<PlaceholderRoomInterface*>(registry.Find(game));
        if (entry && entry->ClaimsMenuItem(item, menu)) return game;
    }
    return -1;
}

TEST(PlaceholderMenusTest, EachChoiceIsClaimedByItsOwnGame) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    struct ClaimCase {
        int item, menu, game;
    };
    const ClaimCase cases[] = {
        {5010, 3201000, 2},         // "$5" from blackjack's list
        {5012, 3215000, 15},        // the same item in Three Card Poker's list
        {5015, 3204004, 5},         // Fortune Pai Gow's tournament, not plain Pai Gow's
        {5015, 3204000, 10},
        {3201000, 99998, 2},        // a go-to item reached from anywhere
        {3209000, 99998, 7},        // horse racing's plain button
        {3203002, 3203000, 8},      // keno tickets
        {3205014, 3205005, 11},     // $5 no-limit seven-card stud
        {5016, 3205008, 11},
        {3207039, 3207024, 14},     // $1 on a reel machine
        {3207039, 3211000, 20},     // $1 on the four-reel video slot
        {3207039, 3210000, 19},     // ... and on the multiplier video slot
        {3207039, 3234003, 21},     // ... and on a multi-line video slot
        {3217016, 3217014, 16},
        {3208024, 3208016, 17},
        {3220022, 3220019, 18},
        {5010, 3205018, -1},        // the tournament types are the casino's
        {3207050, 99998, -1},       // a group of machines is no game
        {100032, 99998, -1},        // the face maker
        {5010, 100030, -1},
        {3207039, 3207012, -1},     // a command that names no machine
    };
    for (const ClaimCase& c : cases)
        EXPECT_EQ(ClaimingGame(*registry, c.item, c.menu), c.game) << c.item << " in " << c.menu;
}

// Strings and a message box of our own: the texts come from a small table
// and every box shown is written down.
class NotOpenTextShell : public zebShell {
public:
    const char* GetString(const char* key) override {
        auto it = texts.find(key ? key : "");
        return it == texts.end() ? key : it->second.c_str();
    }
    std::map<std::string, std::string> texts = {
        {"SID_BLACKJACK", "Blackjack"},
        {"SID_CASINO_GAME_NOT_OPEN_FORMAT", "%s is not open yet."},
        {"SID_CASINO_GAME_NOT_OPEN_TITLE", "Coming Soon"},
    };
};

struct ShownBox {
    std::string title, text;
    unsigned int flags;
};

class NotOpenRecordingBox : public zebMessageBox {
public:
    explicit NotOpenRecordingBox(std::vector<ShownBox>* shown) : shown_(shown) {}
    int Show(const char* title, char* text, unsigned int flags, int) override {
        shown_->push_back({title, text, flags});
        result = kOK;
        return 0;
    }

private:
    std::vector<ShownBox>* shown_;
};

class NotOpenRoom : public zebRoom {
public:
    zebMessageBox* GetNewMessageBox() override { return new NotOpenRecordingBox(&shown); }
    std::vector<ShownBox> shown;
};

class PlaceholderMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = shell;
        shell = &textShell_;
        room_ = std::make_unique<NotOpenRoom>();
    }
    void TearDown() override {
        room_.reset();
        shell = saved_;
    }

    NotOpenTextShell textShell_;
    std::unique_ptr<NotOpenRoom> room_;
    zebShell* saved_ = nullptr;
};

TEST_F(PlaceholderMessageTest, AChoiceOfTheGameSaysItIsNotOpen) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    RoomInterface* blackjack = registry->Find(2);
    EXPECT_TRUE(blackjack->HandleMenuItemSelection(5010, 3201000));
    ASSERT_EQ(room_->shown.size(), 1u);
    EXPECT_EQ(room_->shown[0].text, "Blackjack is not open yet.");
    EXPECT_EQ(room_->shown[0].title, "Coming Soon");
    EXPECT_EQ(room_->shown[0].flags, 0u);
    // The room stays: nothing is queued and the entry builds no room.
    EXPECT_EQ(blackjack->MakeRoom(), nullptr);

    // A choice of another game is left alone and shows nothing.
    EXPECT_FALSE(blackjack->HandleMenuItemSelection(5010, 3215000));
    EXPECT_EQ(room_->shown.size(), 1u);

    // The shell's own refusals use the same box.
    ShowGameNotOpenMessage(blackjack);
    ASSERT_EQ(room_->shown.size(), 2u);
    EXPECT_EQ(room_->shown[1].text, room_->shown[0].text);
    ShowGameNotOpenMessage(nullptr);
    EXPECT_EQ(room_->shown.size(), 2u);
}

TEST_F(PlaceholderMessageTest, AGameNameWithAPercentSignIsShownAsItIs) {
    textShell_.texts["SID_BLACKJACK"] = "100% Blackjack %s";
    const auto registry = GameRegistry::MakeWithPlaceholders();
    ShowGameNotOpenMessage(registry->Find(2));
    ASSERT_EQ(room_->shown.size(), 1u);
    EXPECT_EQ(room_->shown[0].text, "100% Blackjack %s is not open yet.");
}

TEST(PlaceholderEntryTest, SettingsBlockIsOneByteAndCountsFitTheGame) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    struct SeatCase {
        int game, seats, humans;
    };
    for (const SeatCase& c : {SeatCase{2, 4, 4}, SeatCase{11, 8, 1}, SeatCase{14, 1, 1}, SeatCase{8, 1, 1}}) {
        RoomInterface* entry = registry->Find(c.game);
        SCOPED_TRACE(c.game);
        EXPECT_EQ(entry->GetSizeOfGameSettings(), 1);
        char block[1] = {42};
        EXPECT_TRUE(entry->InitGameOptions(block));
        EXPECT_EQ(block[0], 0);
        EXPECT_TRUE(entry->InitGameStatistics(block));
        EXPECT_FALSE(entry->InitGameOptions(nullptr));
        EXPECT_FALSE(entry->InitGameStatistics(nullptr));
        PlayerCounts counts{};
        EXPECT_TRUE(entry->GetGamePlayerCounts(&counts, -1));
        EXPECT_EQ(counts.max, c.seats);
        EXPECT_EQ(counts.maxHumans, c.humans);
        EXPECT_EQ(counts.aiSeats, c.seats - 1);
        EXPECT_FALSE(entry->GetGamePlayerCounts(nullptr, -1));
        EXPECT_EQ(entry->GetMaxPlayers(), c.seats);
        EXPECT_FALSE(entry->RoomHasTutorial());
        EXPECT_FALSE(entry->GetGameName(nullptr));
        ASSERT_NE(entry->GetResourcePaths(), nullptr);
        EXPECT_STREQ(entry->GetResourcePaths()[0], "");
    }
}

// Saved games are kept by save name, so no two games may share one except
// the two video poker games, which share their block.
TEST(PlaceholderEntryTest, SaveNamesAreTheGamesOwn) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    std::map<std::string, std::vector<int>> byName;
    for (int game = 0; game < 22; ++game) byName[registry->Find(game)->GetSaveGameName()].push_back(game);
    for (const auto& [name, games] : byName) {
        if (name == "videopoker") {
            EXPECT_EQ(games, (std::vector<int>{17, 18}));
        } else {
            EXPECT_EQ(games.size(), 1u) << name;
        }
    }
}

// A machine's entry starts from the lobby's tables of its game: the data in
// order, then after Close() one end record a table; a number no game has
// gives the end records alone.
TEST(CasinoMenuTablesTest, PlaceholderTablesKeepTheDataAndEndEachTableOnce) {
    const auto itemIDs = [](const std::vector<zebMenuItemInfo>& items) {
        std::vector<int> ids;
        for (const zebMenuItemInfo& item : items) ids.push_back(item.itemID);
        return ids;
    };
    for (int game : {14, 21, 99}) {
        SCOPED_TRACE(game);
        const PlaceholderGameData* data = FindPlaceholderGameData(game);
        const PlaceholderGameData none{};
        const PlaceholderGameData& expected = data ? *data : none;
        CasinoMenuTables tables = CasinoPlaceholderMenuTables(game);
        tables.Close();

        std::vector<int> gotoIDs = itemIDs(expected.gotoItems);
        gotoIDs.push_back(zebMenuItemInfo::kEnd);
        EXPECT_EQ(itemIDs(tables.gotoItems), gotoIDs);
        std::vector<int> ids = itemIDs(expected.items);
        ids.push_back(zebMenuItemInfo::kEnd);
        EXPECT_EQ(itemIDs(tables.items), ids);

        ASSERT_EQ(tables.menus.size(), expected.menus.size() + 1);
        for (size_t i = 0; i < expected.menus.size(); ++i) {
            EXPECT_EQ(tables.menus[i].menuID, expected.menus[i].menu);
            const std::vector<int> items(expected.menus[i].items.begin(), expected.menus[i].items.end());
            EXPECT_EQ(registry_test::MenuItemIDs(tables.menus[i]), items) << expected.menus[i].menu;
        }
        EXPECT_EQ(tables.menus.back().menuID, zebMenuItemInfo::kEnd);
        EXPECT_TRUE(registry_test::MenuItemIDs(tables.menus.back()).empty());
    }
}

}  // namespace
