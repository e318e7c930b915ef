#pragma once
// Contact sheets of the pack's sprites as PNG files, decoded with the
// engine's own TEX reader: a way to look at the kit while drawing it.

#include <string>

#include "Pack.h"

void WritePreviews(const Pack& pack, const std::string& folder);
