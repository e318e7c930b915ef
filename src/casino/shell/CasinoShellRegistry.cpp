// The shell's way to the game registry: the entries, the help topics and
// the games that are not open yet.

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/registry/PlaceholderRoomInterface.h"
#include "casino/shell/CasinoKenoHook.h"
#include "casino/shell/CasinoShell.h"
#include "casino/shell/CasinoShellSeam.h"
#include "platform/base/DebugLog.h"
#include "platform/base/Paths.h"

CasinoShell::CasinoShell(std::unique_ptr<GameRegistry> registry) : Shell(640, 480), registry_(std::move(registry)) {
    epoProductShell = this;
    state.nextJackpotTick = GetTime() + kJackpotDriftTicks;
    // Copied after the tick is set, so both copies of the state hold the same first jackpot time.
    savedState = state;
    if (CasinoKenoHook* keno = TheCasinoKenoHook()) keno->LoadDraws();
    hallOfFame = new HallOfFame;
    SetPackFolder(resourcesPath() ? resourcesPath() : "");
}

CasinoShell::~CasinoShell() {
    CasinoPlayer::SetSavesWaitForThePass(false);
    delete hallOfFame;
    hallOfFame = nullptr;
    if (seam_) SetCasinoSeam(nullptr);
    // Cleared only if it still points here, so a shell made since stays registered.
    if (epoProductShell == this) epoProductShell = nullptr;
    epoProductRoom = nullptr;
}

RoomInterface* CasinoShell::GetRoomInterface(int game) {
    // Once the entries are released a lookup gives null, the same answer as without a registry, so
    // callers must check the result.
    if (entriesReleased_ || !registry_) return nullptr;
    return registry_->Find(game);
}

int CasinoShell::GetMaxPlayersInAnyGame() {
    // KeepStakes stores the count for the length of its seat scan and puts -1 back afterwards; a
    // negative value means the count is worked out afresh.
    return seatCountWhileKeeping_ >= 0 ? seatCountWhileKeeping_ : Shell::GetMaxPlayersInAnyGame();
}

int CasinoShell::GetGameHelpTopic(int room) {
    if (room == -1) room = GetCurrentRoomNum();
    if (room == kPokerLobbyRoom) return kPokerLobbyHelpTopic;
    bool found = false;
    const int topic = registry_ ? registry_->HelpTopic(room, &found) : 0;
    // `found` tells an unknown room from one whose topic is 0: both return 0, but only the unknown
    // one asserts.
    if (!found) OSAssertNamed("false");
    return found ? topic : 0;
}

bool CasinoShell::IsNotOpen(RoomInterface* entry) { return entry && IsPlaceholderEntry(entry); }

void CasinoShell::ShowGameNotOpen(int game) { ShowGameNotOpenMessage(GetRoomInterface(game)); }

CasinoShell* MakeCasinoShellWithPlaceholders() { return new CasinoShell(GameRegistry::MakeWithPlaceholders()); }
