/*
 * Keeps one profile as a common block, a product block and one block per game, and moves them
 * between memory and the player file. Init fills them with defaults, and LoadSettingsFromFile
 * decodes a file against the sizes the shell hooks give; after either, SaveSettingsToFile can
 * encode them under the current file name. hasBlocks marks that the blocks exist, and saving
 * refuses without it. loadedInPart carries damage found by a load to the next save, which puts a
 * copy of the old file aside before overwriting it.
 */
#include "shell/Player.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/Paths.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/rewards/Rewards.h"

namespace {
// The folder the player files are in: the current one. One that has gone
// (deleted while the casino runs) has no path to ask for: the user-data
// folder the casino went into is named instead, never ".".
std::string CurrentFolder() {
    char buf[4096];
    if (getcwd(buf, sizeof buf)) return buf;
    // Trailing slashes are dropped but a lone "/" stays: "/a/b/" becomes "/a/b".
    std::string folder = userDataPath();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// A block size from the product; a negative one is a product bug.
size_t BlockSize(int size) {
    // Unchecked, -1 would become an enormous size_t and the block's allocation would fail.
    if (!OSAssert(size >= 0)) return 0;
    return static_cast<size_t>(size);
}
}  // namespace

// Makes no blocks: until Init, a load or an assignment supplies them, saving asserts and fails.
Player::Player(PlayerShellHooks* hooks) : hooks_(hooks) { ClearGameSettings(settings); }

// Only InitCharacter makes a figure, and DeleteCharacter frees it; both
// live with the character code, which deletes the figure here too.
Player::~Player() {
    DeleteCharacter();
    ClearSettings();
}

// The registered shell is asked for at each call, not stored, when the constructor was given no
// hooks.
PlayerShellHooks& Player::Hooks() const { return hooks_ ? *hooks_ : ThePlayerShellHooks(); }

void Player::AssertNotEmpty() const {
    if (IsEmpty()) OSAssertNamed("!IsEmpty()");
}

int Player::ResolveGame(int game) const { return game == -1 ? Hooks().GetCurrentRoomNumber() : game; }

int Player::NumberOfGames() const {
    int n = Hooks().GetNumberOfGames();
    // The count bounds loops over the fixed arrays of the common block, so a bad one is pulled
    // into range after the assertion: -1 becomes 0, anything above kMaxGames becomes kMaxGames.
    if (!OSAssert(n >= 0 && n <= kMaxGames)) n = std::clamp(n, 0, kMaxGames);
    return n;
}

// ---- Blocks --------------------------------------------------------------------

void Player::Init(int seatIndex, int type) {
    aiShadow = -1;
    aiID = NOBODY;
    seat = seatIndex;
    fileName[0] = '\0';
    InitCommonSettings();
    // Must follow InitCommonSettings, which sets PLAYER_EMPTY; the other way round the seat would
    // read as empty.
    settings.type = type;
    gameBlocks.clear();
    for (int g = 0; g < NumberOfGames(); ++g) InitGameSpecificSettings(g);
    productBlock.assign(BlockSize(Hooks().GetSizeOfProductSpecificSettings()), 0);
    hasBlocks = true;
    commonBlockLoaded = true;
    loadedInPart = false;
    tableStake = TableStake{};
    tableTournament = TableTournament{};
    // Comes last so that an override finds its block allocated and zeroed, with the game blocks
    // already at their defaults.
    InitProductSpecificSettings();
}

void Player::InitCommonSettings() {
    PlayerShellHooks& hooks = Hooks();
    // Fields not set below, the name and face file among them, keep the cleared value.
    ClearGameSettings(settings);
    settings.animations = 1;
    settings.soundEffects = 1;
    settings.speech = 1;
    settings.speed = 3;
    settings.shadow = 0;
    settings.attitude = 5;
    settings.type = PLAYER_EMPTY;
    settings.backgroundNoise = hooks.ProductHasBackgroundNoise() ? 1 : 0;
    settings.backgroundMusic = 1;
    settings.backgroundMusicVolume = 5;
    settings.backgroundMusicWavNumber = hooks.GetBackgroundMusicWavNumberFromIndex(0);
    settings.cardBackViewNumber = hooks.GetDefaultCardBackViewNumber();
    settings.cardFrontViewNumber = hooks.GetDefaultCardFrontViewNumber();
    settings.backgroundViewNumber = -1;
    int games = NumberOfGames();
    for (int g = 0; g < games; ++g) {
        settings.showGettingStartedEveryTime[g] = 1;
        // The common block holds this in a signed byte, so a default has to lie within -128 to
        // 127.
        settings.preferredNumPlayers[g] = static_cast<int8_t>(hooks.GetDefaultPreferredNumPlayers(g));
    }
    settings.rewardsOpen = 0;
    // The favourite flags are already clear.
}

void Player::InitGameSpecificSettings(int game) {
    int games = NumberOfGames();
    if (!OSAssert(game >= 0 && game < games)) return;
    // Resizing keeps the blocks already there and adds empty ones, so one game can be reset
    // without touching the others.
    if (gameBlocks.size() != static_cast<size_t>(games)) gameBlocks.resize(static_cast<size_t>(games));
    std::vector<uint8_t>& block = gameBlocks[static_cast<size_t>(game)];
    // The old bytes are wiped and the size set to what the product expects now, before the hook
    // writes its defaults through a bare pointer that carries no length.
    block.assign(BlockSize(Hooks().GetSizeOfGameSettings(game)), 0);
    Hooks().InitGameSettings(game, reinterpret_cast<char*>(block.data()));
}

bool Player::ClearSettings() {
    productBlock.clear();
    // clear() alone keeps the capacity; this asks for the memory back as well.
    productBlock.shrink_to_fit();
    gameBlocks.clear();
    gameBlocks.shrink_to_fit();
    hasBlocks = false;
    ClearGameSettings(settings);
    return true;
}

void Player::ClearGameStats(int game) {
    char* block = GetGameSpecificSettings(game);
    // The hook needs a real game number, so -1 is resolved here too and not only inside the block
    // lookup.
    if (block) Hooks().InitGameStatistics(ResolveGame(game), block);
}

char* Player::GetGameSpecificSettings(int game) {
    int g = ResolveGame(game);
    if (!OSAssert(g >= 0 && static_cast<size_t>(g) < gameBlocks.size())) return nullptr;
    // The pointer goes straight into the vector: it dangles once the block is reset, reloaded or
    // cleared, so fetch it again after such a call.
    return reinterpret_cast<char*>(gameBlocks[static_cast<size_t>(g)].data());
}

int Player::GetGameSpecificSettingsSize(int game) const {
    int g = ResolveGame(game);
    // Unlike the pointer lookup, a game without a block answers 0 here with no assertion.
    if (g < 0 || static_cast<size_t>(g) >= gameBlocks.size()) return 0;
    return static_cast<int>(gameBlocks[static_cast<size_t>(g)].size());
}

char* Player::GetProductSpecificSettings() {
    // Tests the flag and not the vector, since a product whose block size is 0 has an empty vector
    // even when its blocks exist.
    if (!hasBlocks) return nullptr;
    return reinterpret_cast<char*>(productBlock.data());
}

// ---- Player file -----------------------------------------------------------------

PlayerFileLayout Player::Layout() const {
    PlayerFileLayout layout;
    // Sizes come from the hooks and not from the blocks in memory, so the layout can be built
    // before any block exists.
    layout.productSize = static_cast<uint32_t>(BlockSize(Hooks().GetSizeOfProductSpecificSettings()));
    int games = NumberOfGames();
    for (int g = 0; g < games; ++g)
        layout.gameSizes.push_back(static_cast<uint32_t>(BlockSize(Hooks().GetSizeOfGameSettings(g))));
    return layout;
}

std::vector<uint8_t> Player::EncodeFile() const {
    return EncodePlayerFile(settings, productBlock, gameBlocks, tableStake, tableTournament);
}

bool Player::KeepDamagedFileAside() {
    std::string path;
    ResolvePathCaseInsensitive(fileName, path);
    // Under a name of its own: an older copy is older damage and stays.
    const std::string copy = KeepDamagedFile(path);
    if (copy.empty()) return false;
    ReportProfileKeptAside(fileName, copy);
    return true;
}

bool Player::SaveSettingsToFile() {
    if (fileName[0] == '\0') {
        OSAssertNamed("false");
        return false;
    }
    // A player without blocks would write a file every game reads as reset.
    if (!OSAssert(hasBlocks)) return false;
    // The save replaces the file, and with it bytes the load could not read. If no copy of them
    // can be kept, nothing is written and the old file stays.
    if (loadedInPart) {
        if (!KeepDamagedFileAside()) {
            ReportProfileSaveFailed(CurrentFolder(), std::string("a copy of the damaged ") + fileName +
                                                         " could not be kept: " + std::strerror(LastAtomicWriteError()));
            return false;
        }
        // Cleared as soon as the copy exists, even if the write below fails, so a retry does not
        // make a second copy.
        loadedInPart = false;
    }
    if (WritePlayerFileBytes(fileName, EncodeFile())) return true;
    ReportProfileSaveFailed(CurrentFolder(), std::strerror(LastAtomicWriteError()));
    return false;
}

bool Player::SaveAsNewPlayerFile(int firstTry) {
    if (!OSAssert(hasBlocks)) return false;
    // The name is collected in a local buffer so that a failed attempt leaves the current file
    // name alone.
    char name[kPlayerFileNameSize];
    if (!CreateNewPlayerFileBytes(EncodeFile(), name, sizeof name, firstTry)) return false;
    std::memcpy(fileName, name, sizeof fileName);
    return true;
}

bool Player::LoadSettingsFromFile(const char* name, PlayerLoadMode mode) {
    if (!IsValidPlayerFileName(name)) {
        DebugString("Player file name \"%s\" refused\n", name ? name : "(null)");
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!ReadPlayerFileBytes(name, kMaxPlayerFileBytes, bytes)) return false;
    // Never deleted: a crash while saving must not cost the profile for good.
    if (bytes.size() > kMaxPlayerFileBytes) {
        DebugString("Player file %s is too large; not a profile, left as it is\n", name);
        return false;
    }
    if (bytes.size() < 4) {
        DebugString("Player file %s is empty or unreadable; not a profile, left as it is\n", name);
        return false;
    }

    PlayerFileLayout layout = Layout();
    DecodedPlayerFile file = DecodePlayerFile(bytes.data(), bytes.size(), layout);

    // The load can no longer fail from here on: the exits above leave the player untouched, while
    // everything below replaces its state and ends in true, whatever damage was found.
    SetFileName(name);
    ClearSettings();

    tableStake = file.stake;
    tableStakeDamaged = file.stakeDamaged;
    if (file.stakeDamaged) DebugString("Player file %s: its money-on-the-table block is damaged\n", name);
    tableTournament = file.tournament;
    if (file.tournamentDamaged) DebugString("Player file %s: its table tournament block is damaged\n", name);
    // Game blocks of the wrong size do not count as damage here. An unread product block counts
    // only if the product has one; with a size of 0 there is nothing to lose.
    loadedInPart = file.truncated || file.stakeDamaged || file.tournamentDamaged || !file.commonRead ||
                   (layout.productSize != 0 && file.productState != PlayerBlockState::Read);
    if (file.commonRead) {
        settings = file.common;
        commonBlockLoaded = true;
    } else {
        // These defaults include PLAYER_EMPTY, so a seat loaded without its common block reads as
        // empty.
        InitCommonSettings();
        commonBlockLoaded = false;
        OSAssertNamed("i == sizeof(GameSettings)");
    }

    gameBlocks.resize(layout.gameSizes.size());
    // The zeroed block has to be in place before InitProductSpecificSettings, which fills it but
    // is not handed a size.
    productBlock.assign(layout.productSize, 0);
    hasBlocks = true;
    if (layout.productSize != 0) {
        if (file.productState == PlayerBlockState::Read) {
            productBlock = std::move(file.product);
            // The game blocks are still empty at this point, so an override must confine itself to
            // the product block and the common settings.
            CheckProductSpecificSettings(name);
        } else {
            InitProductSpecificSettings();
            if (file.productState == PlayerBlockState::WrongSize)
                OSAssertNamed("i == shell->GetSizeOfProductSpecificSettings()");
            // Said when the profile sits down, not at every look at its file.
            if (file.commonRead && mode == PlayerLoadMode::RepairFile) ProductSpecificSettingsLost(name);
        }
    }

    bool gameBlockReset = false;
    for (size_t g = 0; g < layout.gameSizes.size(); ++g) {
        if (file.gameStates[g] == PlayerBlockState::Read) {
            gameBlocks[g] = std::move(file.games[g]);
        } else {
            // Only a block of the wrong size asks for a rewrite. Say a file holds 40 bytes where
            // the layout has 48: the game gets 48 bytes of defaults and the file is due for
            // saving. A block that is simply absent gets defaults in memory only.
            if (file.gameStates[g] == PlayerBlockState::WrongSize) {
                // A block written by an older build of the game (or damaged).
                DebugString("Player file %s: game %zu's block has %u bytes, not %u; it takes its defaults\n", name,
                            g, file.gameSizeWords[g], layout.gameSizes[g]);
                gameBlockReset = true;
            }
            InitGameSpecificSettings(static_cast<int>(g));
        }
    }

    if (file.truncated)
        DebugString("Player file %s is cut short; its missing blocks take their defaults and the file is left as it is\n",
                    name);
    // Only a whole file whose common block was read is worth rewriting; a
    // damaged one is kept for the user to recover.
    if (gameBlockReset && mode == PlayerLoadMode::RepairFile) {
        // Damage to the stake, tournament or product block does not stop the rewrite: loadedInPart
        // is set then, and SaveSettingsToFile keeps a copy of the old file first.
        if (!file.commonRead || file.truncated)
            DebugString("Player file %s is damaged; not rewritten\n", name);
        else if (!SaveSettingsToFile())
            DebugString("Player file %s could not be rewritten with its reset game blocks\n", name);
    }
    return true;
}

Player& Player::operator=(const Player& other) {
    // Without this test, assigning a player to itself would free its own figure and could clear
    // the blocks about to be copied.
    if (this == &other) return *this;
    seat = other.seat;
    aiID = other.aiID;
    std::memcpy(fileName, other.fileName, sizeof fileName);
    fileName[sizeof fileName - 1] = '\0';
    // The figure is owned by one seat, so it is dropped and not shared; two owners would free it
    // twice. The new seat has none until InitCharacter.
    DeleteCharacter();
    rewards_.reset();
    // The reload gives what was last saved: changes the other player holds only in memory are not
    // carried over. InMemoryOnly keeps a mere copy from rewriting the file.
    if (fileName[0] != '\0' && LoadSettingsFromFile(fileName, PlayerLoadMode::InMemoryOnly)) return *this;
    // No file, or one that no longer loads: a whole copy of the other's
    // blocks, so the seat keeps its product and game settings.
    ClearSettings();
    settings = other.settings;
    productBlock = other.productBlock;
    gameBlocks = other.gameBlocks;
    hasBlocks = other.hasBlocks;
    commonBlockLoaded = other.commonBlockLoaded;
    loadedInPart = other.loadedInPart;
    tableStake = other.tableStake;
    tableTournament = other.tableTournament;
    return *this;
}

// ---- Identity --------------------------------------------------------------------------

void Player::SetName(const char* name) { CopySettingsText(settings.name, sizeof settings.name, name); }

void Player::SetFaceFileName(const char* name) {
    CopySettingsText(settings.faceFile, sizeof settings.faceFile, name);
}

const char* Player::GetFileName() const {
    AssertNotEmpty();
    return fileName;
}

bool Player::SetFileName(const char* name) {
    // Only an empty string means "no file"; null goes on to the name check.
    if (name && name[0] == '\0') {
        fileName[0] = '\0';
        return true;
    }
    if (!OSAssert(IsValidPlayerFileName(name))) return false;
    // The zero fill supplies the terminator and clears what a longer earlier name left behind; a
    // valid name must be shorter than the field.
    char copy[sizeof fileName] = {};  // `name` may be this very field
    std::memcpy(copy, name, std::strlen(name));
    std::memcpy(fileName, copy, sizeof fileName);
    return true;
}

const char* Player::GetFaceFileName() const {
    AssertNotEmpty();
    return settings.faceFile;
}

int Player::GetShadow() const {
    AssertNotEmpty();
    return settings.shadow;
}

int Player::GetSelectedBackgroundViewNumber() const {
    AssertNotEmpty();
    return settings.backgroundViewNumber;
}

int Player::GetSelectedCardFrontViewNumber() const {
    AssertNotEmpty();
    return settings.cardFrontViewNumber;
}

int Player::GetSelectedCardBackViewNumber() const {
    AssertNotEmpty();
    return settings.cardBackViewNumber;
}

int Player::GetSelectedBackgroundMusicWavNumber() const {
    AssertNotEmpty();
    return settings.backgroundMusicWavNumber;
}

bool Player::WantsToShowGSEveryTime(int game) const {
    AssertNotEmpty();
    int g = ResolveGame(game);
    // The bound is the array's size, not the product's game count, so a number past the last game
    // but below kMaxGames still reads its stored flag.
    if (!OSAssert(g >= 0 && g < kMaxGames)) return false;
    return settings.showGettingStartedEveryTime[g] != 0;
}

int Player::GetPreferredNumPlayers(int game) const {
    AssertNotEmpty();
    int g = ResolveGame(game);
    if (!OSAssert(g >= 0 && g < kMaxGames)) return 0;
    return settings.preferredNumPlayers[g];
}

void Player::SetFavoriteAI(CIDEnum cid, bool favorite) {
    // Flags are stored by the product's own index, not by character number, so a saved flag keeps
    // its meaning only while the product's order of characters stays the same.
    int index = Hooks().CharacterIDToProductIndex(cid);
    if (!OSAssert(index >= 0 && index < kMaxAICharacters)) return;
    settings.favoriteAI[index] = favorite ? 1 : 0;
}

bool Player::IsFavoriteAI(CIDEnum cid) const {
    AssertNotEmpty();
    int index = Hooks().CharacterIDToProductIndex(cid);
    if (!OSAssert(index >= 0 && index < kMaxAICharacters)) return false;
    return settings.favoriteAI[index] != 0;
}
