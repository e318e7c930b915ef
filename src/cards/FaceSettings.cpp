/*
 * Keeps an in-memory list of the talking faces in a folder. Loading scans the folder and passes
 * candidates to Add, which reads, judges and inserts them in name order; AddFace takes the same
 * path for one file. Lookups and loads answer from memory, so a file changed on disk shows up only
 * after it is added again or the folder is reloaded.
 */
#include "cards/FaceSettings.h"

#include <cstdio>
#include <filesystem>
#include <strings.h>
#include <system_error>

#include "cards/FaceFiles.h"
#include "platform/base/DebugLog.h"

namespace fs = std::filesystem;

FaceSettings::FaceSettings(std::string folder) : folder_(std::move(folder)) { LoadFacesFromFile(); }

bool FaceSettings::LoadFacesFromFile() {
    leftOutSilentFaces_ = false;
    faces_.clear();
    if (folder_.empty()) return false;
    std::error_code ec;
    fs::directory_iterator it(folder_, ec);
    bool found = false;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!IsValidFaceFileName(name.c_str())) continue;
        // Set before the size and content checks, so a folder holding nothing but damaged face
        // files still returns true.
        found = true;
        std::error_code sizeError;
        // Folders, pipes and files of the wrong length are dropped before Add would try to open
        // them.
        if (!it->is_regular_file(sizeError) || it->file_size(sizeError) != kFaceInfoSize || sizeError) continue;
        if (Add(name.c_str()) == AddResult::CannotTalk) leftOutSilentFaces_ = true;
    }
    return found;
}

bool FaceSettings::AddFace(const char* name) { return Add(name) == AddResult::Added; }

FaceSettings::AddResult FaceSettings::Add(const char* name) {
    FaceListItem item;
    const FaceFileRead read = ReadFaceFile(folder_, name, item.face);
    // These two results leave item.face unfilled, so they must return before the talking check
    // looks at it.
    if (read == FaceFileRead::NotRead || read == FaceFileRead::WrongSize) return AddResult::Unreadable;
    // A face of the older, silent pieces is left out as one that cannot talk.
    if (!CanSpeakFaceInfo(item.face)) return AddResult::CannotTalk;
    // What remains is a record that passed the talking check but is no face, such as one without a
    // head.
    if (read != FaceFileRead::Loaded) return AddResult::Unreadable;
    item.fileName = name;
    // A listed name keeps its place and just gets the new record, so no name appears twice.
    int existing = GetIndex(name);
    if (existing >= 0) {
        faces_[static_cast<size_t>(existing)].face = item.face;
        return AddResult::Added;
    }
    // Inserting before the first greater name keeps the list sorted without a separate sort.
    auto pos = faces_.begin();
    while (pos != faces_.end() && strcasecmp(pos->fileName.c_str(), name) <= 0) ++pos;
    faces_.insert(pos, std::move(item));
    return AddResult::Added;
}

const char* FaceSettings::GetFileName(int index) const {
    if (index < 0 || index >= GetNumSavedFaces()) return nullptr;
    return faces_[static_cast<size_t>(index)].fileName.c_str();
}

int FaceSettings::GetIndex(const char* name) const {
    if (!name) return -1;
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].fileName == name) return static_cast<int>(i);
    return -1;
}

bool FaceSettings::DoesFaceFileExist(const char* name) const { return FaceFileExists(folder_, name); }

bool FaceSettings::LoadFace(int index, FACEINFO* out) const {
    if (!out || index < 0 || index >= GetNumSavedFaces()) return false;
    *out = faces_[static_cast<size_t>(index)].face;
    return true;
}

bool FaceSettings::LoadFace(const char* name, FACEINFO* out) const {
    int index = GetIndex(name);
    // The file need only exist; the record handed out is the one in the list.
    if (index < 0 || !DoesFaceFileExist(name)) return false;
    return LoadFace(index, out);
}

bool FaceSettings::DeleteFace(int index) {
    if (index < 0 || index >= GetNumSavedFaces()) return false;
    // Copied because the erase below destroys the listed string, which both paths still need.
    std::string name = faces_[static_cast<size_t>(index)].fileName;
    faces_.erase(faces_.begin() + index);
    std::string facePath = FaceFilePath(folder_, name.c_str());
    std::string voicePath = VoiceFilePath(folder_, name.c_str());
    // Removal results are ignored: a face without a voice file is normal, and true means the face
    // left the list.
    if (!facePath.empty()) std::remove(facePath.c_str());
    if (!voicePath.empty()) std::remove(voicePath.c_str());
    return true;
}

// An unlisted name becomes index -1, which the range check refuses, so nothing is deleted.
bool FaceSettings::DeleteFace(const char* name) { return DeleteFace(GetIndex(name)); }
