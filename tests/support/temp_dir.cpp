#include "support/temp_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// Gives the owner full rights on `dir` and every folder below it, without
// following symbolic links.
void MakeTreeWritable(const fs::path& dir) {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        if (it->is_directory(statError) && !it->is_symlink(statError)) MakeTreeWritable(it->path());
    }
}
}  // namespace

TempDir::TempDir(bool changeInto) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/casino-test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        ADD_FAILURE() << "mkdtemp failed for " << pattern;
        return;
    }
    // Resolve symbolic links in the base (e.g. /tmp -> /private/tmp) so the
    // path compares equal to getcwd() inside it.
    std::error_code ec;
    fs::path canonical = fs::canonical(name.data(), ec);
    path_ = ec ? std::string(name.data()) : canonical.string();
    if (!changeInto) return;
    previousDir_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::chdir(path_.c_str()) != 0) ADD_FAILURE() << "chdir into " << path_ << " failed";
}

TempDir::~TempDir() {
    if (previousDir_ >= 0) {
        if (::fchdir(previousDir_) != 0) (void)::chdir("/");
        ::close(previousDir_);
    } else if (!path_.empty()) {
        // Never stay inside a folder that is about to vanish.
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd) && std::string(cwd).rfind(path_, 0) == 0) (void)::chdir("/");
    }
    if (path_.empty()) return;
    // Make every folder writable again so a test that removed permissions
    // cannot leave debris behind.
    MakeTreeWritable(path_);
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void WriteTestFile(const std::string& path, const std::string& content) {
    fs::path p(path);
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) ADD_FAILURE() << "could not write " << path;
}

std::string ReadTestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "could not read " << path;
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TestFileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}
