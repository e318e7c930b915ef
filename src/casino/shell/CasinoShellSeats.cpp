// CasinoShell: who sits at a table and what happens to the money of the
// seats when the characters go, plus the services keyed by a person's name
// or file (seats held, the current game's nets, the bank of someone who may
// not be signed in).

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/shell/CasinoShellSeam.h"
#include "casino/table/CasinoNetPlaque.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "shell/GameEntry.h"
#include "shell/Money.h"
#include "shell/profile/PlayerFile.h"
#include "shell/rooms/Room.h"

namespace {

constexpr int kSeatsKenoGame = 8;
constexpr size_t kSeatsKenoNetBytes = 8;

// A profile read from its file without ever writing it back: the load never
// repairs the file, and one whose common or casino block is damaged, or
// that belongs to someone else, is refused instead of read as a fresh bank.
class ProfileOnFile : public CasinoPlayer {
public:
    // `forWrite` also refuses a file that is cut short or has a game block
    // of another size, which writing back would replace with defaults.
    bool Load(const char* name, bool forWrite) {
        char file[kPlayerFileNameSize] = {};
        if (!name || !GetLogFileName(name, file)) {
            DebugString("casino: no player file for \"%s\"\n", name ? name : "(null)");
            return false;
        }
        return LoadFile(file, name, forWrite);
    }

    // The file `file` whole; a null `name` takes whoever it belongs to.
    bool LoadFile(const char* file, const char* name, bool forWrite) {
        std::vector<uint8_t> bytes;
        if (!ReadPlayerFileBytes(file, kMaxPlayerFileBytes, bytes) || bytes.size() < 4 ||
            bytes.size() > kMaxPlayerFileBytes) {
            DebugString("casino: player file %s cannot be read\n", file);
            return false;
        }
        const DecodedPlayerFile decoded = DecodePlayerFile(bytes.data(), bytes.size(), Layout());
        bool whole = decoded.commonRead && decoded.productState == PlayerBlockState::Read &&
                     (!name || std::strcmp(decoded.common.name, name) == 0);
        if (whole && forWrite) {
            whole = !decoded.truncated;
            for (PlayerBlockState state : decoded.gameStates) whole = whole && state == PlayerBlockState::Read;
        }
        if (!whole) {
            DebugString("casino: player file %s is damaged; its bank is left alone\n", file);
            return false;
        }
        return LoadSettingsFromFile(file, PlayerLoadMode::InMemoryOnly);
    }
};

// The keno net: the first amount of the keno block, big-endian as the file.
bool AddToKenoNet(Player& player, int64_t dollars) {
    char* block = player.GetGameSpecificSettings(kSeatsKenoGame);
    const int size = player.GetGameSpecificSettingsSize(kSeatsKenoGame);
    if (!block || size < static_cast<int>(kSeatsKenoNetBytes)) {
        DebugString("casino: %s has no keno block to book the net in\n", player.GetName());
        return false;
    }
    ByteReader in(block, kSeatsKenoNetBytes, ByteOrder::Big);
    const Money net = MoneyFromCents(ReadMoney(in).Cents() + dollars * 100);
    ByteWriter out(ByteOrder::Big);
    WriteMoney(out, net);
    std::memcpy(block, out.Data().data(), kSeatsKenoNetBytes);
    return true;
}

}  // namespace

std::unique_ptr<CasinoPlayer> LoadCasinoProfileFile(const char* file) {
    auto profile = std::make_unique<ProfileOnFile>();
    if (!file || !profile->LoadFile(file, nullptr, true)) return nullptr;
    return profile;
}

bool BookKenoNet(Player& player, int64_t dollars) { return AddToKenoNet(player, dollars); }

// ---- Filling and clearing the seats ------------------------------------------------------

int CasinoShell::FillGameSeats() {
    const bool entering = state.bEnteringTournament != 0;
    if (entering) {
        // Only those who can pay the buy-in play, each person once; the host
        // always keeps seat 0.
        for (int i = 1; i < NumSeats(); ++i) {
            auto* p = dynamic_cast<CasinoPlayer*>(Shell::GetPlayer(i));
            if (!p || !p->IsHuman()) continue;
            if (p->GetBankDollars() < state.tournamentBuyIn) {
                p->Init(i, PLAYER_EMPTY);
                continue;
            }
            for (int j = i - 1; j >= 0; --j) {
                Player* q = Shell::GetPlayer(j);
                if (q && q->IsHuman() && std::strcmp(q->GetName(), p->GetName()) == 0) {
                    p->Init(i, PLAYER_EMPTY);
                    break;
                }
            }
        }
    }

    CasinoPlayer* host = ::GetPlayer(0);
    const bool alone = host && !host->GetCasinoSettings().PlaysWithOthers();
    if (!alone || !epoProductRoom || !epoProductRoom->GameAllowsSoloPlay() || entering) return Shell::FillGameSeats();

    // Playing alone: the humans the game takes, and open seats (a figure
    // with nobody behind it) up to the preferred count.
    PlayerCounts counts{};
    GetGamePlayerCounts(GetCurrentRoomNum(), &counts, 0);
    int humans = 0;
    for (int i = 0; i < NumSeats(); ++i) {
        Player* p = Shell::GetPlayer(i);
        if (!p || !p->IsHuman()) continue;
        if (humans == counts.maxHumans) {
            p->Init(i, PLAYER_EMPTY);
        } else {
            ++humans;
            p->InitCharacter(NOBODY, nullptr, true, true, true);
        }
    }
    int filled = humans;
    if (counts.preferred > humans && counts.aiSeats != 0) {
        for (int i = 0; i < NumSeats() && filled < counts.preferred; ++i) {
            Player* p = Shell::GetPlayer(i);
            if (!p) continue;
            if (p->GetCommonSettings().type == PLAYER_AI) {
                OSAssertNamed("false");
                break;
            }
            if (!p->IsEmpty()) continue;
            p->InitCharacter(NOBODY, nullptr, true, true, true);
            ++filled;
        }
    }
    return filled;
}

void CasinoShell::ClearCharacters() {
    const bool gameRoom = InAGameRoom(-1) && epoProductRoom;
    if (gameRoom) epoProductRoom->FinishRoundBeforeLeaving();
    const bool preGame = room && room->PreGame();
    // Bets of a game that has not started go back to the banks.
    if (gameRoom && preGame && !stakesClosed_) {
        state.bReturningBets = 1;
        ReturnBetsToAllPlayers();
        state.bReturningBets = 0;
    }

    // A person seated twice keeps his lowest seat. Any lower seat with the
    // name counts, a computer player's too; an empty seat holds nobody.
    for (int i = 0; i < NumSeats(); ++i) {
        Player* p = Shell::GetPlayer(i);
        if (!p || !p->IsHuman()) continue;
        for (int j = i - 1; j >= 0; --j) {
            Player* q = Shell::GetPlayer(j);
            if (q && !q->IsEmpty() && std::strcmp(q->GetName(), p->GetName()) == 0) {
                p->Init(i, PLAYER_EMPTY);
                break;
            }
        }
    }

    if (gameRoom) {
        // What the round has decided is paid as watching it would have paid
        // it; a stake still undecided left the bank when it was bet, and
        // leaving a game under way loses it.
        PayDecidedOnLeaving();
        for (int i = 0; i < NumSeats(); ++i) {
            CasinoPlayer* p = ::GetPlayer(i);
            if (!p || !p->IsHuman()) continue;
            if (epoProductRoom->InATournament())
                epoProductRoom->SaveTournamentNet(i);
            else
                epoProductRoom->SaveRegularNet(i);
        }
    }
    ClearStakesOnLeaving();

    Shell::ClearCharacters();

    DeleteSeatNetPlaques();
    for (int i = 0; i < NumSeats(); ++i) {
        if (!seam_) break;
        seam_->ClearWonChips(i);
        seam_->ClearBetChips(i);
    }
}

void CasinoShell::ReturnTournamentSetAsides() {
    for (int i = 0; i < NumSeats(); ++i) {
        CasinoPlayer* p = ::GetPlayer(i);
        if (p && p->IsHuman() && (p->tournamentSetAside.dollars != 0 || p->GetTableTournament().present))
            p->ReturnExtraMoneyFromTournamentBank();
    }
}

void CasinoShell::ReturnBetsToAllPlayers() {
    if (!epoProductRoom) {
        OSAssertNamed("epoProductRoom");
        return;
    }
    for (int i = 0; i < NumSeats(); ++i) {
        Player* p = Shell::GetPlayer(i);
        if (p && !p->IsEmpty()) epoProductRoom->ReturnBetsToPlayer(i);
    }
}

// ---- Sign-in ------------------------------------------------------------------------------

bool CasinoShell::DontAddThisPlayerToLoginDialogList(Player* player) {
    if (InOrEnteringTournament()) {
        auto* candidate = dynamic_cast<CasinoPlayer*>(player);
        if (candidate && candidate->GetBankDollars() < state.tournamentBuyIn) return true;
        return Shell::DontAddThisPlayerToLoginDialogList(player);
    }
    if (epoProductRoom) {
        const int answer = epoProductRoom->RoomDontAddThisPlayerToLoginDialogList(player);
        if (answer == 0) return false;
        if (answer == 1) return true;
    }
    return Shell::DontAddThisPlayerToLoginDialogList(player);
}

bool CasinoShell::DontAllowAddDeletePlayersInSignInDialog() { return InOrEnteringTournament(); }

// ---- Services by name and file ---------------------------------------------------------------

int CasinoShell::GetNumberOfSeatsPlayerIsIn(int seat) { return NumberOfSeatsPlayerIsIn(seat); }

CasinoPlayer* CasinoShell::GetPlayerWithFilename(const char* file) {
    // A computer player has no file: an empty name matches nobody.
    if (!file || file[0] == '\0') return nullptr;
    for (int i = 0; i < NumSeats(); ++i) {
        CasinoPlayer* p = ::GetPlayer(i);
        if (p && std::strcmp(p->GetFileName(), file) == 0) return p;
    }
    return nullptr;
}

void CasinoShell::GetPlayerCurrentGameStats(Player* player, Money& net, Money& tournamentNet) {
    net = Money{0, 0};
    tournamentNet = Money{0, 0};
    if (!player || player->IsEmpty()) return;
    if (CasinoPlayer* seated = GetPlayerWithFilename(player->GetFileName())) {
        net = seated->net;
        tournamentNet = seated->tournamentNet;
    }
}

bool CasinoShell::GetBankForThisHumanPlayer(const char* name, Money& bank) {
    if (!name) return false;
    if (CasinoPlayer* seated = ::GetPlayer(GetHumanPlayerIndex(name))) {
        bank = seated->GetBank();
        return true;
    }
    ProfileOnFile profile;
    if (!profile.Load(name, false)) return false;
    bank = profile.GetBank();
    return true;
}

bool CasinoShell::SaveHumanBank(const char* name, const Money& bank) {
    if (!name) return false;
    CasinoPlayer* seated = ::GetPlayer(GetHumanPlayerIndex(name));
    ProfileOnFile profile;
    if (!seated && !profile.Load(name, true)) return false;
    CasinoPlayer& player = seated ? *seated : profile;
    // Whole dollars: the cents of either bank never reach the keno net.
    AddToKenoNet(player, static_cast<int64_t>(bank.dollars) - player.GetBankDollars());
    player.SetBank(bank);
    // A seat being set up has no file yet; its bank is changed all the same.
    if (seated && player.GetFileName()[0] == '\0') return true;
    if (!player.SaveSettingsToFile()) {
        DebugString("casino: the bank of %s could not be saved\n", name);
        return false;
    }
    return true;
}
