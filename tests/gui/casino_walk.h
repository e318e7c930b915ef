#pragma once
// A scripted walk through the casino program, run as a child process from
// a fresh folder, whose one shot outlives the run.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "casino_program_run.h"
#include "program_support.h"

class CasinoWalk {
public:
    // Files the run starts with: a path in the run's folder and its contents.
    using StartFiles = std::vector<std::pair<std::string, std::string>>;

    // One headless run: `files` written, then the script `script(shot)`
    // played with seed 7; the path where its shot (named `shotName`) is kept.
    // `extraArgs` go to the program after the others.
    std::string Run(const std::string& shotName, const StartFiles& files,
                    const std::function<std::string(const std::string& shot)>& script,
                    const std::vector<std::string>& extraArgs = {}) {
        ProgramFolders folders;
        for (const auto& [path, contents] : files) WriteTestFile(folders.dir.Path(path), contents);
        const std::string shot = folders.dir.Path(shotName);
        const std::string scriptPath = folders.dir.Path("walk.txt");
        WriteTestFile(scriptPath, script(shot));
        std::vector<std::string> args = {"--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                         "--seed", "7", "--input", scriptPath};
        args.insert(args.begin(), "--headless");
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        EXPECT_EQ(RunCasinoProgram(args), 0);
        // The shot outlives the run's folder.
        const std::string kept = keep_.Path("headless.tga");
        if (TestFileExists(shot)) WriteTestFile(kept, ReadTestFile(shot));
        return kept;
    }

private:
    TempDir keep_{false};
};
