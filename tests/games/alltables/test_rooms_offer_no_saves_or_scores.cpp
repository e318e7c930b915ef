// The shell can keep saved games and high scores, but the casino uses
// neither: no room of its real games offers Save, Restore or the high-score
// list, and no game keeps high scores.

#include "casino/registry/PlaceholderRoomInterface.h"
#include "casino_rooms_fixture.h"

namespace {

constexpr int kHighScoresItem = 100005;
constexpr int kSaveItem = 100007;
constexpr int kRestoreItem = 100008;

}  // namespace

TEST_F(CasinoRooms, NoPlayableRoomOffersSavedGamesOrHighScores) {
    for (int game = 0; game < GameRegistry::kNumRecords; ++game) {
        SCOPED_TRACE(game);
        RoomInterface* entry = h.Shell().GetRoomInterface(game);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(IsPlaceholderEntry(entry));
        EXPECT_FALSE(entry->DoesGameHaveHighScores());
        EXPECT_EQ(entry->GetNumHighScoreListsForGame(), 0);
        h.EnterRoom(game);
        Room* room = h.CurrentRoom();
        ASSERT_NE(room, nullptr);
        ASSERT_EQ(h.Shell().GetCurrentRoomNum(), game);
        EXPECT_FALSE(room->CanSaveGames());
        for (int item : {kHighScoresItem, kSaveItem, kRestoreItem})
            EXPECT_FALSE(room->IsMenuItemEnabled(item, true)) << item;
        EXPECT_EQ(room->GetHighScoresTag(), nullptr);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}
