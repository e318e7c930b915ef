#pragma once
// Face files ("0000042.fac", 76 bytes) and their voice files ("0000042.voc",
// one little-endian int32: the voice's speaker number) in the faces folder.
// A face file name comes from player files and folder listings, so only a
// bare name of seven digits and ".fac" is ever turned into a path.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CharacterIDs.h"
#include "cards/FaceInfo.h"

class FMResourceManager;

// The face maker names faces 0000000.fac to 0000999.fac.
constexpr int kMaxFaceFiles = 1000;
constexpr CIDEnum kDefaultVoice = HUMAN_VOICE_MALE_1;

// Seven decimal digits followed by ".fac", nothing else.
bool IsValidFaceFileName(const char* name);
// folder + "/" + name; empty when the name is not a valid face file name or
// there is no folder.
std::string FaceFilePath(const std::string& folder, const char* name);
// The voice file beside a face file; empty when the name is not valid.
std::string VoiceFilePath(const std::string& folder, const char* faceFile);

// Reads at most maxSize + 1 bytes of a file, so a caller can tell an
// over-long file; false when it cannot be opened or read.
bool ReadSmallFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& out);

// The pieces the face maker offers, read from its piece lists at start-up:
// a face naming a piece they do not list does not load. Null (no lists):
// only the record's own checks count.
void SetKnownFacePieces(std::shared_ptr<const FMResourceManager> pieces);

enum class FaceFileRead {
    Loaded,
    NotRead,    // no valid name, nothing there, or it does not open or read
    WrongSize,  // not 76 bytes
    NotAFace,   // 76 bytes that are no face: see FaceInfoFault, or unknown pieces
};
// Reads a face file. `out` gets the record when it was Loaded, and the
// decoded bytes when they are NotAFace; it is left as it was otherwise.
// Each face that does not load is logged with the reason.
FaceFileRead ReadFaceFile(const std::string& folder, const char* name, FACEINFO& out);
// Loads a face file; false, leaving `out` as it was, unless the name is
// valid and the file holds a face (ReadFaceFile gives Loaded).
bool LoadFaceFile(const std::string& folder, const char* name, FACEINFO& out);
// Writes a face file atomically.
bool SaveFaceFile(const std::string& folder, const char* name, const FACEINFO& face);
bool FaceFileExists(const std::string& folder, const char* name);
// Something is there under the face file's name, but it does not load as a
// face (damaged, no face, unknown pieces, a folder, a pipe, unreadable). Such a face stays chosen:
// the file may be mended or put back.
bool FaceFileThereButUnreadable(const std::string& folder, const char* name);

// The voice of a face: the first male voice for an empty or invalid name, a
// missing or short voice file, or a value that names no speaker (a
// character or a human voice, 0 to 42). Never creates a file.
CIDEnum GetFaceVoice(const std::string& folder, const char* faceFile);
// Writes the voice file atomically, the number as given. An empty name
// writes nothing; an invalid name asserts and writes nothing.
bool SetFaceVoice(const std::string& folder, const char* faceFile, CIDEnum voice);

// The first of "%07d.fac", 0 to 999, that does not exist in the folder, so
// gaps left by deleted faces fill first; none when all 1,000 exist.
std::optional<std::string> NextUnusedFaceFileName(const std::string& folder);

// Makes the faces folder and copies into it every file of the older folder
// that it lacks; files already there are never overwritten. The number of
// files copied, or -1 when either folder cannot be read.
int CopyFaceCreatorFiles(const std::string& facesFolder, const std::string& olderFolder);
