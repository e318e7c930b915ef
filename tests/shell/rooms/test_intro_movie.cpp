// The intro movies of the tests' product: missing files are skipped, a file
// that is there shows black for a movie's wait, a click or a key skips it,
// and the room named by the ini follows only when a room answers to it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "platform/pixels/FrameBuffer.h"
#include "shell/screens/IntroMovieRoom.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

IntroMovieRoom* Movies(ShellHarness& h) { return dynamic_cast<IntroMovieRoom*>(h.CurrentRoom()); }

void MakeFile(const char* path) { std::ofstream(path) << "not decoded"; }

}  // namespace

TEST(IntroMovie, MissingMoviesAreSkippedAndTheIniRoomFollowsWhenARoomAnswersToIt) {
    const struct {
        const char* ini;
        int room;
    } cases[] = {
        {"[Settings]\nSkipMovie=1\nRoom=1002\n", Shell::kCreditsRoom},
        {"[Settings]\nSkipMovie=1\nRoom=2\n", kDuelGame},
        {"[Settings]\nSkipMovie=1\n", Shell::kMainScreenRoom},
        // No room answers, or the movies (or the intro) would come again.
        {"[Settings]\nSkipMovie=1\nRoom=4711\n", Shell::kMainScreenRoom},
        {"[Settings]\nSkipMovie=1\nRoom=1011\n", Shell::kMainScreenRoom},
        {"[Settings]\nSkipMovie=1\nRoom=1001\n", Shell::kMainScreenRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        ShellHarness h({c.ini});
        h.Shell().movieFiles[0] = "brask.mov";
        h.Shell().movieFiles[1] = "";
        h.Shell().movieFiles[2] = "intro\\windows.avi";
        h.EnterRoom(kIntroMovieRoom);
        ASSERT_NE(Movies(h), nullptr);
        h.RunTicks(8);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), c.room);
        EXPECT_NE(h.CurrentRoom(), nullptr);
    }
}

TEST(IntroMovie, AMovieThatIsThereShowsBlackForItsWait) {
    const struct {
        const char* name;
        int movie;           // which of the three is there
        const char* cd;      // the product's CD folder
        const char* file;    // where it lies
    } cases[] = {
        {"first, here", 0, "", "intro.mov"},
        {"second, on the CD", 1, "cd", "cd/intro.mov"},
        {"third, here", 2, "cd", "intro.mov"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellHarness h({kSkipIntro});
        ::mkdir("cd", 0755);
        MakeFile(c.file);
        h.Shell().cdFolder = c.cd;
        h.Shell().movieFiles[c.movie] = "intro.mov";
        VSoundManager* sounds = pApp->soundManager;
        h.EnterRoom(kIntroMovieRoom);
        ASSERT_NE(Movies(h), nullptr);
        h.RunTicks(IntroMovieRoom::kMovieTicks - 4);
        ASSERT_NE(Movies(h), nullptr);
        EXPECT_EQ(Movies(h)->GetMoviesOpened(), 1);
        // The lobby is gone from the screen: black where the movie would play.
        for (sPOINT at : {sPOINT{320, 240}, sPOINT{20, 20}, sPOINT{600, 460}}) {
            const TEX_PIXEL* pixel = h.Frame()->PixelAt(at.x, at.y);
            EXPECT_EQ(pixel->red | pixel->green | pixel->blue, 0) << at.x << "," << at.y;
        }
        // A pass for each step of the missing two.
        h.RunTicks(12);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
        // The running sound manager stays; the window takes input again.
        EXPECT_EQ(pApp->soundManager, sounds);
        EXPECT_TRUE(pApp->mainWindow->IsEnabled());
    }
}

TEST(IntroMovie, AClickOrAKeySkipsTheMovieUnderWay) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "key" : "click");
        ShellHarness h({kSkipIntro});
        MakeFile("one.mov");
        MakeFile("two.mov");
        h.Shell().movieFiles[0] = "one.mov";
        h.Shell().movieFiles[1] = "two.mov";
        h.EnterRoom(kIntroMovieRoom);
        h.RunTicks(30);
        if (key)
            h.Key(' ');
        else
            h.Click(320, 240);
        h.RunTicks(2);
        ASSERT_NE(Movies(h), nullptr);
        EXPECT_EQ(Movies(h)->GetMoviesOpened(), 2);
        // The second shows its whole wait, then the main screen follows.
        h.RunTicks(IntroMovieRoom::kMovieTicks - 6);
        EXPECT_NE(Movies(h), nullptr);
        h.RunTicks(12);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    }
}
