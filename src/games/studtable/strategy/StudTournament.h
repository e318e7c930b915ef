#pragma once
// The tournament standings every stud table's computer players read: a
// seat far enough behind the leader starts a comeback, a leader far enough
// ahead extends the lead. Amounts in whole dollars.

// The highest bank exceeds the seat's by at least half of the highest.
bool StudNeedsComeback(double highestBank, double bank);
// The seat leads, by at least a quarter of the highest bank.
bool StudExtendsLead(double highestBank, double bank, double lead);
