// Seats: filling a table with computer characters, choosing them, the
// pop-up's menus, clearing and packing seats, and the host's settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/base/OSRandom.h"
#include "shell/Player.h"
#include "shell_harness.h"

namespace {

using namespace testproduct;

// One entry per seat, holding the character's id or -1. Humans and empty seats both give -1, so
// the host's seat reads like an empty one.
std::vector<int> SeatCharacters(ShellHarness& h) {
    std::vector<int> out;
    for (int i = 0; i < h.Shell().NumSeats(); ++i)
        out.push_back(h.Shell().IsPlayerAI(i) ? h.Shell().GetPlayer(i)->GetAIID() : -1);
    return out;
}

}  // namespace

TEST(ShellSeats, APartyTableFillsFromTheLowestEmptySeatWithDistinctCharacters) {
    // One program runs one shell: each run is over before the next starts.
    auto seatedWith = [](int seed, std::string* secondName) {
        // The harness lives only inside this lambda, which is why the names and ids are copied out
        // before it returns.
        ShellHarness h({kSkipIntro, seed});
        SeatHuman(h, 0, "Ann");
        h.EnterRoom(kPartyGame);
        // Joins the seated player's name and the character's own name with '|', so the test can
        // split them again and compare the halves.
        if (secondName)
            *secondName = std::string(h.Shell().GetPlayerName(1)) + "|" +
                          h.Shell().GetAIName(h.Shell().GetPlayer(1)->GetAIID());
        return SeatCharacters(h);
    };
    std::string names;
    std::vector<int> seats = seatedWith(7, &names);
    // Preferred 4: the host and three characters, each once, named.
    std::set<int> chosen(seats.begin() + 1, seats.begin() + 4);
    // Compared as a set because the order depends on the seed. Three different members from three
    // seats also prove that nobody was seated twice.
    EXPECT_EQ(chosen, (std::set<int>{VINCENT, WALLACE, XIMENA}));
    EXPECT_EQ(seats[4], -1);
    EXPECT_EQ(names.substr(0, names.find('|')), names.substr(names.find('|') + 1));
    // The same seed seats the same characters in the same order.
    EXPECT_EQ(seatedWith(7, nullptr), seats);
}

TEST(ShellSeats, MoreSeatsWantedThanCharactersLeavesTheRestEmpty) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.Shell().GetHost()->GetCommonSettings().preferredNumPlayers[kPartyGame] = 8;
    h.EnterRoom(kPartyGame);
    // Eight are wanted, but the host and the product's three characters make only four.
    EXPECT_EQ(h.Shell().NumPlayersInGame(), 4);
    // With every character seated nobody is left to choose.
    EXPECT_EQ(h.Shell().GetUnusedAIID(3), NOBODY);
    // Asking for no seats at all gives the same answer.
    EXPECT_EQ(h.Shell().GetUnusedAIID(0), NOBODY);
}

// The chance under test is free favourites divided by the seats still to fill, first 1/1 and then
// 1/2.
TEST(ShellSeats, FavouritesAreChosenWithChanceFavouritesOverSeats) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    Player* host = h.Shell().GetHost();
    host->SetFavoriteAI(XIMENA, true);
    // One free favourite, one seat: always the favourite.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(h.Shell().GetUnusedAIID(1), XIMENA);
    // One favourite, two seats: about half the time, never anyone seated.
    h.Shell().GetPlayer(1)->InitCharacter(VINCENT, nullptr, true, true, true);
    int favourites = 0;
    for (int i = 0; i < 400; ++i) {
        CIDEnum c = h.Shell().GetUnusedAIID(2);
        // Vincent now sits in seat 1, so no draw may return him.
        EXPECT_NE(c, VINCENT);
        favourites += c == XIMENA;
    }
    // 400 draws at one half give 200 on average with a standard deviation of 10, so the bounds lie
    // six deviations away on each side.
    EXPECT_GT(favourites, 140);
    EXPECT_LT(favourites, 260);
    // The product's debugging override wins.
    h.Shell().overrideAIID = WALLACE;
    // Wallace is not a favourite, so only the override can make him certain.
    EXPECT_EQ(h.Shell().GetUnusedAIID(1), WALLACE);
}

TEST(ShellSeats, OneHumanTableKeepsTheFirstHumanAndSeatsNoComputers) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    SeatHuman(h, 1, "Bob");
    h.Shell().SetNextRoom(kSoloGame);
    h.RunTicks(1);
    EXPECT_TRUE(h.Shell().IsPlayerHuman(0));
    // Bob is removed on entering the one-human game; he is not moved elsewhere.
    EXPECT_TRUE(h.Shell().IsPlayerEmpty(1));
    EXPECT_EQ(h.Shell().NumPlayersInGame(), 1);
}

TEST(ShellSeats, PreferredCountsAreKeptWithinTheGame) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.Shell().GetHost()->GetCommonSettings().preferredNumPlayers[kPartyGame] = 9;
    PlayerCounts counts{};
    // Emptied first, so that any line found below comes from this call, which has to cut 9 down to
    // the game's maximum of 8.
    h.debugLog.clear();
    h.Shell().GetGamePlayerCounts(kPartyGame, &counts, -1);
    EXPECT_EQ(counts.preferred, 8);
    EXPECT_FALSE(h.debugLog.empty());
    h.Shell().GetGamePlayerCounts(kLobby, &counts, -1);
    // The lobby is no game and gets 4, untouched by the 9 stored for the party table.
    EXPECT_EQ(counts.preferred, 4);
    EXPECT_TRUE(h.Shell().HumansOnlyGame(kDuelGame));
    EXPECT_FALSE(h.Shell().HumansOnlyGame(kPartyGame));
}

TEST(ShellSeats, HostSettings) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    GameSettings& host = h.Shell().GetHost()->GetCommonSettings();
    // Each kind reads the same speed differently. Kind 3 gives 45 at speeds 2 and 3 but 60 at 4;
    // kind 2 gives 0 at 0 and 60 at 6; kind 1 is a switch that turns on between 4 and 5. Kinds 0
    // and 9 return the speed as it is.
    struct Case {
        int speed, kind, want;
    } cases[] = {{2, 3, 45}, {3, 3, 45}, {4, 3, 60}, {0, 2, 0}, {6, 2, 60}, {4, 1, 0},
                 {5, 1, 1},  {10, 1, 1}, {0, 1, 0}, {7, 0, 7},  {7, 9, 7}};
    for (const Case& c : cases) {
        host.speed = static_cast<int8_t>(c.speed);
        EXPECT_EQ(h.Shell().GetSpeed(c.kind), c.want) << c.speed << " " << c.kind;
    }
    // Without music choices: no music, whatever the host says.
    h.Shell().songs.clear();
    // Switched on in the host's settings, so the false below can only come from the empty song
    // list.
    host.backgroundMusic = 1;
    EXPECT_FALSE(h.Shell().IsBackgroundMusic());
    host.soundEffects = 0;
    EXPECT_FALSE(h.Shell().IsSoundEffects());
}

TEST(ShellSeats, CharacterMenuItems) {
    ShellHarness h({kSkipIntro});
    // The ids map in three runs, and the cases test both ends of each: 0 to 12 add 100076, 13 to
    // 18 add 100090 and 19 to 32 add 100070. So 13 gives 100103, while 19 falls back to 100089,
    // right after the first run.
    struct Case {
        int cid, item;
    } cases[] = {{0, 100076}, {12, 100088}, {13, 100103}, {18, 100108}, {19, 100089}, {32, 100102}, {33, -1}, {-1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(h.Shell().ConvertCIDToAIMenuItem(static_cast<CIDEnum>(c.cid)), c.item) << c.cid;
        // -1 stands for no item, so there is nothing to convert back.
        if (c.item != -1) {
            EXPECT_EQ(h.Shell().ConvertAIMenuItemToCID(c.item), c.cid);
        }
    }
    // One past the highest item, 100108.
    EXPECT_EQ(h.Shell().ConvertAIMenuItemToCID(100109), NOBODY);
}

TEST(ShellSeats, ThePopUpMenuFollowsTheTableAndItsCounts) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kPartyGame);
    PlaceholderGame* game = h.Shell().Game(kPartyGame);
    // Four seated (the host and three characters).
    ASSERT_EQ(h.Shell().NumPlayersInGame(), 4);
    // With four seated, a minimum of 2 leaves room to lose a player and gives menus 5000 to 5002;
    // a minimum of 4 does not and gives 5003 to 5005. Within each group, no computer seats picks
    // 5002 or 5004, a maximum of one human picks 5001 or 5005, and otherwise it is 5000 or 5003.
    struct Case {
        int min;
        int aiSeats;
        int minHumans, maxHumans;
        int menu;
    } cases[] = {
        {2, 1, 1, 1, 5001}, {2, 1, 1, 8, 5000}, {2, 0, 1, 8, 5002},
        {4, 1, 1, 1, 5005}, {4, 1, 1, 8, 5003}, {4, 0, 2, 2, 5004},
    };
    for (const Case& c : cases) {
        game->SetCounts(PlayerCounts{4, c.min, 8, c.minHumans, c.maxHumans, 0, c.aiSeats});
        Player* target = h.Shell().GetPlayer(2);
        EXPECT_EQ(h.CurrentRoom()->ShowPlayerChangePopupMenu(100, 100, target), c.menu) << c.min << c.aiSeats;
        EXPECT_EQ(h.CurrentRoom()->GetPlayerToChange(), target);
        EXPECT_TRUE(h.CurrentRoom()->IsPlayerPopupOpen());
        // Closes the pop-up so that each case starts with none open.
        h.CurrentRoom()->HideAllMenus();
    }
    // The computer menus list the product's characters after their items.
    game->SetCounts(PlayerCounts{4, 2, 8, 1, 8, 0, 1});
    h.CurrentRoom()->ShowPlayerChangePopupMenu(100, 100, h.Shell().GetPlayer(2));
    ASSERT_NE(h.CurrentRoom()->GetMenu(5000), nullptr);
    // Four items of the menu's own and three characters, who are listed although all of them are
    // already seated.
    EXPECT_EQ(h.CurrentRoom()->GetMenu(5000)->GetNumItemsInMenu(), 4 + 3);
}

TEST(ShellSeats, ClearingASeatPacksTheSeatsAndRemembersTheCountOnlyForAGame) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    ASSERT_TRUE(h.Shell().GetHost()->SetFileName("user0.log"));
    h.EnterRoom(kPartyGame);
    ASSERT_EQ(h.Shell().NumPlayersInGame(), 4);
    // Kept as a pointer to show below that packing moves the same Player object to seat 1 and
    // updates its seat number.
    Player* third = h.Shell().GetPlayer(2);
    CIDEnum thirdCharacter = third->GetAIID();
    // Opening the pop-up is what picks the player to change; the menu command further down acts on
    // that choice even after the menus are hidden.
    h.CurrentRoom()->ShowPlayerChangePopupMenu(10, 10, h.Shell().GetPlayer(1));
    h.CurrentRoom()->HideAllMenus();
    // Before the first deal: no question.
    h.CurrentRoom()->HandleMenuCommand(100074, 5000);
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(h.Shell().GetPlayer(1), third);
    EXPECT_EQ(third->GetSeat(), 1);
    EXPECT_EQ(third->GetAIID(), thirdCharacter);
    EXPECT_TRUE(h.Shell().IsPlayerEmpty(3));
    // The host is counted: four less the cleared seat leaves 3.
    EXPECT_EQ(h.Shell().GetHost()->GetCommonSettings().preferredNumPlayers[kPartyGame], 3);
    EXPECT_FALSE(h.CurrentRoom()->IsPlayerPopupOpen());

    // A game under way asks first; No keeps the seat.
    auto* table = dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
    table->preGame = false;
    h.CurrentRoom()->ShowPlayerChangePopupMenu(10, 10, h.Shell().GetPlayer(1));
    h.CurrentRoom()->HideAllMenus();
    // The answer is set up before the command, because the box opens and closes within it. Key 27
    // is Escape, which counts as No here.
    h.AnswerWithKey(27);
    h.CurrentRoom()->HandleMenuCommand(100074, 5000);
    ASSERT_EQ(h.Boxes().size(), 1u);
    // 7 is the Windows value IDNO.
    EXPECT_EQ(h.Boxes()[0].result, 7);
    EXPECT_EQ(h.Shell().NumPlayersInGame(), 3);

    // In the lobby no game's preference changes.
    h.EnterRoom(kLobby);
    SeatHuman(h, 1, "Bob");
    // Copied before clearing, so that the preferences of all games can be compared afterwards, not
    // just the party table's.
    int8_t before[kNumGames];
    for (int g = 0; g < kNumGames; ++g) before[g] = h.Shell().GetHost()->GetCommonSettings().preferredNumPlayers[g];
    h.CurrentRoom()->ShowPlayerChangePopupMenu(10, 10, h.Shell().GetPlayer(1));
    h.CurrentRoom()->HideAllMenus();
    // Called directly, without the menu command used above.
    h.CurrentRoom()->ClearPlayerToChange();
    EXPECT_TRUE(h.Shell().IsPlayerEmpty(1));
    for (int g = 0; g < kNumGames; ++g)
        EXPECT_EQ(h.Shell().GetHost()->GetCommonSettings().preferredNumPlayers[g], before[g]) << g;
}

TEST(ShellSeats, ACharacterAlreadySeatedIsNotSeatedTwice) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kPartyGame);
    CIDEnum atTwo = h.Shell().GetPlayer(2)->GetAIID();
    CIDEnum atOne = h.Shell().GetPlayer(1)->GetAIID();
    // Enter closes the notice that the next call brings up.
    h.AnswerWithKey(13);
    h.CurrentRoom()->SetPlayerToAI(1, atTwo);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, "Already Seated");
    EXPECT_EQ(h.Boxes()[0].text, std::string(h.Shell().GetAIName(atTwo)) + " is already at this table.");
    // The refused choice leaves the seat with the character it had.
    EXPECT_EQ(h.Shell().GetPlayer(1)->GetAIID(), atOne);
    // Choosing the seat's own character changes nothing and asks nothing.
    h.CurrentRoom()->SetPlayerToAI(1, atOne);
    // Still the one box from the first attempt.
    EXPECT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.CurrentRoom()->GetPlayerToChange(), nullptr);
}

TEST(RoomChatter, TimeOfDayLines) {
    ShellHarness h({kSkipIntro, 3});
    // Monday at noon: the lunch line two times in three, else Monday's.
    int lunch = 0;
    for (int i = 0; i < 300; ++i) {
        int line = Room::PickTimeOfDayLine(12, 1);
        ASSERT_TRUE(line == 1095 || line == 1002) << line;
        lunch += line == 1095;
    }
    // Two thirds of 300 draws is 200, with a standard deviation of about 8. The fixed seed makes
    // the result repeatable.
    EXPECT_GT(lunch, 170);
    EXPECT_LT(lunch, 230);
    // Hours without a line of their own always give the weekday's.
    const int weekdays[7] = {1004, 1002, 1006, 1007, 1005, 1001, 1003};
    for (int day = 0; day < 7; ++day)
        for (int hour : {4, 10, 11, 13, 21}) EXPECT_EQ(Room::PickTimeOfDayLine(hour, day), weekdays[day]);
    // Both ends of the morning span; 4 and 10, just outside it, are tested above as plain hours.
    for (int hour : {5, 9}) {
        int line = Room::PickTimeOfDayLine(hour, 0);
        EXPECT_TRUE(line == 1093 || line == 1004);
    }
    // This span runs over midnight, from 22 to 3, with 21 and 4 as its plain neighbours. Day 6 has
    // 1003 as its weekday line.
    for (int hour : {22, 23, 0, 3}) {
        int line = Room::PickTimeOfDayLine(hour, 6);
        EXPECT_TRUE(line == 1094 || line == 1003);
    }
}
