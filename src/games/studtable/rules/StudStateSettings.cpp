// The settings block: the host's options and each player's own nets.

#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "games/studtable/rules/StudState.h"
#include "platform/base/DebugLog.h"

// The result is a copy: a change to it reaches the player only through StoreSettings. A missing
// block is read with size 0.
StudBlock StudState::GetSettings(int seat) const {
    if (seat == -1) {
        size_t size = 0;
        const uint8_t* block = table_.GetHostBlock(size);
        return ReadStudBlock(spec_, block, block ? size : 0);
    }
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !p->HasSettingsBlocks()) return DefaultStudBlock(spec_);
    const char* block = p->GetGameSpecificSettings(spec_.game);
    const int size = p->GetGameSpecificSettingsSize(spec_.game);
    return ReadStudBlock(spec_, reinterpret_cast<const uint8_t*>(block), block && size > 0 ? static_cast<size_t>(size) : 0);
}

// Writes the whole block, never a single field, so callers start from GetSettings to keep the
// other values. With two option words that is 4 * 2 + 16 = 24 bytes.
void StudState::StoreSettings(int seat, const StudBlock& block) {
    const size_t full = static_cast<size_t>(spec_.BlockSize());
    std::vector<uint8_t> bytes(full);
    WriteStudBlock(spec_, block, bytes.data());
    if (seat == -1) {
        size_t size = 0;
        // Asked only to learn whether the host has a block at all; its size does not matter here.
        if (!table_.GetHostBlock(size)) return;
        // The whole block goes back, so a short one grows instead of losing its nets.
        table_.SaveHostBlock(bytes.data(), full);
        return;
    }
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !p->HasSettingsBlocks()) return;
    // A block too short for the nets is never written into.
    if (p->GetGameSpecificSettingsSize(spec_.game) < static_cast<int>(full)) {
        DebugString("%s block of seat %d is too short to save\n", spec_.saveName, seat);
        return;
    }
    char* dest = p->GetGameSpecificSettings(spec_.game);
    if (!dest) return;
    // Copied in place into the player's own buffer, which cannot grow here as the host's block
    // can; the save that follows takes the change to the file.
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<uint8_t*>(dest));
    p->SaveSettingsToFile();
}

int32_t StudState::GetHostOption(int word) const {
    if (word < 0 || word >= kStudMaxOptionWords) return 0;
    return GetSettings(-1).options[word];
}

void StudState::SetHostOption(int word, int32_t value) {
    // Stricter than GetHostOption: a word must be one the game's block really has, or the value
    // would have no place in it.
    if (!OSAssert(word >= 0 && word < spec_.optionWords && word < kStudMaxOptionWords)) return;
    StudBlock b = GetSettings(-1);
    b.options[word] = value;
    StoreSettings(-1, b);
}

bool StudState::IsDealerVoiceOptionOn() const { return GetHostOption(kStudDealerVoiceOption) != 0; }
void StudState::SetShouldUseDealerVoice(bool on) { SetHostOption(kStudDealerVoiceOption, on ? 1 : 0); }
bool StudState::ShouldShowContinueButton() const { return GetHostOption(kStudContinueOption) != 0; }
void StudState::SetShouldShowContinueButton(bool on) { SetHostOption(kStudContinueOption, on ? 1 : 0); }

// Adds the running net as it stands and does not reset it, so each call counts it again: 100 saved
// and a net of 40 give 140, and a second call 180.
void StudState::AddToSavedNet(int seat, bool tournament) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !p->IsHuman()) return;
    StudBlock b = GetSettings(seat);
    // Refers into the local copy, so the sum is lost unless StoreSettings follows.
    Money& net = tournament ? b.tournamentNet : b.regularNet;
    net = net + (tournament ? p->tournamentNet : p->net);
    StoreSettings(seat, b);
}

void StudState::SaveRegularNet(int seat) { AddToSavedNet(seat, false); }
void StudState::SaveTournamentNet(int seat) { AddToSavedNet(seat, true); }
