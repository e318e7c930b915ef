#pragma once
// Gives the table's factory the draw deal and play scripts and opens the
// draw family (five-card draw and lowball) in the lobby.

void InstallDrawScripts();
