// What the shell tells the platform about the product: resource folders,
// packages, product texts; and the shell's part of menus, main-screen
// buttons, shadows and browser links.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cards/CharacterIDs.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/ResourceManager.h"
#include "shell/ExternalOpener.h"
#include "shell/HelpPage.h"
#include "shell/startup/PackageLists.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/startup/ShellInfo.h"
#include "shell/rooms/Room.h"

namespace {

template <size_t N>
void CopyText(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text ? text : "");
}

std::string Text(const char* text) { return text ? text : ""; }

}  // namespace

void Shell::InitProductInfo() {
    CopyText(sysInfo.shortApplicationName, GetShortApplicationName());
    CopyText(sysInfo.applicationName, GetApplicationName());
    CopyText(sysInfo.titleBarText, GetApplicationTitleBarText());
    CopyText(sysInfo.installFolderGroupName, GetInstallFolderGroupName());
    CopyText(sysInfo.helpFileName, GetMacHelpFileName());
    RouteHelpTopicsToTheHelpPage();
    CopyText(sysInfo.productResourceDirectory, GetProductResourceDirectory());
    shellInfo.cdIdentifyingFile = Text(GetCDIdentifyingFile());
    shellInfo.windowsHelpFileName = Text(GetWindowsHelpFileName());
    shellInfo.macHelpFileName = Text(GetMacHelpFileName());
    shellInfo.braskMovieFileName = Text(GetBraskMovieFileName());
    shellInfo.ostrelMovieFileName = Text(GetOstrelMovieFileName());
    shellInfo.windowsMovieFileName = Text(GetWindowsMovieFileName());
    shellInfo.cdName = Text(GetCDName()) + "/";
}

const char* Shell::GetInstallFolderGroupName() { return GSS("SID_SHELL_OSTREL"); }
const char* Shell::GetBraskMovieFileName() { return GSS("SID_SHELL_BRASKMOVIE"); }
const char* Shell::GetOstrelMovieFileName() { return GSS("SID_SHELL_OSTRELMOVIE"); }
const char* Shell::GetProductInternetPlayURL() { return GSS("SID_SHELL_ZARVO_INTERNET_GAMES_URL"); }

void Shell::InitResourcePaths() {
    for (const std::string& path : ResourcePathList(GetResourcePaths()))
        ResourceManager::AddDynamicResourcePath(path.c_str());
}

void Shell::InitPrfPaths() {
    for (const std::string& path : ResourcePathList(GetPrfPaths())) ResourceManager::AddDynamicPrfPath(path.c_str());
}

void Shell::InitStringPrf() {
    char code[16] = "en";
    if (pApp && pApp->iniFile) pApp->iniFile->ReadString("LanguageCode", "en", code, sizeof code);
    std::vector<std::string> names = StringPrfNames(GetStringPrfPrefix(), code);
    // A language with no texts in the folders would show every text as its
    // key: English is shown instead.
    if (std::strcmp(code, "en") != 0 &&
        (ValidLanguageCode(code) != code ||
         std::none_of(names.begin(), names.end(), [](const std::string& n) { return OSFileExists(n.c_str()); }))) {
        PlatformLog("casino: LanguageCode \"%.15s\" names no language the casino has texts for; English is shown", code);
        names = StringPrfNames(GetStringPrfPrefix(), "en");
    }
    for (const std::string& name : names) ResourceManager::AddDynamicPrf(name.c_str());
}

void Shell::InitPrfList() {
    std::vector<NameList> games;
    for (int i = 0; i < GetNumRoomInterfaces(); ++i)
        if (RoomInterface* entry = GetRoomInterface(i)) games.push_back(entry->GetPrfNames());
    for (const std::string& name : PrfList(GetPrfNames(), GetProductPrfFileName(), games))
        ResourceManager::AddDynamicPrf(name.c_str());
}

void Shell::InitCharacterPrfList() {
    // Packages are named after the characters' fixed names, never after
    // their (translatable) display texts.
    std::vector<std::string> names;
    for (int i = 0; i < GetNumAICharactersAndVoices(); ++i) {
        const char* name = GetNameFromCID(GetAICharacterID(i));
        if (name && *name) names.emplace_back(name);
    }
    for (const std::string& name : CharacterPrfNames(names)) ResourceManager::AddDynamicPrf(name.c_str());
}

bool Shell::MenuCreated(zebMenu* menu, int id) {
    if (!menu || id != 100055) return true;
    RoomInterface* entry = GetRoomInterface(GetCurrentRoomNum());
    if (entry && entry->GetLegendViews()) menu->AddMenuItem(100060, -1, 100058, true);
    if (!room || !room->HasTutorial()) menu->RemoveMenuItem(100059, 0);
    return true;
}

int Shell::GetFaceMakerButtonIndex() {
    for (int i = 0; i < GetNumMainScreenButtonViews(); ++i)
        if (GetMainScreenButtonID(i) == 2001) return i;
    return 0;
}

void Shell::ClickedMainScreenRoomButton(int n) {
    if (InAGameRoom(n)) {
        RoomInterface* entry = GetRoomInterface(n);
        if (!entry || !entry->ClickedMainScreenRoomButton()) GoToGame(n, -1);
        return;
    }
    SetNextRoom(n);
}

void Shell::LaunchBrowserToWebSite(const char* address) {
    if (address && *address) OpenWebAddress(address);
}

void Shell::LaunchBrowserWithID(const char* address) {
    if (!address || !*address || !pApp) return;
    std::string id = "2000";
    std::unique_ptr<VIniFile> ident(pApp->NewIniFile("ostrel.inf", "Ident"));
    if (ident) {
        char text[100] = {};
        ident->ReadString("SubProductID", "", text, sizeof text);
        if (!text[0]) ident->ReadString("ProductID", "", text, sizeof text);
        if (text[0]) id = text;
    }
    OpenWebAddress(std::string(address) + "#" + id);
}

tag_ZarvoShadow Shell::GetShadowView(int index) {
    return ::GetShadowView(index, GetNumShadowViews(), GetNumEasterShadowViews());
}

int Shell::GetShadowIndexFromShadow(tag_ZarvoShadow shadow) {
    return ::GetShadowIndexFromShadow(shadow, GetNumShadowViews());
}

int Shell::GetShadowViewNum(int index, bool facingEast) {
    tag_ZarvoShadow s = GetShadowView(index);
    return facingEast ? s.east : s.west;
}

int Shell::GetMenuRolloverSound() { return room ? room->GetMenuRolloverSound() : 0; }
int Shell::GetMenuRolloverEasterSound() { return room ? room->GetMenuRolloverEasterSound() : 0; }
int Shell::GetMenuClickSound() { return room ? room->GetMenuClickSound() : 0; }
