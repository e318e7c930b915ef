#pragma once
// Runs the whole program in-process: the casino on the real start-up, with
// its main thread on a thread of the test (the in-memory window) or on the
// test's own thread (SDL's window).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppRunner.h"
#include "CasinoProduct.h"
#include "ShellProgram.h"
#include "casino/table/ChipRackLayout.h"
#include "engine/core/zebShell.h"
#include "platform/app/EventQueue.h"
#include "platform/pixels/Tga.h"
#include "platform/app/WindowController.h"
#include "shell/profile/PlayerFile.h"
#include "support/golden_file.h"
#include "support/golden_switch.h"
#include "support/temp_dir.h"

inline bool WaitFor(const std::function<bool()>& done, double seconds = 10.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Folders of one run: the resource pack the build made and a user-data
// folder whose ini file asks for a window (tests never go full screen unasked).
struct ProgramFolders {
    static std::string PackDir() { return CASINO_PACK_DIR; }
    ProgramFolders() { WriteTestFile(dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\n"); }
    AppOptions Options(bool headless) const {
        AppOptions o;
        o.headless = headless;
        o.dataDir = PackDir();
        o.userDir = dir.Path("user");
        return o;
    }
    TempDir dir{false};
};

// Rooms of the program.
inline constexpr int kIntroRoom = 1001;
inline constexpr int kMainScreen = 3200000;  // the casino's lobby
inline constexpr int kCreditsRoom = 1002;

// The lobby's buttons are 170 x 31: the games' go-to buttons in game order
// down two columns (nine in each), the face maker and help on the left.
// The middle of the rack's chip button `i` of its opening window ($1, $5,
// $10, $25), where a click takes it.
inline sPOINT RackChipCentre(int i) {
    const chiprack::Box b = chiprack::ChipBox(i);
    return sPOINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}
inline constexpr int kLobbyButtonWidth = 160;
inline constexpr int kLobbyButtonHeight = 31;
inline constexpr int kLobbyGamesPerColumn = 9;
inline constexpr sPOINT kLobbyColumnsAt[2] = {{246, 129}, {437, 113}};
// The middle of the lobby's game button `slot` (0 baccarat, 1 Big Raise,
// 2 blackjack, 7 horse racing, 14 the slot machines, 17 video poker).
inline sPOINT LobbyGameButtonCentre(int slot) {
    const sPOINT column = kLobbyColumnsAt[slot / kLobbyGamesPerColumn];
    return sPOINT{column.x + kLobbyButtonWidth / 2,
                  column.y + (slot % kLobbyGamesPerColumn) * kLobbyButtonHeight + kLobbyButtonHeight / 2};
}
// A player file's casino block: past the common block and the casino block's size word.
inline constexpr size_t kPlayerFileCasinoBlock = 4 + 2448 + 4;
// A player file's money in cents: the bank, the money set aside for a
// tournament (after the bank in the casino block) and the money on the
// table it records; -1 each when the file is too short to hold them.
struct ProfileMoneyCents {
    int64_t bank = -1, setAside = -1, onTable = -1;
};
inline ProfileMoneyCents ReadProfileMoney(const std::string& path) {
    const std::string text = ReadTestFile(path);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    ProfileMoneyCents money;
    if (bytes.size() < kPlayerFileCasinoBlock + 16) return money;
    auto i32 = [&](size_t at) {
        return static_cast<int32_t>(uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
                                    uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]});
    };
    money.bank = int64_t{i32(kPlayerFileCasinoBlock)} * 100 + i32(kPlayerFileCasinoBlock + 4);
    money.setAside = int64_t{i32(kPlayerFileCasinoBlock + 8)} * 100 + i32(kPlayerFileCasinoBlock + 12);
    TableStake stake;
    money.onTable = FindTableStake(bytes.data(), bytes.size(), stake) ? stake.Cents() : 0;
    return money;
}
inline constexpr int kLobbyBigRaise = 1;
inline constexpr int kLobbyBlackjack = 2;
inline constexpr int kLobbyHorseRacing = 7;
inline constexpr int kLobbyKeno = 8;
inline constexpr int kLobbyPoker = 11;
inline constexpr int kLobbySlotMachines = 14;
inline constexpr int kLobbyVideoBlackjack = 16;
// The first game of the video blackjack page, which slides in at the right.
inline constexpr sPOINT kLobbyClassicVideoBlackjack{333, 74};
// Its list opens below it; "$1" is the first row.
inline constexpr sPOINT kLobbyClassicVideoBlackjackFirstStake{290, 104};
// A game not open yet, for the tests of its message box: classic video
// blackjack's first stake, through the video blackjack page (which slides
// in) and the game's list. Each click with the steps to wait after it.
struct LobbyClick {
    sPOINT at;
    int waitSteps;
};
// While one lives, video blackjack answers that it is not open yet (every
// game is open now): the lobby walks' game not open.
struct VideoBlackjackKeptNotOpen {
    VideoBlackjackKeptNotOpen() { KeepGameNotOpenForTests(kLobbyVideoBlackjack); }
    ~VideoBlackjackKeptNotOpen() { KeepGameNotOpenForTests(-1); }
    VideoBlackjackKeptNotOpen(const VideoBlackjackKeptNotOpen&) = delete;
    VideoBlackjackKeptNotOpen& operator=(const VideoBlackjackKeptNotOpen&) = delete;
};
inline std::vector<LobbyClick> NotOpenGameClicks() {
    return {{LobbyGameButtonCentre(kLobbyVideoBlackjack), 70}, {kLobbyClassicVideoBlackjack, 10},
            {kLobbyClassicVideoBlackjackFirstStake, 0}};
}
inline constexpr sPOINT kLobbyFaceMakerButton{42 + kLobbyButtonWidth / 2, 329 + kLobbyButtonHeight / 2};
// The overlay's close button; the menu bar's File button and its Exit, and
// its Options button and the Environment item (the menus open upwards).
inline constexpr sPOINT kLobbyCloseOverlay{188, 30};
inline constexpr sPOINT kFileMenuButton{10, 465};
inline constexpr sPOINT kFileMenuExit{20, 432};
inline constexpr sPOINT kOptionsMenuButton{58, 466};
inline constexpr sPOINT kOptionsMenuEnvironment{80, 404};

// A first run opens the sign-in over the main screen with the new-player
// dialog on top; both are centred, so their OK buttons sit here. The name
// the tests sign in with.
inline constexpr sPOINT kNewPlayerOk{276, 301};
inline constexpr sPOINT kSignInOk{435, 431};
// The setup wizard a new profile opens over the sign-in: its Done button.
inline constexpr sPOINT kWizardDone{514, 426};
inline constexpr const char* kFirstPlayerName = "Lucky 7";
// Script lines for a first run: a click past the intro, the name typed into
// the new-player dialog, OK there, Enter (Done) on the setup wizard that the
// new profile opens, and OK on the sign-in. Ticks 10 to 18.
inline std::string FirstRunSignInScript() {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    return std::string("# past the intro, sign in a new player\n") + "at 10 click 320 240\n" +
           "at 14 text \"" + kFirstPlayerName + "\"\n" + "at 16 click " + at(kNewPlayerOk) + "\n" +
           "at 17 key Enter\n" + "at 18 click " + at(kSignInOk) + "\n";
}
// After a first run's sign-in (ticks 10-18), a walk through the lobby with
// a shot (named by the list below, in the script's own folder) of each
// stage: the lobby with the pointer on nothing, on blackjack, video
// blackjack's first game answered that it is not open yet (its page then
// closed), the slot machines' page slid
// in, the lobby again once it has slid out, the File menu, and the question
// Exit asks; Yes ends the run. The pointer rests off the buttons for the
// shots of the whole lobby.
inline const std::vector<std::string> kLobbyWalkShots = {"main",   "blackjack", "not_open", "slots",
                                                        "closed", "menu",      "quit"};
inline std::string LobbyWalkScript(const std::string& shotFolder = "") {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto shot = [&](int tick, const char* name) {
        return "at " + std::to_string(tick) + " shot \"" + shotFolder + name + ".tga\"\n";
    };
    const sPOINT blackjack = LobbyGameButtonCentre(kLobbyBlackjack);
    const std::string rest = "at 20 move 630 470\n";
    return FirstRunSignInScript() + "# the lobby: hover, a game not open yet, the slots' page, the menu\n" + rest +
           shot(40, "main") + "at 45 move " + at(blackjack) + "\n" + shot(55, "blackjack") + "at 60 click " +
           at(LobbyGameButtonCentre(kLobbyVideoBlackjack)) + "\n" + "at 115 click " +
           at(kLobbyClassicVideoBlackjack) + "\n" + "at 122 click " + at(kLobbyClassicVideoBlackjackFirstStake) +
           "\n" + "at 126 move 630 470\n" + shot(130, "not_open") + "at 133 key Enter\n" + "at 138 click " + at(kLobbyCloseOverlay) + "\n" + "at 205 click " +
           at(LobbyGameButtonCentre(kLobbySlotMachines)) + "\n" + "at 215 move 630 300\n" + shot(255, "slots") +
           "at 265 click " + at(kLobbyCloseOverlay) + "\n" + "at 275 move 630 470\n" + shot(315, "closed") +
           "at 325 click " + at(kFileMenuButton) + "\n" + "at 335 move 630 470\n" + shot(340, "menu") +
           "at 355 click " + at(kFileMenuExit) + "\n" + "at 365 move 630 470\n" + shot(370, "quit") +
           "at 375 key y\n" + "at 520 quit\n";
}
// The shoe of the blackjack walk, dealt round the table (seats 2, 0, 1, 3,
// then the dealer, whose first card lies face down): a stiff 17, the
// human's soft 18, a pair of nines, an eleven, and the dealer's six up.
inline constexpr const char* kBlackjackDealIni =
    "BlackjackHand0=10S 7H\nBlackjackHand1=AH 7S\nBlackjackHand2=9C 9D\nBlackjackHand3=5H 6D\n"
    "BlackjackHand4=KD 6C\n";
// After a first run's sign-in: blackjack's "$5" table, the rack's $25 chip,
// a click on the human's (seat 0's) betting circle; the computer seats bet,
// the cards are dealt and the action panel waits for the human. The shot
// is taken with the panel up.
inline std::string BlackjackDealWalkScript(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT blackjack = LobbyGameButtonCentre(kLobbyBlackjack);
    const sPOINT fiveDollars{blackjack.x - 40, blackjack.y + 29};
    const sPOINT rackChip25 = RackChipCentre(3);
    const sPOINT seat0Circle{378, 316};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# blackjack's $5 table\n" + "at 60 click " +
           at(blackjack) + "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# a $25 chip onto the circle\n" +
           "at 400 click " + at(rackChip25) + "\n" + "at 410 move " + at(seat0Circle) + "\n" + "at 420 click " +
           at(seat0Circle) + "\n" + "at 430 move 630 300\n" + "at 1400 shot \"" + shot + "\"\n" + "at 1410 quit\n";
}

// The golden picture of each shot of the walk.
inline std::string LobbyWalkGolden(const std::string& shot) {
    if (shot == "main" || shot == "closed") return "main_screen";
    if (shot == "menu" || shot == "quit") return "main_screen_" + shot;
    return "lobby_" + shot;
}

// Ticks that take a first run past the intro's splash (no click) onto
// the sign-in with the new-player dialog.
inline constexpr int kTicksToTheSignIn = 600;

// The stored pixel (bytes A, R, G, B) as R, G, B.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline Rgb PixelOf(const std::vector<uint32_t>& pixels, int width, int x, int y) {
    uint32_t v = pixels[static_cast<size_t>(y) * width + x];
    const auto* b = reinterpret_cast<const uint8_t*>(&v);
    return Rgb{b[1], b[2], b[3]};
}
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The first picture differences, for a readable failure.
inline std::string CompareOpaque(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
    if (a.size() != b.size()) return "sizes differ: " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] & 0xFFFFFF00u) == (b[i] & 0xFFFFFF00u)) continue;  // alpha aside
        int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        Rgb pa = PixelOf(a, width, x, y), pb = PixelOf(b, width, x, y);
        return "first difference at " + std::to_string(x) + "," + std::to_string(y) + ": (" +
               std::to_string(pa.r) + "," + std::to_string(pa.g) + "," + std::to_string(pa.b) + ") against (" +
               std::to_string(pb.r) + "," + std::to_string(pb.g) + "," + std::to_string(pb.b) + ")";
    }
    return "";
}

// Compares a TGA screenshot with tests/gui/golden/<name>.tga; with
// CASINO_REGENERATE_GOLDEN=1 it stores the screenshot there instead.
// Colours may differ by a few levels and a few pixels may differ more
// (the window's read-back against the in-memory picture). On a mismatch the
// screenshot is kept as <name>.actual.tga in the system's temporary folder
// (the program moves the working folder). Pixels inside `ignore` (when
// given) are not compared. Empty on success, else what went wrong.
inline std::string CompareWithGoldenTga(const std::string& shot, const std::string& name,
                                        const sRECT* ignore = nullptr) {
    constexpr int kChannelTolerance = 8;
    constexpr int kMaxDifferingPixels = 64;
    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty()) return "no screenshot " + shot;
    std::string golden = std::string(CASINO_GOLDEN_DIR) + "/" + name + ".tga";
    auto write = [&data](const std::string& path) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return static_cast<bool>(out);
    };
    if (RegenerateGoldenImages()) return WriteGoldenPicture(golden, data) ? "" : "cannot write " + golden;
    std::vector<uint8_t> expectedData;
    if (!ReadGoldenPicture(golden, &expectedData))
        return "no golden image " + golden + " (run with CASINO_REGENERATE_GOLDEN=1)";
    int w = 0, h = 0, ew = 0, eh = 0;
    std::vector<RGBA> actual, expected;
    if (!loadImage(data.data(), data.size(), &w, &h, &actual)) return "unreadable screenshot " + shot;
    if (!loadImage(expectedData.data(), expectedData.size(), &ew, &eh, &expected)) return "unreadable " + golden;
    if (w != ew || h != eh) return "golden image is " + std::to_string(ew) + "x" + std::to_string(eh);
    int differing = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
        const int x = static_cast<int>(i % static_cast<size_t>(w)), y = static_cast<int>(i / static_cast<size_t>(w));
        if (ignore && x >= ignore->left && x < ignore->right && y >= ignore->top && y < ignore->bottom) continue;
        const RGBA& a = actual[i];
        const RGBA& b = expected[i];
        int most = std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
        if (most > kChannelTolerance) ++differing;
    }
    if (differing <= kMaxDifferingPixels) return "";
    std::string kept = (std::filesystem::temp_directory_path() / (name + ".actual.tga")).string();
    write(kept);
    return std::to_string(differing) + " pixels differ from " + golden + "; see " + kept;
}
