/*
 * Caches resources by type and number or name, and holds the archives opened for them.
 * LoadResource looks through nodes_ first and raises the count on a hit; otherwise Make builds the
 * resource and Adopt stores it with one reference. FreeResource only lowers the count, so deletion
 * waits for a purge or the destructor. The archive path and name tables are shared by all managers
 * and must be filled before LoadPrfs or AddPrfs runs, since a later entry opens nothing by itself.
 */
#include "platform/resources/ResourceManager.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/resources/PRF.h"
#include "platform/resources/Resource.h"
#include "platform/base/SysInfo.h"

namespace {

using PathTable = std::vector<std::string>;  // at most kPathSlots texts, slot order

PathTable& ResourcePaths() {
    static PathTable table;
    return table;
}
PathTable& PrfPaths() {
    static PathTable table;
    return table;
}
PathTable& PrfNames() {
    static PathTable table;
    return table;
}

void AddToTable(PathTable& table, const char* text, bool once) {
    if (!text || !*text) return;
    if (once && std::find(table.begin(), table.end(), text) != table.end()) return;
    if (table.size() >= static_cast<size_t>(ResourceManager::kPathSlots)) {
        OSAssertNamed("false");
        return;
    }
    table.emplace_back(text);
}

// The pointer refers into the table, so it holds only until the table is next added to or cleared;
// growth can move the strings.
const char* TableSlot(const PathTable& table, int slot) {
    return slot >= 0 && static_cast<size_t>(slot) < table.size() ? table[slot].c_str() : nullptr;
}

// Archive folder with "/" at its end.
std::string FolderWithSeparator(const std::string& folder) {
    std::string path = ConvertWinPathToOSSafePath(folder);
    if (path.empty()) return "./";
    if (path.back() != '/') path += '/';
    return path;
}

// The folder of the disc (after its drive-letter byte), or empty.
std::string DiscFolder() {
    // The bound leaves out the skipped first byte, so a folder that fills the array without a NUL
    // is still read within it.
    size_t n = strnlen(sysInfo.discFolder + 1, sizeof sysInfo.discFolder - 1);
    return std::string(sysInfo.discFolder + 1, n);
}

// Built on first use, so a maker can be registered even during the static initialisation of
// another source file.
std::map<ResourceType, ResourceManager::Maker>& Makers() {
    static std::map<ResourceType, ResourceManager::Maker> makers;
    return makers;
}

// Resources still held when their manager went away; they live until exit.
std::vector<std::unique_ptr<Resource>>& Orphans() {
    static std::vector<std::unique_ptr<Resource>> orphans;
    return orphans;
}

void (*soundHook)() = nullptr;

}  // namespace

ResourceManager* DefaultResourceManager() { return pApp ? pApp->mainResourceManager : nullptr; }

void SetResourceLoadSoundHook(void (*hook)()) { soundHook = hook; }

void RunResourceLoadSoundHook() {
    if (soundHook) soundHook();
}

ResourceManager::ResourceManager(const char* name) {
    // An empty name differs from null: AddPrfs ignores it, so the manager opens no archives,
    // although GetName() gives null in both cases.
    if (name) {
        name_ = name;
        AddPrfs(name);
    } else {
        LoadPrfs();
    }
    // A manager made before the list exists does not join it, so StartResourceServices makes the
    // list first.
    if (pApp && pApp->resourceManagers) pApp->resourceManagers->AddToEnd(this);
}

ResourceManager::~ResourceManager() {
    if (pApp && pApp->resourceManagers) pApp->resourceManagers->Remove(this);
    // With the nodes moved out, the Detach reached from each delete below finds no node to erase
    // and cannot disturb the loop.
    auto nodes = std::move(nodes_);
    nodes_.clear();
    int orphaned = 0;
    for (auto& node : nodes) {
        Resource* r = node->resource;
        if (!r) continue;
        if (node->referenceCount > 0 || r->GetLockCount() > 0) {
            // Taken out here so that the loop over attached_ below does not orphan it a second
            // time.
            attached_.erase(r);
            r->Orphan();
            Orphans().emplace_back(r);
            ++orphaned;
        } else {
            delete r;  // leaves attached_ through Detach
        }
    }
    // What remains was made with this manager but never cached, so it belongs to its maker and is
    // not deleted. Walking a copy keeps the loop valid even if attached_ changes meanwhile.
    for (Resource* r : std::vector<Resource*>(attached_.begin(), attached_.end())) r->Orphan();
    attached_.clear();
    if (orphaned)
        DebugString("Resource manager %s deleted with %d resources still held; they are kept.\n",
                    name_.empty() ? "(default)" : name_.c_str(), orphaned);
    // Archives go last, once no resource can still be using their streams.
    archives_.clear();
}

// Archives ---------------------------------------------------------------------

bool ResourceManager::HasArchivePath(const std::string& path) const {
    for (const auto& a : archives_)
        if (path == a->GetPath()) return true;
    return false;
}

std::unique_ptr<PRF> ResourceManager::OpenArchive(const std::string& path) {
    auto archive = std::make_unique<PRF>();
    archive->Open(path.c_str(), "rb");
    // A file that opened but is damaged stays in the list, reporting every
    // resource as missing, so it is not opened and logged again.
    if (!archive->IsOpen()) return nullptr;
    if (sysInfo.listPrfsFound) DebugString("Found %s\r\n", path.c_str());
    return archive;
}

// Folder archives are inserted in front, so on an empty list folders A, B and names x, y give the
// order B/y, B/x, A/y, A/x. Disc archives are appended in table order and are asked last. A
// repeated call opens only paths that are not yet held.
void ResourceManager::LoadPrfs() {
    for (const std::string& folder : PrfPaths()) {
        const std::string base = FolderWithSeparator(folder);
        for (const std::string& name : PrfNames()) {
            const std::string path = base + name;
            if (HasArchivePath(path)) continue;
            if (auto archive = OpenArchive(path)) archives_.insert(archives_.begin(), std::move(archive));
        }
    }
    const std::string disc = DiscFolder();
    if (disc.empty()) return;
    for (const std::string& name : PrfNames()) {
        // No separator is added here, unlike for the folders above, so the disc folder text must
        // end with its own.
        const std::string path = disc + name;
        if (HasArchivePath(path)) continue;
        if (auto archive = OpenArchive(path)) archives_.push_back(std::move(archive));
    }
}

// Call this once per name: it does not consult HasArchivePath as LoadPrfs does, so a repeat opens
// the archive again.
void ResourceManager::AddPrfs(const char* name) {
    if (!name || !*name) return;
    for (const std::string& folder : PrfPaths()) {
        if (auto archive = OpenArchive(FolderWithSeparator(folder) + name))
            archives_.insert(archives_.begin(), std::move(archive));
    }
    const std::string disc = DiscFolder();
    if (disc.empty()) return;
    if (auto archive = OpenArchive(disc + name)) archives_.push_back(std::move(archive));
}

PRF* ResourceManager::GetArchive(int index) const {
    return index >= 0 && static_cast<size_t>(index) < archives_.size() ? archives_[index].get() : nullptr;
}

// The cache -------------------------------------------------------------------

ResourceNode* ResourceManager::FindNode(const Resource* resource) const {
    // Without this test, null would match a node whose resource is null, which a maker that
    // returns null can leave behind.
    if (!resource) return nullptr;
    for (const auto& node : nodes_)
        if (node->resource == resource) return node.get();
    return nullptr;
}

Resource* ResourceManager::FindCached(ResourceType type, int number, const char* name) const {
    for (const auto& node : nodes_) {
        Resource* r = node->resource;
        if (!r || r->GetType() != type) continue;
        // Number 0 also needs an empty name, so that a request for number 0 does not pick up a
        // resource cached by name whose number is 0.
        if (name ? r->name_ == name : (r->GetNumber() == number && (number != 0 || r->name_.empty()))) {
            // A hit makes the caller a new holder, who owes one FreeResource.
            ++node->referenceCount;
            return r;
        }
    }
    return nullptr;
}

Resource* ResourceManager::Adopt(Resource* resource) {
    nodes_.push_back(std::make_unique<ResourceNode>(resource, 1));
    return resource;
}

Resource* ResourceManager::Make(ResourceType type, int number, const char* name, bool load) {
    // The order of these tests matters: SONG is settled before the table is searched, so a maker
    // registered for it is not consulted. For other types a registered maker comes before the
    // built-in cases.
    if (type == kResSONG) return new Resource(kResWAV, number, this, false);
    auto maker = Makers().find(type);
    if (maker != Makers().end()) return maker->second(type, number, name, this, load);
    if (name) return new Resource(type, name, this, true);
    if (type == kResOGG || type == kResMP3) return new Resource(type, number, this, load);
    return new Resource(type, number, this, true);
}

Resource* ResourceManager::LoadResource(ResourceType type, int number, bool load) {
    // On a hit `load` is not looked at; the resource comes back in whatever state it is in.
    if (Resource* cached = FindCached(type, number, nullptr)) return cached;
    return Adopt(Make(type, number, nullptr, load));
}

Resource* ResourceManager::LoadResource(const char* type, int number, bool load) {
    ResourceType code = ResourceTypeFromText(type);
    if (!code) return nullptr;
    return LoadResource(code, number, load);
}

Resource* ResourceManager::LoadResource(ResourceType type, const char* name) {
    if (!name) return nullptr;
    if (Resource* cached = FindCached(type, 0, name)) return cached;
    return Adopt(Make(type, 0, name, true));
}

void ResourceManager::PreloadResource(ResourceType type, int number, bool load) {
    // The reference gained by loading is dropped again: a new resource ends at 0 and may be
    // purged, while one with two holders goes from 2 to 3 and back to 2.
    FreeResource(LoadResource(type, number, load));
}

void ResourceManager::FreeResource(Resource* resource) {
    ResourceNode* node = FindNode(resource);
    if (!node) {
        DebugString("Freeing an invalid resource!\n");
        return;
    }
    if (node->referenceCount > 0) --node->referenceCount;
}

void ResourceManager::AddResource(Resource* resource) {
    if (!resource) return;
    if (ResourceNode* node = FindNode(resource)) {
        ++node->referenceCount;  // already cached: one more holder, never a second node
        return;
    }
    if (resource->manager_ != this) {
        // Detach also removes the node in the former manager, so two managers never both own the
        // resource and delete it twice.
        if (resource->manager_) resource->manager_->Detach(resource);
        resource->manager_ = this;
        attached_.insert(resource);
    }
    Adopt(resource);
}

int ResourceManager::GetReferenceCount(const Resource* resource) const {
    ResourceNode* node = FindNode(resource);
    return node ? node->referenceCount : -1;
}

void ResourceManager::DeleteNodeAt(size_t index) {
    Resource* r = nodes_[index]->resource;
    // The node goes before the resource, so the Detach reached from the delete finds nothing left
    // to erase.
    nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(index));
    delete r;
}

bool ResourceManager::PurgeResource(Resource* resource) {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        // The argument is dereferenced only after it matches a node, so a pointer that is not in
        // the cache just gives false.
        if (nodes_[i]->resource != resource) continue;
        if (nodes_[i]->referenceCount > 0 || resource->GetLockCount() > 0) {
            DebugString("Resource %d.%s is still in use; it is not purged.\n", resource->GetNumber(),
                        ResourceTypeText(resource->GetType()).c_str());
            return false;
        }
        DeleteNodeAt(i);
        return true;
    }
    return false;
}

// The scan restarts after each deletion, because the indexes have shifted and the memory figure
// must be checked again. It ends when the figure is down to `level` or a whole pass finds nothing
// free. Age means position in nodes_, not last use, since a cache hit does not move a node.
void ResourceManager::PurgeResources(int level) {
    bool again = true;
    while (again && sysInfo.memoryInUse > level) {
        again = false;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const ResourceNode& node = *nodes_[i];
            if (node.referenceCount > 0 || (node.resource && node.resource->GetLockCount() > 0)) continue;
            if (level != 0) DebugString("Purging a resource.\n");
            DeleteNodeAt(i);
            again = true;
            break;
        }
    }
}

// Only unlinks and never deletes: the resource is either being destroyed already or moving to
// another manager through AddResource.
void ResourceManager::Detach(const Resource* resource) {
    attached_.erase(const_cast<Resource*>(resource));
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]->resource == resource) {
            nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// Path tables -------------------------------------------------------------------

void ResourceManager::AddDynamicResourcePath(const char* path) { AddToTable(ResourcePaths(), path, false); }
void ResourceManager::AddDynamicPrfPath(const char* path) { AddToTable(PrfPaths(), path, false); }
void ResourceManager::AddDynamicPrf(const char* name) { AddToTable(PrfNames(), name, true); }
void ResourceManager::DeleteDynamicResourcePaths() { ResourcePaths().clear(); }
// Clearing the tables does not close archives already opened from them.
void ResourceManager::DeleteDynamicPrfPaths() { PrfPaths().clear(); }
void ResourceManager::DeleteDynamicPrfs() { PrfNames().clear(); }
const char* ResourceManager::GetDynamicResourcePath(int slot) { return TableSlot(ResourcePaths(), slot); }
const char* ResourceManager::GetDynamicPrfPath(int slot) { return TableSlot(PrfPaths(), slot); }
const char* ResourceManager::GetDynamicPrf(int slot) { return TableSlot(PrfNames(), slot); }

// A null maker removes the registration, which returns the type to the built-in cases in Make.
// Resources already cached are not affected.
void ResourceManager::RegisterResourceMaker(ResourceType type, Maker maker) {
    if (maker)
        Makers()[type] = maker;
    else
        Makers().erase(type);
}
