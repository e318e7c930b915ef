/*
 * Defines the shared settings record and zeroes it before setting its few nonzero defaults.
 */
#include "platform/base/SysInfo.h"

#include <cstring>

SysInfo sysInfo;

void InitSysInfo() {
    std::memset(&sysInfo, 0, sizeof sysInfo);
    sysInfo.operatingSystemCode = 3;
    sysInfo.fullScreen = 1;
    sysInfo.resourceMemoryLimit = 33554432;
    sysInfo.listPrfsFound = 1;
    sysInfo.confirmQuit = 1;
}
