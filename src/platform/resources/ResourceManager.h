#pragma once
// Finds resources as loose files along the resource folders or in the
// manager's archives, caches each loaded resource with a reference count and
// frees unreferenced ones on request.
//
// The application owns a default manager (no name), which opens every
// archive name along every archive folder; a named manager opens only that
// archive name and looks for loose files only inside its own subfolder.
//
// Search order for a loose file N.T of a resource: for each resource folder
// P in turn, P/N.T then P/optional/N.T (a named manager M: P/M/N.T then
// P/M/optional/N.T). Archives are asked only when no loose file gave data,
// front to back; archives found later by LoadPrfs sit in front.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/base/Object.h"
#include "platform/resources/ResourceType.h"

class PRF;
class Resource;

// One cached resource and how many holders it has.
class ResourceNode : public Object {
public:
    ResourceNode(Resource* r, int count) : resource(r), referenceCount(count) {}
    Resource* resource;
    int referenceCount;
};

class ResourceManager : public Object {
public:
    static constexpr int kPathSlots = 200;

    // With a name: opens that archive name along the archive folders; with
    // null: every archive name along every archive folder. Joins the
    // application's list of managers.
    explicit ResourceManager(const char* name = nullptr);
    // Leaves the application's list and deletes every cached resource and
    // every archive. A resource that is still held is not deleted under its
    // holder: it is cut loose from the manager (and from the archives'
    // streams) and kept until the program ends. Resources made with this
    // manager but not cached are cut loose the same way.
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Opens the archives along the archive folders (see the class comment).
    virtual void LoadPrfs();
    // Opens one archive name along the archive folders (named managers).
    void AddPrfs(const char* name);

    // The cached resource with its count raised, or a new one with count 1.
    // Never null for a valid type: a missing resource has null data.
    // "OGG " and "MP3 " read their data only with `load`; "SONG" gives a
    // "WAV " resource left on disk; every other type is read whatever
    // `load` says.
    Resource* LoadResource(ResourceType type, int number, bool load = true);
    // The type as text; null for a text over four characters.
    Resource* LoadResource(const char* type, int number, bool load = true);
    // By name (loose files only).
    Resource* LoadResource(ResourceType type, const char* name);
    // Loads and releases at once: cached, not held.
    void PreloadResource(ResourceType type, int number, bool load = true);
    // Drops one reference (never below 0); the resource stays cached.
    void FreeResource(Resource* resource);
    // Adopts a resource made elsewhere, with one reference.
    void AddResource(Resource* resource);
    // Deletes a cached resource that nobody holds. A held or locked one is
    // left alone (after a log line), so no holder is left with a dangling
    // pointer. False when nothing was deleted.
    bool PurgeResource(Resource* resource);
    // Deletes unreferenced resources, oldest first, while the memory figure
    // of sysInfo is above `level`.
    void PurgeResources(int level);

    const char* GetName() const { return name_.empty() ? nullptr : name_.c_str(); }

    // Inspection (tools and tests).
    int GetReferenceCount(const Resource* resource) const;  // -1 when not cached
    int GetNumResources() const { return static_cast<int>(nodes_.size()); }
    int GetNumArchives() const { return static_cast<int>(archives_.size()); }
    PRF* GetArchive(int index) const;

    // Global path tables, 200 slots each, filled from the first. Null or
    // empty texts are ignored; AddDynamicPrf stores a name only once; a full
    // table raises an assertion and stores nothing.
    static void AddDynamicResourcePath(const char* path);
    static void AddDynamicPrfPath(const char* path);
    static void AddDynamicPrf(const char* name);
    static void DeleteDynamicResourcePaths();
    static void DeleteDynamicPrfPaths();
    static void DeleteDynamicPrfs();
    // The text in a slot, or null.
    static const char* GetDynamicResourcePath(int slot);
    static const char* GetDynamicPrfPath(int slot);
    static const char* GetDynamicPrf(int slot);

    // Makes resources of one type (the sprite code registers "TEX " here).
    // `name` is null for numbered resources.
    using Maker = Resource* (*)(ResourceType type, int number, const char* name, ResourceManager* manager,
                                bool load);
    static void RegisterResourceMaker(ResourceType type, Maker maker);

private:
    friend class Resource;

    ResourceNode* FindNode(const Resource* resource) const;
    Resource* FindCached(ResourceType type, int number, const char* name) const;
    Resource* Adopt(Resource* resource);
    Resource* Make(ResourceType type, int number, const char* name, bool load);
    void DeleteNodeAt(size_t index);
    bool HasArchivePath(const std::string& path) const;
    // Opens an archive at `path`; null when the file does not open.
    std::unique_ptr<PRF> OpenArchive(const std::string& path);
    // A resource being deleted leaves the cache and the manager.
    void Detach(const Resource* resource);

    std::vector<std::unique_ptr<PRF>> archives_;
    std::vector<std::unique_ptr<ResourceNode>> nodes_;
    // Every live resource made with this manager, cached or not, so that none
    // keeps pointing at the manager or its archives' streams after it is gone.
    std::unordered_set<Resource*> attached_;
    std::string name_;
};

// The application's main resource manager, or null before start-up.
ResourceManager* DefaultResourceManager();

// Called once for each resource read and after each archive that does not
// hold the wanted resource, so that streamed music keeps playing during long
// loads. Does nothing until the sound code installs its hook.
void SetResourceLoadSoundHook(void (*hook)());
void RunResourceLoadSoundHook();
