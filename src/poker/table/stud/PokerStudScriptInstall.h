#pragma once
// Gives the table's factory the stud deal and play scripts and opens the
// stud family (seven-card stud, seven-card stud high-low) in the lobby.

void InstallStudScripts();
