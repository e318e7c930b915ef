/*
 * Allocates a new platform window or ini file on each call, keeping no pointer to it.
 */
#include "platform/app/HostApplication.h"

#include "platform/base/IniFile.h"
#include "platform/app/Window.h"

VWindow* Application::NewWindow() { return new Window; }

VIniFile* Application::NewIniFile(const char* file, const char* section) { return new IniFile(file, section); }
