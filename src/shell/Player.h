#pragma once
// One seat of the shell and the in-memory form of one user's profile: who
// sits there (nobody, a computer character or a human), the common settings
// block, the product's block and one block per game. The product and game
// blocks are kept as their file bytes; each owner decodes its own block.
//
// Accessors of a human's fields log "!IsEmpty()" on an empty seat and still
// answer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/CharacterIDs.h"
#include "engine/core/zebObject.h"
#include "shell/GameSettings.h"
#include "shell/profile/PlayerFile.h"
#include "shell/PlayerShellHooks.h"

class Character;
class Player;
class Rewards;
class zebPlane;

// The figures of the seats are made and freed by the character code, which
// installs these; without them a seat has no figure.
struct PlayerFigureHooks {
    Character* (*make)(Player& player, CIDEnum cid, zebPlane* plane, bool a, bool b, bool c) = nullptr;
    void (*free)(Character* figure) = nullptr;
};
void SetPlayerFigureHooks(const PlayerFigureHooks& hooks);

// How a load treats a file whose game blocks no longer fit the product.
enum class PlayerLoadMode {
    // A profile taking a seat: mismatched game blocks are reset and the file
    // is rewritten at once (atomically).
    RepairFile,
    // A scratch copy (lists, searches, copies of seats): the same defaults in
    // memory, the file left as it is.
    InMemoryOnly,
};

class Player : public zebObject {
public:
    // Null hooks: the registered shell's (ThePlayerShellHooks()).
    explicit Player(PlayerShellHooks* hooks = nullptr);
    ~Player() override;
    Player(const Player&) = delete;
    // Takes the other's seat, character number and file name; a player with
    // a file reloads it, and one without a file (or whose file no longer
    // loads) gets a copy of all the other's blocks.
    Player& operator=(const Player& other);

    // ---- Blocks --------------------------------------------------------------

    // An empty file name, the given type, default common settings, default
    // blocks for every game and a fresh product block.
    void Init(int seat, int type);
    // Defaults of the common block; the product and game blocks stay.
    void InitCommonSettings();
    // The game's block to its default options and fresh statistics.
    void InitGameSpecificSettings(int game);
    // Drops every block and zeroes the common block; true.
    bool ClearSettings();
    // Rewrites the statistics part of a game's block; -1 the current room.
    virtual void ClearGameStats(int game);
    // Fills the product block with the product's defaults.
    virtual void InitProductSpecificSettings() {}
    // A product block just read from a file: its values are checked (and
    // put in range, with a log line) before anything uses them.
    virtual void CheckProductSpecificSettings(const char* fileName) { (void)fileName; }
    // A profile taking a seat whose file lacked a readable product block:
    // the block has just started afresh from its defaults.
    virtual void ProductSpecificSettingsLost(const char* fileName) { (void)fileName; }

    GameSettings& GetCommonSettings() { return settings; }
    const GameSettings& GetCommonSettings() const { return settings; }
    // The game's block (-1: the current room); null, after an assertion, for
    // a game number outside the product or before any block exists.
    char* GetGameSpecificSettings(int game);
    int GetGameSpecificSettingsSize(int game) const;
    // The product block; null before any block exists.
    char* GetProductSpecificSettings();
    int GetProductSpecificSettingsSize() const { return static_cast<int>(productBlock.size()); }
    bool HasSettingsBlocks() const { return hasBlocks; }

    // ---- Player file -----------------------------------------------------------

    // Writes the player file atomically; false (the old file intact) when
    // there is no file name, no blocks, or the write fails.
    bool SaveSettingsToFile();
    // Loads a player file. False, leaving the player as it was, when the
    // file is missing, empty, unreadable or too short to hold a size word;
    // such a file is never changed or deleted. A common block that cannot be
    // read gives default common settings; a file cut short gives defaults to
    // the blocks it lacks; neither is ever rewritten by the load.
    bool LoadSettingsFromFile(const char* fileName, PlayerLoadMode mode = PlayerLoadMode::RepairFile);
    // Saves this profile as a new "user<n>.log" that no other profile uses
    // and takes that file name; false when none is free or the write fails.
    // A `firstTry` of 0 to 99 is the number tried first.
    bool SaveAsNewPlayerFile(int firstTry = -1);
    // True when the last load found a common block it could read (or no
    // load has happened).
    bool CommonBlockLoaded() const { return commonBlockLoaded; }
    // True when the last load lacked a block (a file cut short, a common or
    // product block that could not be read): before the first rewrite the
    // file's old bytes are kept as "<name>.bad" (or the next free
    // "<name>.bad.N" when an older copy is there).
    bool LoadedInPart() const { return loadedInPart; }

    // ---- Money on a table ----------------------------------------------------------
    // What this profile has on a table and not yet settled; saved with the
    // blocks, so a run that ends without settling it gives it back later.
    const TableStake& GetTableStake() const { return tableStake; }
    void SetTableStake(const TableStake& stake) { tableStake = stake; }
    // The file's money-on-the-table block was there but could not be read.
    bool TableStakeDamaged() const { return tableStakeDamaged; }
    // The table tournament this profile is playing and the money set aside
    // from its bank for it; saved with the blocks while it runs.
    const TableTournament& GetTableTournament() const { return tableTournament; }
    void SetTableTournament(const TableTournament& tournament) { tableTournament = tournament; }
    // The block sizes this product's files have.
    PlayerFileLayout FileLayout() const { return Layout(); }

    // ---- Identity ----------------------------------------------------------------

    bool IsEmpty() const { return settings.type == PLAYER_EMPTY; }
    bool IsHuman() const { return settings.type == PLAYER_HUMAN_SHADOW || settings.type == PLAYER_HUMAN_FACE; }
    int GetSeat() const { return seat; }
    void SetSeat(int index) { seat = index; }
    CIDEnum GetAIID() const { return aiID; }
    int GetAIShadow() const { return aiShadow; }
    void SetAIShadow(int shadow) { aiShadow = shadow; }

    // Cut to 51 and 27 characters.
    void SetName(const char* name);
    void SetFaceFileName(const char* name);
    const char* GetName() const { return settings.name; }

    const char* GetFileName() const;
    // Names the player file this profile saves to; empty means none. A name
    // that is not a bare player file name asserts and changes nothing.
    bool SetFileName(const char* name);
    const char* GetFaceFileName() const;
    int GetShadow() const;
    int GetSelectedBackgroundViewNumber() const;
    int GetSelectedCardFrontViewNumber() const;
    int GetSelectedCardBackViewNumber() const;
    int GetSelectedBackgroundMusicWavNumber() const;
    // Per-game flags; a game outside 0..255 asserts and answers false / 0.
    bool WantsToShowGSEveryTime(int game) const;
    int GetPreferredNumPlayers(int game) const;

    // The favourite flag at the character's product index; an index outside
    // the table asserts and stores nothing / answers false.
    void SetFavoriteAI(CIDEnum cid, bool favorite);
    bool IsFavoriteAI(CIDEnum cid) const;

    // ---- The seat's figure (built with the character code) -----------------------

    // Stores the character number; unless it is -1 the name becomes the
    // character's.
    void SetAIID(CIDEnum cid);
    // A computer character (cid not -1) makes the seat one; then the seat's
    // figure is made anew through the figure hooks.
    void InitCharacter(CIDEnum cid, zebPlane* plane, bool a, bool b, bool c);
    void DeleteCharacter();
    bool IsTalking() const;
    bool IsTalkingOrWaitingToTalk() const;
    void SetScoreText(const char* text);
    bool SetScore(int score);
    Character* GetCharacter() const { return character; }

    // ---- Rewards (a product with rewards) ----------------------------------------
    // The human's rewards, loaded from its files on first use; null for a
    // seat that is not human.
    Rewards* GetRewards();

protected:
    PlayerShellHooks& Hooks() const;
    // Logs "!IsEmpty()" on an empty seat.
    void AssertNotEmpty() const;
    // -1 stands for the current room.
    int ResolveGame(int game) const;
    // Game count of the product, kept within 0..kMaxGames for the per-game
    // arrays of the common block.
    int NumberOfGames() const;
    // Zeroed blocks of the product's sizes.
    void AllocateBlocks();
    // Block sizes the product expects, for reading files.
    PlayerFileLayout Layout() const;
    std::vector<uint8_t> EncodeFile() const;
    // Keeps a file that loaded in part aside ("<name>.bad", "<name>.bad.2",
    // ...) before it is first rewritten; false when it could not be kept.
    bool KeepDamagedFileAside();

    int32_t seat = -1;
    CIDEnum aiID = NOBODY;
    int32_t aiShadow = -1;
    char fileName[kPlayerFileNameSize] = {};
    Character* character = nullptr;  // owned
    GameSettings settings{};
    std::vector<uint8_t> productBlock;
    std::vector<std::vector<uint8_t>> gameBlocks;
    bool hasBlocks = false;
    bool commonBlockLoaded = true;
    bool loadedInPart = false;
    TableStake tableStake;
    bool tableStakeDamaged = false;
    TableTournament tableTournament;
    std::unique_ptr<Rewards> rewards_;
    std::string rewardsFile_;  // the player file the rewards were loaded for

private:
    PlayerShellHooks* hooks_;
};
