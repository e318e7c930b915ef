/*
 * Finds the bytes of a resource and holds them either as a buffer it owns or as a stream with an
 * offset and length. Constructors set the identity and attach the object to its manager; unless
 * the bytes are handed in, a search follows, first through loose files and then, for numbered
 * resources, through the manager's archives. The first source that delivers ends the search, and
 * the outcome is logged rather than returned. A loose file's stream belongs to the resource, while
 * an archive's stream is borrowed, and teardown depends on that difference.
 */
#include "platform/resources/Resource.h"

#include <climits>
#include <cstring>
#include <memory>

#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/resources/PRF.h"
#include "platform/resources/ResourceManager.h"
#include "platform/base/SysInfo.h"

namespace {

// "1234.TEX " style file names; the path conversion drops the trailing blank.
std::string LooseFileName(const std::string& folder, const char* manager, bool optional, int number,
                          const std::string& name, ResourceType type) {
    // With folder "res", manager "game", optional true, number 12, an empty name and type "TEX ",
    // this builds "res/game/optional/12.TEX ". A non-empty name takes the place of the number.
    std::string path = folder + "/";
    if (manager) path += std::string(manager) + "/";
    if (optional) path += "optional/";
    path += name.empty() ? std::to_string(number) : name;
    path += "." + ResourceTypeText(type);
    return path;
}

}  // namespace

Resource::Resource(ResourceType type, int number, ResourceManager* manager, bool load) {
    InitIdentity(type, number, nullptr, manager);
    LoadFromSources(load);
}

Resource::Resource(const char* type, int number, ResourceManager* manager, bool load) {
    // An unusable type text gives code 0. The number is then forced to 0 as well and the search is
    // skipped, so no failure is logged either.
    ResourceType code = ResourceTypeFromText(type);
    InitIdentity(code, code ? number : 0, nullptr, manager);
    if (code) LoadFromSources(load);
}

Resource::Resource(ResourceType type, const char* name, ResourceManager* manager, bool load) {
    InitIdentity(type, 0, name, manager);
    LoadFromSources(load);
}

Resource::Resource(ResourceType type, int number, const unsigned char* bytes, int size, ResourceManager* manager) {
    InitIdentity(type, number, nullptr, manager);
    if (sysInfo.listResources) DebugString("Resource %i created.  ", number);
    // Null bytes or a size below 1 leave the data null and the size 0; no search is made in their
    // place.
    if (bytes && size > 0) {
        data_ = new unsigned char[size];
        std::memcpy(data_, bytes, static_cast<size_t>(size));
        size_ = size;
    }
}

Resource::Resource(DeferLoad, ResourceType type, int number, const char* name, ResourceManager* manager) {
    InitIdentity(type, number, name, manager);
}

void Resource::InitIdentity(ResourceType type, int number, const char* name, ResourceManager* manager) {
    type_ = type;
    number_ = number;
    name_ = name ? name : "";
    // Names are cut to 259 characters, one less than kNameSize.
    if (name_.size() >= kNameSize) name_.resize(kNameSize - 1);
    // The default manager may itself be null; the resource is then attached to nothing and can
    // only be found as a loose file.
    manager_ = manager ? manager : DefaultResourceManager();
    if (manager_) manager_->attached_.insert(this);
}

Resource::~Resource() {
    // The manager's attached set holds a plain pointer to this object, so it has to be told before
    // the object is gone. After Orphan the pointer is null and this step is skipped.
    if (manager_) manager_->Detach(this);
    for (int slot = 0; slot < kUserDataSlots; ++slot) {
        if (userData_[slot].data && userData_[slot].deleteWithResource) DeleteUserData(slot);
    }
    delete[] data_;
    CloseStream();
}

void Resource::CloseStream() {
    // A borrowed stream is only forgotten: closing it here would cut off the archive and every
    // other resource reading through it.
    if (stream_ && ownsStream_) std::fclose(stream_);
    stream_ = nullptr;
    ownsStream_ = false;
    streamOffset_ = streamLength_ = 0;
}

void Resource::Orphan() {
    manager_ = nullptr;
    // Data in memory and a loose file's own stream stay usable after the manager has gone.
    if (!ownsStream_) CloseStream();  // the archive's stream closes with the manager
}

unsigned char* Resource::GetData() { return data_; }

void Resource::SetData(unsigned char* data, int size) {
    // The old buffer is freed first, so `data` must not be the buffer already held. Null empties
    // the resource and sets the size to 0.
    delete[] data_;
    data_ = data;
    size_ = data ? size : 0;
}

FILE* Resource::OpenOverrideFile(std::string&) { return nullptr; }

void Resource::LoadFromSources(bool load) {
    // Number 0 with no name identifies nothing, so there is nothing to search for or log.
    if (number_ == 0 && name_.empty()) return;
    RunResourceLoadSoundHook();

    std::string where;
    bool fromFile = false;
    if (!sysInfo.lookInPrfsOnly) fromFile = FindLooseFile(load, where);
    bool found = fromFile;
    // Archives are searched by type and number alone, so a named resource, whose number is 0,
    // stops at the loose files.
    if (!found && number_ != 0) found = FindInArchives(load, where);
    Log(load, fromFile, found, where);
}

bool Resource::FindLooseFile(bool load, std::string& foundPath) {
    FILE* file = nullptr;
    if (type_ == kResTEX) file = OpenOverrideFile(foundPath);
    const char* managerName = manager_ ? manager_->GetName() : nullptr;
    // Folders are tried in slot order up to the first null one, and within each the plain folder
    // comes before "optional". An override file that was opened skips the whole loop.
    for (int slot = 0; !file && slot < ResourceManager::kPathSlots; ++slot) {
        const char* folder = ResourceManager::GetDynamicResourcePath(slot);
        if (!folder) break;
        for (bool optional : {false, true}) {
            std::string path = LooseFileName(folder, managerName, optional, number_, name_, type_);
            file = OSFileOpen(path.c_str(), "rb", foundPath);
            if (file) break;
        }
    }
    if (!file) return false;

    if (!load) {
        long length = OSFileLength(file);
        // Sizes are kept as int, so a longer file is refused. False sends the caller on to the
        // archives.
        if (length < 0 || length > INT_MAX) {
            DebugString("Resource file %s is too large or unreadable.\n", foundPath.c_str());
            std::fclose(file);
            return false;
        }
        stream_ = file;
        ownsStream_ = true;
        streamOffset_ = 0;
        streamLength_ = size_ = static_cast<int>(length);
        readPosition = 0;
        return true;
    }
    bool ok = ReadWholeFile(file, foundPath);
    std::fclose(file);
    return ok;
}

bool Resource::ReadWholeFile(FILE* file, const std::string& path) {
    long length = OSFileLength(file);
    if (length < 0 || length > INT_MAX) {
        DebugString("Resource file %s is too large or unreadable.\n", path.c_str());
        return false;
    }
    // An empty file counts as found: it gets a one-byte buffer, so its data is non-null with size
    // 0.
    std::unique_ptr<unsigned char[]> buf(new unsigned char[length ? length : 1]);
    size_t numRead = std::fread(buf.get(), 1, static_cast<size_t>(length), file);
    if (!OSAssert(numRead == static_cast<size_t>(length))) return false;  // a short read is no data
    // Ownership passes to the resource only after a full read; on the early return above, the
    // unique_ptr frees the buffer and earlier data is untouched.
    SetData(buf.release(), static_cast<int>(length));
    return true;
}

bool Resource::FindInArchives(bool load, std::string& archivePath) {
    if (!manager_) return false;
    // Going through 32 bits keeps a negative number from widening where unsigned long has 64: -1
    // becomes 4294967295, which fits the 32-bit number of a directory entry.
    const unsigned long number = static_cast<uint32_t>(number_);
    for (const auto& archive : manager_->archives_) {
        // A listed entry may still fail to load; the loop then goes on, so a later archive can
        // supply the same type and number.
        if (archive->HasResource(type_, number)) {
            if (!load) {
                int offset = 0, length = 0;
                FILE* stream = archive->Load(type_, number, &offset, &length);
                if (stream) {
                    stream_ = stream;
                    ownsStream_ = false;
                    streamOffset_ = offset;
                    streamLength_ = size_ = length;
                    readPosition = 0;
                    archivePath = archive->GetPath();
                    return true;
                }
            }
            // Read into memory; also for compressed members, which cannot be streamed.
            unsigned char* bytes = nullptr;
            int size = 0;
            // A resource asked for with `load` false can therefore end up with data and no stream,
            // so callers must check which of the two they got.
            if (archive->Load(type_, number, &bytes, &size)) {
                SetData(bytes, size);
                archivePath = archive->GetPath();
                return true;
            }
        }
        RunResourceLoadSoundHook();
    }
    return false;
}

void Resource::Log(bool load, bool fromFile, bool found, const std::string& where) {
    const char c0 = ResourceTypeChar(type_, 0), c1 = ResourceTypeChar(type_, 1), c2 = ResourceTypeChar(type_, 2),
               c3 = ResourceTypeChar(type_, 3);
    // With listing on, every search is reported, including a loose-file miss that an archive then
    // made good. With it off, only complete failures are.
    if (sysInfo.listResources) {
        if (fromFile) {
            DebugString(load ? "Resource %s loaded.  " : "Resource %s found.  ", where.c_str());
        } else {
            if (!sysInfo.lookInPrfsOnly) DebugString("Resource %d.%c%c%c%c not found!  ", number_, c0, c1, c2, c3);
            if (found)
                DebugString(load ? "Resource %d.%c%c%c%c loaded from %s" : "Resource %d.%c%c%c%c found in %s",
                            number_, c0, c1, c2, c3, where.c_str());
            else if (number_ != 0)
                DebugString("Resource %d.%c%c%c%c not found in .prf!", number_, c0, c1, c2, c3);
        }
        DebugString("\r\n");
    } else if (!found) {
        if (number_ != 0)
            DebugString("Resource %d.%c%c%c%c failed to load!\r\n", number_, c0, c1, c2, c3);
        else
            DebugString("Resource %s.%c%c%c%c failed to load!\r\n", name_.c_str(), c0, c1, c2, c3);
    }
    // A named resource can't be found in this mode, since loose files are skipped and archives
    // need a number.
    if (!found && number_ == 0 && sysInfo.lookInPrfsOnly)
        DebugString("Cannot Find Resource %s.%c%c%c%c while looking in Prfs only!", name_.c_str(), c0, c1, c2, c3);
}

unsigned char* Resource::Lock() {
    if (!data_) {
        // The count stays unchanged on this path, so a null result must not be paired with Unlock,
        // which would release another holder's lock.
        OSAssertNamed("data");
        return nullptr;
    }
    ++lockCount_;
    return data_;
}

void Resource::Unlock() {
    // The count stops at 0, so a surplus call does nothing.
    if (lockCount_ > 0) --lockCount_;
}

bool Resource::AddUserData(int slot, void* data, bool copy, int size, bool deleteWithResource, bool owned) {
    if (slot < 0 || slot >= kUserDataSlots) return false;
    void* stored = data;
    if (copy) {
        if (size < 1 || !data) return false;
        unsigned char* bytes = new unsigned char[size];
        std::memcpy(bytes, data, static_cast<size_t>(size));
        stored = bytes;
        owned = true;
    }
    // Old contents go only after the arguments are accepted and the copy is made. A rejected call
    // leaves the slot as it was, and the source of a copy may be the slot's own old data.
    if (userData_[slot].data && userData_[slot].deleteWithResource) DeleteUserData(slot);
    userData_[slot] = UserData{deleteWithResource, owned, stored};
    return true;
}

void* Resource::GetUserData(int slot) const {
    if (slot < 0 || slot >= kUserDataSlots) return nullptr;
    return userData_[slot].data;
}

bool Resource::ClearUserData(int slot) {
    if (slot < 0 || slot >= kUserDataSlots || !userData_[slot].data) return false;
    // Whoever calls this must keep the pointer if the data still has to be freed. An empty slot
    // gives false.
    userData_[slot] = UserData{};
    return true;
}

bool Resource::DeleteUserData(int slot) {
    if (slot < 0 || slot >= kUserDataSlots || !userData_[slot].data) return false;
    // The slot's marks are not consulted here, so a direct call frees even a pointer stored
    // without delete-with-resource; it too must come from new unsigned char[].
    delete[] static_cast<unsigned char*>(userData_[slot].data);
    userData_[slot] = UserData{};
    return true;
}
