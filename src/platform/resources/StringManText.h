#pragma once
// Small text helpers that go with the string tables: trimming blanks, and
// the mapping of typed characters (Mac OS Roman) to the character set of the
// resource texts (Windows-1252). Only blanks (32) count here, not tabs.

// Removes leading and trailing blanks in place.
void TrimLeadingTrailingSpaces(char* text);
// Also reduces every inner run of blanks to one; true when the text changed.
bool TrimLeadingTrailingAndRepeatingSpaces(char* text);
// Removes the character at `index`; nothing at or beyond the end.
void RemoveStringCharacterByIndex(char* text, int index);

// A typed character in the resource character set: below 0x80 as it is,
// above through the table; characters the resource set lacks become 0.
unsigned char OSCharToResourceChar(unsigned char c);
// The inverse by search: the first host byte (0x80 up) that maps to `c`, or
// `c` itself when none does.
unsigned char ResourceCharToOSChar(unsigned char c);
