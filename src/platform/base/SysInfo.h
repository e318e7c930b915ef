#pragma once
// The process-wide record of settings, ini debug switches, counters and
// product texts that start-up fills and many parts of the program read.

#include <cstdint>

struct SysInfo {
    int32_t memoryInUse;            // counted only by a pooled allocator (none here)
    int32_t peakMemoryInUse;
    int32_t debugAllocationsInUse;
    int32_t directDrawRefreshRate;  // stored only
    char dataDirectory[260];
    char playAddress[100];
    char iniFileName[260];
    char shortApplicationName[260];
    char applicationName[260];
    char titleBarText[260];
    char installFolderGroupName[260];
    char helpFileName[260];
    char productResourceDirectory[20];
    char discFolder[262];           // a drive letter byte (always 0 here), then a folder ending in "/"
    int32_t operatingSystemCode;
    int32_t fullScreen;
    int32_t resourceMemoryLimit;
    int32_t showMemoryStats;
    int32_t runFullSpeed;
    int32_t showFrameRate;
    int32_t showBuildVersion;
    int32_t fullScreenRedraw;
    int32_t offscreenUpdatePixels;
    int32_t spritePixelsDrawn;
    int32_t showMousePosition;
    int32_t logSoundNumbers;
    int32_t listResources;
    int32_t lookInPrfsOnly;
    int32_t listPrfsFound;
    int32_t showDirtyRects;
    int32_t showColoredAlpha;
    int32_t easterMode;
    char faceMakerFolder[260];
    int32_t soundDisabled;
    int32_t confirmQuit;
};

extern SysInfo sysInfo;

// Sets every field to its start value.
void InitSysInfo();
