/*
 * Turns the text of a piece list into ordered lists of piece numbers and answers lookups on them.
 * The FMResourceManager constructor does all the reading: clothing values by key first, then
 * torsos, whose lines refer to those keys, then the ten plain sections. After that the lists are
 * only queried, by piece type and position; clothing lookups go through the torso that owns the
 * clothing. Entries that cannot be used are counted and reported once at the end instead of
 * stopping the load.
 */
#include "cards/FaceMakerPieces.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"

namespace {

// The order is fixed by ListOf, which subtracts 2 from the type: HEAD at 0 is type 2 and GLASSES
// at 9 is type 11.
const char* const kPieceSections[] = {"HEAD", "LEYE", "REYE", "HAIR", "NOSE",
                                      "MOUTH", "LBROW", "RBROW", "FACIALHAIR", "GLASSES"};

// Reads a signed decimal number at `text` (after an optional sign), as
// "%d" does; the position after it goes to `end`. False when no digit
// follows or the number does not fit.
bool ReadPieceNumber(const char* text, const char*& end, int32_t& out, int& malformed) {
    // `out` and `end` are written only on success, so callers may preset a fallback value.
    const char* p = text;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        value = value * 10 + (*p - '0');
        // The limit is one above INT32_MAX so that -2147483648 still gets through; the positive
        // 2147483648 is refused after the sign is applied. Checking at each digit also keeps a
        // long run of digits from overflowing the 64-bit value.
        if (value > static_cast<int64_t>(INT32_MAX) + 1) {
            ++malformed;
            return false;
        }
        ++p;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) {
        ++malformed;
        return false;
    }
    out = static_cast<int32_t>(value);
    end = p;
    return true;
}

// A value's leading number, as atoi reads it: white space first, then the
// number; anything after it is ignored. No number, or one that does not
// fit (which names no piece), reads as 0.
int32_t LeadingNumber(const std::string& text, int& malformed) {
    const char* p = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* end = nullptr;
    int32_t value = 0;
    return ReadPieceNumber(p, end, value, malformed) ? value : 0;
}

// One clothing item: "%d-%d" when it holds a dash, else "%d"; trailing text
// is ignored. False when the numbers cannot be read.
bool ReadClothingItem(const std::string& item, int32_t& first, int32_t& last, int& malformed) {
    const char* end = nullptr;
    if (!ReadPieceNumber(item.c_str(), end, first, malformed)) return false;
    // "5" becomes the range 5 to 5, and "3-7" the range 3 to 7.
    if (item.find('-') == std::string::npos) {
        last = first;
        return true;
    }
    // The dash must follow the first number directly. "5x-7" fails here, and so does "-5", whose
    // only dash was taken as the sign.
    if (*end != '-') return false;
    return ReadPieceNumber(end + 1, end, last, malformed);
}

}  // namespace

std::vector<std::string> FaceMakerPackageNames(int base) {
    std::vector<std::string> names;
    for (int n = base + kPackagesPerRange - 1; n >= base; --n) names.push_back(std::to_string(n) + ".prf");
    return names;
}

int ChoosePieceListResource(const std::function<bool(int)>& loads) {
    for (int n = kLastPieceListResource; n >= kFirstPieceListResource; --n)
        if (loads && loads(n)) return n;
    OSAssertNamed("false");
    return 0;
}

bool SyncOlderPieceListCopy(const std::string& path, const uint8_t* data, size_t size) {
    // Null data is accepted with size 0, which stands for an empty file.
    if (path.empty() || (!data && size)) return false;
    std::error_code ec;
    uintmax_t current = std::filesystem::file_size(path, ec);
    // A missing file sets `ec` and so goes on to the write.
    if (!ec && current == size) return true;
    return WriteFileAtomically(path, data, size);
}

void ResNumberList::AddNumber(int32_t number) { items_.push_back(ResNumber{number, {}}); }

int32_t ResNumberList::NumAt(int i) const {
    const ResNumber* item = At(i);
    return item ? item->number : -1;
}

// The one bounds check behind NumAt and both At overloads. Lookups rely on it to turn the -1 of an
// unlisted torso into null.
const ResNumber* ResNumberList::At(int i) const {
    if (i < 0 || i >= Size()) return nullptr;
    return &items_[static_cast<size_t>(i)];
}

ResNumber* ResNumberList::At(int i) {
    return const_cast<ResNumber*>(static_cast<const ResNumberList*>(this)->At(i));
}

int ResNumberList::Size() const { return static_cast<int>(items_.size()); }

int ResNumberList::IndexOf(int32_t number) const {
    for (int i = 0; i < Size(); ++i)
        if (items_[static_cast<size_t>(i)].number == number) return i;
    return -1;
}

FMResourceManager::FMResourceManager(const PieceListSource* source) {
    if (!source) {
        // One report per section that could not be read, as with a missing list.
        for (int i = 0; i < 1 + kNumPieceLists; ++i) OSAssertNamed("false");
        return;
    }
    LoadTorsos(*source);
    for (int i = 0; i < kNumPieceLists; ++i) LoadResources(*source, pieces_[i], kPieceSections[i]);
    if (malformed_ > 0) DebugString("Face-maker piece list: %d malformed entries ignored\n", malformed_);
}

// A missing or zero key is skipped here, where the other sections would end. Keys are visited in
// ascending order, which leaves clothingByKey_ sorted as the binary search in LoadClothingRange
// needs.
void FMResourceManager::ReadClothingSection(const PieceListSource& source) {
    clothingByKey_.clear();
    std::string text;
    for (int key = 1; key <= kMaxPiecesPerList; ++key) {
        if (!source.Value("CLOTHING", key, text)) continue;
        int32_t value = LeadingNumber(text, malformed_);
        if (value != 0) clothingByKey_.emplace_back(key, value);
    }
}

void FMResourceManager::LoadTorsos(const PieceListSource& source) {
    // Must come first: LoadClothing resolves each torso's items against these values.
    ReadClothingSection(source);
    std::string text;
    for (int key = 1; key <= kMaxPiecesPerList; ++key) {
        // The list ends at the first missing or zero entry, so keys 1, 2 and 4 give two torsos.
        if (!source.Value("TORSO", key, text)) return;
        int32_t torso = LeadingNumber(text, malformed_);
        if (torso == 0) return;
        torsos_.AddNumber(torso);
        if (text.size() > kMaxTorsoTextLength) text.resize(kMaxTorsoTextLength);
        // The reference points into the torso vector; it stays valid because no torso is added
        // until LoadClothing returns.
        LoadClothing(torsos_.At(torsos_.Size() - 1)->clothing, text);
    }
}

void FMResourceManager::LoadClothing(ResNumberList& list, const std::string& text) {
    // Skip the torso number and the one separator after it.
    size_t i = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size()) ++i;
    // Splits the rest at white space. From "1020001 3 5-7" the items are "3" and "5-7", both
    // clothing keys rather than piece numbers.
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        std::string item = text.substr(i, end - i);
        i = end + 1;
        // Two spaces in a row give an empty item, which does not count as malformed.
        if (item.empty()) continue;
        if (item.size() > kMaxClothingItemLength) {
            ++malformed_;
            continue;
        }
        int32_t first = 0, last = 0;
        if (!ReadClothingItem(item, first, last, malformed_)) {
            ++malformed_;
            continue;
        }
        LoadClothingRange(list, first, last);
    }
}

void FMResourceManager::LoadClothingRange(ResNumberList& list, int first, int last) {
    // Only keys that exist are visited, so a huge range costs no more than
    // the section's length.
    auto it = std::lower_bound(clothingByKey_.begin(), clothingByKey_.end(), first,
                               [](const std::pair<int, int32_t>& entry, int key) { return entry.first < key; });
    // With keys 2, 5 and 9, the range 3 to 8 adds the value of key 5 alone. A reversed range such
    // as 7 to 3 adds nothing. Overlapping items add the same value again.
    for (; it != clothingByKey_.end() && it->first <= last; ++it) {
        // A full list drops the rest of this range and counts it as one malformed entry.
        if (list.Size() >= kMaxClothingPerTorso) {
            ++malformed_;
            return;
        }
        list.AddNumber(it->second);
    }
}

// Stopping at the first gap ties positions to keys: key 1 is position 0, key 2 is position 1.
void FMResourceManager::LoadResources(const PieceListSource& source, ResNumberList& list, const char* section) {
    std::string text;
    for (int key = 1; key <= kMaxPiecesPerList; ++key) {
        if (!source.Value(section, key, text)) return;
        int32_t number = LeadingNumber(text, malformed_);
        if (number == 0) return;
        list.AddNumber(number);
    }
}

// Clothing, type 1, gives null because it has no list of its own; callers handle it through the
// torso before asking here.
const ResNumberList* FMResourceManager::ListOf(int type) const {
    if (type == 0) return &torsos_;
    if (type >= 2 && type <= 11) return &pieces_[type - 2];
    return nullptr;
}

bool FMResourceManager::IsValid() const {
    if (torsos_.Size() > 0) return true;
    for (const ResNumberList& list : pieces_)
        if (list.Size() > 0) return true;
    return false;
}

int FMResourceManager::GetTorsoIndex(int torso) const {
    // 1020005 and 1120005 both reduce to 20005 and match; 1000005 reduces to 5 and does not. The
    // earliest match wins.
    for (int i = 0; i < torsos_.Size(); ++i)
        if (torsos_.NumAt(i) % 100000 == torso % 100000) return i;
    return -1;
}

int FMResourceManager::GetNumOfPiece(int type, int torso) const {
    if (type == 1) {
        // An unlisted torso gives index -1, for which At returns null, and the count is then 0.
        const ResNumber* item = torsos_.At(GetTorsoIndex(torso));
        return item ? item->clothing.Size() : 0;
    }
    const ResNumberList* list = ListOf(type);
    return list ? list->Size() : 0;
}

int FMResourceManager::GetView(int type, int index, int torso) const {
    if (type == 1) {
        const ResNumber* item = torsos_.At(GetTorsoIndex(torso));
        return item ? item->clothing.NumAt(index) : -1;
    }
    const ResNumberList* list = ListOf(type);
    return list ? list->NumAt(index) : -1;
}

int FMResourceManager::GetIndexOfPiece(int type, int number, int torso) const {
    if (type == 1) {
        const ResNumber* item = torsos_.At(GetTorsoIndex(torso));
        return item ? item->clothing.IndexOf(number) : -1;
    }
    const ResNumberList* list = ListOf(type);
    return list ? list->IndexOf(number) : -1;
}

// The result is a position to pass to GetView, not a piece number. The 0 returned for an empty
// list is no real position: GetView answers -1 for it.
int FMResourceManager::GetRandomPieceID(int type, int torso, const std::function<int(int)>& random) const {
    if (type < 0 || type > 11) return -1;
    int count = GetNumOfPiece(type, torso);
    if (count == 0 || !random) return 0;
    // The clamp holds a `random` that strays outside its range: with 5 pieces, a draw of 5 becomes
    // 4.
    return std::clamp(random(count), 0, count - 1);
}
