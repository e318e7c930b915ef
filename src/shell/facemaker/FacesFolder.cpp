/*
 * Copies the face maker's folder name from sysInfo on each call.
 */
#include "shell/facemaker/FacesFolder.h"

#include "platform/base/SysInfo.h"

std::string FacesFolder() { return std::string(sysInfo.faceMakerFolder); }
