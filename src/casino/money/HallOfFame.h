#pragma once
// The ten casino-wide records, shared by every profile and kept in
// "hof9.dat" in the user-data folder. Candidates are submitted by the
// casino player and the games; one that beats its record replaces it,
// plays the hall-of-fame animation once per category and room visit, and
// is saved at once (atomically).
//
// The product shell owns the one HallOfFame (`hallOfFame`); players and
// games submit through that pointer, which is null when there is none.

#include <string>

#include "casino/money/HallOfFameFile.h"
#include "shell/Money.h"

class CasinoHallOfFameDialog;

class HallOfFame {
public:
    HallOfFame();
    // Saves once more.
    ~HallOfFame();
    HallOfFame(const HallOfFame&) = delete;
    HallOfFame& operator=(const HallOfFame&) = delete;

    // Reads the file; a missing one is created with the defaults. One that
    // is there but cannot be read is left alone for the whole run (the
    // defaults are shown, nothing is written) and the player is told once.
    void Init();
    // False when there is nothing to read (no file, or one that does not
    // read). A damaged file still reads: its good records stay, the others
    // take their defaults, its old bytes are kept as "hof9.dat.bad" (or
    // "hof9.dat.bad.N" beside older copies) and the player is told once.
    bool ReadHOF();
    // The file was there but could not be read: it is never written.
    bool LeftAlone() const { return leftAlone_; }
    // Checks the records, then replaces the file atomically; false (logged,
    // the records kept in memory) when it cannot be written. A file that
    // failed a check is first kept aside.
    bool SaveHOF();
    void CreateHOF();
    void ResetRecord(int category);
    void ValidateRecords();
    // Re-arms the animation of every category (each room start).
    void StartSession();

    void SubmitRecord(int seat, int category, Money value);
    void SubmitRecord(int seat, int category, int value);
    // The comeback rule (category 2): lowest follows the bank down; once the
    // bank is back at the start, the climb from the lowest is a candidate.
    void SubmitRecord(int seat, int category, Money bank, Money& lowest, Money start);

    bool IsRecordBroken(int category, Money value) const;
    bool IsRecordBroken(int category, int value) const;
    // `seat`: whose record it is (-1 when unknown).
    void NotifyRecordBroken(int category, int seat = -1);
    // The game text of a record: "---", the game's name, "Slots" or
    // "Slots: <theme>".
    std::string GetGameName(int category) const;

    // The wall of plaques: made on first use (built, centred), then shown.
    void ShowHallOfFameDialog();
    // Deletes the wall's plane after the current pass and forgets it.
    void DeleteHallOfFameDialog();
    CasinoHallOfFameDialog* GetHallOfFameDialog() const { return dialog; }
    // The wall going away tells its hall of fame.
    void ForgetHallOfFameDialog(CasinoHallOfFameDialog* gone) {
        if (dialog == gone) dialog = nullptr;
    }

    const HallOfFameRecord* GetRecord(int category) const;
    static const char* GetCategoryName(int category);
    static int GetCategoryType(int category);
    bool ShouldNotify(int category) const;
    void SetShouldNotify(bool on, int category);

private:
    void SetNewRecord(int seat, int category, Money value);
    void SetNewRecord(int seat, int category, int value);
    void FinishNewRecord(int seat, int category);
    void SetFaceInfo(int seat, int category);
    void SetGameInfo(int category);
    void UseDefaultShadow(int category);

    HallOfFameData data_;
    CasinoHallOfFameDialog* dialog = nullptr;
    // A file that failed a check and could not be kept aside yet: tried
    // again before it is replaced.
    bool badFile_ = false;
    bool leftAlone_ = false;
};

extern HallOfFame* hallOfFame;

// Today's date as "%m/%d/%y" from the program's clock, in local time.
void _strdate(char* buffer);
