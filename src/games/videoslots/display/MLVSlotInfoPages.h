#pragma once
// The info pages of the five multi-line video slots: which picture each
// machine's pages are drawn in (one loop a page) and what each page tells.
// The display pages through them; the resource generator draws them from the
// machines' own strips, paylines and pay tables, so both read this one list.

constexpr int kMLVInfoMaxPages = 3;

enum class MLVInfoPageKind {
    PayTable,          // every symbol's pays for 3, 4 and 5 of a kind, wild and bonus explained
    Paylines,          // the fifteen lines drawn on 5 x 3 grids
    BonusRules,        // how the bonus starts and what a picked tile turns up
    PayTableAndBonus,  // the pay table with the bonus rules at its foot (a machine of two pages)
};

struct MLVInfoPages {
    int machineId;
    int view;        // loop = page number
    int firstId;     // feature ID of page 0; page p is firstId + p
    int priority;
    int pageCount;
    MLVInfoPageKind pages[kMLVInfoMaxPages];
};

// Couch Potato has two pages: its bonus rules stand at the foot of its pay table.
inline constexpr MLVInfoPages kMLVInfoPages[] = {
    {3234001, 3234590, 32341900, 55, 2, {MLVInfoPageKind::PayTableAndBonus, MLVInfoPageKind::Paylines}},
    {3234002, 3234490, 32341900, 55, 3, {MLVInfoPageKind::PayTable, MLVInfoPageKind::Paylines, MLVInfoPageKind::BonusRules}},
    {3234003, 3234390, 32341900, 55, 3, {MLVInfoPageKind::PayTable, MLVInfoPageKind::Paylines, MLVInfoPageKind::BonusRules}},
    {3234004, 3234290, 32341200, 56, 3, {MLVInfoPageKind::PayTable, MLVInfoPageKind::Paylines, MLVInfoPageKind::BonusRules}},
    {3234005, 3234190, 32341900, 57, 3, {MLVInfoPageKind::PayTable, MLVInfoPageKind::Paylines, MLVInfoPageKind::BonusRules}},
};

// The info buttons: each uses the view of its own number.
constexpr int kMLVInfoCloseButton = 3234087;
constexpr int kMLVInfoPreviousButton = 3234088;
constexpr int kMLVInfoNextButton = 3234089;

inline const MLVInfoPages* FindMLVInfoPages(int machineId) {
    for (const MLVInfoPages& p : kMLVInfoPages)
        if (p.machineId == machineId) return &p;
    return nullptr;
}
