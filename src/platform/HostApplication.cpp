/*
 * Gives the portable application base its concrete window and ini file objects.
 */
#include "platform/HostApplication.h"

#include "platform/IniFile.h"
#include "platform/Window.h"

VWindow* Application::NewWindow() { return new Window; }

VIniFile* Application::NewIniFile(const char* file, const char* section) { return new IniFile(file, section); }
