#pragma once
// The pieces a face can be built from: one list of view numbers per piece
// type, read from the face-maker piece list (an ini resource), and the
// face-maker packages that hold the pieces' sprites. Torsos carry the list
// of clothing that fits them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Talking pieces live in packages 1020000 to 1020010, older silent ones in
// 1000000 to 1000010; each package file is "%d.prf".
constexpr int kTalkingPiecePackages = 1020000;
constexpr int kOlderPiecePackages = 1000000;
constexpr int kPackagesPerRange = 11;
// The piece list is the highest of these ini resources that loads.
constexpr int kFirstPieceListResource = 1020000;
constexpr int kLastPieceListResource = 1020009;
// The older piece list, kept as a copy named "facecreator.ini" in the faces folder.
constexpr int kOlderPieceListResource = 1000001;
constexpr const char* kOlderPieceListFileName = "facecreator.ini";

// Bounds on what a piece list can make us read or hold.
constexpr int kMaxPiecesPerList = 1000;       // keys 1..1000 of a section
constexpr int kMaxClothingPerTorso = 1000;
constexpr size_t kMaxTorsoTextLength = 255;   // a torso line's text
constexpr size_t kMaxClothingItemLength = 49; // one clothing item or range

// The package names of one range, highest number first: base + 10 .. base.
std::vector<std::string> FaceMakerPackageNames(int base);
// The piece-list resource to read: the first of 1020009 down to 1020000 that
// `loads` accepts; 0 (and an assertion) when none does.
int ChoosePieceListResource(const std::function<bool(int)>& loads);
// Keeps the copy of the older piece list current: writes `data` to `path`
// (atomically) when the file's length differs from `size` or it is missing.
// False when a needed write failed.
bool SyncOlderPieceListCopy(const std::string& path, const uint8_t* data, size_t size);

// Where piece-list texts come from (the ini resource in the game).
class PieceListSource {
public:
    virtual ~PieceListSource() = default;
    // The text of `key` in `section`; false when the key is missing.
    virtual bool Value(const char* section, int key, std::string& out) const = 0;
};

struct ResNumber;

// An ordered list of piece numbers.
class ResNumberList {
public:
    void AddNumber(int32_t number);
    // The i-th number, or -1 outside the list.
    int32_t NumAt(int i) const;
    // The i-th item, or null outside the list.
    const ResNumber* At(int i) const;
    ResNumber* At(int i);
    int Size() const;
    // First position holding exactly `number`; -1 when absent.
    int IndexOf(int32_t number) const;

private:
    std::vector<ResNumber> items_;
};

struct ResNumber {
    int32_t number = 0;
    ResNumberList clothing;  // filled for torsos only
};

class FMResourceManager {
public:
    // Reads the torsos with their clothing and the ten piece lists. With no
    // source every section asserts and every list stays empty.
    explicit FMResourceManager(const PieceListSource* source);

    // True when any list has pieces.
    bool IsValid() const;
    // Position of the first torso equal to `torso` modulo 100000; -1 when none.
    int GetTorsoIndex(int torso) const;
    // Length of a type's list (type 1: the clothing of `torso`); 0 for an
    // unknown type or the clothing of an unlisted torso.
    int GetNumOfPiece(int type, int torso) const;
    // Piece number at a position; -1 outside the list or for an unknown type.
    int GetView(int type, int index, int torso) const;
    // First position holding exactly that number; -1 when absent.
    int GetIndexOfPiece(int type, int number, int torso) const;
    // A position drawn with `random(count)`; 0 for an empty list, -1 for an
    // unknown type.
    int GetRandomPieceID(int type, int torso, const std::function<int(int)>& random) const;

    const ResNumberList& Torsos() const { return torsos_; }

private:
    static constexpr int kNumPieceLists = 10;  // head .. glasses, types 2 to 11

    void LoadTorsos(const PieceListSource& source);
    void LoadClothing(ResNumberList& list, const std::string& text);
    void LoadClothingRange(ResNumberList& list, int first, int last);
    void LoadResources(const PieceListSource& source, ResNumberList& list, const char* section);
    void ReadClothingSection(const PieceListSource& source);
    // The list of a piece type other than clothing; null for other types.
    const ResNumberList* ListOf(int type) const;

    ResNumberList torsos_;
    ResNumberList pieces_[kNumPieceLists];
    // Non-zero clothing values by key, read once.
    std::vector<std::pair<int, int32_t>> clothingByKey_;
    int malformed_ = 0;
};
