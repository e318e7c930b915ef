/*
 * Collects finished resources in memory and writes them to a folder as archives, loose files,
 * songs and named files. Add refuses duplicates as entries arrive, which lets the writing code
 * assume unique names. Write first works out the paths it will produce, then removes leftovers,
 * then sorts and writes one group per kind and file. Output goes through a temporary file that is
 * renamed into place, so a failed write doesn't leave a half-written file under the final name.
 */
#include "mkresources/core/Pack.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "mkresources/core/ZipWriter.h"
#include "platform/resources/PRF.h"

namespace fs = std::filesystem;

namespace {

// Resources of one file sorted by number, then type.
std::vector<const Pack::Entry*> EntriesOf(const std::vector<Pack::Entry>& all, Pack::Kind kind,
                                          const std::string& file) {
    std::vector<const Pack::Entry*> out;
    for (const Pack::Entry& e : all)
        if (e.kind == kind && e.file == file) out.push_back(&e);
    // Add keeps type and number unique among numbered entries, so this order is total and the
    // output doesn't depend on the order of the Add calls.
    std::sort(out.begin(), out.end(), [](const Pack::Entry* a, const Pack::Entry* b) {
        return std::tie(a->number, a->type) < std::tie(b->number, b->type);
    });
    return out;
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    const fs::path temp = path.string() + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + temp.string());
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered data and can fail on its own, so its result counts too. It is
    // tested first so the file is closed even after a short write.
    if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + temp.string());
    fs::rename(temp, path);
}

void WritePrf(const fs::path& path, const std::vector<const Pack::Entry*>& entries) {
    const fs::path temp = path.string() + ".tmp";
    {
        // The inner block destroys prf before the rename below moves the file into place.
        PRF prf;
        if (!prf.New(temp.c_str())) throw std::runtime_error("cannot create " + temp.string());
        for (const Pack::Entry* e : entries)
            if (!prf.Add(e->bytes.data(), e->bytes.size(), e->type, static_cast<unsigned long>(e->number), nullptr))
                throw std::runtime_error("cannot add a resource to " + temp.string());
    }
    fs::rename(temp, path);
}

}  // namespace

std::string LooseName(ResourceType type, int number) {
    return std::to_string(number) + "." + ResourceTypeText(type, true);
}

std::string EntryName(const Pack::Entry& e) {
    return e.kind == Pack::Kind::Named ? e.file : LooseName(e.type, e.number);
}

void Pack::Add(Kind kind, const std::string& file, ResourceType type, int number, std::vector<uint8_t> bytes) {
    const Entry made{kind, file, type, number, std::move(bytes)};
    for (const Entry& e : entries_) {
        const bool named = e.kind == Kind::Named || kind == Kind::Named;
        // Numbered resources are compared by type and number across the whole pack, whatever their
        // kind or file: the same pair in a ZIP and as a loose file is an error. Named files clash
        // only with each other, by path, since their type and number are just placeholders.
        if (named ? e.kind == kind && e.file == file : e.type == type && e.number == number)
            throw std::runtime_error("resource " + EntryName(made) + " is made twice");
    }
    entries_.push_back(made);
}

void Pack::AddNamedFile(const std::string& path, std::vector<uint8_t> bytes) {
    // The test for ".." is plain text search, so a name such as "a..b" is refused as well.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos)
        throw std::runtime_error("a named file must lie inside the pack: " + path);
    Add(Kind::Named, path, static_cast<ResourceType>(0), 0, std::move(bytes));
}

size_t Pack::TotalBytes() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.bytes.size();
    return n;
}

// Files an older pack left that this one does not make: archives, loose
// resources and songs. Anything else in the folder is left alone.
static void RemoveStaleFiles(const fs::path& root, const std::set<fs::path>& made) {
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        const std::string ext = p.extension().string();
        const std::string stem = p.stem().string();
        // The extension doesn't matter here: 12.ogg and 12.txt both count as numbered. The empty
        // check is needed because all_of is true for an empty range.
        const bool numbered =
            !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
        const bool ours = ext == ".prf" || ext == ".pod" || ext == ".zip" || ext == ".tmp" || numbered;
        if (ours && !made.count(p)) stale.push_back(p);
    }
    // Removal waits until the walk is over, so the directory iterator never runs over entries
    // being deleted.
    for (const fs::path& p : stale) fs::remove(p);
}

void Pack::Write(const std::string& folder) const {
    const fs::path root(folder);
    fs::create_directories(root);
    // The set orders groups by kind and then file name, which fixes the writing order.
    std::set<std::pair<Kind, std::string>> files;
    std::set<fs::path> made;
    for (const Entry& e : entries_) {
        files.insert({e.kind, e.file});
        if (e.kind == Kind::Prf || e.kind == Kind::Zip) made.insert(root / e.file);
        if (e.kind == Kind::Loose) made.insert(root / LooseName(e.type, e.number));
        if (e.kind == Kind::Stream) made.insert(root / e.file / (std::to_string(e.number) + ".ogg"));
        if (e.kind == Kind::Named) made.insert(root / e.file);
    }
    // Has to follow the loop that fills made, or files of this pack would be taken for stale ones.
    RemoveStaleFiles(root, made);
    for (const auto& [kind, file] : files) {
        const auto entries = EntriesOf(entries_, kind, file);
        switch (kind) {
            case Kind::Prf:
                WritePrf(root / file, entries);
                break;
            case Kind::Zip: {
                // The archive is built whole in memory, then written like a loose file.
                ZipWriter zip;
                for (const Entry* e : entries) zip.Add(LooseName(e->type, e->number), e->bytes);
                WriteBytes(root / file, zip.Finish());
                break;
            }
            case Kind::Loose:
                for (const Entry* e : entries) WriteBytes(root / LooseName(e->type, e->number), e->bytes);
                break;
            case Kind::Stream:
                // Here file is a folder name. Streams and named files get their folders created; a
                // PRF or ZIP has to go into a folder that already exists.
                fs::create_directories(root / file);
                for (const Entry* e : entries) WriteBytes(root / file / (std::to_string(e->number) + ".ogg"), e->bytes);
                break;
            case Kind::Named:
                fs::create_directories((root / file).parent_path());
                for (const Entry* e : entries) WriteBytes(root / e->file, e->bytes);
                break;
        }
    }
}
