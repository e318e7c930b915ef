#include "shell/startup/FaceMakerStartup.h"

#include <cstdio>
#include <cstring>

#include "cards/FaceFiles.h"
#include "cards/FaceMakerPieceList.h"
#include "cards/FaceMakerPieces.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/ResourceManager.h"

namespace {

constexpr const char* kDefaultFacesFolder = "faces";
// Room for the folder, "/" and a face or ini file name in the 260-byte field.
constexpr size_t kMaxFacesFolderLength = 200;

}  // namespace

std::string FacesFolderFromText(const char* text) {
    if (!text || !*text) return kDefaultFacesFolder;
    const size_t length = std::strlen(text);
    bool bare = length <= kMaxFacesFolderLength && std::strcmp(text, ".") != 0 && std::strstr(text, "..") == nullptr;
    for (const char* p = text; bare && *p; ++p)
        if (*p == '/' || *p == '\\' || *p == ':' || static_cast<unsigned char>(*p) < 0x20) bare = false;
    if (bare) return text;
    DebugString("Faces folder \"%.60s\" is not a plain folder name; using \"%s\"\n", text, kDefaultFacesFolder);
    return kDefaultFacesFolder;
}

void GetFaceMakerPath() {
    constexpr const char* kKey = "SID_SHELL_FACECREATPATH_MAC";
    const char* text = GSS(kKey);
    // No string table gives the key back: never a folder of that name.
    const std::string folder = FacesFolderFromText(text && std::strcmp(text, kKey) == 0 ? "" : text);
    std::snprintf(sysInfo.faceMakerFolder, sizeof sysInfo.faceMakerFolder, "%s", folder.c_str());
    char older[260] = "FaceCreator";
    ConvertPathToCoreDataPath(older);
    CopyFaceCreatorFiles(sysInfo.faceMakerFolder, older);
}

void AddFaceMakerPRFRange(int base) {
    for (const std::string& name : FaceMakerPackageNames(base)) ResourceManager::AddDynamicPrf(name.c_str());
}

void InitFaceMaker() {
    GetFaceMakerPath();
    ResourceManager::AddDynamicPrfPath(sysInfo.faceMakerFolder);
    AddFaceMakerPRFRange(kTalkingPiecePackages);
    AddFaceMakerPRFRange(kOlderPiecePackages);
    if (pApp) pApp->FindPrfs();
    // A face naming pieces the lists do not offer is no face of ours.
    SetKnownFacePieces(LoadFacePieceLists());
}
