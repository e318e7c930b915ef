#pragma once
// The casino's 22 games: one record per game of {game number, registry
// entry, help topic}, in a fixed order that is not game-number order. The
// registry owns the entries. It starts with a placeholder entry for every
// game; each game, once built, puts its real entry in with Replace.

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/RoomInterface.h"

// The fixed numbers of one record.
struct GameRegistryRow {
    int32_t game;
    int32_t helpTopic;
};

class GameRegistry {
public:
    static constexpr int kNumRecords = 22;

    static std::unique_ptr<GameRegistry> MakeWithPlaceholders();
    // The same over another table (tests): a game without placeholder data
    // gets a null entry.
    static std::unique_ptr<GameRegistry> MakeWithPlaceholders(const std::vector<GameRegistryRow>& rows);

    // The entry of the first record, in table order, for the game; null when
    // no record has that number.
    RoomInterface* Find(int game) const;
    // The help topic of the last record for the room; *found (when given)
    // says whether any record matched, else the answer is 0.
    int HelpTopic(int room, bool* found) const;
    int Count() const { return static_cast<int>(records_.size()); }
    // Record i in table order; a number out of range is asserted and gives
    // record 0.
    const RoomInterfaceRecord& Record(int i) const;
    // Gives every record of the game the new entry (the old one is deleted).
    // A null entry or a game no record has changes nothing.
    void Replace(int game, std::unique_ptr<RoomInterface> entry);

private:
    GameRegistry() = default;

    static constexpr int kMaxIndexedGame = 1023;

    std::vector<RoomInterfaceRecord> records_;
    std::vector<int> firstRecordOf_;  // by game number: the index of its first record, or -1
    std::vector<std::unique_ptr<RoomInterface>> entries_;  // the owned objects
};
