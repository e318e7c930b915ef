// The user talking back to the table: the plate buttons, who may comment,
// the lines a comment starts, the reaction to a run of comments and the
// revenge reaction.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cards/CharacterLines.h"
#include "cards/CharacterResources.h"
#include "cards/FaceFiles.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterScript.h"
#include "shell/figures/CommentButton.h"
#include "shell/figures/Plaque.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// Checks how a comment from a plate button becomes a spoken line and an answer, and when a figure
// reacts to a run of comments or to revenge. The fixtures seat the figures, add small line and
// mouth-list resources, and point the shell's line catalogue at a reader for them, which their
// destructors take away again. Most tests then call MakeCommentToAI, or click, and read the
// script's next state and line number instead of waiting for speech. Comments of one kind add up
// on the figure that received them until its limit draws a reaction. The revenge tests follow a
// reaction through the sounds asked for and the line after it.
constexpr ResourceType kCommentTestCDS = MakeResourceType('C', 'D', 'S', ' ');
constexpr ResourceType kCommentTestCLC = MakeResourceType('C', 'L', 'C', ' ');
constexpr const char* kCommentTestFace = "0000001.fac";

void AddCommentTestResource(ResourceType type, int number, const std::vector<uint8_t>& bytes) {
    ResourceManager* rm = pApp->mainResourceManager;
    auto* r = new Resource(type, number, bytes.data(), static_cast<int>(bytes.size()), rm);
    rm->AddResource(r);
    rm->FreeResource(r);
}

// `count` lines of a situation for a voice, each with a short mouth list.
void AddCommentTestLines(int voice, int situation, int count) {
    // Voice 5, situation 1026 gives base 5102600. The line count is stored there under CLC, and
    // two lines have their mouth lists at 5102600 and 5102601 under CDS. A count above 100 would
    // run into the next situation's numbers.
    const int base = voice * 1000000 + situation * 100;
    // The count is four bytes with the low one first, so this helper can only express counts up to
    // 255.
    AddCommentTestResource(kCommentTestCLC, base, {static_cast<uint8_t>(count), 0, 0, 0});
    for (int k = 0; k < count; ++k) AddCommentTestResource(kCommentTestCDS, base + k, {1, 4, 2, 4});
}

// The line catalogue reads counts and mouth lists from the resource manager.
class CommentTestLineResources : public LineResources {
public:
    // The bytes are copied out before the resource is released, so the result does not depend on
    // the manager keeping them. A number with no resource gives an empty vector.
    std::vector<uint8_t> LineCountData(int number) override {
        std::vector<uint8_t> out;
        ResourceManager* rm = pApp->mainResourceManager;
        if (Resource* r = rm->LoadResource(kCommentTestCLC, number)) {
            const auto* p = static_cast<const uint8_t*>(r->GetData());
            out.assign(p, p + r->GetSize());
            rm->FreeResource(r);
        }
        return out;
    }
    // Returns 0 for a missing list as well as for an empty one.
    size_t LipSyncSize(int number) override {
        ResourceManager* rm = pApp->mainResourceManager;
        Resource* r = rm->LoadResource(kCommentTestCDS, number);
        if (!r) return 0;
        const size_t size = static_cast<size_t>(r->GetSize());
        rm->FreeResource(r);
        return size;
    }
};

// The situation of a line's resource number.
int CommentTestSituationOf(int line) { return line < 0 ? -1 : (line / 100) % 10000; }

// A seated party table (host and three computer players) with figures, the
// host signed in as `hostType`; lines for comments exist for every voice.
struct CommentTable {
    // The order matters: the host gets type, name and face before the room is entered, and the
    // figures are completed and shown only after the catalogue can read the test lines.
    explicit CommentTable(ShellHarness& h, int hostType = PLAYER_HUMAN_FACE) : harness(h) {
        sysInfo.soundDisabled = 1;
        Player* host = h.Shell().GetPlayer(0);
        host->Init(0, hostType);
        host->SetName("Ann");
        if (hostType == PLAYER_HUMAN_FACE) GiveTalkingFace(*host);
        h.EnterRoom(kPartyGame);
        // The catalogue is given the address of a member of this fixture, so the destructor has to
        // take it back before that member goes.
        h.Shell().GetCharacterLines().SetResources(&lines);
        for (int seat = 0; seat < 4; ++seat) {
            Player* p = h.Shell().GetPlayer(seat);
            // Seats that got a figure on entering the room keep it. The three flags ask for a
            // plate, revenge and comments, in the order Character::Init takes them.
            if (!p->GetCharacter()) p->InitCharacter(p->GetAIID(), nullptr, true, true, true);
            // Puts the seats at x 60, 200, 340 and 480, so the plates and buttons do not share a
            // position.
            p->GetCharacter()->Posn(60 + 140 * seat, 200);
            p->GetCharacter()->Show(true, 0);
        }
        for (int voice : {static_cast<int>(HUMAN_VOICE_MALE_1), static_cast<int>(VINCENT),
                          static_cast<int>(WALLACE), static_cast<int>(XIMENA)}) {
            // 6001 to 6006 are a good and a bad remark about each of the three computer
            // characters; the rest cover general remarks and the answers.
            for (int s : {1026, 1028, 1179, 1180, 1183, 1184, 6001, 6002, 6003, 6004, 6005, 6006})
                AddCommentTestLines(voice, s, 2);
        }
    }
    ~CommentTable() { harness.Shell().GetCharacterLines().SetResources(nullptr); }
    // Static so that a test can also give a face to a second human. It writes a real file into a
    // faces folder under the working directory and then names that file in the player's settings.
    static void GiveTalkingFace(Player& p) {
        std::snprintf(sysInfo.faceMakerFolder, sizeof sysInfo.faceMakerFolder, "faces");
        std::filesystem::create_directories("faces");
        FACEINFO face{};
        // Head and mouth are both taken from the talking pieces, which is what lets this player
        // speak; a silhouette host is told that it cannot.
        face.piece[FMP_HEAD] = kFirstTalkingPiece + 2;
        face.piece[FMP_MOUTH] = kFirstTalkingPiece + 7;
        SaveFaceFile(sysInfo.faceMakerFolder, kCommentTestFace, face);
        std::snprintf(p.GetCommonSettings().faceFile, sizeof p.GetCommonSettings().faceFile, "%s", kCommentTestFace);
    }
    Character& Figure(int seat) { return *harness.Shell().GetPlayer(seat)->GetCharacter(); }
    CharacterScript& Script(int seat) { return *Figure(seat).GetScript(); }
    // Looks at the state due next, not the current one, so a queued line is visible straight after
    // the call, before any pass has run.
    bool WaitsToTalk(int seat) { return Script(seat).GetNextState() == CharacterScript::kWaitToTalk; }

    // A reference, so the harness must outlive the table; the destructor still uses it.
    ShellHarness& harness;
    CommentTestLineResources lines;
};

}  // namespace

TEST(CommentButtons, PlatesCarryTheButtonsTheProductAndFlagsAskFor) {
    // The first five fields are the inputs, the last two the buttons expected from them.
    struct Case {
        bool commentMode, revengeMode, showPlaque, revengeFlag, commentsFlag;
        bool comments, revenge;
    };
    const Case cases[] = {
        {true, false, true, true, true, true, false},    // the casino: comments
        {true, false, true, true, false, false, false},  // the figure wants none
        {true, false, false, true, true, false, false},  // no plate, no buttons
        {false, false, true, true, true, false, false},  // product without comments
        {false, true, true, true, true, false, true},    // revenge product
        {true, true, true, true, true, true, false},     // comments win over revenge
        {true, true, true, true, false, false, true},    // ... unless the figure wants none
        {false, true, true, false, true, false, false},  // revenge flag clear
    };
    for (const Case& c : cases) {
        // A new harness for each case, so no mode or figure carries over from the one before.
        ShellHarness h({kSkipIntro});
        SeatHuman(h, 0, "Ann");
        // Both modes are set before the room is entered and the figure is built, because Init is
        // where the buttons are chosen.
        h.Shell().playerCommentMode = c.commentMode;
        h.Shell().revengeMode = c.revengeMode;
        h.EnterRoom(kPartyGame);
        Player player;
        player.Init(1, PLAYER_AI);
        player.SetAIID(VINCENT);
        Character figure;
        figure.Init(&player, nullptr, c.showPlaque, c.revengeFlag, c.commentsFlag);
        // Prints the five inputs as digits, so a failure in the first case is labelled 10111.
        SCOPED_TRACE(testing::Message() << c.commentMode << c.revengeMode << c.showPlaque << c.revengeFlag
                                        << c.commentsFlag);
        EXPECT_EQ(figure.GetCommentButton(true) != nullptr, c.comments);
        EXPECT_EQ(figure.GetCommentButton(false) != nullptr, c.comments);
        // An assertion, because the block below uses the revenge button through its pointer.
        ASSERT_EQ(figure.GetRevengeButton() != nullptr, c.revenge);
        if (c.revenge) {
            EXPECT_EQ(figure.GetRevengeButton()->GetView(), RevengeButton::kView);
            figure.Posn(100, 200);
            figure.Show(true, 0);
            EXPECT_TRUE(figure.GetRevengeButton()->IsVisible());
        }
    }
}

TEST(CommentButtons, ButtonsSitOnThePlateWithTheirViewsAndKeys) {
    ShellHarness h({kSkipIntro});
    CommentTable table(h);
    Character& host = table.Figure(0);
    Character& two = table.Figure(2);
    // The host has a pair of views of its own, positive then negative; the computer player in seat
    // 2 uses the next pair.
    EXPECT_EQ(host.GetCommentButton(true)->GetView(), 2300630);
    EXPECT_EQ(host.GetCommentButton(false)->GetView(), 2300631);
    EXPECT_EQ(two.GetCommentButton(true)->GetView(), 2300632);
    EXPECT_EQ(two.GetCommentButton(false)->GetView(), 2300633);
    // Each seat has two digits, 2 * seat + 1 for positive and 2 * seat + 2 for negative: seat 2
    // has 5 and 6, and seat 1's negative key is 4.
    EXPECT_EQ(two.GetCommentButton(true)->GetHotKey(), '5');
    EXPECT_EQ(two.GetCommentButton(false)->GetHotKey(), '6');
    Plaque& plate = *two.GetPlaque();
    for (bool positive : {true, false}) {
        CommentButton& b = *two.GetCommentButton(positive);
        // Positions are compared with the plate's own, so the check holds wherever the figure
        // stands.
        EXPECT_EQ(b.GetX(), plate.GetX() + (positive ? 4 : 101));
        EXPECT_EQ(b.GetY(), plate.GetY() + 33);
        EXPECT_TRUE(b.IsVisible());
        EXPECT_EQ(b.GetCel(), 0);
        // Two above the name text, which puts the buttons in front of the plate's writing.
        EXPECT_EQ(b.GetPri(), plate.GetNameText()->GetPri() + 2);
    }
    // The table's seats are 0 to 3, so 7 is no seat and gives -1 instead of a position.
    EXPECT_EQ(h.CurrentRoom()->GetCommentButtonX(7, true), -1);
    // The buttons follow their plate.
    two.Posn(330, 120);
    // The move reaches the buttons by way of a pass, so one is run before their positions are
    // read.
    h.RunTicks(1);
    EXPECT_EQ(two.GetCommentButton(true)->GetX(), plate.GetX() + 4);
    EXPECT_EQ(two.GetCommentButton(false)->GetY(), plate.GetY() + 33);

    // A tutorial, a shadowed computer player and a hidden figure take no comments.
    h.CurrentRoom()->SetTutorialInProgress(true);
    // Whether the buttons appear is decided when the figure is shown, so each change of condition
    // here is followed by a new Show.
    two.Show(true, 0);
    EXPECT_FALSE(two.GetCommentButton(true)->IsVisible());
    h.CurrentRoom()->SetTutorialInProgress(false);
    two.Show(true, 0);
    EXPECT_TRUE(two.GetCommentButton(false)->IsVisible());
    h.Shell().GetPlayer(2)->SetAIShadow(3);
    two.Show(true, 0);
    EXPECT_FALSE(two.GetCommentButton(false)->IsVisible());
    h.Shell().GetPlayer(2)->SetAIShadow(-1);
    two.Show(true, 0);
    // The Show just before this brought the buttons back, so it is Hide that removes them here.
    two.Hide(false);
    EXPECT_FALSE(two.GetCommentButton(true)->IsVisible());
}

TEST(CommentButtons, SpeechOffOrNoTalkingFaceOnlyExplains) {
    struct Case {
        int hostType;
        bool speech;
        const char* message;
    };
    const Case cases[] = {
        {PLAYER_HUMAN_FACE, false, "SID_SHELL_SPEECHOFF"},
        {PLAYER_HUMAN_SHADOW, true, "SID_SHELL_FACEMAKER_CANNOT_SPEAK"},
    };
    for (const Case& c : cases) {
        ShellHarness h({kSkipIntro});
        CommentTable table(h, c.hostType);
        h.Shell().GetHost()->GetCommonSettings().speech = c.speech ? 1 : 0;
        // Seat 0 is the host's own plate and seat 1 a computer player's; both must refuse in the
        // same way.
        for (int seat : {0, 1}) {
            for (bool positive : {true, false}) {
                // The key is queued first because the comment brings up a message box that has to
                // be answered before the call returns.
                h.AnswerWithKey('\r');
                table.Figure(seat).MakeCommentToAI(positive);
            }
        }
        // Two seats times two kinds of comment, one box each.
        ASSERT_EQ(h.Boxes().size(), 4u) << c.message;
        for (const ShownBox& box : h.Boxes()) {
            EXPECT_EQ(box.text, GSS(c.message));
            EXPECT_EQ(box.caption, GSS("SID_SHELL_FACEMAKER"));
        }
        for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(table.Figure(seat).IsTalkingOrWaitingToTalk()) << seat;
    }
}

TEST(CommentButtons, AWordAboutAComputerPlayerIsSaidAndAnswered) {
    ShellHarness h({kSkipIntro});
    CommentTable table(h);
    Shell& s = h.Shell();
    Character& one = table.Figure(1);
    const CIDEnum cid = s.GetPlayer(1)->GetAIID();
    // The formula below and the lines added by the fixture cover only these three characters.
    ASSERT_TRUE(cid >= VINCENT && cid <= XIMENA);
    const int good = s.GetCTCCounterpartSituation(GENERIC_USER_AI_I_LOVE_MYSELF_DUMMY, cid);
    // The remarks go in pairs: the first of the three characters has 6001 and 6002, the second
    // 6003 and 6004, the third 6005 and 6006, with the good one first.
    EXPECT_EQ(good, 6001 + 2 * (cid - VINCENT));

    // A click on the positive button.
    CommentButton& b = *one.GetCommentButton(true);
    // Seven pixels in from the corner, so the click lands on the button and not on its edge.
    h.Click(b.GetX() + 7, b.GetY() + 7);
    EXPECT_NE(b.GetState(), zebButton::kPressed);
    ASSERT_TRUE(table.WaitsToTalk(0));
    // Dividing by a million leaves the voice. A line numbered 7600101 is voice 7, situation 6001,
    // second line, since the last two digits count from 0.
    EXPECT_EQ(table.Script(0).Line() / 1000000, HUMAN_VOICE_MALE_1);
    EXPECT_EQ(CommentTestSituationOf(table.Script(0).Line()), good);
    EXPECT_EQ(table.Figure(0).talkExpression, 1);
    ASSERT_TRUE(table.WaitsToTalk(1));
    EXPECT_EQ(table.Script(1).Line() / 1000000, cid);
    EXPECT_EQ(CommentTestSituationOf(table.Script(1).Line()), GENERIC_RESPOND_TO_USER_GOOD_FOR_ME);
    // The answer waits for the user's line.
    h.RunTicks(3);
    // The next state has not moved on after three passes: the answer is held back while the user's
    // line is under way.
    EXPECT_EQ(table.Script(1).GetNextState(), CharacterScript::kWaitToTalk);

    // The negative hot key of seat 1: the casino does not frown.
    h.Key('4');
    // The new comment replaces what both figures were saying, without waiting for the first
    // exchange to finish.
    ASSERT_TRUE(table.WaitsToTalk(0));
    EXPECT_EQ(CommentTestSituationOf(table.Script(0).Line()), good + 1);
    EXPECT_EQ(table.Figure(0).talkExpression, 0);
    EXPECT_EQ(CommentTestSituationOf(table.Script(1).Line()), GENERIC_RESPOND_TO_USER_BAD_FOR_ME);
    EXPECT_TRUE(h.Boxes().empty());
}

TEST(CommentButtons, WithSeveralHumansOnlyTheOneWhoseTurnItIsComments) {
    ShellHarness h({kSkipIntro});
    CommentTable table(h);
    Shell& s = h.Shell();
    // Seat 3 becomes a second human with a talking face.
    Player* other = s.GetPlayer(3);
    // The old figure goes before the seat changes type; a new one is made below, once the name and
    // face are in place.
    other->DeleteCharacter();
    other->Init(3, PLAYER_HUMAN_FACE);
    other->SetName("Bea");
    CommentTable::GiveTalkingFace(*other);
    other->InitCharacter(NOBODY, nullptr, true, true, true);
    // The turn can only be set on the harness's own table room, so the current room is cast to
    // that type.
    auto* tableRoom = static_cast<PlaceholderTableRoom*>(h.CurrentRoom());

    struct Case {
        int turnSeat;  // -1: nobody's turn
        int commenter;
    };
    // Nobody's turn falls to the host, a computer player's turn to no one, and a human's turn to
    // that human.
    for (const Case& c : {Case{-1, 0}, Case{1, -1}, Case{3, 3}, Case{0, 0}}) {
        tableRoom->turn = c.turnSeat < 0 ? nullptr : &table.Figure(c.turnSeat);
        EXPECT_EQ(s.GetCurrentHumanToMakeComment(), c.commenter) << c.turnSeat;
        EXPECT_EQ(table.Figure(1).CanIMakeAIUserComment(), c.commenter != -1) << c.turnSeat;
    }
    // On a computer player's turn a comment about another one is refused.
    tableRoom->turn = &table.Figure(1);
    h.AnswerWithKey('\r');
    table.Figure(2).MakeCommentToAI(true);
    ASSERT_EQ(h.Boxes().size(), 1u);
    // Same text as for a player without a talking face, although both humans here have one; the
    // turn alone causes the refusal.
    EXPECT_EQ(h.Boxes()[0].text, GSS("SID_SHELL_FACEMAKER_CANNOT_SPEAK"));
    EXPECT_FALSE(table.Figure(2).IsTalkingOrWaitingToTalk());
}

TEST(CommentTolerance, KindsCountUntilTheKindChanges) {
    Character figure;
    EXPECT_EQ(figure.GetAITolerance(), 0);
    // The limit differs from figure to figure, between 2 and 4, so tests that need a reaction at a
    // known comment set it themselves.
    EXPECT_GE(figure.toleranceLimit, 2);
    EXPECT_LE(figure.toleranceLimit, 4);
    figure.ChangeAITolerance(true);
    figure.ChangeAITolerance(true);
    EXPECT_EQ(figure.GetAITolerance(), 2);
    // The other kind starts again from nothing.
    figure.ChangeAITolerance(false);
    EXPECT_EQ(figure.GetAITolerance(), 0);
    EXPECT_EQ(figure.lastCommentPositive, 0);
    // The comment that changed the kind was not counted, so this second one makes 1: two positives
    // give 2, a negative gives 0, the next negative gives 1.
    figure.ChangeAITolerance(false);
    EXPECT_EQ(figure.GetAITolerance(), 1);
}

TEST(CommentTolerance, ARunOfOneKindDrawsAReactionFromAComputerPlayer) {
    ShellHarness h({kSkipIntro, 5});
    CommentTable table(h);
    Character& host = table.Figure(0);
    host.ClearAITolerance();
    // Set after the clearing, so the second comment of the run is the one that draws the reaction.
    host.toleranceLimit = 2;
    host.MakeCommentToAI(true);
    EXPECT_EQ(host.GetAITolerance(), 1);
    for (int seat = 1; seat < 4; ++seat) EXPECT_FALSE(table.Figure(seat).IsTalkingOrWaitingToTalk());
    // Emptied here so that the response message looked for below can only come from the second
    // comment.
    h.debugLog.clear();
    host.MakeCommentToAI(true);
    EXPECT_EQ(CommentTestSituationOf(table.Script(0).Line()), GENERIC_POSITIVE_HAPPY);
    int reacting = -1;
    for (int seat = 1; seat < 4; ++seat)
        if (table.WaitsToTalk(seat)) reacting = seat;
    // Which computer player reacts is left open; the test only needs to find one, and uses its
    // seat for the checks below.
    ASSERT_NE(reacting, -1);
    EXPECT_EQ(CommentTestSituationOf(table.Script(reacting).Line()), GENERIC_RESPOND_TO_USER_MANY_HAPPY);
    const std::string line = std::string(">>>>> ") + h.Shell().GetPlayer(reacting)->GetName() + " responds to Ann\n";
    EXPECT_NE(std::find(h.debugLog.begin(), h.debugLog.end(), line), h.debugLog.end());
    // The run starts again.
    EXPECT_EQ(host.GetAITolerance(), 0);
}

TEST(CommentTolerance, CommentsFiveMinutesApartDrawNoReaction) {
    ShellHarness h({kSkipIntro});
    CommentTable table(h);
    Character& host = table.Figure(0);
    host.ClearAITolerance();
    host.toleranceLimit = 2;
    host.MakeCommentToAI(false);
    // The clock counts microseconds: 18001 sixtieths of a second is just over 300 seconds, and the
    // extra 1000 covers the rounding down. The ull suffix matters, as the product of about 18
    // billion does not fit in 32 bits.
    h.clock.Advance(18001ull * 1000000 / 60 + 1000);
    host.MakeCommentToAI(false);
    for (int seat = 1; seat < 4; ++seat) EXPECT_FALSE(table.Figure(seat).IsTalkingOrWaitingToTalk()) << seat;
    // The late comment does not add to the old run. It starts a new one, with the count at 0 and
    // the start time at the present tick.
    EXPECT_EQ(host.GetAITolerance(), 0);
    EXPECT_EQ(host.toleranceStart, pApp->Get60ths());
}

// The seats are not packed: a computer player behind an open seat still
// reacts, and a table whose computer players have no figures draws no
// reaction (and does not hang looking for one).
TEST(CommentTolerance, TheReactionComesFromTheComputerSeatsThemselves) {
    ShellHarness h({kSkipIntro});
    CommentTable table(h);
    Shell& s = h.Shell();
    for (int seat : {1, 3}) {
        s.GetPlayer(seat)->DeleteCharacter();
        s.GetPlayer(seat)->Init(seat, PLAYER_EMPTY);
    }
    // Two players, but in seats 0 and 2: a search through the first two seats would miss the
    // computer player.
    ASSERT_EQ(s.NumPlayersInGame(), 2);
    Character& host = table.Figure(0);
    host.ClearAITolerance();
    host.toleranceLimit = 2;
    host.MakeCommentToAI(false);
    host.MakeCommentToAI(false);
    ASSERT_TRUE(table.WaitsToTalk(2));
    EXPECT_EQ(CommentTestSituationOf(table.Script(2).Line()), GENERIC_RESPOND_TO_USER_MANY_SAD);

    s.GetPlayer(2)->DeleteCharacter();
    // Set again because a reaction has ended the run since it was last fixed.
    host.toleranceLimit = 2;
    host.MakeCommentToAI(false);
    host.MakeCommentToAI(false);
    // The run is cleared at the limit even when no figure can react, and the host's own line is
    // still queued.
    EXPECT_EQ(host.GetAITolerance(), 0);
    EXPECT_TRUE(table.WaitsToTalk(0));
}

namespace {

// A computer player with revenge reactions, seen at the party table.
struct RevengeSeat {
    explicit RevengeSeat(ShellHarness& h, CIDEnum cid) {
        sysInfo.soundDisabled = 1;
        SeatHuman(h, 0, "Ann");
        h.EnterRoom(kPartyGame);
        h.Shell().GetCharacterLines().SetResources(&lines);
        player.Init(1, PLAYER_AI);
        player.SetAIID(cid);
        // Plate and revenge on, comments off, the combination used for a figure with a revenge
        // button.
        figure.Init(&player, nullptr, true, true, false);
        figure.Posn(100, 200);
        figure.Show(true, 0);
    }
    // Reaches the shell through the global, because the fixture keeps no reference to the harness.
    // The catalogue must drop the address of lines before that member is destroyed.
    ~RevengeSeat() { TheShell()->GetCharacterLines().SetResources(nullptr); }
    CommentTestLineResources lines;
    Player player;
    Character figure;
};

// Stands in for a script waiting on the reaction, and counts how often it is told to go on.
class RevengeCallerScript : public zebScript {
public:
    void HandleStateChange() override { ++cues; }
    int cues = 0;
};

}  // namespace

TEST(CommentRevenge, AReactionCriesAtItsStartAndSpeaksItsLineAtItsEnd) {
    ShellHarness h({kSkipIntro, 9});
    RevengeSeat seat(h, DUNSTAN);
    for (const char* name : {"BOXING_GLOVE", "ELECTRIC_SHOCK", "PIE_IN_FACE"}) {
        int view = 0, variants = 0;
        ASSERT_TRUE(GetHabitInfo(DUNSTAN, name, view, variants)) << name;
        // Each variant of each reaction gets the same 9-tick list, so the timing below holds
        // whichever one is picked.
        for (int v = 0; v < variants; ++v) AddCommentTestResource(kCommentTestCDS, view + v, {0, 3, 1, 3, 2, 3});
    }
    // A single cry line makes its number predictable; the hate line has two, so only its situation
    // is checked later.
    AddCommentTestLines(DUNSTAN, GENERIC_I_GOT_WHAPPED, 1);
    AddCommentTestLines(DUNSTAN, GENERIC_RESPOND_TO_USER_HATE_ME, 2);
    std::vector<int>& sounds = h.Shell().soundsAsked;
    // A reference to the shell's own record, so clearing it here empties that record for the next
    // step.
    sounds.clear();

    seat.figure.DoRevenge(nullptr, true);
    ASSERT_TRUE(seat.figure.IsHabitting());
    h.RunTicks(2);
    // The cry first, then the reaction's own sound with its first cel.
    ASSERT_EQ(sounds.size(), 2u);
    // The first line of the situation, whose last two digits are 00, since only one cry was added.
    EXPECT_EQ(sounds[0], DUNSTAN * 1000000 + GENERIC_I_GOT_WHAPPED * 100);
    // A range, because the sound depends on which reaction was chosen.
    EXPECT_GE(sounds[1], 2300608);
    EXPECT_LE(sounds[1], 2300618);
    // The head is hidden during a reaction, so the reaction's cels replace the usual face.
    EXPECT_FALSE(seat.figure.GetHead()->IsVisible());
    // Three cels of three ticks, then the hate line.
    h.RunTicks(12);
    EXPECT_TRUE(seat.figure.IsTalkingOrWaitingToTalk());
    EXPECT_EQ(CommentTestSituationOf(seat.figure.GetScript()->Line()), GENERIC_RESPOND_TO_USER_HATE_ME);
    EXPECT_EQ(seat.figure.GetScript()->Line() / 1000000, DUNSTAN);

    // Without a line to follow, no cry and back to blinking.
    sounds.clear();
    seat.figure.DoRevenge(nullptr, false);
    // 14 passes take the figure past the 9 ticks of the reaction and back to its normal cycle.
    h.RunTicks(14);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_GE(sounds[0], 2300608);
    EXPECT_FALSE(seat.figure.IsHabitting());
    EXPECT_FALSE(seat.figure.IsTalkingOrWaitingToTalk());
}

TEST(CommentRevenge, ACharacterWithoutReactionsLetsTheCallerGoOn) {
    ShellHarness h({kSkipIntro});
    RevengeSeat seat(h, VINCENT);
    RevengeCallerScript caller;
    caller.SetState(0);
    seat.figure.DoRevenge(&caller, true);
    // This character has idle habits but no revenge reactions, so nothing may start.
    EXPECT_FALSE(seat.figure.IsHabitting());
    h.RunTicks(1);
    caller.Doit();
    // The caller is still cued exactly once; without that, a script waiting on the reaction would
    // never go on.
    EXPECT_EQ(caller.cues, 1);
}
