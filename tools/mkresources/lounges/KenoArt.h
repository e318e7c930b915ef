#pragma once
// The keno ticket window: its ticket and board, the number cels, arrows,
// pay schedule cards, pattern pictures, result stamps and special box.

class Pack;
class FontLibrary;

void AddKenoTicketViews(Pack& pack, FontLibrary& fonts);
