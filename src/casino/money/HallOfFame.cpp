/*
 * Holds the casino records in memory, decides whether a submitted value beats one, and keeps the
 * file in step. Init fills data_ from the file or the default table. A SubmitRecord call compares
 * its candidate, and a winner goes through SetNewRecord and FinishNewRecord, which store value,
 * date, holder and game before SaveHOF writes the whole set. leftAlone_ blocks writing for the
 * run; badFile_ holds it back until the damaged file has a copy. Init must come before anything
 * that saves, the destructor included: blank records fail validation, so the defaults would
 * replace the stored file.
 */
#include "casino/money/HallOfFame.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "casino/dialogs/CasinoHallOfFameDialog.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "shell/profile/ProfileNotices.h"

HallOfFame* hallOfFame = nullptr;

namespace {

constexpr int kReelSlotsRoom = 14;
constexpr int kSlotPayoutCategory = 4;
constexpr int kFirstCasinoScreen = 3200000;

// Indexed by machine number, so the order is fixed. One literal is split after \xF1 because a hex
// escape swallows every hex digit after it, and the "a" that follows is one.
const char* const kSlotThemes[18] = {"Gone Fishing",   "Bug Out",        "Shoes",       "Cover The Spread",
                                     "Sweet Success",  "Monsters",       "Funny Money", "Flying High",
                                     "Alien Invasion", "Progressive Fruit", "Broken Fruit", "Sapphire Sea",
                                     "Six Shooter",    "Cold Cash",      "Shooting Stars", "Wild Wheel",
                                     "Pi\xF1" "ata Payout", "Sugar Daddy"};  // Windows-1252, as every drawn text

const char* SlotTheme(int machine) {
    if (machine >= 0 && machine <= 17) return kSlotThemes[machine];
    if (machine >= 18 && machine <= 21) return "Emerald Oasis";
    if (machine >= 22 && machine <= 25) return "Ruby River";
    if (machine >= 26 && machine <= 29) return "Margarita";
    return "Slots";
}

bool ValidCategory(int category) { return category >= 0 && category < HOF_NUM_RECORDS; }

enum class HofRead { Read, Missing, Unreadable };

// The file as a read would find it: the user-data folder's, else the
// resource folder's; at most one byte more than a whole file. Missing only
// when nothing of that name is in the user-data folder: a file that does
// not open or read, or a folder in its place, is unreadable.
HofRead ReadHofBytes(std::vector<uint8_t>& out) {
    out.clear();
    FILE* f = OSFileOpen(".\\hof9.dat", "rb");
    if (!f) {
        struct stat st {};
        const std::string here = ConvertWinPathToOSSafePath(std::string(".\\hof9.dat"));
        // lstat does not follow links, so a link with a lost target still counts as present.
        // Errors other than ENOENT also give Unreadable, which keeps Init from creating a file
        // there.
        return ::lstat(here.c_str(), &st) != 0 && errno == ENOENT ? HofRead::Missing : HofRead::Unreadable;
    }
    // The spare byte exposes a file that is too long: one of 5,000 bytes reads as 1,853, which
    // fails the decoder's size check.
    out.resize(kHallOfFameFileSize + 1);
    size_t n = std::fread(out.data(), 1, out.size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    out.resize(n);
    return failed ? HofRead::Unreadable : HofRead::Read;
}

}  // namespace

void _strdate(char* buffer) {
    std::time_t now = static_cast<std::time_t>(TheClock().CalendarSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    if (std::strftime(buffer, 10, "%m/%d/%y", &local) == 0) buffer[0] = '\0';
}

HallOfFame::HallOfFame() {
    for (int c = 0; c < HOF_NUM_RECORDS; ++c) data_.records[c].id = kHofFirstRecordId + c;
}

HallOfFame::~HallOfFame() {
    // An open wall outlives its hall of fame only as a plane waiting to go.
    if (dialog) {
        // Delete does not remove the dialog at once, so it has to lose its link to this object
        // first, or it could call back into a destroyed one.
        dialog->ForgetOwner();
        dialog->Delete();
        dialog = nullptr;
    }
    SaveHOF();
}

void HallOfFame::ShowHallOfFameDialog() {
    if (!dialog) {
        dialog = new CasinoHallOfFameDialog(*this);
        dialog->Init();
        dialog->Center(0, 0);
    }
    dialog->Show();
}

void HallOfFame::DeleteHallOfFameDialog() {
    if (!dialog) return;
    CasinoHallOfFameDialog* closing = dialog;
    // Cleared before Delete, so a ForgetHallOfFameDialog call from the closing wall matches
    // nothing and the next show builds a new one.
    dialog = nullptr;
    closing->Delete();
}

void HallOfFame::Init() {
    if (ReadHOF()) return;
    // Same defaults as CreateHOF, but without the save, so the unreadable file keeps its bytes.
    if (leftAlone_) {
        data_ = HallOfFameData{};
        for (int c = 0; c < HOF_NUM_RECORDS; ++c) ResetRecord(c);
        ValidateRecords();
        return;
    }
    CreateHOF();
}

bool HallOfFame::ReadHOF() {
    std::vector<uint8_t> bytes;
    const HofRead read = ReadHofBytes(bytes);
    if (read == HofRead::Unreadable) {
        leftAlone_ = true;
        ReportFileUnreadable(kHallOfFameFileName);
        return false;
    }
    if (read == HofRead::Missing) return false;
    DecodedHallOfFame decoded = DecodeHallOfFame(bytes.data(), bytes.size());
    data_ = decoded.data;
    // The decoder leaves a record blank unless its state is Good, so the gaps must be filled
    // before anything reads them.
    for (int c = 0; c < HOF_NUM_RECORDS; ++c)
        if (decoded.states[c] != HofRecordState::Good) ResetRecord(c);
    if (decoded.damaged) {
        DebugString("Hall of fame file is damaged (%zu bytes); its good records are kept\n", bytes.size());
        // Kept aside at once, so the damaged original can still be looked at.
        const std::string copy = KeepDamagedFile(kHallOfFameFileName);
        if (!copy.empty())
            ReportFileKeptAside(kHallOfFameFileName, copy);
        else
            badFile_ = true;
    }
    ValidateRecords();
    return true;
}

namespace {

// The file in the user-data folder holds exactly `bytes`.
bool FileHolds(const char* name, const std::vector<uint8_t>& bytes) {
    FILE* f = OSOpenPlainFile(name);
    if (!f) return false;
    // One byte more than expected, so a longer file that merely starts with the same bytes does
    // not match.
    std::vector<uint8_t> held(bytes.size() + 1);
    const size_t read = std::fread(held.data(), 1, held.size(), f);
    std::fclose(f);
    return read == bytes.size() && std::memcmp(held.data(), bytes.data(), bytes.size()) == 0;
}

}  // namespace

bool HallOfFame::SaveHOF() {
    ValidateRecords();
    // Comes after the validation, so the records in memory are repaired even in a run that never
    // writes.
    if (leftAlone_) return false;
    if (badFile_) {
        // Kept once, so the damaged original can still be looked at; one
        // that cannot be kept is not replaced.
        if (KeepDamagedFile(kHallOfFameFileName).empty()) return false;
        badFile_ = false;
    }
    std::vector<uint8_t> bytes = EncodeHallOfFame(data_);
    // Records as they are on disk are not written again: every run ends with
    // a save, and the flush to disk would be most of a short run's time.
    if (FileHolds(kHallOfFameFileName, bytes)) return true;
    if (!WriteFileAtomically(kHallOfFameFileName, bytes.data(), bytes.size())) {
        OSAssertNamed("false");
        DebugString("Hall of fame could not be saved; the records stay in memory\n");
        return false;
    }
    return true;
}

void HallOfFame::CreateHOF() {
    data_ = HallOfFameData{};
    for (int c = 0; c < HOF_NUM_RECORDS; ++c) ResetRecord(c);
    SaveHOF();
}

// Fills the record from the category's table row; category 2 becomes Lucky Pete's $12,500 in room
// 9. The notify flag is re-armed, so the next holder is announced. The old face bytes stay, but no
// default has shadowView -1, so RecordShowsFace is false for them.
void HallOfFame::ResetRecord(int category) {
    if (!OSAssert(ValidCategory(category))) return;
    const HallOfFameDefault& d = hallOfFameDefault[category];
    HallOfFameRecord& r = data_.records[category];
    data_.notify[category] = 1;
    r.id = kHofFirstRecordId + category;
    // Zeroed first because the whole field is saved and compared, bytes after the terminator
    // included; leftovers of a longer name would make equal records differ.
    std::memset(r.name, 0, sizeof r.name);
    std::snprintf(r.name, sizeof r.name, "%s", d.holder);
    r.shadowView = d.shadowView;
    r.hasFace = static_cast<uint8_t>(d.hasFace);
    r.character = d.character;
    r.extra = d.extra;
    r.count = d.count;
    r.gameRoom = d.gameRoom;
    r.machineId = d.machineId;
    r.gameRecorded = static_cast<uint8_t>(d.gameRecorded);
    r.amount = Money{d.dollars, 0};
    std::memset(r.date, 0, sizeof r.date);
    _strdate(r.date);
}

void HallOfFame::ValidateRecords() {
    for (int c = 0; c < HOF_NUM_RECORDS; ++c)
        if (!IsHallOfFameRecordValid(data_.records[c], c)) ResetRecord(c);
}

void HallOfFame::StartSession() { data_.notify.fill(1); }

// The type of the value, not the category, picks the field: Money is held against amount, an int
// against count. A caller must pass the type that fits the category.
void HallOfFame::SubmitRecord(int seat, int category, Money value) {
    if (IsRecordBroken(category, value)) SetNewRecord(seat, category, value);
}

void HallOfFame::SubmitRecord(int seat, int category, int value) {
    if (IsRecordBroken(category, value)) SetNewRecord(seat, category, value);
}

// Works in whole dollars. With a start of $5,000, a bank falling to $500 sets lowest to $500 and
// ends the call; at $13,500 the climb is $13,000, which beats the default $12,500. Lowest is not
// reset, so a further rise is a new candidate.
void HallOfFame::SubmitRecord(int seat, int category, Money bank, Money& lowest, Money start) {
    if (!OSAssert(category == HOF_RECORD_BIGGEST_COMEBACK)) return;
    if (lowest.dollars > bank.dollars) {
        lowest = bank;
        return;
    }
    if (bank.dollars >= start.dollars) {
        Money comeback{bank.dollars - lowest.dollars, 0};
        if (comeback > data_.records[category].amount) SetNewRecord(seat, category, comeback);
    }
}

bool HallOfFame::IsRecordBroken(int category, Money value) const {
    if (!ValidCategory(category)) return false;
    const Money& record = data_.records[category].amount;
    // Category 0 changes hands on a tie: $650,000 takes the default record, while in the other
    // categories an equal amount loses.
    return category == 0 ? value >= record : value > record;
}

bool HallOfFame::IsRecordBroken(int category, int value) const {
    return ValidCategory(category) && value > data_.records[category].count;
}

void HallOfFame::NotifyRecordBroken(int category, int seat) {
    if (ValidCategory(category) && data_.notify[category]) TheCasinoSeam().DoHallOfFameAnimation(seat, category);
}

void HallOfFame::SetNewRecord(int seat, int category, Money value) {
    if (!ValidCategory(category)) {
        DebugString("Hall of fame: no category %d\n", category);
        return;
    }
    if (!IsRecordBroken(category, value)) DebugString("Hall of fame: category %d set to a value that does not beat it\n", category);
    // Must come before the flag is cleared, or the animation would never play. The old amount is
    // also still in place at this point.
    NotifyRecordBroken(category, seat);
    data_.notify[category] = 0;
    data_.records[category].amount = value;
    FinishNewRecord(seat, category);
}

void HallOfFame::SetNewRecord(int seat, int category, int value) {
    if (!ValidCategory(category)) {
        DebugString("Hall of fame: no category %d\n", category);
        return;
    }
    if (!IsRecordBroken(category, value)) DebugString("Hall of fame: category %d set to a value that does not beat it\n", category);
    NotifyRecordBroken(category, seat);
    data_.notify[category] = 0;
    data_.records[category].count = value;
    FinishNewRecord(seat, category);
}

// Runs after the new value is stored, because SaveHOF at the end writes the record as it stands.
// The category is not checked here; both callers have done it.
void HallOfFame::FinishNewRecord(int seat, int category) {
    HallOfFameRecord& r = data_.records[category];
    std::memset(r.date, 0, sizeof r.date);
    _strdate(r.date);
    std::memset(r.name, 0, sizeof r.name);
    // An empty seat leaves the name blank, and SetFaceInfo then takes the category's shadow.
    if (CasinoPlayer* p = TheCasinoSeam().GetPlayer(seat))
        std::snprintf(r.name, sizeof r.name, "%s", p->GetCommonSettings().name);
    else
        OSAssertNamed("player");
    SetFaceInfo(seat, category);
    SetGameInfo(category);
    SaveHOF();
}

void HallOfFame::UseDefaultShadow(int category) {
    HallOfFameRecord& r = data_.records[category];
    r.hasFace = 1;
    r.shadowView = hallOfFameDefault[category].shadowView;
    r.face = FACEINFO{};
}

// As set here, hasFace and shadowView together tell the kind of holder: 0 and -1 for a computer
// player, 1 and a view number for a shadow, 1 and -1 for a made face.
void HallOfFame::SetFaceInfo(int seat, int category) {
    CasinoSeam& seam = TheCasinoSeam();
    CasinoPlayer* p = seam.GetPlayer(seat);
    HallOfFameRecord& r = data_.records[category];
    if (!p) {
        UseDefaultShadow(category);
        return;
    }
    switch (p->GetCommonSettings().type) {
        case PLAYER_AI:
            // SaveHOF validates soon after: a computer player with extra -1 and a character of 0
            // or less would be reset to the default there.
            r.hasFace = 0;
            r.shadowView = -1;
            r.extra = p->GetAIShadow();
            r.character = p->GetAIID();
            break;
        case PLAYER_HUMAN_SHADOW:
            r.hasFace = 1;
            r.shadowView = seam.GetShadowViewNum(p->GetShadow(), true);
            break;
        case PLAYER_HUMAN_FACE: {
            FACEINFO face{};
            // A face that does not load or does not check out is never
            // replaced by the last holder's: the category's shadow stands in.
            if (!seam.LoadFace(p->GetCommonSettings().faceFile, face) || !IsFaceInfoPlausible(face)) {
                OSAssertNamed("false");
                UseDefaultShadow(category);
                break;
            }
            r.hasFace = 1;
            r.shadowView = -1;
            r.face = face;
            break;
        }
        default:
            UseDefaultShadow(category);
            break;
    }
}

void HallOfFame::SetGameInfo(int category) {
    CasinoSeam& seam = TheCasinoSeam();
    int room = seam.GetCurrentRoomNumber();
    if (room >= kFirstCasinoScreen) room = seam.GetPreviousRoomNumber();
    if (room < 0 || room > 21) OSAssertNamed("room >= 0 && room <= 21");
    HallOfFameRecord& r = data_.records[category];
    // By default categories 0 and 3 record no game; their room of -1 makes GetGameName answer
    // "---".
    if (r.gameRecorded) {
        r.gameRoom = room;
        // A machine number is kept only while a reel slot runs in its room; otherwise it is 0.
        r.machineId = room == kReelSlotsRoom && seam.IsReelSlotMachineRunning() ? seam.GetCurrentMachineId() : 0;
    } else {
        r.gameRoom = -1;
        r.machineId = -1;
    }
}

// Machine 23 in room 14 gives "Slots: Ruby River" for category 4 and plain "Slots" for the other
// categories.
std::string HallOfFame::GetGameName(int category) const {
    if (!ValidCategory(category)) return "---";
    const HallOfFameRecord& r = data_.records[category];
    if (r.gameRoom < 0) return "---";
    if (r.gameRoom != kReelSlotsRoom) {
        const char* name = TheCasinoSeam().GetGameName(r.gameRoom);
        return name ? name : "---";
    }
    if (category != kSlotPayoutCategory) return "Slots";
    return std::string("Slots: ") + SlotTheme(r.machineId);
}

const HallOfFameRecord* HallOfFame::GetRecord(int category) const {
    return ValidCategory(category) ? &data_.records[category] : nullptr;
}

const char* HallOfFame::GetCategoryName(int category) {
    return ValidCategory(category) ? hallOfFameDefault[category].name : "";
}

int HallOfFame::GetCategoryType(int category) {
    return ValidCategory(category) ? hallOfFameDefault[category].type : HOF_TYPE_MONEY;
}

bool HallOfFame::ShouldNotify(int category) const { return ValidCategory(category) && data_.notify[category]; }

void HallOfFame::SetShouldNotify(bool on, int category) {
    if (ValidCategory(category)) data_.notify[category] = on ? 1 : 0;
}
