#pragma once
// Two names captioned with the ampersand word ("SID_GENERIC_AMPERSAND"):
// the first name and the ampersand on the first line when they fit its
// width, else the ampersand opens the second line.

class zebText;

void FormatTwoNamesTwoTextsAmpersand(const char* name1, const char* name2, zebText* line1, zebText* line2);
void FormatTwoNamesOneTextAmpersand(const char* name1, const char* name2, zebText* text);
