#pragma once
// The pack being made: every resource with the file it goes to, written
// out in a fixed order so the same inputs always give the same bytes.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/resources/ResourceType.h"

class Pack {
public:
    // Where a resource is stored: a PRF archive, a ZIP archive (both by file
    // name), a loose "<number>.<TYPE>" file in the pack's folder, a
    // "<number>.ogg" song in a stream folder, or a data file the program
    // opens by name (`file`, a path inside the pack's folder; no type or
    // number).
    enum class Kind { Prf, Zip, Loose, Stream, Named };

    void Add(Kind kind, const std::string& file, ResourceType type, int number, std::vector<uint8_t> bytes);
    // A data file at `path` (relative, with "/" between folders).
    void AddNamedFile(const std::string& path, std::vector<uint8_t> bytes);

    // Writes every file into `folder` (made when missing). Each file is
    // written beside its place and renamed over it when complete.
    void Write(const std::string& folder) const;

    // The resources of one archive or folder, for listing.
    struct Entry {
        Kind kind;
        std::string file;
        ResourceType type;
        int number;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Entry>& Entries() const { return entries_; }
    size_t TotalBytes() const;

private:
    std::vector<Entry> entries_;
};

// "3200005.TEX": the loose-file name of a resource.
std::string LooseName(ResourceType type, int number);
// The name an entry goes by in listings: its loose-file name, or the path
// of a named file.
std::string EntryName(const Pack::Entry& e);
