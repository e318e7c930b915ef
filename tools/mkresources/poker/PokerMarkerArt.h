#pragma once
// The poker table's card markers (views 101003 and 101002).

class Pack;

void AddPokerMarkerViews(Pack& pack);
