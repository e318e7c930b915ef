#pragma once
// Whether a full-screen picture is in the resources: a TEX that loads with
// data. Rooms that show an optional picture ask before they use it.

bool PictureResourceExists(int number);
