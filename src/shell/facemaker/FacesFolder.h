#pragma once
// The folder the face maker saves faces in (set at start-up).

#include <string>

std::string FacesFolder();
