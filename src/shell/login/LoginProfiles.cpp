#include "shell/login/LoginProfiles.h"

#include <cstdlib>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cards/FaceFiles.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSFunctions.h"
#include "shell/Player.h"
#include "shell/profile/PlayerFile.h"
#include "shell/rewards/Rewards.h"
#include "shell/profile/ProfileNotices.h"

namespace {

constexpr int kLastLoginLimit = 51;  // the name field without its terminator

bool EndsWith(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

bool NeedsQuotes(const std::string& name) {
    if (name.empty()) return false;
    if (name.front() == ' ' || name.back() == ' ' || name.front() == '"') return true;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool LoginRow::FaceChanged() const {
    if (type != storedType) return true;
    if (type == PLAYER_HUMAN_SHADOW) return shadow != storedShadow || !storedFaceFile.empty();
    return faceFile != storedFaceFile;
}

std::vector<StoredProfile> ListStoredProfiles() {
    std::vector<StoredProfile> out;
    for (int n = 0; n < kMaxPlayerFiles; ++n) {
        StoredProfile profile;
        profile.number = n;
        profile.fileName = PlayerFileName(n);
        if (ProbePlayerFile(profile.fileName.c_str(), profile.common)) {
            out.push_back(profile);
            continue;
        }
        // A file that is there but holds no profile is left out and left alone, and said;
        // so is a link in its place that leads nowhere (to nothing, or round in a loop).
        std::string onDisk;
        struct stat link {};
        if (ResolvePathCaseInsensitive(profile.fileName, onDisk) || ::lstat(profile.fileName.c_str(), &link) == 0)
            ReportProfileUnreadable(profile.fileName);
    }
    return out;
}

LoginRow MakeLoginRow(const StoredProfile& profile, const std::string& faceFolder) {
    const GameSettings& s = profile.common;
    LoginRow row;
    row.name = s.name;
    row.fileName = profile.fileName;
    row.storedType = s.type;
    row.storedFaceFile = s.faceFile;
    row.storedShadow = s.shadow;
    row.type = s.type == PLAYER_HUMAN_FACE ? PLAYER_HUMAN_FACE : PLAYER_HUMAN_SHADOW;
    row.shadow = s.shadow < 0 ? 0 : s.shadow;
    if (row.type == PLAYER_HUMAN_FACE) {
        row.faceFile = s.faceFile;
        // Only a bare face file name is ever looked for in the faces folder.
        if (FaceFileThereButUnreadable(faceFolder, s.faceFile)) {
            // Damaged, not gone: the file may be mended or put back.
            row.faceUnreadable = true;
            ReportFaceUnreadable(FaceFilePath(faceFolder, s.faceFile), s.name);
        } else if (!IsValidFaceFileName(s.faceFile) || !FaceFileExists(faceFolder, s.faceFile)) {
            row.type = PLAYER_HUMAN_SHADOW;
            row.shadow = 0;
            row.faceFile.clear();
        }
    }
    return row;
}

bool AnyStoredProfileUsesFace(const char* face, const std::function<bool(const GameSettings&)>& skip) {
    if (!face) return false;
    for (const StoredProfile& profile : ListStoredProfiles()) {
        if (skip && skip(profile.common)) continue;
        if (std::strcmp(profile.common.faceFile, face) == 0) return true;
    }
    return false;
}

void ApplyRowFace(const LoginRow& row, Player& player) {
    GameSettings& s = player.GetCommonSettings();
    s.type = row.type;
    if (row.type == PLAYER_HUMAN_SHADOW) {
        player.SetFaceFileName("");
        s.shadow = row.shadow;
    } else {
        player.SetFaceFileName(row.faceFile.c_str());
    }
}

bool WriteRowFace(const LoginRow& row, Player& scratch) {
    if (!scratch.LoadSettingsFromFile(row.fileName.c_str(), PlayerLoadMode::InMemoryOnly)) return false;
    // A file that changed under us since the list was made is left alone.
    if (!scratch.CommonBlockLoaded() || row.name != scratch.GetName()) {
        DebugString("Player file %s no longer holds %s; its face is not written\n", row.fileName.c_str(),
                    row.name.c_str());
        return false;
    }
    ApplyRowFace(row, scratch);
    return scratch.SaveSettingsToFile();
}

bool IsProfileFolderName(const std::string& name) {
    if (name.size() < 5 || name.size() > 6 || name.compare(0, 4, "user") != 0) return false;
    for (size_t i = 4; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

std::string ProfileFolderOf(const std::string& fileName) {
    if (!EndsWith(fileName, ".log")) return {};
    std::string folder = fileName.substr(0, fileName.size() - 4);
    return IsProfileFolderName(folder) ? folder : std::string();
}

bool DeleteProfileFiles(const std::string& fileName) {
    const std::string folder = ProfileFolderOf(fileName);
    if (folder.empty()) {
        DebugString("Not a profile file name: \"%s\"; nothing deleted\n", fileName.c_str());
        return false;
    }
    if (std::remove(fileName.c_str()) != 0) {
        DebugString("Could not delete %s: %s\n", fileName.c_str(), std::strerror(errno));
        return false;
    }
    DeleteRewardsFilesOfProfile(std::atoi(folder.c_str() + 4));
    struct stat info;
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return true;  // no saved games
    if (DIR* dir = opendir(folder.c_str())) {
        std::vector<std::string> saves;
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name.size() > 4 && EndsWith(name, ".sav")) saves.push_back(name);
        }
        closedir(dir);
        for (const std::string& name : saves) {
            const std::string path = folder + "/" + name;
            // A saved game is a plain file; anything else in there is not ours.
            if (lstat(path.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
                std::remove(path.c_str());
        }
    }
    // Fails, and keeps the folder, when anything else is left in it.
    if (rmdir(folder.c_str()) != 0)
        DebugString("Saved-game folder %s kept: %s\n", folder.c_str(), std::strerror(errno));
    return true;
}

std::string EncodeLastLogin(const std::string& name) {
    if (!NeedsQuotes(name)) return name;
    std::string out = "\"";
    for (unsigned char c : name) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

std::string DecodeLastLogin(const std::string& value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
    std::string out;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        char c = value[i];
        if (c != '\\') {
            if (c == '"') return value;  // not one of ours: taken as written
            out += c;
            continue;
        }
        if (i + 2 >= value.size()) return value;
        char next = value[++i];
        if (next == '"' || next == '\\') {
            out += next;
        } else if (next == 'x' && i + 3 < value.size() && HexDigit(value[i + 1]) >= 0 && HexDigit(value[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
            i += 2;
        } else {
            return value;
        }
    }
    return out;
}

std::string ReadLastLogin(VIniFile* ini) {
    if (!ini) return {};
    // Room for the longest escaped name.
    char value[4 * kLastLoginLimit + 8] = {};
    ini->ReadString("LastLogin", "", value, sizeof value);
    std::string name = DecodeLastLogin(value);
    if (name.size() > static_cast<size_t>(kLastLoginLimit)) name.resize(kLastLoginLimit);
    return name;
}

bool WriteLastLogin(VIniFile* ini, const std::string& name) {
    return ini && ini->WriteString("LastLogin", EncodeLastLogin(name).c_str());
}

bool SaveDefaultHostProfile(Player& host) {
    constexpr int kDefaultHostNumber = 99;
    if (host.SaveAsNewPlayerFile(kDefaultHostNumber)) {
        CreateRewardsFilesForNewProfile(host);
        return true;
    }
    DebugString("No player file for the default host: every number is taken or the write failed\n");
    return false;
}
