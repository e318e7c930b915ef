// Every test program has a user-data folder of its own, set before main and
// so before anything resolves the path: $XDG_DATA_HOME points into a fresh
// temporary folder. No test reads or writes the player's profiles, and the
// shards of one program running side by side never share a file. At exit
// the run fails if the player's own folder ($XDG_DATA_HOME/casino, else
// ~/.local/share/casino) was made or changed while it ran.

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The player's folder as the program would find it from the environment.
std::string PlayersFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/casino";
    const char* home = std::getenv("HOME");
    std::string base = home && home[0] == '/' ? home : "";
    if (base.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) base = pw->pw_dir;
    }
    return base.empty() ? std::string() : base + "/.local/share/casino";
}

struct FolderState {
    bool exists = false;
    timespec changed{};
    bool operator==(const FolderState& o) const {
        return exists == o.exists && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FolderState StateOf(const std::string& path) {
    FolderState s;
    struct stat st {};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
        s.exists = true;
        s.changed = st.st_mtim;
    }
    return s;
}

class IsolatedUserData {
public:
    IsolatedUserData() : players_(PlayersFolder()), before_(StateOf(players_)) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/casino-userdata-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!::mkdtemp(name.data())) {
            std::fprintf(stderr, "tests: no temporary user-data folder could be made in %s\n", pattern.c_str());
            std::_Exit(1);
        }
        folder_ = name.data();
        ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }

    ~IsolatedUserData() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        if (!(StateOf(players_) == before_)) {
            std::fprintf(stderr, "tests: the player's folder %s was made or changed by this test run\n",
                         players_.c_str());
            std::_Exit(1);
        }
    }

private:
    std::string players_;
    FolderState before_;
    std::string folder_;
};

IsolatedUserData isolated;

}  // namespace
