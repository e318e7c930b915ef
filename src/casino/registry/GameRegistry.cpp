/*
 * Builds the casino's game registry and answers lookups by game number, by room or by position.
 * MakeWithPlaceholders turns each table row into a record, with the placeholder object owned by
 * entries_ and the record holding a plain pointer to it. An index from game number to first record
 * then serves Find. Replace changes the pointers in the records but never their order or number,
 * so the index stays right after it.
 */
#include "casino/registry/GameRegistry.h"

#include <algorithm>

#include "casino/registry/PlaceholderGameData.h"
#include "casino/registry/PlaceholderRoomInterface.h"
#include "platform/base/DebugLog.h"

namespace game_registry_table {

// Table order, not game-number order: statistics totals and lookups walk it.
const std::vector<GameRegistryRow>& Records() {
    // Built once, on the first call, and shared by later callers through the reference.
    static const std::vector<GameRegistryRow> records = {
        {0, 3216000},  {2, 3201000},  {3, 3213000},  {4, 3202000},  {7, 3209000},  {8, 3203000},
        {9, 3214000},  {10, 3204000}, {11, 3110000}, {12, 3206000}, {14, 3207000}, {15, 3215000},
        {16, 3217000}, {17, 3208000}, {18, 3208000}, {19, 3207000}, {20, 3207000}, {6, 3220002},
        {1, 3221002},  {5, 3223002},  {13, 3222002}, {21, 3210000},
    };
    return records;
}

}  // namespace game_registry_table

std::unique_ptr<GameRegistry> GameRegistry::MakeWithPlaceholders() {
    return MakeWithPlaceholders(game_registry_table::Records());
}

std::unique_ptr<GameRegistry> GameRegistry::MakeWithPlaceholders(const std::vector<GameRegistryRow>& rows) {
    std::unique_ptr<GameRegistry> registry(new GameRegistry);
    for (const GameRegistryRow& fixed : rows) {
        RoomInterface* entry = nullptr;
        if (const PlaceholderGameData* data = FindPlaceholderGameData(fixed.game)) {
            registry->entries_.push_back(std::make_unique<PlaceholderRoomInterface>(*data));
            entry = registry->entries_.back().get();
        } else {
            DebugString("GameRegistry: game %d has no placeholder\n", fixed.game);
        }
        // The record is added even when entry is null, so positions and help topics still follow
        // the table.
        registry->records_.push_back(RoomInterfaceRecord{fixed.game, entry, fixed.helpTopic});
    }
    // The first record of each game number the table uses (a number outside
    // the index is looked for record by record).
    for (int i = registry->Count() - 1; i >= 0; --i) {
        const int game = registry->records_[static_cast<size_t>(i)].game;
        if (game < 0 || game > kMaxIndexedGame) continue;
        // The index grows only as far as the highest game number met; unused places get -1. In the
        // standard table the last row, game 21, is met first and makes it 22 long at once.
        if (static_cast<size_t>(game) >= registry->firstRecordOf_.size())
            registry->firstRecordOf_.resize(static_cast<size_t>(game) + 1, -1);
        // Walking from the back lets an earlier record overwrite a later one, so a number found at
        // positions 3 and 9 ends up as 3.
        registry->firstRecordOf_[static_cast<size_t>(game)] = i;
    }
    return registry;
}

RoomInterface* GameRegistry::Find(int game) const {
    // The rooms ask for entries many times a pass: an index, not a walk.
    if (game >= 0 && game < static_cast<int>(firstRecordOf_.size())) {
        const int i = firstRecordOf_[static_cast<size_t>(game)];
        // Inside the index, -1 is a final answer: no record has that number, and no walk is
        // needed.
        return i < 0 ? nullptr : records_[static_cast<size_t>(i)].entry;
    }
    for (const RoomInterfaceRecord& r : records_)
        if (r.game == game) return r.entry;
    return nullptr;
}

int GameRegistry::HelpTopic(int room, bool* found) const {
    int topic = 0;
    bool matched = false;
    for (const RoomInterfaceRecord& r : records_)
        if (r.game == room) {
            // The walk goes on after a match, so the last matching record decides the topic,
            // whereas Find gives the first.
            topic = r.helpTopic;
            matched = true;
        }
    if (found) *found = matched;
    return topic;
}

const RoomInterfaceRecord& GameRegistry::Record(int i) const {
    if (i < 0 || i >= Count()) {
        OSAssertNamed("i >= 0 && i < Count()");
        return records_.front();
    }
    return records_[static_cast<size_t>(i)];
}

void GameRegistry::Replace(int game, std::unique_ptr<RoomInterface> entry) {
    if (!entry) return;
    // Looked up before the records change; afterwards Find would return the new entry.
    RoomInterface* old = Find(game);
    bool used = false;
    for (RoomInterfaceRecord& r : records_)
        if (r.game == game) {
            // The records take the plain pointer while `entry` still owns the object; moving the
            // owner into entries_ later does not change the object's address.
            r.entry = entry.get();
            used = true;
        }
    if (!used) {
        DebugString("GameRegistry: no record for game %d\n", game);
        // The unused new entry is destroyed with the parameter on return.
        return;
    }
    // The old entry goes unless another record still names it.
    if (old && std::none_of(records_.begin(), records_.end(), [&](const RoomInterfaceRecord& r) { return r.entry == old; }))
        std::erase_if(entries_, [&](const std::unique_ptr<RoomInterface>& e) { return e.get() == old; });
    entries_.push_back(std::move(entry));
}
