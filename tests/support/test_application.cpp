/*
 * Test applications nest: each remembers the pApp it replaced and, once stopped, puts it back.
 */
#include "support/test_application.h"

#include "platform/base/IniFile.h"

TestApplication::TestApplication() : previous_(pApp) { pApp = this; }

TestApplication::~TestApplication() {
    Stop();
    pApp = previous_;
}

VIniFile* TestApplication::NewIniFile(const char* file, const char* section) { return new IniFile(file, section); }
