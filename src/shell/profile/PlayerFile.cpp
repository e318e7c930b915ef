#include "shell/profile/PlayerFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/AtomicFile.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"

namespace {
constexpr size_t kSizeWord = 4;
constexpr uint8_t kStakeTag[4] = {'S', 'T', 'K', '1'};
constexpr uint8_t kTournamentTag[4] = {'T', 'T', 'N', '1'};
// Nothing a table holds or a tournament sets aside is negative or beyond
// what a bank may hold ($1,000,000,000.00).
constexpr int32_t kMostDollars = 1000000000;

bool AmountInRange(int32_t dollars, int32_t cents) {
    return dollars >= 0 && cents >= 0 && cents <= 99 && dollars <= kMostDollars &&
           (dollars < kMostDollars || cents == 0);
}

// Reads the three words of a 16-byte tagged block at the reader's position
// (its size word included); the reader moves past it only when it is one.
bool ReadTaggedBlock(ByteReader& in, const uint8_t (&tag)[4], int32_t (&words)[3]) {
    const size_t at = in.Position();
    if (!in.Has(kSizeWord + kTableStakeBlockSize) || in.U32() != kTableStakeBlockSize) {
        in.Seek(at);
        return false;
    }
    const uint8_t* read = in.View(sizeof tag);
    if (!read || std::memcmp(read, tag, sizeof tag) != 0) {
        in.Seek(at);
        return false;
    }
    for (int32_t& word : words) word = in.I32();
    return true;
}

// Reads a stake block at the reader's position. A block whose amount is out
// of range reads as no stake and sets `damaged`.
bool ReadStakeBlock(ByteReader& in, TableStake& out, bool* damaged = nullptr) {
    int32_t words[3];
    if (!ReadTaggedBlock(in, kStakeTag, words)) return false;
    TableStake stake;
    stake.room = words[0];
    stake.dollars = words[1];
    stake.cents = words[2];
    if (!AmountInRange(stake.dollars, stake.cents)) {
        stake = TableStake{};
        if (damaged) *damaged = true;
    }
    out = stake;
    return true;
}

// Reads a tournament block likewise; one with no room or an amount out of
// range reads as none and sets `damaged`.
bool ReadTournamentBlock(ByteReader& in, TableTournament& out, bool* damaged = nullptr) {
    int32_t words[3];
    if (!ReadTaggedBlock(in, kTournamentTag, words)) return false;
    TableTournament tournament;
    if (words[0] >= 0 && AmountInRange(words[1], words[2])) {
        tournament.present = true;
        tournament.room = words[0];
        tournament.dollars = words[1];
        tournament.cents = words[2];
    } else if (damaged) {
        *damaged = true;
    }
    out = tournament;
    return true;
}

// The blocks after the game blocks, each at most once and in either order;
// true when there was one.
bool ReadTrailingBlocks(ByteReader& in, DecodedPlayerFile& out) {
    bool stake = false;
    bool tournament = false;
    for (;;) {
        if (!stake && ReadStakeBlock(in, out.stake, &out.stakeDamaged)) {
            stake = true;
        } else if (!tournament && ReadTournamentBlock(in, out.tournament, &out.tournamentDamaged)) {
            tournament = true;
        } else {
            return stake || tournament;
        }
    }
}

// Host path of a player file in the current folder, in the spelling it has
// on disk when one exists.
std::string HostPath(const char* name) {
    std::string resolved;
    ResolvePathCaseInsensitive(name, resolved);
    return resolved;
}

// Reads one size-prefixed block. False (and `truncated`) when the size word
// or the block runs past the end.
bool ReadBlock(ByteReader& in, uint32_t expected, uint32_t& sizeWord, PlayerBlockState& state,
               std::vector<uint8_t>& block, bool& truncated) {
    if (!in.Has(kSizeWord)) {
        truncated = true;
        return false;
    }
    sizeWord = in.U32();
    if (!in.Has(sizeWord)) {
        truncated = true;
        return false;
    }
    if (sizeWord == expected) {
        block.resize(sizeWord);
        in.Bytes(block.data(), sizeWord);
        state = PlayerBlockState::Read;
    } else {
        in.Skip(sizeWord);
        state = PlayerBlockState::WrongSize;
    }
    return true;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The number of the first player file holding `playerName`, or -1.
int FindPlayerFile(const char* playerName) {
    for (int n = 0; n < kMaxPlayerFiles; ++n) {
        GameSettings common;
        if (ProbePlayerFile(PlayerFileName(n).c_str(), common) && std::strcmp(common.name, playerName) == 0) return n;
    }
    return -1;
}
}  // namespace


// Creates `path` with the bytes only if it does not exist. The bytes go to
// a temporary file first and are linked into place, so the file appears
// whole or not at all; where hard links are not supported an exclusive
// create is used instead.
CreateResult CreateFileExclusively(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string pattern = path + ".new.XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        DebugString("Could not create a temporary file for %s: %s\n", path.c_str(), std::strerror(errno));
        return CreateResult::Failed;
    }
    fchmod(fd, 0644);
    bool good = WriteAll(fd, bytes) && fsync(fd) == 0;
    good = (::close(fd) == 0) && good;
    if (!good) {
        ::unlink(temp.data());
        DebugString("Could not write %s\n", path.c_str());
        return CreateResult::Failed;
    }
    int linked = ::link(temp.data(), path.c_str());
    int linkError = errno;
    ::unlink(temp.data());
    if (linked == 0) return CreateResult::Created;
    if (linkError == EEXIST) return CreateResult::Exists;

    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return errno == EEXIST ? CreateResult::Exists : CreateResult::Failed;
    good = WriteAll(fd, bytes) && fsync(fd) == 0;
    good = (::close(fd) == 0) && good;
    if (!good) {
        ::unlink(path.c_str());  // our own, incomplete file
        DebugString("Could not write %s\n", path.c_str());
        return CreateResult::Failed;
    }
    return CreateResult::Created;
}

DecodedPlayerFile DecodePlayerFile(const uint8_t* data, size_t size, const PlayerFileLayout& layout) {
    DecodedPlayerFile out;
    size_t games = layout.gameSizes.size();
    out.gameStates.assign(games, PlayerBlockState::Missing);
    out.gameSizeWords.assign(games, 0);
    out.games.resize(games);

    ByteReader in(data, size, ByteOrder::Big);
    if (!in.Has(kSizeWord)) {
        out.truncated = true;
        return out;
    }
    out.commonSizeWord = in.U32();
    if (!in.Has(out.commonSizeWord)) {
        out.truncated = true;
        return out;
    }
    if (out.commonSizeWord == kGameSettingsFileSize)
        out.commonRead = ReadGameSettings(in, out.common);
    else
        in.Skip(out.commonSizeWord);

    if (!ReadBlock(in, layout.productSize, out.productSizeWord, out.productState, out.product, out.truncated))
        return out;
    for (size_t g = 0; g < games; ++g) {
        // A file from a build with fewer games ends its game blocks here.
        if (ReadTrailingBlocks(in, out)) {
            out.truncated = true;
            return out;
        }
        if (!ReadBlock(in, layout.gameSizes[g], out.gameSizeWords[g], out.gameStates[g], out.games[g], out.truncated))
            return out;
    }
    // After the last game block only the stake and tournament blocks may
    // follow: anything else there is a stake block broken in its size or tag.
    if (!ReadTrailingBlocks(in, out) && in.Remaining() > 0) out.stakeDamaged = true;
    return out;
}

bool FindTableStake(const uint8_t* data, size_t size, TableStake& out) {
    ByteReader in(data, size, ByteOrder::Big);
    while (in.Has(kSizeWord)) {
        if (ReadStakeBlock(in, out)) return true;
        const uint32_t block = in.U32();
        if (!in.Skip(block)) return false;
    }
    return false;
}

bool FindTableTournament(const uint8_t* data, size_t size, TableTournament& out) {
    ByteReader in(data, size, ByteOrder::Big);
    while (in.Has(kSizeWord)) {
        if (ReadTournamentBlock(in, out)) return out.present;
        const uint32_t block = in.U32();
        if (!in.Skip(block)) return false;
    }
    return false;
}

std::vector<uint8_t> EncodePlayerFile(const GameSettings& common, const std::vector<uint8_t>& product,
                                      const std::vector<std::vector<uint8_t>>& games, const TableStake& stake,
                                      const TableTournament& tournament) {
    ByteWriter out(ByteOrder::Big);
    out.U32(static_cast<uint32_t>(kGameSettingsFileSize));
    WriteGameSettings(out, common);
    out.U32(static_cast<uint32_t>(product.size()));
    out.Bytes(product.data(), product.size());
    for (const std::vector<uint8_t>& block : games) {
        out.U32(static_cast<uint32_t>(block.size()));
        out.Bytes(block.data(), block.size());
    }
    if (stake.Any()) {
        out.U32(kTableStakeBlockSize);
        out.Bytes(kStakeTag, sizeof kStakeTag);
        out.I32(stake.room);
        out.I32(stake.dollars);
        out.I32(stake.cents);
    }
    if (tournament.present) {
        out.U32(kTableTournamentBlockSize);
        out.Bytes(kTournamentTag, sizeof kTournamentTag);
        out.I32(tournament.room);
        out.I32(tournament.dollars);
        out.I32(tournament.cents);
    }
    return out.Take();
}

bool IsValidPlayerFileName(const char* name) {
    if (!name || !*name) return false;
    size_t length = strnlen(name, kPlayerFileNameSize);
    if (length >= kPlayerFileNameSize) return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    return std::strpbrk(name, "/\\") == nullptr;
}

std::string PlayerFileName(int number) { return "user" + std::to_string(number) + ".log"; }

bool ReadPlayerFileBytes(const char* name, size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    if (!IsValidPlayerFileName(name)) return false;
    // A name not in the folder is not tried: the sign-in asks for every number.
    std::string path;
    if (!ResolvePathCaseInsensitive(name, path)) return false;
    FILE* file = OSOpenPlainFile(path);
    if (!file) return false;
    uint8_t chunk[8192];
    bool good = true;
    while (out.size() <= maxBytes) {
        size_t want = std::min(sizeof chunk, maxBytes + 1 - out.size());
        size_t n = std::fread(chunk, 1, want, file);
        out.insert(out.end(), chunk, chunk + n);
        if (n < want) {
            good = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!good) DebugString("Player file %s could not be read\n", name);
    return good;
}

bool WritePlayerFileBytes(const char* name, const std::vector<uint8_t>& bytes) {
    if (!IsValidPlayerFileName(name)) {
        DebugString("Player file name \"%s\" refused\n", name ? name : "(null)");
        return false;
    }
    return WriteFileAtomically(HostPath(name), bytes.data(), bytes.size());
}

bool CreateNewPlayerFileBytes(const std::vector<uint8_t>& bytes, char* nameOut, size_t nameSize, int firstTry) {
    if (nameOut && nameSize) nameOut[0] = '\0';
    const bool hasFirst = firstTry >= 0 && firstTry < kMaxPlayerFiles;
    for (int i = hasFirst ? -1 : 0; i < kMaxPlayerFiles; ++i) {
        if (hasFirst && i == firstTry) continue;
        std::string name = PlayerFileName(i < 0 ? firstTry : i);
        std::string existing;
        if (ResolvePathCaseInsensitive(name, existing)) continue;
        CreateResult result = CreateFileExclusively(name, bytes);
        if (result == CreateResult::Exists) continue;
        if (result == CreateResult::Failed) return false;
        if (nameOut && nameSize) std::snprintf(nameOut, nameSize, "%s", name.c_str());
        return true;
    }
    DebugString("No free player file name: all %d are taken\n", kMaxPlayerFiles);
    return false;
}

bool ProbePlayerFile(const char* name, GameSettings& out) {
    // A file too large to be read whole signs nobody in: it is no profile.
    struct stat st {};
    if (IsValidPlayerFileName(name) && ::stat(HostPath(name).c_str(), &st) == 0 &&
        static_cast<uint64_t>(st.st_size) > kMaxPlayerFileBytes) {
        DebugString("Player file %s is too large (%lld bytes); not a profile\n", name, static_cast<long long>(st.st_size));
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!ReadPlayerFileBytes(name, kSizeWord + kGameSettingsFileSize, bytes)) return false;
    ByteReader in(bytes.data(), bytes.size(), ByteOrder::Big);
    uint32_t size = in.U32();
    if (!in.ok() || size != kGameSettingsFileSize || !ReadGameSettings(in, out)) {
        DebugString("Player file %s has no readable common block; not a profile\n", name);
        return false;
    }
    // Every profile is made with a name: a block without one (zeros where a
    // file was) is nobody to sign in.
    if (out.name[0] == '\0') {
        DebugString("Player file %s holds no name; not a profile\n", name);
        return false;
    }
    return true;
}

bool GetLogFileName(const char* playerName, char* fileNameOut) {
    if (fileNameOut) fileNameOut[0] = '\0';
    if (!playerName || !fileNameOut) {
        OSAssertNamed("false");
        return false;
    }
    int n = FindPlayerFile(playerName);
    if (n < 0) return false;
    std::snprintf(fileNameOut, kPlayerFileNameSize, "%s", PlayerFileName(n).c_str());
    return true;
}

int GetLogFileNumber(const char* playerName) {
    if (!playerName) return -1;
    return FindPlayerFile(playerName);
}
