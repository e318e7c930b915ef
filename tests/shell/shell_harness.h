#pragma once
// A headless run of the tests' product: a temporary user-data folder, a
// fake clock, a seeded random source, the in-memory window, the real
// start-up order over the default pack, and input through the engine's
// entry points. Message boxes run their real loop; their answers are
// scripted (keys or clicks of their buttons), and a box with no answer
// left ends unanswered and is recorded as such.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessWindow.h"
#include "platform/base/Clock.h"
#include "platform/resources/StringManager.h"
#include "shell/startup/ShellStartup.h"
#include "support/temp_dir.h"
#include "support/test_application.h"
#include "test_product.h"

class FrameBuffer;
class zebButton;

class ShellTestApplication : public TestApplication {
public:
    VWindow* NewWindow() override { return new HeadlessWindow; }
};

struct HarnessOptions {
    std::string ini;      // the text of "Casino.ini" in the user-data folder
    int seed = 1;
    bool withPack = true;  // the default pack's folder as a resource path
    bool start = true;     // run the start-up and the first pass
    // A host is seated before the first room is built, so the main screen
    // does not open the sign-in dialog; false: a first run.
    bool signedIn = true;
};

// What a message box showed and how it ended.
struct ShownBox {
    std::string caption;
    std::string text;
    int result = 0;
    bool answered = true;
};

class ShellHarness {
public:
    explicit ShellHarness(HarnessOptions options = {});
    ~ShellHarness();

    // The start-up order: paths, packages, strings, product texts, the face
    // maker, the shell's Init; then one pass, which builds the first room.
    void Start();
    void RunTicks(int count);
    // Requests a room and runs the pass that builds it.
    void EnterRoom(int room);

    TestProductShell& Shell() { return *shell_; }
    Room* CurrentRoom() { return room; }
    FrameBuffer* Frame();

    // Input in window coordinates.
    void Click(int x, int y, int button = 0);
    void Key(char c);
    // Clicks the middle of button `id` of the modal plane; false when there
    // is no modal plane or no such button.
    bool ClickModalControl(int id);

    // Scripted answers for the message boxes to come, in order.
    void AnswerWithKey(char key) { answers_.push_back({true, key, 0}); }
    void AnswerWithButton(int id) { answers_.push_back({false, 0, id}); }
    const std::vector<ShownBox>& Boxes() const { return boxes_; }

    std::vector<std::string> debugLog;
    FakeClock clock{0};

private:
    struct Answer {
        bool key;
        char c;
        int id;
    };
    bool MessageBoxStep();

    HarnessOptions options_;
    TempDir dir_;
    ScopedClock scopedClock_{&clock};
    ShellTestApplication app_;
    StringManager strings_;
    std::unique_ptr<ShellStartupProduct> startup_;
    TestProductShell* shell_ = nullptr;
    std::deque<Answer> answers_;
    std::vector<ShownBox> boxes_;
    bool boxSeen_ = false;
    int ticks_ = 0;
};

// The default pack's folder, with a trailing "/".
std::string PackFolder();

// An ini that goes straight to the product's first room.
inline constexpr const char* kSkipIntro = "[Settings]\nSkipMovie=1\n";
// Straight to the product's first room with nobody signed in.
inline HarnessOptions FirstRunOptions() {
    HarnessOptions options{kSkipIntro};
    options.signedIn = false;
    return options;
}
// Seats a human shown as a shadow under that name.
void SeatHuman(ShellHarness& h, int seat, const char* name);
// Stores a human's profile as `file` (in the current folder) under that
// name, shown as shadow figure `shadow`; fails the test when it cannot.
void StoreShadowProfile(const char* file, const char* name, int shadow);
