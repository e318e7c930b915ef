// No casino room offers the shell's tutorial player: the Help menu drops
// item 100059 where a room has no tutorial, getting started hides its
// Tutorial button, and starting one is refused.

#include <gtest/gtest.h>

#include <memory>

#include "CasinoProduct.h"
#include "casino/registry/GameRegistry.h"
#include "shell/RoomInterface.h"
#include "shell/rooms/Room.h"

TEST(CasinoTutorialItemTest, NoPlayableRoomOffersTheTutorialPlayer) {
    const auto registry = MakeCasinoRegistry();
    ASSERT_NE(registry, nullptr);
    for (int game = 0; game < 22; ++game) {
        SCOPED_TRACE(game);
        RoomInterface* entry = registry->Find(game);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->RoomHasTutorialMode());
        std::unique_ptr<Room> room(entry->MakeRoom());
        ASSERT_NE(room, nullptr);
        EXPECT_FALSE(room->HasTutorial());
        EXPECT_EQ(room->GetTutorialTable(), nullptr);
        EXPECT_FALSE(room->StartTutorial());
        EXPECT_EQ(room->GetTutorial(), nullptr);
        EXPECT_FALSE(room->IsTutorialInProgress());
    }
}
