/*
 * Loads and saves a player's tournament history as two files holding the same bytes, and decides
 * which copy to believe. A load reads both files, lets ChoosePokerTournamentHistory pick a source,
 * fills the caller's block and, unless both files were good, writes both again through the same
 * path a save uses. Before each write the file already there is read again, so a damaged one is
 * first kept under another name. The installed notices are the only state held between calls; the
 * block belongs to the caller.
 */
#include "poker/tournament/PokerTournamentFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "poker/tournament/PokerTournamentHistory.h"

namespace {

constexpr const char* kHistorySaveSuffix = ".pok";
constexpr const char* kHistoryBackupSuffix = ".bak";

// Any nonzero byte among the first four marks the session open, so byte order does not matter
// here. A missing or unreadable file leaves the vector empty and answers false.
bool HistoryFileOpenWord(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && (bytes[0] | bytes[1] | bytes[2] | bytes[3]) != 0;
}

// A file there that does not count is kept before it is replaced (its
// copy's name goes to `keptAs`); one that could not be kept, or could not be
// read, is not replaced.
bool WriteOneHistoryFile(const std::string& name, const uint8_t* block, std::string* keptAs = nullptr) {
    std::vector<uint8_t> old;
    const PokerTournamentFileState state = ReadPokerTournamentFile(name, old);
    // An empty name from here means that no copy was kept, which is why a damaged file then blocks
    // the write below. Missing and good files go straight on to it.
    const std::string kept = state == PokerTournamentFileState::Damaged ? KeepDamagedFile(name) : std::string();
    if (state == PokerTournamentFileState::Unreadable || (state == PokerTournamentFileState::Damaged && kept.empty())) {
        DebugString("poker tournament history: %s is left as it is\n", name.c_str());
        return false;
    }
    // Handed over before the write, so the caller learns of the copy even when the write then
    // fails.
    if (keptAs) *keptAs = kept;
    if (WriteFileAtomically(name, block, kPokerTournamentHistorySize)) return true;
    DebugString("poker tournament history: %s could not be written (error %d)\n", name.c_str(),
                LastAtomicWriteError());
    return false;
}

// Writes the block to both files, ".pok" first; the names of the copies
// kept of damaged files go to `keptAs` (when given). True when both were written.
bool SaveHistoryFiles(const std::string& pokName, const std::string& bakName, uint8_t* block,
                      std::string* keptAs = nullptr) {
    // This changes the caller's block too, so memory and both files hold the same new history.
    if (IsEmptyPokerTournamentHistory(block)) MakeNewPokerTournamentHistory(block);
    const bool pokWritten = WriteOneHistoryFile(pokName, block, keptAs ? &keptAs[0] : nullptr);
    // Both writes run before the results are joined; calling them inside the && would skip ".bak"
    // whenever ".pok" failed.
    const bool bakWritten = WriteOneHistoryFile(bakName, block, keptAs ? &keptAs[1] : nullptr);
    return pokWritten && bakWritten;
}

// What a file that does not count gives way to, as the player reads it.
std::string TakenFrom(PokerTournamentHistorySource source, const std::string& pok, const std::string& bak,
                      const char* playerFileName) {
    switch (source) {
        case PokerTournamentHistorySource::Pok: return pok;
        case PokerTournamentHistorySource::Bak: return bak;
        case PokerTournamentHistorySource::Settings: return playerFileName;
        case PokerTournamentHistorySource::New: break;
    }
    // The empty answer for a new history is what makes ReportAside choose the keptAside notice
    // over replaced.
    return "";
}

// A local static is built at first use, so notices can be installed or read at any point of the
// program's start.
PokerTournamentFileNotices& Notices() {
    static PokerTournamentFileNotices notices;
    return notices;
}

void ReportAside(const std::string& name, const std::string& takenFrom, const std::string& copy) {
    if (takenFrom.empty()) {
        if (Notices().keptAside) Notices().keptAside(name, copy);
    } else if (Notices().replaced) {
        Notices().replaced(name, takenFrom, copy);
    }
}

void ReportUnreadable(const std::string& name) {
    if (Notices().unreadable) Notices().unreadable(name);
}

const char* HistoryFileSourceName(PokerTournamentHistorySource source) {
    switch (source) {
        case PokerTournamentHistorySource::Pok: return "the .pok file";
        case PokerTournamentHistorySource::Bak: return "the .bak file";
        case PokerTournamentHistorySource::Settings: return "the player file's copy";
        case PokerTournamentHistorySource::New: break;
    }
    return "a new history";
}

}  // namespace

// A good ".pok" marked open loses only to a good ".bak": open with a damaged ".bak" still gives
// Pok. New is never answered here; the loader turns Settings into New once it has seen that the
// block is empty.
PokerTournamentHistorySource ChoosePokerTournamentHistory(PokerTournamentFileState pok, bool pokOpen,
                                                          PokerTournamentFileState bak) {
    const bool pokCounts = pok == PokerTournamentFileState::Good;
    const bool bakCounts = bak == PokerTournamentFileState::Good;
    if (pokCounts && !(pokOpen && bakCounts)) return PokerTournamentHistorySource::Pok;
    if (bakCounts) return PokerTournamentHistorySource::Bak;
    return PokerTournamentHistorySource::Settings;
}

PokerTournamentFileState ReadPokerTournamentFile(const std::string& name, std::vector<uint8_t>& bytes) {
    bytes.clear();
    FILE* file = OSOpenPlainFile(name);
    // errno has to be looked at before another call can change it. Only ENOENT means the name is
    // free to write; every other failure counts as something being there and blocks the write.
    if (!file && errno == ENOENT) return PokerTournamentFileState::Missing;
    if (!file) {
        DebugString("poker tournament history: %s cannot be read (%s)\n", name.c_str(), std::strerror(errno));
        return PokerTournamentFileState::Unreadable;
    }
    // Room for one extra byte exposes a file that is too long: it reads as 27,205 bytes and fails
    // the size check, where a buffer of the exact size would accept its first 27,204.
    bytes.resize(kPokerTournamentHistorySize + 1);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    // The error flag is lost with the stream, so it is taken before fclose.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (!readError && IsSoundPokerTournamentHistory(bytes.data(), bytes.size()))
        return PokerTournamentFileState::Good;
    DebugString("poker tournament history: %s does not count (%zu bytes%s)\n", name.c_str(), bytes.size(),
                readError ? ", read error" : "");
    return PokerTournamentFileState::Damaged;
}

PokerTournamentLoadResult LoadPokerTournamentHistoryFiles(const char* playerFileName, uint8_t* block) {
    PokerTournamentLoadResult result;
    const std::string pokName = PokerTournamentFileName(playerFileName, kHistorySaveSuffix);
    const std::string bakName = PokerTournamentFileName(playerFileName, kHistoryBackupSuffix);
    // Both names come from the same rule with different suffixes, so testing one covers both. The
    // block is left as it came.
    if (pokName.empty() || !block) {
        DebugString("poker tournament history: player file \"%s\" gives no history files\n",
                    playerFileName ? playerFileName : "(null)");
        result.source = PokerTournamentHistorySource::Settings;
        result.saved = false;
        return result;
    }

    std::vector<uint8_t> pok, bak;
    result.pok = ReadPokerTournamentFile(pokName, pok);
    result.bak = ReadPokerTournamentFile(bakName, bak);

    result.source = ChoosePokerTournamentHistory(result.pok, HistoryFileOpenWord(pok), result.bak);
    // The two copies rely on Pok and Bak being chosen only for a Good file, whose vector holds
    // exactly one history.
    switch (result.source) {
        case PokerTournamentHistorySource::Pok: std::memcpy(block, pok.data(), kPokerTournamentHistorySize); break;
        case PokerTournamentHistorySource::Bak: std::memcpy(block, bak.data(), kPokerTournamentHistorySize); break;
        case PokerTournamentHistorySource::Settings:
        case PokerTournamentHistorySource::New:
            // The block still holds the player file's copy at this point. It skipped the soundness
            // check the files had, so its words are mended before it is written out.
            if (IsEmptyPokerTournamentHistory(block)) {
                result.source = PokerTournamentHistorySource::New;
                MakeNewPokerTournamentHistory(block);
            } else if (RepairPokerTournamentHistory(block)) {
                DebugString("poker tournament history: the player file's copy had words out of range; mended\n");
            }
            break;
    }

    // Two good files are not rewritten, even when ".bak" was chosen over an open ".pok"; `saved`
    // then keeps its default of true.
    const bool bothGood = result.pok == PokerTournamentFileState::Good && result.bak == PokerTournamentFileState::Good;
    if (!bothGood) {
        DebugString("poker tournament history: loaded from %s; both files are written again\n",
                    HistoryFileSourceName(result.source));
        // Index 0 belongs to ".pok" and 1 to ".bak", the order of `files` below.
        std::string kept[2];
        result.saved = SaveHistoryFiles(pokName, bakName, block, kept);
        const std::string takenFrom = TakenFrom(result.source, pokName, bakName, playerFileName);
        const std::pair<const std::string&, PokerTournamentFileState> files[] = {{pokName, result.pok},
                                                                                  {bakName, result.bak}};
        for (int i = 0; i < 2; ++i) {
            if (files[i].second == PokerTournamentFileState::Unreadable) ReportUnreadable(files[i].first);
            // A damaged file without a kept copy brings no notice, only the log line from the
            // write. A missing file is no trouble and is not reported.
            if (files[i].second == PokerTournamentFileState::Damaged && !kept[i].empty())
                ReportAside(files[i].first, takenFrom, kept[i]);
        }
    }
    return result;
}

bool SavePokerTournamentHistoryFiles(const char* playerFileName, uint8_t* block) {
    const std::string pokName = PokerTournamentFileName(playerFileName, kHistorySaveSuffix);
    const std::string bakName = PokerTournamentFileName(playerFileName, kHistoryBackupSuffix);
    if (pokName.empty() || !block) {
        DebugString("poker tournament history: player file \"%s\" gives no history files; not saved\n",
                    playerFileName ? playerFileName : "(null)");
        return false;
    }
    return SaveHistoryFiles(pokName, bakName, block);
}

// The notice goes out only once a copy exists. Nothing is written in the file's place here; that
// is left to the caller.
bool SetDamagedPokerTournamentFileAside(const std::string& name, const std::string& takenFrom) {
    const std::string copy = KeepDamagedFile(name);
    if (copy.empty()) return false;
    ReportAside(name, takenFrom, copy);
    return true;
}

// Replaces all three callbacks at once; one left null silences that notice.
void SetPokerTournamentFileNotices(const PokerTournamentFileNotices& notices) { Notices() = notices; }
