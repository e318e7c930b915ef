// The sync viewer room: every line, habit and blink of a character played
// one by one, missing lines marked, and the character chosen by the ini.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CharacterLines.h"
#include "cards/CharacterResources.h"
#include "cards/Situations.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebRadioButton.h"
#include "platform/app/Application.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/screens/SyncViewerRoom.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// A resource type takes four characters, so the three-letter names are padded with a blank. CLC
// holds a situation's line count, CDS the mouth list of one line.
constexpr ResourceType kViewerTestCDS = MakeResourceType('C', 'D', 'S', ' ');
constexpr ResourceType kViewerTestCLC = MakeResourceType('C', 'L', 'C', ' ');

void AddViewerTestResource(ResourceType type, int number, const std::vector<uint8_t>& bytes) {
    ResourceManager* rm = pApp->mainResourceManager;
    auto* r = new Resource(type, number, bytes.data(), static_cast<int>(bytes.size()), rm);
    rm->AddResource(r);
    // The release comes after the resource has been added, since the tests go on to find it
    // through the manager.
    rm->FreeResource(r);
}

// `count` lines of the situation; the lines in `missing` have no mouth list.
void AddViewerTestLines(CIDEnum cid, SituationNumber situation, int count, std::vector<int> missing = {}) {
    const int base = CharacterLines::GetSituationBase(cid, situation);
    AddViewerTestResource(kViewerTestCLC, base, {static_cast<uint8_t>(count), 0, 0, 0});
    for (int k = 0; k < count; ++k)
        if (std::find(missing.begin(), missing.end(), k) == missing.end())
            AddViewerTestResource(kViewerTestCDS, base + k, {1, 4, 2, 4});
}

// The reference points at the current room and is good only until the shell changes rooms.
SyncViewerRoom& EnterViewer(ShellHarness& h) {
    h.EnterRoom(Shell::kSyncViewerRoom);
    auto* viewer = dynamic_cast<SyncViewerRoom*>(h.CurrentRoom());
    EXPECT_NE(viewer, nullptr);
    return *viewer;
}

std::vector<std::string> ListTexts(zebListBox* list) {
    std::vector<std::string> texts;
    // A null list gives an empty vector, so a missing list shows up as a failed comparison and not
    // as a crash.
    for (int i = 0; list && i < list->GetNumItems(); ++i) texts.push_back(list->GetTextForItem(i));
    return texts;
}

// A failed ASSERT leaves only this helper, and the calling test runs on. Selecting also refills
// the instance list, which the tests read straight afterwards.
void SelectSituationNamed(SyncViewerRoom& v, const char* name) {
    const int index = v.GetSituationList()->GetIndexForThisText(name);
    ASSERT_GE(index, 0) << name;
    v.GetSituationList()->SelectItem(index, true);
}

// This changes the box but does not run the room's click handler. The reverse test calls DoClick
// itself; the character lock takes effect without it.
void SetViewerBox(int box, bool on) {
    zebCheckBox* b = TheShell()->GetMainPlane()->GetCheckBox(box);
    ASSERT_NE(b, nullptr);
    on ? b->Select() : b->Unselect();
}

}  // namespace

TEST(SyncViewerTest, EveryLineOfASituationPlaysAndMissingLinesAreMarked) {
    ShellHarness h({kSkipIntro});
    // The lines are registered before the room opens, because its report is read with no further
    // action in between.
    AddViewerTestLines(VINCENT, BLACKJACK_I_BUST, 3, {1});
    SyncViewerRoom& v = EnterViewer(h);
    EXPECT_EQ(v.GetCharacterID(), VINCENT);
    EXPECT_EQ(v.GetMode(), SyncViewerRoom::kSpeechMode);
    // Speech situations, sorted by name.
    const std::vector<std::string> names = ListTexts(v.GetSituationList());
    ASSERT_GT(names.size(), 100u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }));
    // The report names situations without lines, not those with lines.
    const std::vector<std::string> report = ListTexts(v.GetReportList());
    EXPECT_NE(std::find(report.begin(), report.end(), "Missing:BLACKJACK_I_DOUBLE_DOWN"), report.end());
    EXPECT_EQ(std::find(report.begin(), report.end(), "Missing:BLACKJACK_I_BUST"), report.end());

    SelectSituationNamed(v, "BLACKJACK_I_BUST");
    // A missing line keeps its place in the list, so a list index is also the offset from the
    // situation's base number.
    EXPECT_EQ(ListTexts(v.GetInstanceList()), (std::vector<std::string>{"0", "1 [missing line]", "2"}));
    const int base = CharacterLines::GetSituationBase(VINCENT, BLACKJACK_I_BUST);
    std::vector<int> played;
    // Selecting an instance already plays it, so the first line needs no click on Play.
    v.GetInstanceList()->SelectItem(0, true);
    played.push_back(v.GetLastPlayed());
    EXPECT_TRUE(v.GetViewerPlayer()->GetCharacter()->IsTalkingOrWaitingToTalk());
    for (int i = 0; i < 2; ++i) {
        v.DoClick(SyncViewerRoom::kNextLine);
        played.push_back(v.GetLastPlayed());
    }
    // Next does not skip the missing line: base + 1 is reported as played although it has no mouth
    // list.
    EXPECT_EQ(played, (std::vector<int>{base, base + 1, base + 2}));
    // Back one, and Play says it again.
    v.DoClick(SyncViewerRoom::kPreviousLine);
    EXPECT_EQ(v.GetLastPlayed(), base + 1);
    v.DoClick(SyncViewerRoom::kNextLine);
    // Play repeats without moving. Previous went to base + 1 and Next returned to base + 2, so
    // base + 2 must still be the last played.
    v.DoClick(SyncViewerRoom::kPlay);
    EXPECT_EQ(v.GetLastPlayed(), base + 2);
}

TEST(SyncViewerTest, PastTheLastLineTheNextSituationAndCharacterFollow) {
    ShellHarness h({kSkipIntro});
    SyncViewerRoom& v = EnterViewer(h);
    const int count = v.GetSituationList()->GetNumItems();
    // Locked character, unlocked situation: the next situation, same figure.
    SelectSituationNamed(v, "BLACKJACK_I_DOUBLE_DOWN");
    const int at = v.GetSituationList()->GetSelectedItem();
    // A situation without lines has an empty instance list, so a single Next is already past its
    // end and moves on to the next situation.
    EXPECT_EQ(v.GetInstanceList()->GetNumItems(), 0);
    v.DoClick(SyncViewerRoom::kNextLine);
    EXPECT_EQ(v.GetSituationList()->GetSelectedItem(), at + 1);
    EXPECT_EQ(v.GetCharacterID(), VINCENT);
    EXPECT_EQ(v.GetLastPlayed(), -1);  // nothing to say there
    // Both unlocked at the last situation: it stays, the character moves on.
    SetViewerBox(SyncViewerRoom::kLockCharacterBox, false);
    // The last index is count - 1. With no situation left to step to and the character unlocked,
    // Next has only the character to change.
    v.GetSituationList()->SelectItem(count - 1, true);
    const std::string last = v.GetSituationList()->GetSelectedText();
    v.DoClick(SyncViewerRoom::kNextLine);
    EXPECT_EQ(v.GetCharacterID(), WALLACE);
    EXPECT_EQ(v.GetSituationList()->GetSelectedText(), last);
    // Prev at the first line of the first situation goes back a character
    // and wraps from the first to the last.
    v.GetSituationList()->SelectItem(0, true);
    v.DoClick(SyncViewerRoom::kPreviousLine);
    EXPECT_EQ(v.GetCharacterID(), VINCENT);
    // VINCENT is the first character, so one step back reaches XIMENA, the last, and one step
    // forward from there returns to him.
    v.DoClick(SyncViewerRoom::kPreviousCharacter);
    EXPECT_EQ(v.GetCharacterID(), XIMENA);
    v.DoClick(SyncViewerRoom::kNextCharacter);
    EXPECT_EQ(v.GetCharacterID(), VINCENT);
}

TEST(SyncViewerTest, EveryHabitVariantAndBlinkPlays) {
    ShellHarness h({kSkipIntro});
    SyncViewerRoom& v = EnterViewer(h);
    zebRadioButtonGroup* modes = TheShell()->GetMainPlane()->GetRadioGroup(SyncViewerRoom::kModeGroup);
    ASSERT_NE(modes, nullptr);

    // No mouse click has set the group here, so the test marks the button first and then calls the
    // handler, which refills the lists for the new mode.
    modes->SelectButtonByID(SyncViewerRoom::kHabitsMode);
    v.DoClick(SyncViewerRoom::kHabitsMode);
    int view = 0, variants = 0;
    // The call fills in the first view and the number of variants. If they were 40 and 3, the
    // views played would have to be 40, 41 and 42.
    ASSERT_TRUE(GetHabitInfo(VINCENT, "RUB_HANDS", view, variants));
    const std::vector<std::string> habits = ListTexts(v.GetSituationList());
    // Habits keep their own order, unlike the sorted speech situations: by name, RUB_HANDS would
    // come before SHAKE_FIST.
    EXPECT_EQ(habits.front(), "SHAKE_FIST");
    SelectSituationNamed(v, "RUB_HANDS");
    ASSERT_EQ(v.GetInstanceList()->GetNumItems(), variants);
    std::vector<int> played, expected;
    for (int k = 0; k < variants; ++k) {
        if (k == 0) v.GetInstanceList()->SelectItem(0, true);
        else v.DoClick(SyncViewerRoom::kNextLine);
        played.push_back(v.GetLastPlayed());
        expected.push_back(view + k);
    }
    EXPECT_EQ(played, expected);
    EXPECT_TRUE(v.GetViewerPlayer()->GetCharacter()->IsHabitting());

    modes->SelectButtonByID(SyncViewerRoom::kBlinksMode);
    v.DoClick(SyncViewerRoom::kBlinksMode);
    EXPECT_EQ(ListTexts(v.GetSituationList()), std::vector<std::string>{"<blinks>"});
    v.GetSituationList()->SelectItem(0, true);
    // The table is indexed by the global index, so the character ID has to be converted first.
    const AIResourceRecord* row = &GetAIResources()[CharacterIDToGlobalIndex(VINCENT)];
    ASSERT_EQ(v.GetInstanceList()->GetNumItems(), row->blinks);
    v.GetInstanceList()->SelectItem(row->blinks - 1, true);
    // In this mode the last played value is the blink's own index, counted from 0: with four
    // blinks the last one reports 3.
    EXPECT_EQ(v.GetLastPlayed(), row->blinks - 1);
    EXPECT_TRUE(v.GetViewerPlayer()->GetCharacter()->IsBlinking());
}

TEST(SyncViewerTest, TheReverseBoxTurnsTheFigure) {
    ShellHarness h({kSkipIntro});
    SyncViewerRoom& v = EnterViewer(h);
    Character* figure = v.GetViewerPlayer()->GetCharacter();
    // The starting direction is remembered and not assumed, so the test holds whichever way the
    // figure faces at first.
    const bool east = figure->IsFacingEast();
    SetViewerBox(SyncViewerRoom::kReverseBox, true);
    v.DoClick(SyncViewerRoom::kReverseBox);
    EXPECT_NE(figure->IsFacingEast(), east);
    SetViewerBox(SyncViewerRoom::kReverseBox, false);
    v.DoClick(SyncViewerRoom::kReverseBox);
    EXPECT_EQ(figure->IsFacingEast(), east);
    v.DoClick(SyncViewerRoom::kExit);
    // The exit click only asks for the lobby; the room change needs this tick.
    h.RunTicks(1);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), kLobby);
}

TEST(SyncViewerTest, TheIniChoosesTheCharacterAndAnUnknownOneShowsTheFirst) {
    const struct {
        // The index counts from 0 over VINCENT, WALLACE and XIMENA. So 2 is the last valid value,
        // 3 is just past the end, -4 lies below the range and x is no number; those three fall
        // back to VINCENT.
        const char* value;
        CIDEnum shown;
    } cases[] = {{"2", XIMENA}, {"3", VINCENT}, {"-4", VINCENT}, {"x", VINCENT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The ini text is handed over when the harness is built, so each value needs a fresh one.
        // RoomChar must start on its own line, which relies on kSkipIntro ending with a line
        // break.
        ShellHarness h({std::string(kSkipIntro) + "RoomChar=" + c.value + "\n"});
        SyncViewerRoom& v = EnterViewer(h);
        EXPECT_EQ(v.GetCharacterID(), c.shown);
        ASSERT_NE(v.GetViewerPlayer()->GetCharacter(), nullptr);
        // The fallback has to put a visible figure on the screen, not merely report the right ID.
        EXPECT_FALSE(v.GetViewerPlayer()->GetCharacter()->IsHidden());
    }
}
