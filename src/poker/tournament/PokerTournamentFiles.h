#pragma once
// The two history files beside a player file, "<name>.pok" and "<name>.bak",
// in the user-data folder (the current directory). Both always get the same
// bytes, ".pok" first, each written atomically. While a session is open the
// ".pok" file says so; a program that ended without closing it is read back
// from ".bak". Files are untrusted: one that does not count is kept as
// ".bad" (".bad.N" beside older copies) and gives way to the other, or to the player file's own copy; one
// that is no plain file (a folder, a pipe) is unreadable and left alone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class PokerTournamentFileState { Missing, Good, Damaged, Unreadable };

// What a load found, for the log and the tests.
enum class PokerTournamentHistorySource {
    Pok,       // the ".pok" file
    Bak,       // the ".bak" file
    Settings,  // neither file counted: the player file's copy
    New,       // nothing counted: a new history
};

struct PokerTournamentLoadResult {
    PokerTournamentHistorySource source = PokerTournamentHistorySource::New;
    PokerTournamentFileState pok = PokerTournamentFileState::Missing;
    PokerTournamentFileState bak = PokerTournamentFileState::Missing;
    bool saved = true;  // the files written by the load (when it wrote them) were written
};

// The choice between the files: ".pok", or ".bak" when ".pok" still marks a
// session open (or does not count) and ".bak" counts.
PokerTournamentHistorySource ChoosePokerTournamentHistory(PokerTournamentFileState pok, bool pokOpen,
                                                          PokerTournamentFileState bak);

// Reads a history file of the current folder: Good only at exactly the
// history's size with sound words; Unreadable when something is there that
// does not open as a plain file; `bytes` gets what was read (at most one
// byte more than a history).
PokerTournamentFileState ReadPokerTournamentFile(const std::string& name, std::vector<uint8_t>& bytes);

// Loads the history of player file `playerFileName` into `block` (27,204
// bytes, the player file's copy on entry). When either file did not count
// both are written again from what was loaded. Each fault is logged and
// told once: a damaged file kept aside, and what took its place.
PokerTournamentLoadResult LoadPokerTournamentHistoryFiles(const char* playerFileName, uint8_t* block);

// Writes `block` to ".pok", then ".bak"; an all-zero block becomes a new
// history first. A file there that does not count is kept aside
// before it is replaced, and left as it is when it cannot be kept, as is
// one that cannot be read. Each write is checked and logged; true when both
// were written. A bad player-file name writes nothing and answers false.
bool SavePokerTournamentHistoryFiles(const char* playerFileName, uint8_t* block);

// Sets a history file that held a damaged saved game aside whole, once, and
// says so: `takenFrom` names what took its place ("" when nothing did and
// the game starts afresh). False when it could not be kept.
bool SetDamagedPokerTournamentFileAside(const std::string& name, const std::string& takenFrom);

// How the player is told of a history file's trouble. The pure core cannot
// show a message: the casino installs these, and until it does a trouble is
// only written to the debug log.
struct PokerTournamentFileNotices {
    // Something is there that cannot be read; it is left alone.
    void (*unreadable)(const std::string& name) = nullptr;
    // A damaged file kept as `copy`; nothing took its place.
    void (*keptAside)(const std::string& name, const std::string& copy) = nullptr;
    // A damaged file kept as `copy`; `takenFrom` took its place.
    void (*replaced)(const std::string& name, const std::string& takenFrom, const std::string& copy) = nullptr;
};
void SetPokerTournamentFileNotices(const PokerTournamentFileNotices& notices);
