// File, Statistics in every game room: the game list opens on the room's
// own game (its name on the list's label over its page), every game of the
// list reads whole on its row, and no label of the page runs into its value.

#include <string>

#include "casino_rooms_fixture.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebText.h"
#include "shell/RoomInterface.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

// Room between a label's last letter and its value.
constexpr int kLabelGap = 6;

bool IsGotoItemOf(RoomInterface* entry, int item) {
    for (const zebMenuItemInfo* i = entry ? entry->GetGotoMenuItems() : nullptr; i && i->itemID != zebMenuItemInfo::kEnd;
         ++i)
        if (i->itemID == item) return true;
    return false;
}

std::string TextOf(zebText* text) { return text && text->GetText() ? text->GetText() : ""; }

// Where a one-line text's first letter stands, by its justification.
int FirstLetterX(zebText& text) {
    const int spare = text.GetWidth() - text.CalculateFlatWidth();
    if (text.GetJust() & zebText::kJustRight) return text.GetX() + spare;
    if (text.GetJust() & zebText::kJustCentreAcross) return text.GetX() + spare / 2;
    return text.GetX();
}

}  // namespace

TEST_F(CasinoRooms, StatisticsOpensOnTheRoomsGameWithEveryRowWhole) {
    // The games' own words, as a start-up with them loads them.
    ASSERT_TRUE(h.Shell().LoadLocalStrings());
    // The dialog lists the players with files: the host's page opens.
    ASSERT_TRUE(h.Shell().GetHost()->SaveAsNewPlayerFile(0));
    for (int game = 0; game < GameRegistry::kNumRecords; ++game) {
        SCOPED_TRACE(game);
        RoomInterface* entry = h.Shell().GetRoomInterface(game);
        ASSERT_NE(entry, nullptr);
        h.EnterRoom(game);
        Room* room = h.CurrentRoom();
        ASSERT_NE(room, nullptr);
        room->ShowStatsDialog();
        h.RunTicks(1);
        ASSERT_NE(statsDialog, nullptr);
        const int statsGame = entry->GetStatisticsRoomNum() == -1 ? game : entry->GetStatisticsRoomNum();
        EXPECT_EQ(statsDialog->GetSelectedGame(), statsGame);

        zebDropListButton* games = statsDialog->GetDropListButton(StatisticsDialog::kGameList);
        ASSERT_NE(games, nullptr);
        zebMenu* list = games->GetMenu();
        ASSERT_NE(list, nullptr);
        // Multi-hand video poker keeps video poker's statistics, the video
        // slots the slot machines': they open on that game's row.
        const int listedGame = game == 18 ? 17 : game >= 19 ? 14 : statsGame;
        EXPECT_TRUE(IsGotoItemOf(h.Shell().GetRoomInterface(listedGame), games->GetSelectedItem()))
            << "the list reads " << TextOf(games->GetLabel());
        for (int row = 0; row < list->GetNumItemsInMenu(); ++row) {
            zebMenuItem* item = list->GetMenuItemByIndex(row);
            if (!item || item->IsDivider()) continue;
            if (item->GetItemID() == games->GetSelectedItem()) {
                EXPECT_EQ(TextOf(games->GetLabel()), item->GetText());
            }
            zebText* label = item->GetLabel();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->CountLines(), 1) << item->GetText();
            EXPECT_LE(label->CalculateFlatWidth(), label->GetWidth()) << item->GetText();
        }

        // Line n: label 2n + 1, value 2n + 2.
        ASSERT_TRUE(statsDialog->IsPageShown());
        for (int n = 0; n < 49; ++n) {
            zebText* label = statsDialog->GetTextItem(2 * n + 1);
            zebText* value = statsDialog->GetTextItem(2 * n + 2);
            if (!label || !value || label->IsHidden() || TextOf(label).empty() || value->GetX() <= label->GetX()) continue;
            EXPECT_LE(FirstLetterX(*label) + label->CalculateFlatWidth() + kLabelGap, FirstLetterX(*value))
                << "\"" << TextOf(label) << "\" runs into \"" << TextOf(value) << "\"";
        }
        room->DeleteStatsDialog();
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}
