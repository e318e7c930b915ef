#pragma once
// How many times, in this run, an ini object has been written, committed,
// bound to a file or moved to another section: a reader that keeps a value
// it read may keep it while this count stands.

unsigned long IniWritesSoFar();
