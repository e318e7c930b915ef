/*
 * Converts the settings block between memory and its fixed file layout, field by field through
 * ByteReader and ByteWriter. ReadGameSettings and WriteGameSettings must keep the same field order
 * and the same two gaps, since nothing in the data labels a field. Reading also cleans up the two
 * texts, while the numbers are stored as read.
 */
#include "shell/GameSettings.h"

#include <algorithm>
#include <cstring>

#include "cards/FaceFiles.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr size_t kReservedBytes = 8;  // where the block pointers sat in memory
// preferredNumPlayers ends at 102 + 256 = 358; two bytes bring favoriteAI to offset 360.
constexpr size_t kAlignmentBytes = 2;

void ReadText(ByteReader& in, char* field, size_t size) {
    in.Bytes(field, size);
    field[size - 1] = '\0';
}

// The text up to its terminator, then zeros, so stale bytes behind the
// terminator never reach the file.
void WriteText(ByteWriter& out, const char* field, size_t size) {
    // Stopping at size - 1 leaves at least one zero to write, so the text in the file is
    // terminated even when the field is not.
    size_t length = strnlen(field, size - 1);
    out.Bytes(field, length);
    out.Zeros(size - length);
}
}  // namespace

void ClearGameSettings(GameSettings& settings) { std::memset(&settings, 0, sizeof settings); }

void CopySettingsText(char* field, size_t size, const char* text) {
    if (!field || size == 0) return;
    // Zeroed before the copy, so a null text leaves an empty field; text must not point into
    // field.
    std::memset(field, 0, size);
    if (!text) return;
    size_t length = strnlen(text, size - 1);
    std::memcpy(field, text, length);
}

void DropNameControlCharacters(char* text) {
    if (!text) return;
    // The old end is kept because compacting shortens the text: a tab between "a" and "b" goes,
    // "ab" remains, and the fill clears from there up to here.
    char* const end = text + std::strlen(text);
    char* to = text;
    for (const char* from = text; from < end; ++from)
        if (!IsNameControlCharacter(*from)) *to++ = *from;
    // What the old text left behind the new terminator goes too.
    std::fill(to, end, '\0');
}

bool ReadGameSettings(ByteReader& in, GameSettings& out) {
    // Checked once for the whole block, so short input cannot leave a half-filled record.
    if (!in.Has(kGameSettingsFileSize)) {
        ClearGameSettings(out);
        in.Skip(in.Remaining() + 1);  // marks the reader failed
        return false;
    }
    out.type = in.I32();
    ReadText(in, out.name, sizeof out.name);
    // Needs the terminator ReadText has just forced, since it relies on strlen.
    DropNameControlCharacters(out.name);
    ReadText(in, out.faceFile, sizeof out.faceFile);
    if (out.faceFile[0] != '\0' && !IsValidFaceFileName(out.faceFile)) {
        DebugString("Player file: face file name \"%s\" is not a face file; no face\n", out.faceFile);
        std::memset(out.faceFile, 0, sizeof out.faceFile);
    }
    out.shadow = in.I32();
    out.animations = in.I32();
    out.soundEffects = in.I32();
    out.speech = in.I32();
    out.speed = in.I8();
    out.attitude = in.I8();
    for (int8_t& n : out.preferredNumPlayers) n = in.I8();
    in.Skip(kAlignmentBytes);
    for (int32_t& f : out.favoriteAI) f = in.I32();
    out.backgroundMusic = in.I32();
    out.backgroundMusicVolume = in.I32();
    out.backgroundMusicWavNumber = in.I32();
    for (int32_t& s : out.showGettingStartedEveryTime) s = in.I32();
    out.rewardsOpen = in.I32();
    out.cardBackViewNumber = in.I32();
    out.cardFrontViewNumber = in.I32();
    out.backgroundViewNumber = in.I32();
    out.backgroundNoise = in.I32();
    in.Skip(kReservedBytes);
    return in.ok();
}

void WriteGameSettings(ByteWriter& out, const GameSettings& settings) {
    out.I32(settings.type);
    WriteText(out, settings.name, sizeof settings.name);
    WriteText(out, settings.faceFile, sizeof settings.faceFile);
    out.I32(settings.shadow);
    out.I32(settings.animations);
    out.I32(settings.soundEffects);
    out.I32(settings.speech);
    out.I8(settings.speed);
    out.I8(settings.attitude);
    for (int8_t n : settings.preferredNumPlayers) out.I8(n);
    out.Zeros(kAlignmentBytes);
    for (int32_t f : settings.favoriteAI) out.I32(f);
    out.I32(settings.backgroundMusic);
    out.I32(settings.backgroundMusicVolume);
    out.I32(settings.backgroundMusicWavNumber);
    for (int32_t s : settings.showGettingStartedEveryTime) out.I32(s);
    out.I32(settings.rewardsOpen);
    out.I32(settings.cardBackViewNumber);
    out.I32(settings.cardFrontViewNumber);
    out.I32(settings.backgroundViewNumber);
    out.I32(settings.backgroundNoise);
    // Brings the total to 2440 + 8 = 2,448 bytes, the size ReadGameSettings demands.
    out.Zeros(kReservedBytes);
}
