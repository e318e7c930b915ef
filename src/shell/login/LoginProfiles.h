#pragma once
// The sign-in dialog's work on disk, kept apart from its controls: listing
// the stored profiles without touching them, writing back only the faces
// that changed, deleting one profile with its saved games, and the
// "LastLogin" key, which must give back any name exactly.

#include <functional>
#include <string>
#include <vector>

#include "shell/GameSettings.h"

class Player;
class VIniFile;

// One listed profile. The face fields are the dialog's working copy; the
// `stored` ones are what the file held, so OK rewrites only what changed.
struct LoginRow {
    std::string name;
    std::string fileName;  // "user<n>.log"
    std::string faceFile;  // "" for a shadow figure
    int type = PLAYER_HUMAN_SHADOW;
    int shadow = 0;

    int storedType = PLAYER_HUMAN_SHADOW;
    std::string storedFaceFile;
    int storedShadow = 0;

    // The face file is there but does not load: the picker shows a
    // silhouette, and the row keeps the face until the player chooses another.
    bool faceUnreadable = false;

    bool FaceChanged() const;
};

// A stored profile as found by a read-only look at "user<n>.log".
struct StoredProfile {
    int number = 0;
    std::string fileName;
    GameSettings common{};
};

// Every "user0.log" .. "user99.log" whose common block decodes, in number
// order. Nothing is written, repaired or deleted; a file that does not
// decode is left out.
std::vector<StoredProfile> ListStoredProfiles();

// A row for a profile. A face-maker face whose file is not in `faceFolder`
// (or whose name is not a face file name) becomes shadow figure 0; the
// stored values stay as read, so that fallback is written on OK. A face
// whose file is there but does not load (damaged, no plain file) is kept,
// marked unreadable, and the player told once.
LoginRow MakeLoginRow(const StoredProfile& profile, const std::string& faceFolder);

// True when a stored profile names this face-maker face, leaving out those
// `skip` answers true for. Reads only: asked before a face file is deleted.
bool AnyStoredProfileUsesFace(const char* face, const std::function<bool(const GameSettings&)>& skip = {});

// Puts the row's face on a player: its type, and the shadow for a shadow
// figure or the face file otherwise.
void ApplyRowFace(const LoginRow& row, Player& player);

// Writes the row's face into its file: the file is loaded, the face
// applied and the file saved. False, the file untouched, when the file no
// longer holds a profile of that name.
bool WriteRowFace(const LoginRow& row, Player& scratch);

// "user" and one or two digits: the only saved-game folders a deletion
// may touch, and their player files are that plus ".log".
bool IsProfileFolderName(const std::string& name);
// The folder of a player file name ("user7.log" gives "user7"); empty when
// the name is not one of the profile file names.
std::string ProfileFolderOf(const std::string& fileName);

// Removes the player file and, in its saved-game folder, only the files
// ending in ".sav", then the folder when that left it empty. Nothing for
// a name that is not a profile file name. True when the player file went.
bool DeleteProfileFiles(const std::string& fileName);

// "LastLogin" holds any name exactly: a name the ini text would change
// (blanks at either end, a leading quote, control characters) is written
// in quotes with backslash escapes; every other name is written as it is.
std::string EncodeLastLogin(const std::string& name);
std::string DecodeLastLogin(const std::string& value);
// At most 51 characters, as the name field holds; "" when there is no ini.
std::string ReadLastLogin(VIniFile* ini);
bool WriteLastLogin(VIniFile* ini, const std::string& name);

// The default host's profile: "user99.log" when that is free, else the
// first free number; an existing file is never replaced. False when every
// number is taken or the write fails.
bool SaveDefaultHostProfile(Player& host);
