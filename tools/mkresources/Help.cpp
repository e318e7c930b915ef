/*
 * Holds the help page as one HTML string with its styles inline and writes it into the folder the
 * caller names. The text goes to a temporary file first and is then renamed to its final name, so
 * an unfinished page does not stand under that name. The folder must already exist, since opening
 * a stream does not create one.
 */
#include "Help.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

std::string HelpPageText() {
    // The raw string opens directly before the doctype because a line break there would become
    // part of the page.
    return R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Casino Help</title>
<style>
body { background: #22060e; color: #faf4e1; font-family: "DejaVu Sans", sans-serif; margin: 0; }
header { background: linear-gradient(#2a0a12, #14040a); border-bottom: 2px solid #f0c85a; padding: 18px 32px; }
h1 { color: #f8de8c; font-family: "DejaVu Serif", serif; letter-spacing: 0.3em; margin: 0; }
main { max-width: 720px; margin: 24px auto; padding: 0 24px; line-height: 1.5; }
h2 { color: #f0c85a; border-bottom: 1px solid #c4922a; }
kbd { background: #203470; border: 1px solid #f0c85a; border-radius: 4px; padding: 0 5px; }
</style>
</head>
<body>
<header><h1>CASINO HELP</h1></header>
<main>
<h2>Getting around</h2>
<p>The menu bar at the top of the screen holds every command. <b>File</b> signs players in, starts a new game
and leaves the program; <b>Games</b> takes you to another table or back to the main screen; <b>Options</b>
changes the environment and switches between a window and full screen; <b>Help</b> opens this page and the
About box.</p>
<h2>Seats</h2>
<p>You sit in the first seat. The other seats are filled with computer players when a table allows them.
Click a player to change who sits there: clear the seat, seat a real person or choose another computer
player.</p>
<h2>Questions</h2>
<p>When the program asks a question, <kbd>Enter</kbd> or <kbd>Y</kbd> answers Yes and <kbd>Esc</kbd> or
<kbd>N</kbd> answers No. In a notice with one button, <kbd>Enter</kbd> or the space bar closes it.</p>
<h2>Keys</h2>
<p><kbd>Ctrl</kbd>+<kbd>Enter</kbd> switches between a window and full screen.</p>
</main>
</body>
</html>
)";
}

void WriteHelpPage(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(folder) / kHelpPage;
    const fs::path temp = path.string() + ".tmp";
    {
        // A leftover temporary file is overwritten, and a failed open also shows up in the check
        // after the write.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << HelpPageText();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    // The inner block has closed the stream by now; Windows may refuse to rename an open file.
    fs::rename(temp, path);
}
