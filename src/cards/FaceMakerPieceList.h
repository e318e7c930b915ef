#pragma once
// The face-maker piece list as the game reads it: the highest of the "INI "
// resources 1020009 down to 1020000 that loads. Finding it also refreshes the
// copy of the older piece list (resource 1000001) kept as "facecreator.ini"
// in the faces folder.

#include <memory>
#include <string>

#include "cards/FaceMakerPieces.h"

class ResourceIniFile;
class ResourceManager;

class ResourcePieceListSource : public PieceListSource {
public:
    // `olderCopyPath` is where the older list's copy goes (empty: nowhere);
    // `manager` null is the application's default manager.
    explicit ResourcePieceListSource(const std::string& olderCopyPath, ResourceManager* manager = nullptr);
    ~ResourcePieceListSource() override;

    bool Loaded() const { return ini_ != nullptr; }
    // The resource read; 0 when none loaded.
    int ResourceNumber() const { return number_; }
    // A torso line is read up to 255 characters; an empty value counts as missing.
    bool Value(const char* section, int key, std::string& out) const override;

private:
    mutable std::unique_ptr<ResourceIniFile> ini_;
    int number_ = 0;
};

// The faces folder's copy of the older piece list.
std::string OlderPieceListCopyPath(const std::string& facesFolder);

// The piece lists as they stand, without touching the faces folder; null,
// and nothing asserted, when no piece list loads.
std::shared_ptr<const FMResourceManager> LoadFacePieceLists(ResourceManager* manager = nullptr);

// The piece lists for the face maker, read from the game's resources; every
// list is empty (and IsValid false) when no piece list loads.
std::unique_ptr<FMResourceManager> MakeFaceMakerResources(const std::string& facesFolder,
                                                          ResourceManager* manager = nullptr);
