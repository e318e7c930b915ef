/*
 * Supplies the face-maker piece lists from ini resources. A source picks its resource while it is
 * constructed, then answers Value calls from it as an FMResourceManager fills its lists.
 */
#include "cards/FaceMakerPieceList.h"

#include "platform/resources/Resource.h"
#include "platform/resources/ResourceIniFile.h"

namespace {

// A torso line's text, with its terminator.
constexpr int kPieceListValueBuffer = static_cast<int>(kMaxTorsoTextLength) + 1;

void RefreshOlderPieceListCopy(const std::string& path, ResourceManager* manager) {
    if (path.empty()) return;
    Resource older(kResINI, kOlderPieceListResource, manager, true);
    const auto* data = static_cast<const uint8_t*>(older.GetData());
    // A copy that cannot be written is only a missing convenience.
    if (data && older.GetSize() >= 0) SyncOlderPieceListCopy(path, data, static_cast<size_t>(older.GetSize()));
}

}  // namespace

ResourcePieceListSource::ResourcePieceListSource(const std::string& olderCopyPath, ResourceManager* manager) {
    std::unique_ptr<ResourceIniFile> found;
    // The lambda keeps the ini that loaded, so the chosen number and the object held belong
    // together and nothing is opened a second time.
    number_ = ChoosePieceListResource([&](int number) {
        auto ini = std::make_unique<ResourceIniFile>(number, manager, false);
        if (!ini->Loaded()) return false;
        found = std::move(ini);
        return true;
    });
    // With no piece list the source stays unloaded and the older copy is not refreshed either.
    if (!found) return;
    ini_ = std::move(found);
    RefreshOlderPieceListCopy(olderCopyPath, manager);
}

ResourcePieceListSource::~ResourcePieceListSource() = default;

// The section is selected again on each call, because successive calls may name different ones.
// Empty text returns false, which ends a torso or piece list but merely skips a clothing key.
bool ResourcePieceListSource::Value(const char* section, int key, std::string& out) const {
    out.clear();
    if (!ini_ || !section) return false;
    ini_->Init(section);
    char buffer[kPieceListValueBuffer] = {};
    ini_->ReadString(std::to_string(key).c_str(), "", buffer, kPieceListValueBuffer);
    out = buffer;
    return !out.empty();
}

std::string OlderPieceListCopyPath(const std::string& facesFolder) {
    if (facesFolder.empty()) return {};
    return facesFolder + "/" + kOlderPieceListFileName;
}

std::unique_ptr<FMResourceManager> MakeFaceMakerResources(const std::string& facesFolder, ResourceManager* manager) {
    ResourcePieceListSource source(OlderPieceListCopyPath(facesFolder), manager);
    // The source can be a local: the manager reads it fully in its constructor and keeps no
    // pointer to it.
    return std::make_unique<FMResourceManager>(source.Loaded() ? &source : nullptr);
}

std::shared_ptr<const FMResourceManager> LoadFacePieceLists(ResourceManager* manager) {
    // Probes the resources first, because constructing a source when none loads would assert in
    // ChoosePieceListResource.
    bool any = false;
    for (int n = kLastPieceListResource; n >= kFirstPieceListResource && !any; --n)
        any = ResourceIniFile(n, manager, false).Loaded();
    if (!any) return nullptr;
    ResourcePieceListSource source("", manager);
    if (!source.Loaded()) return nullptr;
    return std::make_shared<const FMResourceManager>(&source);
}
