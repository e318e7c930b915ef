#pragma once
// Gives the table's factory the hold'em deal and play scripts and opens the
// hold'em family (Texas hold'em, Omaha, Omaha high-low) in the lobby.

void InstallHoldemScripts();
