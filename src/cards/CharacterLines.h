#pragma once
// The catalogue of recorded lines: a line's resource number is
// speaker x 1,000,000 + situation x 100 + line. Each situation's "CLC "
// resource (at line 0's number) holds its line count; a line exists when its
// "CDS " lip-sync resource is not empty. CharacterLines also remembers, per
// speaker, which lines were said, so a line is not repeated before the
// others of its situation.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/CharacterIDs.h"
#include "cards/Situations.h"

// Where the line resources come from (the resource manager in the game).
class LineResources {
public:
    virtual ~LineResources() = default;
    // The bytes of the "CLC " resource `number`; empty when it does not load.
    virtual std::vector<uint8_t> LineCountData(int number) = 0;
    // The size of the "CDS " resource `number`; 0 when it does not load.
    virtual size_t LipSyncSize(int number) = 0;
};

// Lines of a situation are numbered 0 to 98.
constexpr int kMaxLinesPerSituation = 99;
// Bytes of one situation's used-line slot (128 bits).
constexpr int kUsedLineSlotBytes = 16;

// The line count held in a "CLC " resource: a little-endian int32, clamped
// to 0..kMaxLinesPerSituation. Data shorter than 4 bytes gives 0.
int ParseLineCount(const uint8_t* data, size_t size);

class CharacterLines {
public:
    CharacterLines() = default;
    ~CharacterLines() = default;
    CharacterLines(const CharacterLines&) = delete;
    CharacterLines& operator=(const CharacterLines&) = delete;

    // One used-line bitset per entry of the product's list of characters and
    // voices. False, with no bitsets, when the product has no characters.
    bool Init(const std::vector<CIDEnum>& charactersAndVoices, int numAICharacters);
    // Not owned; null means no line resources are available.
    void SetResources(LineResources* resources) { resources_ = resources; }

    static int GetNumSituations() { return kNumSituations; }
    static int GetNumberOfCIDs() { return kNumSearchableCIDs; }
    static int GetSizeOfSituationsUsedPerAI() { return kNumSituations * kUsedLineSlotBytes; }
    int GetNumBitsets() const { return static_cast<int>(bitsets_.size()); }
    // A speaker's used-line bits (GetSizeOfSituationsUsedPerAI() bytes, one
    // 16-byte slot per sorted situation); null when it has none.
    const uint8_t* UsedLineBits(CIDEnum cid) const {
        const Bitset* bits = BitsetOf(cid);
        return bits ? bits->data() : nullptr;
    }

    static int GetSituationBase(CIDEnum cid, SituationNumber situation);
    static int GetLineResourceNumber(CIDEnum cid, SituationNumber situation, int line);
    // Splits a resource number; each output is written when not null.
    static bool ParseLineResourceNumber(int number, CIDEnum* cid, SituationNumber* situation, int* line);

    bool IsLineResourceAvailable(int number);
    int GetNumLinesInSituation(CIDEnum cid, SituationNumber situation);
    int GetNumLinesInSituationByIndex(CIDEnum cid, int index);

    bool MarkLineUsed(CIDEnum cid, SituationNumber situation, int line);
    bool IsLineUsed(CIDEnum cid, SituationNumber situation, int line) const;
    bool ResetUnusedLines(CIDEnum cid, SituationNumber situation);
    bool ResetAllUnusedLines();
    bool IsUnusedLineAvailable(CIDEnum cid, SituationNumber situation);

    // Recorded-line file names: ...\CHARACTER+piece2+GROUP+SITUATION WORDS+7.ext
    static bool ReadNextString(const char** cursor, std::string& out);
    static bool ParseFileName(const char* path, std::string& cidName, std::string& piece2, std::string& piece3,
                              std::string& piece4, int* number);
    // The situation base of a file's line (the line itself not added); 0 when
    // the name does not parse or names no speaker or situation.
    static int GetFileBaseNumber(const char* path, std::string& piece2, std::string& piece3, std::string& piece4);
    // Kept for the recording tools; does nothing.
    static void CompressADPCM(const char* in, char* out) {}

private:
    using Bitset = std::vector<uint8_t>;
    // The speaker's bitset, or null when it has none.
    Bitset* BitsetOf(CIDEnum cid);
    const Bitset* BitsetOf(CIDEnum cid) const;
    // The byte and bit of a line, or false for a line outside the slot.
    static bool LineBit(SituationNumber situation, int line, size_t& byte, uint8_t& bit);

    std::vector<CIDEnum> speakers_;
    std::vector<Bitset> bitsets_;
    LineResources* resources_ = nullptr;
};
