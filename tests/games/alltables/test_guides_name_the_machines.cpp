// The players' guide and the help page name every machine's coins as the
// lobby offers them (each machine's own coin list in the games' menus), and
// name the machines as the lobby does.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CasinoProduct.h"
#include "asset_string_texts.h"
#include "casino/registry/GameRegistry.h"
#include "games/videopoker/VPMultiStateExtraHands.h"
#include "games/videopoker/VideoPokerEntryWords.h"
#include "games/videopoker/display/VideoPokerDisplayLayout.h"
#include "games/videoslots/MLVSlotTables.h"
#include "shell/RoomInterface.h"
#include "support/guide_text.h"
#include "support/menu_tables.h"

namespace {

using guide_text::Capture;

// The lobby's menus: a menu and an item are taken from the first game, in
// registry order, that describes them, as the lobby takes them.
class LobbyMenus {
public:
    // The registry is kept as a member because the lookups below go through its records each time.
    LobbyMenus() : registry_(MakeCasinoRegistry()), texts_(AssetStringTexts()) {}

    // Records without an entry are skipped. The first game that has the menu decides, even if its
    // list is empty, and a menu nobody has gives an empty list.
    std::vector<int> Items(int menu) const {
        for (int i = 0; i < registry_->Count(); ++i) {
            RoomInterface* entry = registry_->Record(i).entry;
            if (!entry) continue;
            const MenuTablesView tables{entry->GetGameMenus(), entry->GetGameMenuItems()};
            if (tables.HasMenu(menu)) return tables.Items(menu);
        }
        return {};
    }
    // Looks through the menu items of all games first and their go-to items only afterwards, so a
    // menu item in a later game wins over a go-to item in an earlier one. An item's text is a key
    // into the asset texts; if it has no entry there, the text itself is the answer.
    std::string Text(int item) const {
        for (int i = 0; i < registry_->Count(); ++i) {
            RoomInterface* entry = registry_->Record(i).entry;
            if (!entry) continue;
            const MenuTablesView tables{entry->GetGameMenus(), entry->GetGameMenuItems()};
            if (const zebMenuItemInfo* info = tables.Item(item))
                return texts_.count(info->text) ? texts_.at(info->text) : std::string(info->text);
        }
        for (int i = 0; i < registry_->Count(); ++i) {
            RoomInterface* entry = registry_->Record(i).entry;
            if (!entry) continue;
            // Go-to items come without menus of their own, so only the item table is filled in.
            const MenuTablesView gotos{nullptr, entry->GetGotoMenuItems()};
            if (const zebMenuItemInfo* info = gotos.Item(item))
                return texts_.count(info->text) ? texts_.at(info->text) : std::string(info->text);
        }
        // An unknown item gives a text such as "?42", which matches no printed name and shows the
        // number in the failure message.
        return "?" + std::to_string(item);
    }
    std::vector<std::string> Texts(const std::vector<int>& items) const {
        std::vector<std::string> all;
        for (int item : items) all.push_back(Text(item));
        return all;
    }
    // The Games menu's items: every game's go-to items.
    std::vector<int> GotoItems() const {
        // A game may have no go-to table, and a table ends at the kEnd item, so both are checked.
        std::vector<int> all;
        for (int i = 0; i < registry_->Count(); ++i)
            if (RoomInterface* entry = registry_->Record(i).entry)
                for (const zebMenuItemInfo* g = entry->GetGotoMenuItems(); g && g->itemID != zebMenuItemInfo::kEnd; ++g)
                    all.push_back(g->itemID);
        return all;
    }
    // A machine's coins as its menu lists them.
    std::vector<std::string> Coins(int machine) const { return Texts(Items(machine)); }

private:
    std::unique_ptr<GameRegistry> registry_;
    std::map<std::string, std::string> texts_;
};

// Keeps order and duplicates. The braced list copies its vectors, so a caller may assign the
// result to one of the arguments.
std::vector<int> Join(std::initializer_list<std::vector<int>> lists) {
    std::vector<int> all;
    for (const std::vector<int>& l : lists) all.insert(all.end(), l.begin(), l.end());
    return all;
}

// A list of names as printed: "A, B and C".
std::set<std::string> Names(const std::string& printed) {
    std::set<std::string> names;
    std::string rest = printed;
    // Cuts at commas while there are any, then at " and ". "A, B and C" gives "A", then "B and C"
    // gives "B", and "C" is added after the loop. A name that itself holds ", " or " and " would
    // be split. Empty text gives a set with one empty name, so a failed capture does not pass for
    // an empty list.
    for (size_t at; (at = rest.find(", ")) != std::string::npos || (at = rest.find(" and ")) != std::string::npos;) {
        names.insert(rest.substr(0, at));
        // Skips two characters for ", " and five for " and ".
        rest = rest.substr(at + (rest.compare(at, 2, ", ") == 0 ? 2 : 5));
    }
    names.insert(rest);
    return names;
}

// Turning both sides into sets makes the comparisons ignore order and repeats.
std::set<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// One number serves twice: as an item in the menu above it and as the menu that item opens. That
// is why an item from Items can be passed to Items again.
constexpr int kSlotGroups = 3207049, kVideoSlots = 3234000, kRoadPizza = 3211000, kThreeWishes = 3210000;
constexpr int kSingleHand = 3208028, kMultiHand = 3208029;

TEST(GuidesNameTheMachines, EveryPrintedCoinListIsTheMachinesOwn) {
    const LobbyMenus lobby;
    std::vector<int> reels;
    for (int group : lobby.Items(kSlotGroups))
        if (group != kVideoSlots) reels = Join({reels, lobby.Items(group)});
    // The exact count stops the test if the menus come back empty, and it makes reels.front()
    // valid further down.
    ASSERT_EQ(28u, reels.size());
    std::vector<int> videoSlots;
    // These two stand in the Video Slots list but have a section of their own in the guide, so
    // they are checked separately.
    for (int machine : lobby.Items(kVideoSlots))
        if (machine != kRoadPizza && machine != kThreeWishes) videoSlots.push_back(machine);
    ASSERT_EQ(5u, videoSlots.size());

    const std::string guide = guide_text::PlayersGuide(), help = guide_text::HelpPage();
    auto part = [&](const char* title) { return guide_text::GuideSection(guide, title); };
    // Each row holds a text, a pattern whose group is the printed coin list, and the machines that
    // must offer exactly those coins. The lazy group stops at the first text that fits what
    // follows. Where the list ends in $1,000 that amount is inside the group, so the last coin is
    // captured too.
    const struct {
        std::string text;
        const char* pattern;
        std::vector<int> machines;
    } lists[] = {
        {part("Reel slot machines"), R"(each machine offers the same coins: (.*?\$1,000))", reels},
        {part("Road Pizza and Three Wishes"),
         R"(each with the reel machines' coins: (.*?\$1,000))",
         {kRoadPizza, kThreeWishes}},
        {part("Multi-line video slots"), R"(each with the reel machines' coins: (.*?\$1,000))", videoSlots},
        {part("The video blackjack page"), R"(machine at (.*?) a credit)", lobby.Items(3217000)},
        {part("The video poker page"), R"(each with its pay table\) at (.*?) a credit)", lobby.Items(kSingleHand)},
        {part("The video poker page"), R"(50 hands\) at (.*?) a credit)", lobby.Items(kMultiHand)},
        {guide_text::HelpPart(help, "slots"), R"(Choose a machine and a coin: (.*?)\. Put)", reels},
        {guide_text::HelpPart(help, "videoblackjack"), R"(A blackjack machine at (.*?) a credit)",
         lobby.Items(3217000)},
        {guide_text::HelpPart(help, "videopoker"), R"(The single-hand machines play at (.*?) a credit)",
         lobby.Items(kSingleHand)},
        {guide_text::HelpPart(help, "videopoker"), R"(50 hands at once, at (.*?) a credit)", lobby.Items(kMultiHand)},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.pattern);
        const std::string printed = Capture(list.text, list.pattern);
        // A pattern that no longer fits the text captures nothing, and an empty machine list would
        // make the loop below check nothing. Either one ends the test.
        ASSERT_FALSE(printed.empty());
        ASSERT_FALSE(list.machines.empty());
        // The lists are compared in order, so the coins must be printed in the menu's sequence.
        for (int machine : list.machines)
            EXPECT_EQ(guide_text::Coins(printed), lobby.Coins(machine)) << lobby.Text(machine);
    }
    // The help gives the video slots the reel machines' coins.
    const std::string videoSlotsHelp = guide_text::Flat(guide_text::HelpPart(help, "videoslots"));
    EXPECT_NE(videoSlotsHelp.find("the same keys and coins as the reel machines"), std::string::npos);
    EXPECT_NE(videoSlotsHelp.find("at the same coins"), std::string::npos);
    // The help refers to the reel machines here and prints no coins, so the menus are compared
    // with each other. One reel machine is enough, since the loop above held each of them to the
    // same printed list.
    for (int machine : Join({videoSlots, {kRoadPizza, kThreeWishes}}))
        EXPECT_EQ(lobby.Coins(machine), lobby.Coins(reels.front())) << lobby.Text(machine);
}

TEST(GuidesNameTheMachines, PrintedNamesAreTheLobbys) {
    const LobbyMenus lobby;
    const std::string guide = guide_text::PlayersGuide(), help = guide_text::HelpPage();
    // The reel machines' groups.
    const std::string reels = guide_text::GuideSection(guide, "Reel slot machines");
    std::vector<std::string> groups;
    size_t machines = 0;
    for (int group : lobby.Items(kSlotGroups))
        if (group != kVideoSlots) {
            groups.push_back(lobby.Text(group));
            // Adds up the machines of all groups but the video slots, to be compared with the
            // number printed in digits.
            machines += lobby.Items(group).size();
        }
    EXPECT_EQ(Capture(reels, R"(lists the (\d+) reel machines)"), std::to_string(machines));
    const std::string printedGroups = Capture(reels, R"(reel machines in \w+ groups \((.*?)\);)");
    EXPECT_EQ(Names(printedGroups), AsSet(groups));

    // The video slots.
    std::vector<std::string> videoSlots;
    for (int machine : lobby.Items(kVideoSlots))
        if (machine != kRoadPizza && machine != kThreeWishes) videoSlots.push_back(lobby.Text(machine));
    const std::string multiLine = guide_text::GuideSection(guide, "Multi-line video slots");
    EXPECT_EQ(Names(Capture(multiLine, R"(The Video Slots list holds five machines more: (.*?), each with)")),
              AsSet(videoSlots));
    // The pattern above has the list's title written into it, so the title is checked against the
    // lobby on its own.
    EXPECT_EQ(lobby.Text(kVideoSlots), "Video Slots");
    EXPECT_EQ(Names(Capture(guide_text::HelpPart(help, "videoslots"), R"(multi-line video slots \((.*?), fifteen)")),
              AsSet(videoSlots));

    // Their lines.
    const char* const counts[] = {"", "", "", "", "", "five", "", "", "", "", "ten", "", "", "", "", "fifteen"};
    // The words are indexed by line count, so counts[15] is "fifteen". Every machine must have 15
    // lines before that one word can speak for them all.
    for (int machine = kMLVFirstMachine; machine < kMLVFirstMachine + kMLVMachineCount; ++machine)
        ASSERT_EQ(FindMLVSlotMachine(machine)->lines, 15) << machine;
    EXPECT_EQ(Capture(multiLine, R"(They have (\w+) numbered paylines)"), counts[15]);
    EXPECT_EQ(Capture(guide_text::HelpPart(help, "videoslots"), R"(Cherry Blossom, (\w+) lines each)"), counts[15]);

    // Video poker: the two lists, their machines and the hands.
    const std::string poker = guide_text::GuideSection(guide, "The video poker page");
    // One capture for each group: first the list's title, then its machines. The size is asserted
    // before the captures are indexed.
    const std::vector<std::string> single = guide_text::Captures(poker, R"(opens the (.*?) \((.*?): plain)");
    ASSERT_EQ(2u, single.size());
    EXPECT_EQ(single[0], lobby.Text(kSingleHand));
    EXPECT_EQ(Names(single[1]), AsSet(lobby.Texts(lobby.Items(kSingleHand))));
    // The third group takes digits, commas, spaces and the letters of "or", which covers a printed
    // list of hand counts.
    const std::vector<std::string> multi = guide_text::Captures(poker, R"(and the (.*?) \((.*?), ([\d, or]+) hands\))");
    ASSERT_EQ(3u, multi.size());
    EXPECT_EQ(multi[0], lobby.Text(kMultiHand));
    EXPECT_EQ(Names(multi[1]), AsSet(lobby.Texts(lobby.Items(kMultiHand))));
    std::string hands;
    // Builds the counts as the guide prints them: nothing before the first, " or " before the
    // last, ", " before the rest. Three counts a, b and c become "a, b or c".
    for (size_t i = 0; i < std::size(kVPHandCounts); ++i)
        hands += (i == 0 ? "" : i + 1 == std::size(kVPHandCounts) ? " or " : ", ") + std::to_string(kVPHandCounts[i]);
    EXPECT_EQ(multi[2], hands);
    // Takes the last count as the largest, so the table has to stay in ascending order.
    const int most = kVPHandCounts[std::size(kVPHandCounts) - 1];
    EXPECT_EQ(Capture(guide_text::HelpPart(help, "videopoker"), R"(in up to (\d+) hands at once)"),
              std::to_string(most));
    const std::vector<std::string> grid = guide_text::Captures(poker, R"(the (\d+) x (\d+) grid of extra hands)");
    ASSERT_EQ(grid.size(), 2u);
    // The grid holds all hands but the main one, so 50 hands need 49 cells.
    EXPECT_EQ(std::stoi(grid[0]) * std::stoi(grid[1]), most - 1);  // beside the main hand

    // Every menu path the guide gives leads through the Games menu's items.
    const std::string flat = guide_text::Flat(guide);
    // The first group is the menu, the second the item with its optional three dots. The item runs
    // on over words and spaces, so in the guide a path must be followed by punctuation or the next
    // words become part of it.
    const std::regex path(R"(Games > ([A-Z][\w ]*?) > ([A-Z][\w ]*\w(?:\.\.\.)?))");
    int paths = 0;
    // The iterator refers to the text, which is why the flattened guide is kept in a named string
    // and not a temporary.
    for (std::sregex_iterator p(flat.begin(), flat.end(), path), end; p != end; ++p, ++paths) {
        SCOPED_TRACE(p->str());
        // Stays at -1 when no go-to item has the printed name. The item's number is then used as
        // the menu it opens.
        int menu = -1;
        for (int item : lobby.GotoItems())
            if (lobby.Text(item) == (*p)[1].str()) menu = item;
        ASSERT_NE(menu, -1);
        // A set counts 0 or 1, so this only asks whether the menu has the item.
        EXPECT_EQ(AsSet(lobby.Texts(lobby.Items(menu))).count((*p)[2].str()), 1u);
    }
    // Guards against a pattern that stops matching, which would leave the loop with nothing to
    // check.
    EXPECT_GE(paths, 3);

    // Which machines stand in the modern cabinet.
    std::set<std::string> modern;
    // Each single-hand item is turned into its machine and asked for its layout, so the expected
    // names come from the code that picks the cabinet.
    for (int machine : lobby.Items(kSingleHand))
        if (VideoPokerTypeHasModernLayout(VideoPokerMachineForMenu(kVideoPokerGame, machine)))
            modern.insert(lobby.Text(machine));
    // The group cannot cross a full stop, so it holds only the subject of the sentence after "a
    // credit."
    EXPECT_EQ(Names(Capture(poker, R"(a credit\. ([^.]*?) stand in the modern cabinet)")), modern);
}

}  // namespace
