// The appearance catalogue: card fronts and backs, table backgrounds and
// background songs, the host's choices among them and the song of the
// current room.

#include <string>

#include "cards/AppearanceCatalogue.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"

namespace {

// The host's settings block; null while seat 0 is empty.
GameSettings* AppearanceHostBlock(Shell& shell) {
    Player* host = shell.GetHost();
    return host && !host->IsEmpty() ? &host->GetCommonSettings() : nullptr;
}

// The display text of a catalogue key; null after an assertion when the
// number had none.
const char* AppearanceDisplayName(const std::string& key) {
    if (!OSAssert(!key.empty())) return nullptr;
    return GSS(key.c_str());
}

}  // namespace

int Shell::GetBackgroundMusicIndexFromWavNumber(int song) {
    for (int i = 0; i < GetNumBackgroundMusicWavs(); ++i)
        if (GetBackgroundMusicWavNumberFromIndex(i) == song) return i;
    OSAssertNamed("song in the list");
    return 0;
}

const char* Shell::GetBackgroundMusicNameFromWavNumber(int song) {
    return AppearanceDisplayName(appearance::SongNameKey(song));
}

int Shell::GetNumCardBacks() { return appearance::kNumCardBacks; }

int Shell::GetCardBackViewNumberFromIndex(int index) {
    if (!OSAssert(index >= 0 && index < appearance::kNumCardBacks)) return 0;
    return appearance::CardBackView(index);
}

int Shell::GetCardBackIndexFromViewNumber(int view) {
    int index = appearance::CardBackIndex(view);
    if (OSAssert(index >= 0)) return index;
    index = appearance::CardBackIndex(GetDefaultCardBackViewNumber());
    return OSAssert(index >= 0) ? index : 0;
}

const char* Shell::GetCardBackNameFromViewNumber(int view) {
    return AppearanceDisplayName(appearance::CardBackNameKey(view));
}

int Shell::GetNumCardFronts() { return appearance::kNumCardFronts; }

int Shell::GetCardFrontViewNumberFromIndex(int index) {
    if (!OSAssert(index >= 0 && index < appearance::kNumCardFronts)) return 0;
    return appearance::kCardFronts[index];
}

int Shell::GetCardFrontIndexFromViewNumber(int view) {
    int index = appearance::CardFrontIndex(view);
    if (OSAssert(index >= 0)) return index;
    index = appearance::CardFrontIndex(GetDefaultCardFrontViewNumber());
    return OSAssert(index >= 0) ? index : 0;
}

bool Shell::DeckIsMultiCel(int view) { return appearance::IsMultiCelDeck(view); }
bool Shell::DeckIsGerman(int view) { return appearance::IsGermanDeck(view); }
bool Shell::DeckIsFrench(int view) { return appearance::IsFrenchDeck(view); }

const char* Shell::GetCardFrontNameFromViewNumber(int view) {
    return AppearanceDisplayName(appearance::CardFrontNameKey(view));
}

int Shell::GetNumBackgroundViews() { return appearance::kNumBackgrounds; }

int Shell::GetBackgroundViewNumberFromIndex(int index) { return appearance::BackgroundView(index); }

int Shell::GetBackgroundIndexFromViewNumber(int view) {
    int index = appearance::BackgroundIndex(view);
    return OSAssert(index >= 0) ? index : 0;
}

int Shell::GetRandomBackgroundViewNumber() {
    return GetBackgroundViewNumberFromIndex(random(GetNumBackgroundViews()));
}

const char* Shell::GetBackgroundNameFromViewNumber(int view) {
    return AppearanceDisplayName(appearance::BackgroundNameKey(view));
}

int Shell::GetBackgroundPreviewFromViewNumber(int view) {
    if (!OSAssert(appearance::BackgroundIndex(view) >= 0)) return 0;
    return view + appearance::kBackgroundPreviewOffset;
}

void Shell::TryToPlayBackgroundMusic() {
    Room* current = GetCurrentRoom();
    if (current && current->HasOwnBackgroundMusic()) return;
    int song = 0;
    if (IsBackgroundMusic()) {
        int here = GetCurrentRoomNum();
        if (here == kCreditsRoom) song = GetCreditsBackgroundSong();
        if (here == GetMainScreenRoomNumber() && NumHumansInGame() != 0) song = GetMainScreenBackgroundSong();
        if (InAGameRoom(-1)) song = GetSelectedBackgroundMusicWavNumber();
    }
    if (song != 0 && IsSongPlaying(song)) return;
    EndAllSongs();
    if (song != 0) PlaySong(song, 1.0f);
}

int Shell::GetSelectedBackgroundMusicWavNumber() {
    GameSettings* host = AppearanceHostBlock(*this);
    int song = host ? host->backgroundMusicWavNumber : -1;
    if (song != -1) return song;
    int count = GetNumBackgroundMusicWavs();
    return count > 0 ? GetBackgroundMusicWavNumberFromIndex(random(count)) : 0;
}

void Shell::SetSelectedBackgroundMusicWavNumber(int song) {
    if (GameSettings* host = AppearanceHostBlock(*this)) host->backgroundMusicWavNumber = song;
}

int Shell::GetSelectedCardBackViewNumber() {
    Room* current = GetCurrentRoom();
    if (current && current->GetOverrideCardBack() != 0) return current->GetOverrideCardBack();
    GameSettings* host = AppearanceHostBlock(*this);
    return host ? host->cardBackViewNumber : GetDefaultCardBackViewNumber();
}

void Shell::SetSelectedCardBackViewNumber(int view) {
    if (GameSettings* host = AppearanceHostBlock(*this)) host->cardBackViewNumber = view;
}

int Shell::GetSelectedCardFrontViewNumber() {
    GameSettings* host = AppearanceHostBlock(*this);
    return host ? host->cardFrontViewNumber : GetDefaultCardFrontViewNumber();
}

void Shell::SetSelectedCardFrontViewNumber(int view) {
    if (GameSettings* host = AppearanceHostBlock(*this)) host->cardFrontViewNumber = view;
}

int Shell::GetSelectedBackgroundViewNumber() {
    GameSettings* host = AppearanceHostBlock(*this);
    int view = host ? host->backgroundViewNumber : GetDefaultBackgroundViewNumber();
    return view == -1 ? GetRandomBackgroundViewNumber() : view;
}

void Shell::SetSelectedBackgroundViewNumber(int view) {
    if (GameSettings* host = AppearanceHostBlock(*this)) host->backgroundViewNumber = view;
}

int Shell::GetCurrentGameCardFrontViewNumber() {
    if (InAGameRoom(-1)) {
        RoomInterface* entry = GetRoomInterface(GetCurrentRoomNum());
        if (entry && entry->GetCardFrontViewNumber() != 0) return entry->GetCardFrontViewNumber();
    }
    return GetSelectedCardFrontViewNumber();
}
