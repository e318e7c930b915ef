// The poker tournament lobby: gold and silver chips and trophies by the
// history's half, the highlight following the pointer, clicks on a chip's
// opaque pixels only, the pending variant and the saved game.

#include "PokerTournamentTableSupport.h"

#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "poker/table/tournament/PokerTournamentLobby.h"
#include "poker/table/tournament/PokerTournamentRoom.h"
#include "poker/table/tournament/PokerTournamentServices.h"

namespace {

constexpr int kLobby = 3200001;

// Where the art puts chip t's centre.
int ChipX(int t) { return 112 + 138 * (t % 4); }
// The chips stand in two rows of four, so chip 5 is centred at x = 112 + 138 = 250, y = 268.
int ChipY(int t) { return t < 4 ? 134 : 268; }

int lobbyEntries = 0;
PokerTournamentEntryRequest lobbyAsked;
// Stands in for the entry screen: it counts the call and copies the request, since the reference
// may not outlive the call. A test can then see what the lobby asked for without a tournament
// starting.
bool CountingEntry(PokerTournamentEntryRequest& r) {
    ++lobbyEntries;
    lobbyAsked = r;
    return false;
}

// Puts CountingEntry in place for the length of each test and takes it out again, as the runner is
// global. Only the count restarts at zero; lobbyAsked keeps the last request.
class PokerTournamentLobbyTest : public PokerTournamentTableFixture {
protected:
    PokerTournamentLobbyTest() {
        lobbyEntries = 0;
        SetPokerTournamentEntryRunner(&CountingEntry);
    }
    ~PokerTournamentLobbyTest() override { SetPokerTournamentEntryRunner(nullptr); }

    // Enters the room on first use and afterwards returns the one that is open. Anything the lobby
    // reads on entry must therefore be set before a test's first call.
    PokerTournamentRoom& Lobby() {
        if (!pokerTournamentRoom) {
            h.EnterRoom(kLobby);
            h.RunTicks(2);
        }
        EXPECT_NE(pokerTournamentRoom, nullptr);
        return *pokerTournamentRoom;
    }
    // Hands the event straight to the room, so the highlight can be checked at once, with no ticks
    // in between.
    void MoveTo(int x, int y) {
        zebEvent e{};
        e.type = kEventMouseMove;
        e.x = x;
        e.y = y;
        Lobby().HandleEvent(e);
    }
    // Goes through the five trophy levels; a level without a view counts as not shown.
    bool AnyAwardShown() {
        for (int level = 0; level < 5; ++level)
            if (Lobby().Award(level) && !Lobby().Award(level)->IsHidden()) return true;
        return false;
    }
};

TEST(PokerTournamentLobbyTables, VariantsLeadToTheirTournaments) {
    // Indexed by variant, giving the tournament: variant 6 leads to 3. Tournament 4 is absent
    // because it changes variant from table to table, as the last three checks show.
    const int expected[] = {0, 6, 2, 7, 1, 5, 3};
    for (int variant = 0; variant < 7; ++variant) {
        EXPECT_EQ(poker_lobby::HotSpotOfVariant(variant), expected[variant]);
        // And back: each tournament's first table plays that variant.
        EXPECT_EQ(poker_lobby::VariantOfTournament(expected[variant], 1), variant == 2 ? 2 : variant);
    }
    EXPECT_EQ(poker_lobby::HotSpotOfVariant(-1), -1);
    EXPECT_EQ(poker_lobby::HotSpotOfVariant(7), -1);
    EXPECT_EQ(poker_lobby::VariantOfTournament(4, 1), 2);
    EXPECT_EQ(poker_lobby::VariantOfTournament(4, 2), 3);
    EXPECT_EQ(poker_lobby::VariantOfTournament(4, 3), 0);
}

TEST_F(PokerTournamentLobbyTest, GoldAndSilverFollowTheHalfShown) {
    // Tournament 2 won at every level at limit tables, tournament 5 at level 1 only.
    Lobby();
    // The false picks the limit half, so the no-limit case below must find none of these wins.
    for (int level = 0; level < 5; ++level) PokerTournamentHistory(GetPokerTournamentSettings(), false).SetWonTrophy(2, level);
    PokerTournamentHistory(GetPokerTournamentSettings(), false).SetWonTrophy(5, 1);
    ASSERT_TRUE(SavePokerTournamentHistory());
    struct Case {
        int noLimit;
        // A view number is a base plus the tournament: 3205006 when all five levels are won,
        // otherwise 3205014. Chip 2 thus goes from 3205008 to 3205016, while chip 5 with its
        // single win has the same view in both halves. The trophy count is not a total of wins:
        // six were set, and 5 is expected.
        int chip2View, chip5View, trophies;
    } cases[] = {{0, 3205006 + 2, 3205014 + 5, 5}, {1, 3205014 + 2, 3205014 + 5, 0}};
    for (const Case& c : cases) {
        h.Shell().bNoLimitPokerTournaments = c.noLimit;
        // Leaving first makes the lobby open afresh, so that it is built with the flag just set.
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        h.EnterRoom(kLobby);
        h.RunTicks(1);
        ASSERT_NE(pokerTournamentRoom, nullptr);
        EXPECT_EQ(Lobby().Chip(2)->GetView(), c.chip2View) << c.noLimit;
        EXPECT_EQ(Lobby().Chip(5)->GetView(), c.chip5View) << c.noLimit;
        EXPECT_EQ(Lobby().TrophiesShown(), c.trophies) << c.noLimit;
    }
}

TEST_F(PokerTournamentLobbyTest, TheHighlightMovesChipToChipAndHidesOffThem) {
    Lobby();
    // Won after the lobby was entered, so the award seen on chip 1 below cannot have been fixed on
    // entry.
    ASSERT_TRUE(PokerTournament_SetWonTrophy(1, 0));
    MoveTo(ChipX(0), ChipY(0));
    EXPECT_EQ(Lobby().HighlightedChip(), 0);
    EXPECT_FALSE(Lobby().HighlightView()->IsHidden());
    EXPECT_EQ(Lobby().HighlightView()->GetCel(), 0);
    EXPECT_FALSE(Lobby().SmallTrophyText()->IsHidden());  // no lower trophy of tournament 0
    EXPECT_EQ(Lobby().SavedText()->GetCel(), poker_lobby::kNoSavedGameCel);
    EXPECT_FALSE(AnyAwardShown());
    // Straight onto the next chip: never hidden on the way.
    MoveTo(ChipX(1), ChipY(1));
    EXPECT_EQ(Lobby().HighlightedChip(), 1);
    EXPECT_FALSE(Lobby().HighlightView()->IsHidden());
    EXPECT_EQ(Lobby().HighlightView()->GetCel(), 1);
    EXPECT_TRUE(Lobby().SmallTrophyText()->IsHidden());
    EXPECT_FALSE(Lobby().Award(0)->IsHidden());
    EXPECT_TRUE(Lobby().Award(1)->IsHidden());
    // A corner of the chip's box is transparent: off the chip.
    MoveTo(ChipX(1) - 48, ChipY(1) - 48);
    // The corner is 48 pixels left of and above the centre, at 202, 86. Leaving a chip must hide
    // everything that belongs to the highlight, including its texts and awards.
    EXPECT_EQ(Lobby().HighlightedChip(), -1);
    for (zebView* v : {Lobby().HighlightView(), Lobby().SavedText(), Lobby().SmallTrophyText()})
        EXPECT_TRUE(v->IsHidden());
    EXPECT_FALSE(AnyAwardShown());
}

TEST_F(PokerTournamentLobbyTest, OnlyAChipsOpaquePixelsTakeClicks) {
    Lobby();
    // The same transparent corner as for the pointer; the count must still be 0 before the centre
    // is clicked.
    h.Click(ChipX(3) - 48, ChipY(3) - 48);
    EXPECT_EQ(lobbyEntries, 0);
    h.Click(ChipX(3), ChipY(3));
    EXPECT_EQ(lobbyEntries, 1);
    EXPECT_EQ(lobbyAsked.tournament, 3);
}

TEST_F(PokerTournamentLobbyTest, APendingVariantOpensItsTournament) {
    // Set before the first Lobby() call, because entering the room is what acts on it. No click
    // follows, yet one entry for tournament 3 is expected.
    Words().pokerLobbyGameType = 6;  // lowball
    Lobby();
    EXPECT_EQ(lobbyEntries, 1);
    EXPECT_EQ(lobbyAsked.tournament, 3);
}

TEST_F(PokerTournamentLobbyTest, ASavedGameOpensTheInProgressEntry) {
    Start(7, 1);
    ASSERT_TRUE(roomPoker->OKToLeaveGame());
    Lobby();
    MoveTo(ChipX(7), ChipY(7));
    EXPECT_EQ(Lobby().SavedText()->GetCel(), 1);
    // Calls the click handler directly, so neither the pointer position nor the pixel test matters
    // here.
    Lobby().DoClick(7);
    EXPECT_TRUE(lobbyAsked.resume);
    EXPECT_EQ(lobbyAsked.savedBuyInLevel, 1);
    Lobby().DoClick(6);
    // Tournament 6 has no saved game, so resume must be worked out anew for each request and not
    // carried over from tournament 7.
    EXPECT_FALSE(lobbyAsked.resume);
}

TEST_F(PokerTournamentLobbyTest, TheExitButtonGoesToTheMainScreen) {
    Lobby();
    h.Click(585, 28);
    h.RunTicks(2);
    // The global pointer must be null once the room is left, since Lobby() relies on it to tell
    // whether to enter again.
    EXPECT_EQ(pokerTournamentRoom, nullptr);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), h.Shell().GetMainScreenRoomNumber());
}

}  // namespace
