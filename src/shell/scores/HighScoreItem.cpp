/*
 * Writes and reads a high-score record field by field, and judges whether a record that was read
 * can be shown. Writer and reader must keep the same field order, as the record holds no tags.
 */
#include "shell/scores/HighScoreItem.h"

#include <cstring>

#include "cards/CharacterIDs.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

void WriteHighScoreItem(ByteWriter& out, const HighScoreItem& item) {
    char name[kHighScoreNameSize] = {};
    // Only the text is copied, so the bytes after it are zeros in the file.
    std::memcpy(name, item.name, strnlen(item.name, kHighScoreNameSize - 1));
    out.Bytes(name, kHighScoreNameSize);
    out.I32(item.score);
    out.I32(item.kind);
    out.I32(item.character);
    out.I32(item.shadow.east);
    out.I32(item.shadow.west);
    out.I32(item.shadow.third);
    WriteFaceInfo(out, item.face);
}

bool ReadHighScoreItem(ByteReader& in, HighScoreItem& item) {
    in.Bytes(item.name, kHighScoreNameSize);
    item.name[kHighScoreNameSize - 1] = '\0';
    item.score = in.I32();
    item.kind = in.I32();
    item.character = in.I32();
    item.shadow.east = in.I32();
    item.shadow.west = in.I32();
    item.shadow.third = in.I32();
    item.face = ReadFaceInfo(in);
    return in.ok();
}

namespace {

bool IsKnownShadow(const tag_ZarvoShadow& shadow) {
    for (const tag_ZarvoShadow& s : gShadowViews)
        if (s == shadow) return true;
    for (const tag_ZarvoShadow& s : gEasterShadowViews)
        if (s == shadow) return true;
    return false;
}

}  // namespace

bool IsSoundHighScoreItem(const HighScoreItem& item, const uint8_t* rawName) {
    // item.name can't show this, having been terminated by the read; a null rawName skips the
    // test.
    if (rawName && !std::memchr(rawName, '\0', kHighScoreNameSize)) return false;
    switch (item.kind) {
    case kHighScoreCharacter:
        // The dialog casts this number to a character ID, so it must be in range.
        return item.character >= 0 && item.character < kNumComputerCharacters;
    case kHighScoreShadow:
        return IsKnownShadow(item.shadow);
    case kHighScoreFace:
        return true;
    default:
        return false;
    }
}
