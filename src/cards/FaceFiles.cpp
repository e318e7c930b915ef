/*
 * Stores each face as a numbered .fac file, with its speaking voice in a .voc file of the same
 * number. Names are checked before a path is built, and a bad name gives an empty path that the
 * callers treat as failure. Reading goes through ReadSmallFile, then decoding, then checks on the
 * face and its pieces, while writing goes through WriteFileAtomically. The piece check needs lists
 * handed over earlier by SetKnownFacePieces and is skipped without them.
 */
#include "cards/FaceFiles.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cards/FaceMakerPieces.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"

namespace fs = std::filesystem;

namespace {

// Files copied from the older faces folder are small; anything larger is not ours.
constexpr size_t kMaxCopiedFileSize = 64 * 1024;

// Needs a name that IsValidFaceFileName accepted, because it copies seven characters unchecked:
// "0000012.fac" becomes "0000012.voc".
std::string WithExtension(const char* faceFile, const char* extension) {
    return std::string(faceFile, 7) + extension;
}

// Holds shared ownership of the lists, so they stay alive after the caller that set them lets go.
std::shared_ptr<const FMResourceManager>& KnownPieces() {
    static std::shared_ptr<const FMResourceManager> pieces;
    return pieces;
}

// The first piece the lists do not offer for its place (clothing: for the
// face's torso); -1 when every piece is offered or no lists are known.
int UnknownPiece(const FACEINFO& face) {
    const std::shared_ptr<const FMResourceManager>& pieces = KnownPieces();
    if (!pieces || !pieces->IsValid()) return -1;
    for (int type = 0; type < FMP_NUM_PIECES; ++type) {
        const int32_t piece = face.piece[type];
        // Piece 0 marks an empty place and is not looked up.
        if (piece != 0 && pieces->GetIndexOfPiece(type, piece, face.piece[FMP_TORSO]) < 0) return type;
    }
    return -1;
}

}  // namespace

// A short name fails in the loop at its terminator, so the comparison after it never starts beyond
// the string. The extension must be in lower case.
bool IsValidFaceFileName(const char* name) {
    if (!name) return false;
    for (int i = 0; i < 7; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return std::strcmp(name + 7, ".fac") == 0;
}

std::string FaceFilePath(const std::string& folder, const char* name) {
    if (folder.empty() || !IsValidFaceFileName(name)) return {};
    return folder + "/" + name;
}

std::string VoiceFilePath(const std::string& folder, const char* faceFile) {
    if (folder.empty() || !IsValidFaceFileName(faceFile)) return {};
    return folder + "/" + WithExtension(faceFile, ".voc");
}

// Reads at most one byte more than maxSize, so a caller can tell an oversized file by its length:
// with maxSize 4, a file of 5 bytes or more returns 5. Such a file still returns true, and so does
// an empty one. After a read error nothing partial is kept.
bool ReadSmallFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& out) {
    out.clear();
    if (path.empty()) return false;
    std::FILE* file = OSOpenPlainFile(path);
    if (!file) return false;
    out.resize(maxSize + 1);
    size_t n = std::fread(out.data(), 1, out.size(), file);
    bool good = !std::ferror(file);
    std::fclose(file);
    out.resize(good ? n : 0);
    return good;
}

void SetKnownFacePieces(std::shared_ptr<const FMResourceManager> pieces) { KnownPieces() = std::move(pieces); }

// The output is untouched for NotRead and WrongSize, but for NotAFace it already holds the decoded
// face. A bad name gives an empty path and so ends as NotRead.
FaceFileRead ReadFaceFile(const std::string& folder, const char* name, FACEINFO& out) {
    std::string path = FaceFilePath(folder, name);
    std::vector<uint8_t> bytes;
    if (!ReadSmallFile(path, kFaceInfoSize, bytes)) return FaceFileRead::NotRead;
    FACEINFO face{};
    if (!DecodeFaceFile(bytes.data(), bytes.size(), face)) {
        DebugString("Face file %s is not %zu bytes long; ignored\n", path.c_str(), kFaceInfoSize);
        return FaceFileRead::WrongSize;
    }
    out = face;
    if (const char* fault = FaceInfoFault(face)) {
        DebugString("Face file %s holds no face: %s\n", path.c_str(), fault);
        return FaceFileRead::NotAFace;
    }
    const int unknown = UnknownPiece(face);
    if (unknown >= 0) {
        DebugString("Face file %s names piece %d for place %d, which the face maker does not have\n", path.c_str(),
                    static_cast<int>(face.piece[unknown]), unknown);
        return FaceFileRead::NotAFace;
    }
    return FaceFileRead::Loaded;
}

// Reads into a local face first, so the caller's face changes only on success.
bool LoadFaceFile(const std::string& folder, const char* name, FACEINFO& out) {
    FACEINFO face{};
    if (ReadFaceFile(folder, name, face) != FaceFileRead::Loaded) return false;
    out = face;
    return true;
}

bool SaveFaceFile(const std::string& folder, const char* name, const FACEINFO& face) {
    std::string path = FaceFilePath(folder, name);
    if (path.empty()) return false;
    std::vector<uint8_t> bytes = EncodeFaceFile(face);
    return WriteFileAtomically(path, bytes.data(), bytes.size());
}

// Tests by opening the file, so one that exists but cannot be opened counts as missing here.
// FaceFileThereButUnreadable covers that case.
bool FaceFileExists(const std::string& folder, const char* name) {
    std::string path = FaceFilePath(folder, name);
    if (path.empty()) return false;
    std::FILE* file = OSOpenPlainFile(path);
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool FaceFileThereButUnreadable(const std::string& folder, const char* name) {
    const std::string path = FaceFilePath(folder, name);
    if (path.empty()) return false;
    std::error_code ec;
    // Does not follow a link at the end of the path, so a link whose target is gone still counts
    // as there.
    const fs::file_status status = fs::symlink_status(path, ec);
    // A lookup that fails otherwise than on a name not there (the faces
    // folder a loop of links) hides what is there: unreadable, never gone.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) return true;
    if (!fs::exists(status)) return false;
    FACEINFO face{};
    // A file that opens but holds no valid face also counts as unreadable.
    return !LoadFaceFile(folder, name, face);
}

// Falls back to the default voice for a missing name, a missing or short file, or a number out of
// range.
CIDEnum GetFaceVoice(const std::string& folder, const char* faceFile) {
    if (!faceFile || !*faceFile) return kDefaultVoice;
    std::string path = VoiceFilePath(folder, faceFile);
    std::vector<uint8_t> bytes;
    if (path.empty() || !ReadSmallFile(path, 4, bytes)) return kDefaultVoice;
    if (bytes.size() < 4) {
        DebugString("Voice file %s is too short; using the first voice\n", path.c_str());
        return kDefaultVoice;
    }
    ByteReader reader(bytes.data(), bytes.size(), ByteOrder::Little);
    // Bytes 03 00 00 00 read as 3. Any bytes after the first four are ignored.
    int32_t voice = reader.I32();
    if (voice < 0 || voice > kLastHumanVoice) {
        DebugString("Voice file %s names no speaker (%d); using the first voice\n", path.c_str(), voice);
        return kDefaultVoice;
    }
    return static_cast<CIDEnum>(voice);
}

bool SetFaceVoice(const std::string& folder, const char* faceFile, CIDEnum voice) {
    // A face without a file name fails quietly, while a malformed name raises the assertion below.
    if (!faceFile || !*faceFile) return false;
    std::string path = VoiceFilePath(folder, faceFile);
    if (path.empty()) {
        OSAssertNamed("strstr(pcFaceFile, \".fac\")");
        return false;
    }
    // The byte order must match the one GetFaceVoice reads with.
    ByteWriter writer(ByteOrder::Little);
    writer.I32(voice);
    if (!WriteFileAtomically(path, writer.Data().data(), writer.Size())) {
        OSAssertNamed("voice file written");
        return false;
    }
    return true;
}

std::optional<std::string> NextUnusedFaceFileName(const std::string& folder) {
    if (folder.empty()) return std::nullopt;
    // Takes the lowest free number, so gaps left by deleted faces are filled first. The name is
    // not reserved: it stays free until a file is saved under it.
    for (int n = 0; n < kMaxFaceFiles; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%07d.fac", n);
        std::error_code ec;
        // A file that exists but cannot be read still holds its name: a
        // new face must never replace it.
        if (!fs::exists(fs::path(folder) / name, ec) && !ec) return std::string(name);
    }
    return std::nullopt;
}

// Returns -1 when either folder cannot be used, otherwise the number of files copied, which may be
// 0. The faces folder is created before the older one is looked at, so it can exist even after -1.
int CopyFaceCreatorFiles(const std::string& facesFolder, const std::string& olderFolder) {
    std::error_code ec;
    if (facesFolder.empty()) return -1;
    fs::create_directories(facesFolder, ec);
    // This test decides, not the result of the creation, which also reports false for a folder
    // that was already there.
    if (!fs::is_directory(facesFolder, ec)) return -1;
    if (olderFolder.empty()) return -1;
    fs::directory_iterator it(olderFolder, ec);
    if (ec) return -1;
    int copied = 0;
    // An error while listing ends the loop, and the files copied so far still count.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        fs::path target = fs::path(facesFolder) / entry.path().filename();
        // A file already in the faces folder is never overwritten, so running this again copies
        // only what is missing.
        if (fs::exists(target, entryError) || entryError) continue;
        std::vector<uint8_t> bytes;
        // Exactly 65536 bytes is still copied, but one more is refused.
        if (!ReadSmallFile(entry.path().string(), kMaxCopiedFileSize, bytes) || bytes.size() > kMaxCopiedFileSize) {
            DebugString("Not copying %s into the faces folder\n", entry.path().c_str());
            continue;
        }
        if (WriteFileAtomically(target.string(), bytes.data(), bytes.size())) ++copied;
    }
    return copied;
}
