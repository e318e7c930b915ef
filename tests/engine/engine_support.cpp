#include "engine_support.h"

#include "engine/core/zebEntry.h"
#include "engine/core/zebFeature.h"
#include "engine/core/zebPlane.h"
#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/resources/ResourceServices.h"
#include "platform/resources/ResourceManager.h"
#include "platform/pixels/Sprite.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Timer.h"

EngineTestApplication::EngineTestApplication() {
    timer = new Timer;
    StartResourceServices(this);
    RegisterSpriteResources();
}

int AnsweringMessageBox::Show(const char* title, char* text, unsigned int flags, int) {
    if (shown_) shown_->push_back(std::string(title) + "|" + text + "|" + std::to_string(flags));
    result = answer_;
    return 0;
}

TestRoom::~TestRoom() {
    if (log_) log_->push_back("delete " + name);
}

void TestRoom::Init() {
    zebRoom::Init();
    if (log_) log_->push_back("init " + name);
    if (build) build(*this);
}

void TestRoom::Doit() {
    ++doits;
    zebRoom::Doit();
}

void TestRoom::ModalDoit() { ++modalDoits; }

bool TestRoom::GetBasicMenu(int* x, int* y, zebMenuButtonInfo** list) {
    if (menuBar.empty()) return false;
    if (menuBar.back().menuID != -1) menuBar.push_back(zebMenuButtonInfo{-1, 0, 0});
    *x = menuBarX;
    *y = menuBarY;
    *list = menuBar.data();
    return true;
}

bool TestRoom::GetMenuButtonInfo(int menuID, zebMenuButtonInfo** info) {
    for (zebMenuButtonInfo& record : extraBarButtons)
        if (record.menuID == menuID) {
            *info = &record;
            return true;
        }
    return false;
}

bool TestRoom::GetMenuInfo(int menuID, zebMenuInfo* info) {
    auto found = menus.find(menuID);
    if (!info || found == menus.end()) return false;
    *info = found->second;
    return true;
}

bool TestRoom::GetMenuItemInfo(int itemID, zebMenuItemInfo* info) {
    auto found = menuItems.find(itemID);
    if (!info || found == menuItems.end()) return false;
    *info = found->second;
    return true;
}

void TestRoom::DescribeMenu(int menuID, const std::vector<int>& items) {
    zebMenuInfo info;
    info.menuID = menuID;
    for (int& id : info.itemIDs) id = -1;
    for (size_t i = 0; i < items.size() && i + 1 < static_cast<size_t>(zebMenuInfo::kMaxItems); ++i)
        info.itemIDs[i] = items[i];
    menus[menuID] = info;
}

zebMessageBox* TestRoom::GetNewMessageBox() { return new AnsweringMessageBox(messageBoxAnswer, &messageBoxes); }

ReportingPlane::ReportingPlane(int width, int height, bool modal)
    : zebPlane(modal, ZEBshell ? ZEBshell->GetMainPlane() : nullptr, width, height) {}

void ReportingPlane::DoClick(int id) {
    Report("click", id);
    zebPlane::DoClick(id);
}

void ReportingPlane::DoRightClick(int id) {
    Report("rightclick", id);
    zebPlane::DoRightClick(id);
}

void ReportingPlane::SelectedStateChanged(int id) {
    Report("selected", id);
    zebPlane::SelectedStateChanged(id);
}

void ReportingPlane::SelectionChanged(int id) {
    Report("selection", id);
    zebPlane::SelectionChanged(id);
}

TestShell::TestShell() : zebShell(640, 480) {
    SetDemoMode(false);
    SetDemoInterrupted(false);
}

TestShell::~TestShell() {
    // The engine part of the teardown runs in the base destructor; the room
    // is gone before the factories are.
    zebShell::LoadTheRoom(-1);
}

int TestShell::GetMenuItemView(int style, int index) {
    auto found = menuItemViews.find(style);
    if (found == menuItemViews.end() || index < 0 || index >= static_cast<int>(found->second.size())) return 0;
    return found->second[static_cast<size_t>(index)];
}

const char* TestShell::GetHotKeyString(int key) {
    switch (key) {
        case 8: return "Backspace";
        case 13: return "Enter";
        case 27: return "Esc";
        case 32: return "Space";
        default: return "";
    }
}

void TestShell::Init() {
    zebShell::Init();
    SetNextRoom(firstRoom);
}

void TestShell::LoadTheRoom(int room) {
    log.push_back("load " + std::to_string(room));
    if (pApp && pApp->mainWindow) pApp->mainWindow->UnPaintAll();
    zebShell::LoadTheRoom(room);
    if (room == -1) return;
    if (room == kExitRoom) {
        SetDone();
        return;
    }
    auto factory = factories.find(room);
    zebRoom* made = factory != factories.end() ? factory->second() : nullptr;
    if (!made) {
        auto* plain = new TestRoom(&log);
        plain->name = std::to_string(room);
        made = plain;
    }
    made->Init();
}

EngineHarness::EngineHarness(std::function<void(EngineTestApplication&)> beforeInit) {
    InitSysInfo();
    ResetTimeBaseForTests();
    ResetEntryPointStateForTests();
    numDoits = prevDoitTime = curDoitTime = 0;
    SetCurrentInputModifiers({});
    SetDebugStringSink([this](const char* text) { debugLog.push_back(text); });
    shell = std::make_unique<TestShell>();
    ::shell = shell.get();
    if (beforeInit) beforeInit(app);
    shell->Init();
}

EngineHarness::~EngineHarness() {
    shell.reset();
    ::shell = nullptr;
    SetDebugStringSink(nullptr);
    while (unInitedFeatures.Size() > 0) {
        zebObject* f = unInitedFeatures.At(0);
        unInitedFeatures.RemoveAt(0);
        delete f;
    }
}

void EngineHarness::SetTicks(int ticks) {
    // The timer truncates milliseconds x 60 / 1000; round the milliseconds up.
    uint64_t ms = (static_cast<uint64_t>(ticks) * 1000 + 59) / 60;
    clock.SetMicroseconds(ms * 1000);
    ticks_ = ticks;
}

void EngineHarness::DoitAt(int ticks) {
    SetTicks(ticks);
    shell->Doit();
}

void EngineHarness::RunTicks(int count) {
    int start = Ticks();
    for (int i = 1; i <= count; ++i) DoitAt(start + i);
}

TestRoom* EngineHarness::EnterRoom(std::function<void(TestRoom&)> build) {
    TestRoom* room = nullptr;
    shell->factories[TestShell::kMainScreenRoom] = [&room, build, this]() {
        room = new TestRoom(&shell->log);
        room->build = build;
        return room;
    };
    shell->SetNextRoom(TestShell::kMainScreenRoom);
    DoitAt(Ticks() + 1);
    shell->factories.erase(TestShell::kMainScreenRoom);
    return room;
}

HeadlessWindow* EngineHarness::Window() { return static_cast<HeadlessWindow*>(app.mainWindow); }

FrameBuffer* EngineHarness::Frame() { return Window() ? Window()->GetFrameBuffer() : nullptr; }

zebPlane* EngineHarness::MainPlane() { return shell->pMainPlane; }

void EngineHarness::Press(int x, int y, int button, InputModifiers keys) {
    SetCurrentInputModifiers(keys);
    ZEBHandleMouse(app.mainWindow, x, y, button, true);
    SetCurrentInputModifiers({});
}

void EngineHarness::Release(int x, int y, int button, InputModifiers keys) {
    SetCurrentInputModifiers(keys);
    ZEBHandleMouse(app.mainWindow, x, y, button, false);
    SetCurrentInputModifiers({});
}

void EngineHarness::Move(int x, int y, InputModifiers keys) {
    SetCurrentInputModifiers(keys);
    ZEBHandleMouseMove(x, y);
    SetCurrentInputModifiers({});
}

void EngineHarness::Key(char c, InputModifiers keys) {
    SetCurrentInputModifiers(keys);
    ZEBHandleKey(app.mainWindow, c, true, false);
    ZEBHandleKey(app.mainWindow, c, false, false);
    ZEBHandleKey(app.mainWindow, c, false, true);
    SetCurrentInputModifiers({});
}

Pixel PixelAt(FrameBuffer* frame, int x, int y) {
    TEX_PIXEL p = *frame->PixelAt(x, y);
    return Pixel{p.red, p.green, p.blue};
}

TestImage SolidImage(int width, int height, RGBA colour, int x, int y) {
    TestImage image{width, height, x, y, {}};
    image.pixels.assign(static_cast<size_t>(width) * height, colour);
    return image;
}

void AddTestSprite(int number, const std::vector<std::vector<TestImage>>& loops) {
    TEX tex;
    for (const auto& loop : loops)
        for (const TestImage& image : loop) tex.AddPaletteImage(image.pixels.data(), image.width, image.height);
    tex.SetPaletteFromStored();
    bool first = true;
    for (const auto& loop : loops) {
        if (!first) tex.AddLoop();
        first = false;
        for (const TestImage& image : loop) {
            std::vector<RGBA> pixels = image.pixels;
            tex.AddCel(pixels.data(), image.width, image.height, 4, false);
            tex.SetLastCelOffsets(image.x, image.y);
        }
    }
    std::vector<uint8_t> data = tex.Write();
    ResourceManager* manager = DefaultResourceManager();
    manager->AddResource(new TSprite(kResTEX, number, data.data(), static_cast<int>(data.size()), manager));
}
