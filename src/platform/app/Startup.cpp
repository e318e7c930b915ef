/*
 * Takes the program from the resources folder through start-up, the shell's main loop and
 * shutdown, and hands out large memory blocks. mainWinThreadProc changes folder and calls
 * real_main, which runs Prolog, the two resource steps, ShellMain and Epilog in that order,
 * sharing pApp, sysInfo and the registered product. The product may be null, so each step checks
 * it before use. Large blocks carry a header in front of the caller's memory, which tells
 * OSFreeLargeBlock how to give them back.
 */
#include "platform/app/Startup.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/base/DebugLog.h"
#include "platform/app/GameThread.h"
#include "platform/app/HostApplication.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/Paths.h"
#include "platform/base/PlatformLog.h"
#include "platform/resources/ResourceManager.h"
#include "platform/base/SysInfo.h"

bool gbAppStarted = false;

namespace {

StartupProduct* product = nullptr;

}  // namespace

void SetStartupProduct(StartupProduct* p) { product = p; }
StartupProduct* GetStartupProduct() { return product; }

void ApplicationCreated() {
    // The disc folder's text starts after its drive-letter byte; empty this
    // early, and an empty path is ignored.
    const char* folder = sysInfo.discFolder + 1;
    if (*folder) ResourceManager::AddDynamicPrfPath(folder);
}
void ApplicationStarted() {}
void ShellCreated() {}
void DynamicInformationInitted() {}
void ShellInited() {}
void ShellReturnFromPlay() {}
void ApplicationStopped() {}

void mainWinThreadProc() {
    const char* folder = resourcesPath();
    if (::chdir(folder) != 0) {
        PlatformLog("Failed to set base data directory (%s), err %d. Probably have funny characters in a directory "
                    "name on disk somewhere along the way",
                    folder, errno);
        return;
    }
    real_main();
}

int real_main() {
    chdirToUserData();  // on failure the resources folder stays current
    InitSysInfo();
    // Relative on purpose of use: the data directory is whichever folder is current, the user-data
    // folder or, if that change failed, the resources folder.
    std::strcpy(sysInfo.dataDirectory, ".");
    // Each step runs only if the one before succeeded. As the steps stand, only LoadLocalStrings
    // answering false ends the run here.
    if (!Prolog() || !InitStringResources() || !InitRemainingResources()) return 0;
    int result = ShellMain();
    Epilog();
    return result;
}

bool Prolog() {
    pApp = new Application;
    ApplicationCreated();
    pApp->Start();
    gbAppStarted = true;
    ApplicationStarted();
    if (product) product->MakeProductShell();
    ShellCreated();
    const char* ini = product ? product->GetIniFileName() : "";
    // Cuts a name that is too long and still terminates it; a null name becomes an empty one.
    std::snprintf(sysInfo.iniFileName, sizeof sysInfo.iniFileName, "%s", ini ? ini : "");
    pApp->InitIniFile();
    return true;
}

bool InitStringResources() {
    if (product) {
        product->InitResourcePaths();
        product->InitPrfPaths();
        product->InitStringPrf();
    }
    // Follows the path and string set-up and comes before LoadLocalStrings; InitRemainingResources
    // repeats it after each of its two batches of lists.
    pApp->FindPrfs();
    if (product && !product->LoadLocalStrings()) return false;
    if (product) product->InitProductInfo();
    return true;
}

bool InitRemainingResources() {
    if (product) product->InitPrfList();
    pApp->FindPrfs();
    if (product) {
        product->InitCharacterResourcePaths();
        product->InitCharacterPrfList();
    }
    pApp->FindPrfs();
    return true;
}

int ShellMain() {
    if (product) product->InitFaceMaker();
    DynamicInformationInitted();
    if (product) product->Init();
    ShellInited();
    if (product) product->Play();
    ShellReturnFromPlay();
    return 0;
}

bool Epilog() {
    bool showStats = false;
    if (product && product->HasShell()) {
        product->PrepareForDeletion();
        // Asked while the shell still exists, but acted on only at the end, once the shell and the
        // application are gone.
        showStats = product->ShowMemoryStats();
        product->DeleteShell();
    }
    if (pApp) {
        if (gbAppStarted) {
            pApp->Stop();
            ApplicationStopped();
        }
        delete pApp;
        // OSMallocLargeBlock tests pApp before purging, so a large allocation after this point
        // skips that step.
        pApp = nullptr;
        gbAppStarted = false;
    }
    if (showStats) WriteMemoryStatsReport();
    return true;
}

void WriteMemoryStatsReport() {
    // No pooled allocator runs in this program, so every count is zero.
    OSSleep(500);
    DebugString("Maximum Objects Allocated from Blocks  -- %i\r\n", 0);
    for (int bucket = 0; bucket < 26; ++bucket)
        DebugString("%3i\t--\tRequests %5i\tMaxObjs %5i\r\n", bucket, 0, 0);
    for (int bucket = 26; bucket < 300; ++bucket) DebugString("%3i\t--\tRequests %5i\r\n", bucket, 0);
    OSSleep(500);
    DebugString("***MEMORY LEAKS***\r\n");
}

// ---- Large blocks --------------------------------------------------------------

namespace {

// Each block starts with a header saying where its memory came from.
struct alignas(16) LargeBlockHeader {
    uint32_t magic;
    uint32_t fromPages;
    // Bytes including this header, the length munmap needs.
    size_t total;
};
constexpr uint32_t kLargeBlockMagic = 0x4C424C4B;

// Counts malloc attempts, not blocks: one OSMallocLargeBlock call makes up to four, so with pApp
// set a count of 4 drives a single call on to mmap.
int failMallocs = 0;

void* TryMalloc(size_t total) {
    if (failMallocs > 0) {
        --failMallocs;
        return nullptr;
    }
    return std::malloc(total);
}

// Fills in the header and returns the address just past it. The header's size is a multiple of 16,
// so memory aligned to 16 gives the caller a block aligned to 16.
void* Finish(void* memory, size_t total, bool fromPages) {
    auto* header = static_cast<LargeBlockHeader*>(memory);
    header->magic = kLargeBlockMagic;
    header->fromPages = fromPages ? 1 : 0;
    header->total = total;
    return header + 1;
}

}  // namespace

void FailLargeBlockMallocsForTests(int count) { failMallocs = count; }

void* OSMallocLargeBlock(size_t size) {
    // Without this the sum below could wrap: with a 16-byte header, a size of SIZE_MAX - 15 would
    // give a total of 0.
    if (size > SIZE_MAX - sizeof(LargeBlockHeader)) return nullptr;
    size_t total = size + sizeof(LargeBlockHeader);
    int shown = static_cast<int>(size);
    if (void* p = TryMalloc(total)) return Finish(p, total, false);
    if (pApp) {
        DebugString("Allocation Failed(1) size=%i. Calling pApp->PurgeResources()\r", shown);
        pApp->PurgeResources(0);
        if (void* p = TryMalloc(total)) return Finish(p, total, false);
    }
    DebugString("Allocation Failed(2) size=%i. Calling PurgeMem()\r", shown);
    malloc_trim(0);
    if (void* p = TryMalloc(total)) return Finish(p, total, false);
    malloc_trim(0);
    DebugString("Allocation Failed(3) size=%i. Calling CompactMem()\r", shown);
    if (void* p = TryMalloc(total)) return Finish(p, total, false);
    DebugString("Allocation Failed(4) size=%i. Allocating Temp Memory.\r", shown);
    // mmap reports failure as MAP_FAILED, not null. These pages arrive zeroed but malloc's memory
    // does not, so callers can't count on the contents.
    void* pages = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages != MAP_FAILED) return Finish(pages, total, true);
    DebugString("Allocation Failed(5) size=%i.\r", shown);
    return nullptr;
}

void OSFreeLargeBlock(void* block) {
    if (!block) return;
    auto* header = static_cast<LargeBlockHeader*>(block) - 1;
    if (!OSAssert(header->magic == kLargeBlockMagic)) return;
    // Cleared before release, because the header goes away with the block.
    header->magic = 0;
    if (header->fromPages)
        ::munmap(header, header->total);
    else
        std::free(header);
}
