#pragma once
// The program's spine on the game thread: from the folders through the
// application object, the product shell, the resources and string tables,
// the shell's main loop, and back down again. The product shell lives in the
// layers above; start-up reaches it through StartupProduct.

#include <cstddef>

// What start-up needs of the product shell.
class StartupProduct {
public:
    virtual ~StartupProduct() = default;
    // Creates the product shell (and so the engine's shell) and publishes it.
    virtual void MakeProductShell() = 0;
    virtual bool HasShell() = 0;
    // The application ini file's name, in the user-data folder.
    virtual const char* GetIniFileName() = 0;
    virtual void InitResourcePaths() {}
    virtual void InitPrfPaths() {}
    virtual void InitStringPrf() {}
    // Loads the string tables; a false answer stops start-up.
    virtual bool LoadLocalStrings() { return true; }
    virtual void InitProductInfo() {}
    virtual void InitPrfList() {}
    virtual void InitCharacterResourcePaths() {}
    virtual void InitCharacterPrfList() {}
    virtual void InitFaceMaker() {}
    // The shell's Init: queues the first room.
    virtual void Init() = 0;
    // The engine's main loop; returns once the shell is done.
    virtual void Play() = 0;
    virtual void PrepareForDeletion() {}
    virtual bool ShowMemoryStats() { return false; }
    // Deletes the product shell and forgets it.
    virtual void DeleteShell() = 0;
};

// The product start-up drives (not owned); set before the game thread starts.
void SetStartupProduct(StartupProduct* product);
StartupProduct* GetStartupProduct();

// Set once the application object has started; Epilog stops it only then.
extern bool gbAppStarted;

// The game thread's body: into the resources folder, then real_main. The
// application quits when it returns.
void mainWinThreadProc();
// Start-up, the main loop and shutdown; 0.
int real_main();
bool Prolog();
bool InitStringResources();
bool InitRemainingResources();
int ShellMain();
bool Epilog();

// Hooks between the steps; only ApplicationCreated does anything.
void ApplicationCreated();
void ApplicationStarted();
void ShellCreated();
void DynamicInformationInitted();
void ShellInited();
void ShellReturnFromPlay();
void ApplicationStopped();

// The shutdown report of the pooled debug allocator, which this program
// does not use: its header, 300 bucket lines with zero counts and the leak
// header.
void WriteMemoryStatsReport();

// Large blocks: the C allocator, then again after purging resources, after
// trimming the heap, and finally from fresh pages of the system; each
// fallback is logged. Null when all fail.
void* OSMallocLargeBlock(size_t size);
void OSFreeLargeBlock(void* block);
// Tests: makes the C allocator fail for the next `count` large blocks.
void FailLargeBlockMallocsForTests(int count);
