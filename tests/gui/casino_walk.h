#pragma once
// A scripted walk through the casino program, run as a child process from
// a fresh folder, whose one shot outlives the run.

#include <algorithm>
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
    // `extraArgs` go to the program after the others; the files of the run's
    // folder named in `keep` outlive it too, at `Kept(name)`.
    std::string Run(const std::string& shotName, const StartFiles& files,
                    const std::function<std::string(const std::string& shot)>& script,
                    const std::vector<std::string>& extraArgs = {}, const std::vector<std::string>& keep = {}) {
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
        for (const std::string& name : keep)
            if (TestFileExists(folders.dir.Path(name))) WriteTestFile(Kept(name), ReadTestFile(folders.dir.Path(name)));
        return kept;
    }
    // Where a file kept from the last run is ('/' in its name becomes '_').
    std::string Kept(std::string name) {
        std::replace(name.begin(), name.end(), '/', '_');
        return keep_.Path("kept_" + name);
    }

private:
    TempDir keep_{false};
};
