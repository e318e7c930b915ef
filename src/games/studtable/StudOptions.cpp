#include "games/studtable/StudOptions.h"

StudBlock DefaultStudBlock(const StudTableSpec& spec) { return StudBlock{}; }

StudBlock ReadStudBlock(const StudTableSpec& spec, const uint8_t*, size_t) { return DefaultStudBlock(spec); }

void WriteStudBlock(const StudTableSpec&, const StudBlock&, uint8_t*) {}
