/*
 * Forks worker processes that draw step numbers from a counter in shared memory, and each worker
 * forks one more child for every step it takes. The child runs the step into an empty pack and
 * writes it, serialised, to a file named after the step's index in a temporary folder. Once every
 * worker has ended well, the parent reads those files in index order and adds their entries to the
 * caller's pack. Failures travel up as exit codes and turn into exceptions in the parent.
 */
#include "mkresources/core/StepRunner.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Eight characters with no terminating zero, so sizeof gives exactly the length of the signature.
constexpr char kPartMagic[8] = {'M', 'K', 'R', 'P', 'A', 'R', 'T', '1'};

// Eight bytes, lowest first, whatever the machine's own order: 258 becomes 2, 1 and six zeros.
void PutNumber(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads back what PutNumber and SerialisePart wrote. It keeps a reference to the bytes, so the
// vector must outlive the reader.
class PartReader {
public:
    explicit PartReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    uint64_t Number() {
        Need(8);
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t(bytes_[at_ + i]) << (8 * i);
        at_ += 8;
        return v;
    }
    std::vector<uint8_t> Bytes() {
        const uint64_t n = Number();
        // The length comes from the data, so it is checked before it is used to form an iterator.
        Need(n);
        std::vector<uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                                 bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
        at_ += n;
        return out;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    void Need(uint64_t n) const {
        // at_ never passes the end, so the subtraction cannot wrap; testing at_ + n instead could
        // overflow for a huge n.
        if (n > bytes_.size() - at_) throw std::runtime_error("a worker's part is cut short");
    }
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

std::vector<uint8_t> ReadWhole(const fs::path& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error("cannot read " + path.string());
    std::vector<uint8_t> bytes;
    unsigned char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before the stream is closed.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteWhole(const fs::path& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path.string());
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so the file is closed even after a short write. It can
    // fail itself, when the last buffered bytes do not reach the disk.
    if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path.string());
}

void RunStep(const Step& step, Pack& pack, FontLibrary& fonts, bool timings) {
    const auto start = std::chrono::steady_clock::now();
    step.make(pack, fonts);
    if (timings) {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "mkresources: %-28s %7.2f s\n", step.name.c_str(), took.count());
    }
}

// What the workers share: the next step to hand out, and whether one of
// them failed (the others then stop taking steps).
struct Board {
    // Each worker adds one and owns the number it got, so no step is handed out twice. The counter
    // runs past the number of steps, because a worker learns that none is left by drawing one too
    // many.
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
};

// Runs one step in a child of the worker, so whatever a library keeps
// between calls (the speech synthesiser does) starts from the same state
// for every step, whichever steps this worker ran before. Throws when the
// step fails or its process dies.
void RunStepInChild(const Step& step, const fs::path& path, FontLibrary& fonts, const StepOptions& options) {
    // Buffered output would be copied into the child and printed a second time by the flush before
    // its _exit.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a process for " + step.name);
    if (pid == 0) {
        int status = 0;
        try {
            Pack part;
            RunStep(step, part, fonts, options.timings);
            WriteWhole(path.string() + ".tmp", SerialisePart(part));
            // The part gets its final name only once it is completely written.
            fs::rename(path.string() + ".tmp", path);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "mkresources: %s: %s\n", step.name.c_str(), e.what());
            status = 1;
        } catch (...) {
            status = 1;
        }
        std::fflush(nullptr);
        // Leaves without unwinding: the child holds a copy of the parent's TempFolder, whose
        // destructor would delete the folder still in use.
        _exit(status);
    }
    int status = 0;
    // A signal can interrupt the wait while the child is still running, so EINTR just waits again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("lost the process of " + step.name);
    if (WIFSIGNALED(status))
        throw std::runtime_error(step.name + " died of signal " + std::to_string(WTERMSIG(status)));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(step.name + " failed");
}

// A worker's life: take steps until none is left, each into its own part
// file. Never returns.
[[noreturn]] void Work(const std::vector<Step>& steps, const std::string& fontFolder, const StepOptions& options,
                       Board& board, const fs::path& dir) {
    int status = 0;
    try {
        // Loaded once per worker and inherited by each child as a copy; what a step changes in it
        // is gone when its child exits.
        FontLibrary fonts(fontFolder);
        const int count = static_cast<int>(steps.size());
        for (;;) {
            if (board.failed.load()) break;
            const int taken = board.next.fetch_add(1);
            if (taken >= count) break;
            // With five steps handed out backwards, the first number drawn, 0, gives index 4. The
            // file is named after the index and not the draw, so the order of gathering stays the
            // same.
            const int index = options.backwards ? count - 1 - taken : taken;
            RunStepInChild(steps[static_cast<size_t>(index)], dir / (std::to_string(index) + ".part"), fonts,
                           options);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkresources: %s\n", e.what());
        status = 1;
    } catch (...) {
        status = 1;
    }
    // The other workers see this before they take their next step; a step already running is
    // finished first.
    if (status != 0) board.failed.store(true);
    std::fflush(nullptr);
    // No destructors or exit handlers: they belong to the parent.
    _exit(status);
}

// A temporary folder removed with everything in it when done.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "mkresources-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern holds the real name only
        // after the call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code form reports a failure there instead of throwing out of a destructor.
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void RunInWorkers(const std::vector<Step>& steps, const std::string& fontFolder, const StepOptions& options,
                  Pack& pack) {
    // Has to live until the parts are read at the end; every way out of this function, exceptions
    // included, removes the folder.
    TempFolder dir;
    // Shared and mapped before the first fork. With a private mapping each worker would count on
    // its own copy and run every step.
    void* shared = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory with the workers");
    Board* board = new (shared) Board;
    std::fflush(nullptr);  // or the workers print the parent's buffered output again

    std::vector<pid_t> workers;
    bool started = true;
    for (int i = 0; i < options.jobs; ++i) {
        const pid_t pid = fork();
        if (pid == 0) Work(steps, fontFolder, options, *board, dir.Path());
        if (pid < 0) {
            started = false;
            // Workers already started are told to stop, and are still waited for below before
            // anything is thrown.
            board->failed.store(true);
            break;
        }
        workers.push_back(pid);
    }
    bool ok = started;
    for (pid_t pid : workers) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) {
                // Not a normal exit status, so the worker counts as failed.
                status = -1;
                break;
            }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ok = false;
            if (WIFSIGNALED(status))
                std::fprintf(stderr, "mkresources: a worker died of signal %d\n", WTERMSIG(status));
        }
    }
    // By now the wait for each worker is over, and the parent does not read the board again.
    board->~Board();
    munmap(shared, sizeof(Board));
    if (!started) throw std::runtime_error("cannot start the workers");
    if (!ok) throw std::runtime_error("a worker failed");

    // The order of the steps decides the order in the pack, not the order in which they finished.
    for (size_t i = 0; i < steps.size(); ++i) AddPart(ReadWhole(dir.Path() / (std::to_string(i) + ".part")), pack);
}

}  // namespace

// Layout: signature, number of entries, then for each entry its kind, file name, type, number and
// data. Name and data are preceded by their length. AddPart must read the fields in this same
// order.
std::vector<uint8_t> SerialisePart(const Pack& part) {
    std::vector<uint8_t> out(std::begin(kPartMagic), std::end(kPartMagic));
    PutNumber(out, part.Entries().size());
    for (const Pack::Entry& e : part.Entries()) {
        PutNumber(out, static_cast<uint64_t>(e.kind));
        PutNumber(out, e.file.size());
        out.insert(out.end(), e.file.begin(), e.file.end());
        PutNumber(out, static_cast<uint64_t>(e.type));
        // Widened as a signed value first, so a negative number survives: -1 is stored as all ones
        // and AddPart's casts turn it back into -1.
        PutNumber(out, static_cast<uint64_t>(static_cast<int64_t>(e.number)));
        PutNumber(out, e.bytes.size());
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    return out;
}

// Entries go into the pack as they are read, so those ahead of a damaged spot have already been
// added when this throws.
void AddPart(const std::vector<uint8_t>& bytes, Pack& pack) {
    if (bytes.size() < sizeof kPartMagic || std::memcmp(bytes.data(), kPartMagic, sizeof kPartMagic) != 0)
        throw std::runtime_error("a worker's part is not one");
    const std::vector<uint8_t> body(bytes.begin() + sizeof kPartMagic, bytes.end());
    PartReader in(body);
    const uint64_t count = in.Number();
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t kind = in.Number();
        // Checked while still a plain number, before the cast to the enum.
        if (kind > static_cast<uint64_t>(Pack::Kind::Named)) throw std::runtime_error("a worker's part is damaged");
        const std::vector<uint8_t> name = in.Bytes();
        const auto type = static_cast<ResourceType>(static_cast<int64_t>(in.Number()));
        const auto number = static_cast<int>(static_cast<int64_t>(in.Number()));
        pack.Add(static_cast<Pack::Kind>(kind), std::string(name.begin(), name.end()), type, number, in.Bytes());
    }
    if (!in.AtEnd()) throw std::runtime_error("a worker's part has bytes left over");
}

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the processors in the affinity mask, not those in the machine: a process bound to 4
    // of 16 gets 4. If the mask cannot be read, the answer is 1.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

void RunSteps(const std::vector<Step>& steps, const std::string& fontFolder, const StepOptions& options, Pack& pack) {
    // Even one job runs in a worker: every step then starts from a fresh
    // process, the same way whatever the number of jobs.
    StepOptions workers = options;
    // With zero or fewer jobs no worker would start, and the first part file would be missing.
    workers.jobs = std::max(1, options.jobs);
    RunInWorkers(steps, fontFolder, workers, pack);
}
