/*
 * Closes out a table tournament still recorded in a player's profile and returns its money to the
 * player. EndTableTournamentLeftOpen works from a file: it looks for a record in the raw bytes,
 * loads the profile, has EndRecordedTableTournament settle it in memory, then saves and reports.
 * The settling reads the record, the stake and the bank before it writes any of them, since the
 * new bank amount is built from all three.
 */
#include "casino/money/TableTournamentEnd.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/CreditLevels.h"
#include "platform/base/DebugLog.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"

bool EndRecordedTableTournament(CasinoPlayer& profile, bool withStake, TableTournamentEnding* ending) {
    const TableTournament record = profile.GetTableTournament();
    CasinoSettings block = OwnCasinoBlock(profile);
    if (!record.present || !block.IsValid()) return false;
    TableTournamentEnding end;
    // A negative recorded stake counts as zero, so it cannot reduce the chips.
    const int64_t stake = std::max<int64_t>(0, profile.GetTableStake().Cents());
    end.onTable = MoneyFromCents(withStake ? stake : 0);
    end.chips = MoneyFromCents(block.GetBank().Cents() + end.onTable.Cents());
    end.setAside = MoneyFromCents(record.SetAsideCents());
    // As the set-aside money comes back when the table is left: what the
    // bank cannot take is held for the player in the stake record.
    const int64_t total = end.chips.Cents() + end.setAside.Cents();
    // With 30000 cents in the bank, 20000 staked and counted, and 50000 set aside, the total is
    // 100000; were the ceiling 99000, the bank would take 99000 and 1000 would go on to be held.
    const int64_t bank = std::min(total, kBankCeilingCents);
    // A stake counted into the chips must not count as held money too; one left out stays held,
    // and any overflow is added to it.
    const int64_t heldBefore = withStake ? 0 : stake;
    const int64_t held = std::min(heldBefore + total - bank, kMostHeldCents);
    if (heldBefore + total - bank > held)
        ReportMoneyNotHeld(profile.GetName(), MoneyFromCents(heldBefore + total - bank - held),
                           MoneyFromCents(kMostHeldCents));
    end.held = MoneyFromCents(held - heldBefore);
    block.SetBank(MoneyFromCents(bank));
    block.SetSwissBankAccount(Money{0, 0});
    profile.SetTableTournament(TableTournament{});
    // With the stake counted in, the record is rewritten even when nothing is held, or the same
    // chips would still stand there after reaching the bank.
    if (withStake || held != heldBefore) {
        profile.SetTableStake(HeldRecord(held));
        // The profile counts what it holds from its record.
        profile.CheckProductSpecificSettings(profile.GetFileName());
    }
    if (ending) *ending = end;
    return true;
}

bool EndTableTournamentLeftOpen(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    TableTournament found;
    // Files without a record stop here, before a profile is loaded.
    if (!FindTableTournament(bytes.data(), bytes.size(), found)) return false;
    CasinoPlayer profile;
    if (!profile.LoadSettingsFromFile(fileName.c_str(), PlayerLoadMode::InMemoryOnly)) return false;
    TableTournamentEnding end;
    if (!EndRecordedTableTournament(profile, true, &end)) {
        DebugString("%s records a table tournament its profile cannot end; left as it is\n", fileName.c_str());
        return false;
    }
    // A failed write leaves the file as it was, for the next start.
    if (!profile.SaveSettingsToFile()) return true;
    // Reported only after the save succeeded, so the player is not told of an ending that the file
    // does not hold.
    ReportTableTournamentCounted(profile.GetName(), end.chips, end.onTable, end.setAside);
    if (end.held.Cents() > 0) ReportMoneyHeld(profile.GetName(), end.held);
    return true;
}
