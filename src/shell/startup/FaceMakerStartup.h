#pragma once
// Start-up of the face maker: the faces folder (with the faces copied from
// the older folder) and the face-maker packages, registered with the
// resource manager before the shell starts.

#include <string>

// The faces folder is the text of "SID_SHELL_FACECREATPATH_MAC"; a language
// package can replace it, so only a bare folder name is taken, else "faces".
std::string FacesFolderFromText(const char* text);
// Sets sysInfo.faceMakerFolder and copies the older folder's faces into it.
void GetFaceMakerPath();
// Registers "base+10.prf" down to "base.prf".
void AddFaceMakerPRFRange(int base);
// Once, before the shell's Init.
void InitFaceMaker();
