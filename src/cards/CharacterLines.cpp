/*
 * Numbers each character's spoken lines by situation and remembers which were used. Init gives
 * every speaker a bitset with one fixed slot per situation, and marking, testing and resetting all
 * find their bits through the same speaker search and situation index. Line counts and lip-sync
 * sizes come from resources_, and without it no line is reported as available. A separate path
 * takes a recording's file name apart and turns its character and situation into the same kind of
 * base number.
 */
#include "cards/CharacterLines.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/base/ByteReader.h"
#include "platform/base/DebugLog.h"

namespace {

void CheckSpeakerAndSituation(CIDEnum cid, SituationNumber situation) {
    // These limits keep the decimal fields of a resource number apart: situation 9999 times 100 is
    // 999,900, just below the next character's million.
    if (cid > 999) OSAssertNamed("iCID < 1000");
    if (situation > 9999) OSAssertNamed("iSituation < 10000");
}

}  // namespace

int ParseLineCount(const uint8_t* data, size_t size) {
    // An absent or empty resource quietly means no lines, while one of 1 to 3 bytes is logged
    // before it counts as none.
    if (!data || size == 0) return 0;
    if (size < 4) {
        DebugString("Line count resource of %zu bytes ignored: 4 needed\n", size);
        return 0;
    }
    ByteReader reader(data, size, ByteOrder::Little);
    int32_t count = reader.I32();
    if (count < 0 || count > kMaxLinesPerSituation) {
        DebugString("Line count %d clamped to 0..%d\n", count, kMaxLinesPerSituation);
        count = std::clamp<int32_t>(count, 0, kMaxLinesPerSituation);
    }
    return count;
}

bool CharacterLines::Init(const std::vector<CIDEnum>& charactersAndVoices, int numAICharacters) {
    // Clearing before the test means a failed Init leaves no speakers, so later marks are dropped.
    speakers_.clear();
    bitsets_.clear();
    if (numAICharacters == 0) return false;
    speakers_ = charactersAndVoices;
    // Runs parallel to speakers_: the bitset at an index belongs to the speaker at that index, so
    // both must change together.
    bitsets_.assign(speakers_.size(), Bitset(GetSizeOfSituationsUsedPerAI(), 0));
    SortedSituations();
    return true;
}

int CharacterLines::GetSituationBase(CIDEnum cid, SituationNumber situation) {
    CheckSpeakerAndSituation(cid, situation);
    // Out-of-range values are reported and still used; wide arithmetic keeps
    // that from overflowing.
    int64_t base = static_cast<int64_t>(cid) * 1000000 + static_cast<int64_t>(situation) * 100;
    return static_cast<int32_t>(base);
}

int CharacterLines::GetLineResourceNumber(CIDEnum cid, SituationNumber situation, int line) {
    return static_cast<int32_t>(static_cast<int64_t>(GetSituationBase(cid, situation)) + line);
}

bool CharacterLines::ParseLineResourceNumber(int number, CIDEnum* cid, SituationNumber* situation, int* line) {
    if (line) *line = number % 100;
    if (situation) *situation = static_cast<SituationNumber>((number / 100) % 10000);
    if (cid) *cid = static_cast<CIDEnum>(number / 1000000);
    return true;
}

bool CharacterLines::IsLineResourceAvailable(int number) {
    return resources_ && resources_->LipSyncSize(number) > 0;
}

int CharacterLines::GetNumLinesInSituation(CIDEnum cid, SituationNumber situation) {
    int base = GetSituationBase(cid, situation);
    if (!resources_) return 0;
    std::vector<uint8_t> data = resources_->LineCountData(base);
    return ParseLineCount(data.data(), data.size());
}

int CharacterLines::GetNumLinesInSituationByIndex(CIDEnum cid, int index) {
    if (index < 0 || index >= kNumSituations) {
        OSAssertNamed("false");
        return 0;
    }
    // The index is a place in the sorted situation table, not a situation number, so it is
    // translated first.
    return GetNumLinesInSituation(cid, static_cast<SituationNumber>(SortedSituations()[index].number));
}

CharacterLines::Bitset* CharacterLines::BitsetOf(CIDEnum cid) {
    // Casting const away is allowed because this overload runs on a non-const object; it keeps the
    // search in one place.
    return const_cast<Bitset*>(static_cast<const CharacterLines*>(this)->BitsetOf(cid));
}

const CharacterLines::Bitset* CharacterLines::BitsetOf(CIDEnum cid) const {
    auto it = std::find(speakers_.begin(), speakers_.end(), cid);
    if (it == speakers_.end()) return nullptr;
    return &bitsets_[static_cast<size_t>(it - speakers_.begin())];
}

bool CharacterLines::LineBit(SituationNumber situation, int line, size_t& byte, uint8_t& bit) {
    if (line > kMaxLinesPerSituation - 1) OSAssertNamed("iLine < 99");
    // Lines past the slot's 128 bits would touch the next situation.
    if (line < 0 || line >= kUsedLineSlotBytes * 8) return false;
    byte = static_cast<size_t>(GetSituationIndex(situation)) * kUsedLineSlotBytes + static_cast<size_t>(line / 8);
    bit = static_cast<uint8_t>(1u << (line % 8));
    return true;
}

bool CharacterLines::MarkLineUsed(CIDEnum cid, SituationNumber situation, int line) {
    CheckSpeakerAndSituation(cid, situation);
    size_t byte;
    uint8_t bit;
    Bitset* bits = BitsetOf(cid);
    // LineBit must run first because it fills byte and bit. An unknown speaker or a line outside
    // the slot is ignored, yet the function still returns true.
    if (LineBit(situation, line, byte, bit) && bits) (*bits)[byte] |= bit;
    return true;
}

bool CharacterLines::IsLineUsed(CIDEnum cid, SituationNumber situation, int line) const {
    CheckSpeakerAndSituation(cid, situation);
    size_t byte;
    uint8_t bit;
    const Bitset* bits = BitsetOf(cid);
    if (!LineBit(situation, line, byte, bit) || !bits) return false;
    return ((*bits)[byte] & bit) != 0;
}

bool CharacterLines::ResetUnusedLines(CIDEnum cid, SituationNumber situation) {
    CheckSpeakerAndSituation(cid, situation);
    if (Bitset* bits = BitsetOf(cid)) {
        size_t start = static_cast<size_t>(GetSituationIndex(situation)) * kUsedLineSlotBytes;
        // Clears the whole slot, so every line of this situation counts as unused again.
        std::fill_n(bits->begin() + static_cast<std::ptrdiff_t>(start), kUsedLineSlotBytes, 0);
    }
    return true;
}

bool CharacterLines::ResetAllUnusedLines() {
    for (Bitset& bits : bitsets_) std::fill(bits.begin(), bits.end(), 0);
    return true;
}

bool CharacterLines::IsUnusedLineAvailable(CIDEnum cid, SituationNumber situation) {
    int count = GetNumLinesInSituation(cid, situation);
    int base = GetSituationBase(cid, situation);
    // The count alone is not enough: a line also needs a resource of non-zero lip-sync size. A
    // character without a bitset has no marks, so any such line qualifies.
    for (int line = 0; line < count; ++line)
        if (!IsLineUsed(cid, situation, line) && IsLineResourceAvailable(base + line)) return true;
    return false;
}

bool CharacterLines::ReadNextString(const char** cursor, std::string& out) {
    out.clear();
    if (!cursor || !*cursor) return false;
    const char* start = *cursor;
    // A plus anywhere ahead wins over a nearer dot, so "a.b+c.wav" yields "a.b" and then "c". The
    // dot ends only the last piece.
    const char* end = std::strchr(start, '+');
    if (!end) end = std::strchr(start, '.');
    if (!end) return false;
    out.assign(start, end);
    for (char& c : out)
        if (c == ' ' || c == '-') c = '_';
    *cursor = end + 1;
    return true;
}

bool CharacterLines::ParseFileName(const char* path, std::string& cidName, std::string& piece2,
                                   std::string& piece3, std::string& piece4, int* number) {
    if (!path) return false;
    const char* slash = std::strrchr(path, '\\');
    if (!slash) return false;
    const char* cursor = slash + 1;
    std::string fifth;
    // Each call moves the cursor past its separator, so the order of the calls assigns the pieces.
    // If a later piece is missing, the earlier outputs are already filled.
    if (!ReadNextString(&cursor, cidName) || !ReadNextString(&cursor, piece2) || !ReadNextString(&cursor, piece3) ||
        !ReadNextString(&cursor, piece4) || !ReadNextString(&cursor, fifth))
        return false;
    if (number) {
        // atoi's reading, without its overflow.
        long value = std::strtol(fifth.c_str(), nullptr, 10);
        *number = static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
    }
    return true;
}

int CharacterLines::GetFileBaseNumber(const char* path, std::string& piece2, std::string& piece3,
                                      std::string& piece4) {
    std::string cidName;
    int line = 0;
    if (!ParseFileName(path, cidName, piece2, piece3, piece4, &line)) {
        OSAssertNamed("false");
        return 0;
    }
    CIDEnum cid = GetCIDFromName(cidName.c_str());
    if (cid == NOBODY) {
        OSAssertNamed("false");
        return 0;
    }
    // For "ezra+x+big+win+07.wav" after the last backslash, the situation looked up is "big_win".
    // The second piece and the number 7 play no part in the result.
    std::string situationName = piece3 + "_" + piece4;
    const SituationRecord* record = GetSituationRecord(situationName.c_str());
    // Stopping at this record keeps its number from being built into a base number.
    if (record == GetNOSITUATIONRecord()) {
        OSAssertNamed("false");
        return 0;
    }
    return GetSituationBase(cid, static_cast<SituationNumber>(record->number));
}
