/*
 * Runs a casino shell that a test can drive one tick at a time, with chosen games put in place of
 * the placeholders. The constructor sets up the test process, the message-box hook and the
 * resource path before it makes the shell, then loads resources and runs a first tick. Later ticks
 * share one clock and one counter, and keys and clicks go through the main window's handlers.
 * Message boxes are answered from a queue of keys, and their words and results are kept for the
 * test to read.
 */
#include "casino_shell_harness.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"
#include "platform/app/Startup.h"
#include "platform/app/WindowInput.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/base/Paths.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Timer.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/Player.h"
#include "shell/startup/ShellInfo.h"
#include "shell/TextFormat.h"
#include "shell/rooms/MessageBox.h"
#include "support/shell_test_process.h"

namespace {
std::string CasinoPackFolder() {
    std::string folder = CASINO_PACK_DIR;
    folder += '/';
    return folder;
}
}  // namespace

bool OpenTestGameEntry::GetGameName(char* buffer) {
    if (!buffer) return false;
    // The buffer must hold 52 bytes; a longer name is cut to 51 characters and the closing zero.
    std::snprintf(buffer, 52, "%s", name_.c_str());
    return true;
}

bool OpenTestGameEntry::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    // The caller's preferred count has to survive the whole struct being overwritten below, so it
    // is saved here and put back.
    const int preferred = counts->preferred;
    *counts = PlayerCounts{1, 1, 4, 1, 4, 0, aiSeats};
    counts->preferred = preferred;
    return true;
}

HarnessCasinoShell::HarnessCasinoShell() : CasinoShell(GameRegistry::MakeWithPlaceholders()) {}

RoomInterface* HarnessCasinoShell::GetRoomInterface(int game) {
    // The base shell is asked first because its answer also tells whether the entries still exist;
    // a null here hides an opened game too.
    RoomInterface* placeholder = CasinoShell::GetRoomInterface(game);
    auto it = open_.find(game);
    // Once the shell let go of the entries (shut-down), so does the test's.
    return it != open_.end() && placeholder ? it->second.get() : placeholder;
}

OpenTestGameEntry& HarnessCasinoShell::OpenGame(int game, const char* name) {
    auto& entry = open_[game];
    // Opening the same number twice destroys the first entry, so a reference kept from the earlier
    // call must not be used again.
    entry = std::make_unique<OpenTestGameEntry>(name);
    return *entry;
}

CasinoShellHarness::CasinoShellHarness(CasinoHarnessOptions options) : options_(std::move(options)) {
    // A start shows only what its own files give it to tell.
    ResetProfileNoticesForTests();
    StartShellTestProcess(app_, strings_, options_.ini, options_.seed,
                          [this](const char* text) { debugLog.push_back(text); });
    // Bare names land in the current folder, and binary mode keeps the bytes exactly as the test
    // gave them.
    for (const auto& [name, bytes] : options_.files) std::ofstream(name, std::ios::binary) << bytes;
    SetMessageBoxStep([this] { return MessageBoxStep(); });
    SetResourcesPath(CasinoPackFolder().c_str());
    startup_ = std::make_unique<ShellStartupProduct>([] { return new HarnessCasinoShell; });
    SetStartupProduct(startup_.get());
    startup_->MakeProductShell();
    // The cast holds because the factory given to startup_ makes a HarnessCasinoShell and nothing
    // else.
    shell_ = static_cast<HarnessCasinoShell*>(startup_->GetShell());
    InitStringResources();
    InitRemainingResources();
    startup_->InitFaceMaker();
    startup_->Init();
    if (options_.signedIn) SeatCasinoHuman(*this, 0, "Host");
    RunTicks(1);
}

CasinoShellHarness::~CasinoShellHarness() { EndShellTestProcess(startup_.get(), app_); }

Room* CasinoShellHarness::CurrentRoom() { return room; }

void CasinoShellHarness::RunTicks(int count) {
    for (int i = 0; i < count; ++i) RunShellTestTick(clock, app_, *shell_, ticks_);
}

// The condition is tested before each tick and once more at the end: with 3 ticks it is asked up
// to 4 times, and with 0 ticks still once.
bool CasinoShellHarness::RunUntil(const std::function<bool()>& stop, int ticks,
                                  const std::function<void()>& afterTick) {
    for (int i = 0; i < ticks; ++i) {
        if (stop()) return true;
        RunTicks(1);
        if (afterTick) afterTick();
    }
    return stop();
}

bool CasinoShellHarness::Logged(const std::string& text) const {
    return std::any_of(debugLog.begin(), debugLog.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void CasinoShellHarness::EnterRoom(int n) {
    shell_->SetNextRoom(n);
    RunTicks(1);
}

void CasinoShellHarness::Key(char c) {
    ZEBHandleKey(app_.mainWindow, c, true, false);
    ZEBHandleKey(app_.mainWindow, c, false, false);
    ZEBHandleKey(app_.mainWindow, c, false, true);
}

void CasinoShellHarness::Click(int x, int y) {
    ZEBHandleMouse(app_.mainWindow, x, y, 0, true);
    ZEBHandleMouse(app_.mainWindow, x, y, 0, false);
}

bool CasinoShellHarness::MessageBoxStep() {
    auto* box = dynamic_cast<ShellMessageBox*>(shell_->GetModalPlane());
    if (!box) return false;
    // A key may leave the box open, so boxSeen_ carries over between calls and one box gives one
    // record however many keys it takes.
    if (!boxSeen_) {
        CasinoShownBox shown;
        if (zebText* t = box->GetTextItem(0)) shown.caption = t->GetText() ? t->GetText() : "";
        if (zebText* t = box->GetTextItem(1)) shown.text = t->GetText() ? t->GetText() : "";
        boxes_.push_back(shown);
        boxSeen_ = true;
    }
    // Out of answers, the record is marked unanswered and false is returned; clearing boxSeen_
    // makes the next box start a record of its own.
    if (answers_.empty()) {
        boxes_.back().answered = false;
        boxSeen_ = false;
        return false;
    }
    const char answer = answers_.front();
    answers_.pop_front();
    Key(answer);
    if (box->IsDone()) {
        boxes_.back().result = box->result;
        boxSeen_ = false;
    }
    return true;
}

void SeatCasinoHuman(CasinoShellHarness& h, int seat, const char* name) {
    Player* p = h.Shell().Shell::GetPlayer(seat);
    p->Init(seat, PLAYER_HUMAN_SHADOW);
    p->SetName(name);
}

CasinoPlayer& SeatQuickCasinoHuman(CasinoShellHarness& h, int seat, const char* name, int dollars) {
    SeatCasinoHuman(h, seat, name);
    Player* p = h.Shell().Shell::GetPlayer(seat);
    p->GetCommonSettings().speed = 0;
    auto* c = static_cast<CasinoPlayer*>(p);
    c->GetCasinoSettings().SetBank(Money{dollars, 0});
    return *c;
}

CasinoPlayer& SeatCasinoComputer(CasinoShellHarness& h, int seat, CIDEnum cid, int dollars) {
    Player* p = h.Shell().Shell::GetPlayer(seat);
    // The seat is first set up as empty, then InitCharacter puts the computer player into it.
    p->Init(seat, PLAYER_EMPTY);
    p->InitCharacter(cid, nullptr, true, true, true);
    auto* c = static_cast<CasinoPlayer*>(p);
    c->GetCasinoSettings().SetBank(Money{dollars, 0});
    return *c;
}
