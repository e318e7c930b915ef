#pragma once
// The saved faces that can talk, read from the faces folder and kept in
// ascending order of file name (ignoring case).

#include <string>
#include <vector>

#include "cards/FaceInfo.h"

struct FaceListItem {
    std::string fileName;
    FACEINFO face{};
};

class FaceSettings {
public:
    // Loads the list from the folder at once.
    explicit FaceSettings(std::string folder);

    // Rebuilds the list from the folder; false when no face file is there.
    bool LoadFacesFromFile();
    // Reads a face file into the list, replacing a listed face of the same
    // name; false when the file does not load or the face cannot talk.
    bool AddFace(const char* name);

    int GetNumSavedFaces() const { return static_cast<int>(faces_.size()); }
    // Null for an index outside the list.
    const char* GetFileName(int index) const;
    // Exact (case-sensitive) name; -1 when not listed.
    int GetIndex(const char* name) const;
    bool IsFaceInList(const char* name) const { return GetIndex(name) >= 0; }
    bool DoesFaceFileExist(const char* name) const;

    bool LoadFace(int index, FACEINFO* out) const;
    // False when the name is not listed or its file has gone.
    bool LoadFace(const char* name, FACEINFO* out) const;

    // Drops the face from the list and deletes its face and voice files.
    bool DeleteFace(int index);
    bool DeleteFace(const char* name);
    void ClearFaces() { faces_.clear(); }

    // Set when the last load left out a face that cannot talk.
    bool LeftOutSilentFaces() const { return leftOutSilentFaces_; }
    const std::string& Folder() const { return folder_; }

private:
    enum class AddResult { Added, CannotTalk, Unreadable };
    AddResult Add(const char* name);

    std::string folder_;
    std::vector<FaceListItem> faces_;
    bool leftOutSilentFaces_ = false;
};
