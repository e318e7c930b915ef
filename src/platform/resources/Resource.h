#pragma once
// A resource is a block of bytes named by a type and a number (or, rarely, a
// name), found as a loose file along the resource folders or inside one of
// its manager's archives. Its data is either read into memory or left on
// disk behind a stream (sounds that are streamed later).
//
// A missing resource is still an object: its data and stream are null and
// the caller decides what to do.

#include <cstdio>
#include <string>

#include "platform/base/Object.h"
#include "platform/resources/ResourceType.h"

class ResourceManager;

class Resource : public Object {
public:
    static constexpr int kUserDataSlots = 5;
    static constexpr int kNameSize = 260;

    // The usual way, through a manager (null: the application's default
    // manager). With `load` false the data of a loose file or archive entry
    // stays on disk behind the stream.
    Resource(ResourceType type, int number, ResourceManager* manager = nullptr, bool load = true);
    // The type as text ("tex" is "TEX "); a text over four characters leaves
    // the resource empty.
    Resource(const char* type, int number, ResourceManager* manager = nullptr, bool load = true);
    // By name (number 0); named resources are only ever loose files.
    Resource(ResourceType type, const char* name, ResourceManager* manager = nullptr, bool load = true);
    // Data given in memory (copied).
    Resource(ResourceType type, int number, const unsigned char* bytes, int size, ResourceManager* manager);
    ~Resource() override;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // The bytes in memory, or null.
    virtual unsigned char* GetData();
    int GetSize() const { return size_; }
    ResourceType GetType() const { return type_; }
    int GetNumber() const { return number_; }
    const char* GetName() const { return name_.c_str(); }
    ResourceManager* GetManager() const { return manager_; }

    // Data left on disk: the stream (a loose file of this resource, or an
    // archive's shared stream, which readers must seek before each read),
    // where the data starts in it and how long it is.
    FILE* GetStream() const { return stream_; }
    int GetStreamOffset() const { return streamOffset_; }
    int GetStreamLength() const { return streamLength_; }
    bool OwnsStream() const { return ownsStream_; }
    int readPosition = 0;  // for readers of the stream

    // Raises the lock count and returns the data (null, after an assertion,
    // when there is none). The lock count keeps a resource from being purged.
    unsigned char* Lock();
    void Unlock();
    int GetLockCount() const { return lockCount_; }

    // Per-resource data of other parts, in slots 0 to 4. A copy is always
    // owned and freed with the resource; a given pointer marked
    // delete-with-resource must come from new unsigned char[].
    bool AddUserData(int slot, void* data, bool copy, int size, bool deleteWithResource, bool owned);
    void* GetUserData(int slot) const;
    // Empties a slot without deleting its data.
    bool ClearUserData(int slot);
    // Deletes a slot's data and empties it.
    bool DeleteUserData(int slot);

protected:
    // For subclasses that must be fully constructed before the search runs
    // (so that OpenOverrideFile reaches them): sets the identity only; the
    // subclass constructor then calls LoadFromSources.
    struct DeferLoad {};
    Resource(DeferLoad, ResourceType type, int number, const char* name, ResourceManager* manager);
    // Finds the resource (loose file, then archives) and reads it or keeps
    // its stream.
    void LoadFromSources(bool load);
    // Called first when looking for a loose "TEX " file: a subclass may
    // supply a file of its own (an artist's override image). The path it
    // used goes to `path`. Null: look as usual.
    virtual FILE* OpenOverrideFile(std::string& path);

    // Replaces the data with `data` (taken over, from new unsigned char[]).
    void SetData(unsigned char* data, int size);
    void SetNumber(int number) { number_ = number; }

private:
    friend class ResourceManager;

    struct UserData {
        bool deleteWithResource = false;
        bool owned = false;
        void* data = nullptr;
    };

    void InitIdentity(ResourceType type, int number, const char* name, ResourceManager* manager);
    bool FindLooseFile(bool load, std::string& foundPath);
    bool ReadWholeFile(FILE* file, const std::string& path);
    bool FindInArchives(bool load, std::string& archivePath);
    void Log(bool load, bool fromFile, bool found, const std::string& where);
    void CloseStream();
    // The manager is going away while the resource is still held: keep the
    // resource alive but cut it from the manager and its archives.
    void Orphan();

    UserData userData_[kUserDataSlots];
    ResourceType type_ = 0;
    int number_ = 0;
    std::string name_;
    FILE* stream_ = nullptr;
    int streamOffset_ = 0;
    int streamLength_ = 0;
    int size_ = 0;
    ResourceManager* manager_ = nullptr;
    bool ownsStream_ = false;
    unsigned char* data_ = nullptr;
    int lockCount_ = 0;
};
