// Sound that can be heard: an effect and a medley played through OpenAL
// Soft's wave-file backend. OpenAL picks its backend once per process, so
// the test runs the playing half in a child process of this program.

#include <gtest/gtest.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/base/OSRandom.h"
#include "platform/test_ogg_fixture.h"
#include "platform/test_sound_support.h"

// Plays a 440 Hz effect and a two-song medley in a child process whose OpenAL output goes to a
// wave file, then measures that file in the parent. The parent writes the OpenAL configuration,
// spawns this program again with a filter for the playing test, and waits for it to exit before
// reading anything. ReadWave extracts the first channel, WindowRms turns it into loudness per 10
// ms window, and Frequency tells the tones apart. The two halves share the length constants, so
// the pauses in the child and the limits in the parent have to be changed together.
extern char** environ;

namespace {

// Its presence is what tells the playing test that it runs as the child; without it that test
// skips.
constexpr const char* kChildDirVariable = "CASINO_WAVE_TEST_DIR";
constexpr int kEffectMs = 400;
constexpr int kSongMs = 300;

// Channels and rate come from the "fmt " chunk, and left is filled from "data".
struct Wave {
    int channels = 0;
    int rate = 0;
    std::vector<float> left;  // the first channel, -1 .. 1
};

// The casts to uint8_t keep bytes of 0x80 and above from being sign-extended into the higher bits.
// The caller makes sure that four bytes exist at the offset.
uint32_t Le32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}
uint16_t Le16(const std::string& s, size_t at) { return uint16_t(uint8_t(s[at]) | uint8_t(s[at + 1]) << 8); }

// 16-bit integer or 32-bit float PCM, plain or extensible.
bool ReadWave(const std::string& path, Wave& wave) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return false;
    int format = 0, bits = 0;
    // Walks the chunks after the 12-byte RIFF header; each has a 4-byte id, a 4-byte size and a
    // body. Unknown chunks are skipped, and the walk ends at "data".
    for (size_t at = 12; at + 8 <= s.size();) {
        std::string id = s.substr(at, 4);
        size_t size = Le32(s, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && body + 16 <= s.size()) {
            format = Le16(s, body);
            wave.channels = Le16(s, body + 2);
            wave.rate = static_cast<int>(Le32(s, body + 4));
            bits = Le16(s, body + 14);
            // 0xFFFE marks the extensible layout, where the real format code is in the first two
            // bytes of the subformat field, 24 bytes into the body.
            if (format == 0xFFFE && body + 26 <= s.size()) format = Le16(s, body + 24);
        } else if (id == "data") {
            if (size == 0 || body + size > s.size()) size = s.size() - body;  // header not finished
            // The sample layout must be known by now, so a "data" chunk ahead of "fmt " is
            // refused.
            if (wave.channels <= 0) return false;
            int frameBytes = bits / 8 * wave.channels;
            // Steps by whole frames but takes the first channel's sample from each. An unsupported
            // format returns false at the first frame, so a frame size of 0 cannot loop forever.
            for (size_t f = body; f + static_cast<size_t>(frameBytes) <= body + size; f += static_cast<size_t>(frameBytes)) {
                if (format == 1 && bits == 16)
                    wave.left.push_back(static_cast<int16_t>(Le16(s, f)) / 32768.0f);
                else if (format == 3 && bits == 32) {
                    uint32_t raw = Le32(s, f);
                    float v;
                    std::memcpy(&v, &raw, 4);
                    wave.left.push_back(v);
                } else
                    return false;
            }
            return true;
        }
        // RIFF pads chunks to an even length: a 5-byte body takes up 6 bytes.
        at = body + size + (size & 1);
    }
    return false;
}

// Loudness of each 10 ms window.
std::vector<float> WindowRms(const Wave& wave) {
    // At 44100 Hz a window is 441 samples; an incomplete window at the end is dropped.
    size_t window = static_cast<size_t>(wave.rate / 100);
    std::vector<float> rms;
    for (size_t start = 0; start + window <= wave.left.size(); start += window) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += double(wave.left[i]) * wave.left[i];
        rms.push_back(static_cast<float>(std::sqrt(sum / double(window))));
    }
    return rms;
}

// Zero crossings per second / 2 over a stretch of samples.
double Frequency(const Wave& wave, size_t from, size_t to) {
    // A sine crosses zero twice per cycle, hence the halving. Over one 10 ms window a single
    // crossing is worth 50 Hz, so short stretches give only a coarse figure.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((wave.left[i - 1] < 0) != (wave.left[i] < 0)) ++crossings;
    return crossings / 2.0 / (double(to - from) / wave.rate);
}

}  // namespace

// The playing half; it runs only inside the child.
class SoundWaveChild : public SoundTest {};

TEST_F(SoundWaveChild, Play) {
    if (!std::getenv(kChildDirVariable)) GTEST_SKIP() << "run as the child of SoundWaveFile.HoldsTheEffectAndTheMedley";
    app_.randomGenerator = new OSRandom(3);
    AddSound(1, oggfixture::SineSeconds(44100, 2, kEffectMs / 1000.0, 440.0));
    // The effect above is a resource in memory, whereas the songs are written out as numbered
    // files under streams/.
    for (auto [number, frequency] : {std::pair{2, 660.0}, std::pair{3, 880.0}}) {
        auto bytes = oggfixture::SineSeconds(22050, 1, kSongMs / 1000.0, frequency);
        WriteTestFile("streams/" + std::to_string(number) + ".ogg", std::string(bytes.begin(), bytes.end()));
    }
    VSoundManager& sm = MakeManager();
    ASSERT_TRUE(openal::IsOpen()) << log_;
    // Calls the manager's Doit about every 10 ms in real time, so that songs can move on while the
    // backend mixes.
    auto run = [&](int ms) {
        for (int t = 0; t < ms; t += 10) {
            sm.Doit();
            Sleep(10);
        }
    };
    run(200);
    ASSERT_NE(sm.PlayASound(1, 5, true, 1, 1.0f, 0.5f), -1) << log_;
    // The effect lasts 400 ms, which leaves about 300 ms of silence before the medley; the parent
    // requires more than 200.
    run(700);
    // No count is passed with the list, so -1 marks its end.
    const int medley[] = {2, 3, -1};
    ASSERT_EQ(sm.PlaySong(10, medley, 0, 1.0f, 0.5f), 0) << log_;
    run(1000);
    sm.StopAllSongs();
    run(200);
    DeleteManager();  // closing the device finishes the file
    EXPECT_FALSE(openal::IsOpen());
}

TEST(SoundWaveFile, HoldsTheEffectAndTheMedley) {
    TempDir dir(false);
    const std::string wavePath = dir.Path("out.wav");
    // Fixing the rate and sample type gives the parent 441-sample windows and a format that
    // ReadWave accepts.
    WriteTestFile(dir.Path("alsoft.conf"), "[general]\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n"
                                           "[wave]\nfile = " + wavePath + "\n");

    std::vector<std::string> env;
    // The child runs its one test whatever shard of the suite this is.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ALSOFT_", 7) != 0 && std::strncmp(*e, "GTEST_", 6) != 0) env.emplace_back(*e);
    // The test support header puts ALSOFT_DRIVERS=null into this process, so the inherited value
    // had to be filtered out above. In the child the header keeps a value that is already set, and
    // "wave" stays in force.
    env.push_back("ALSOFT_DRIVERS=wave");
    env.push_back("ALSOFT_CONF=" + dir.Path("alsoft.conf"));
    env.push_back(std::string(kChildDirVariable) + "=" + dir.path());
    std::vector<char*> envp;
    // These pointers refer into the strings of env, so env must not change until the spawn is
    // done.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = "--gtest_filter=SoundWaveChild.Play";
    char* argv[] = {self.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string outputPath = dir.Path("child.txt");
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the open: standard error becomes a copy of the already redirected standard
    // output, and both end up in child.txt.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadTestFile(outputPath);

    Wave wave;
    ASSERT_TRUE(ReadWave(wavePath, wave)) << ReadTestFile(outputPath);
    ASSERT_EQ(wave.rate, 44100);
    std::vector<float> rms = WindowRms(wave);
    // The child's pauses add up to 2100 ms, or about 210 windows.
    ASSERT_GT(rms.size(), 200u);
    auto loud = [&](size_t w) { return rms[w] > 0.05f; };

    // The effect: the first sound, as long as the sound itself.
    size_t start = 0;
    while (start < rms.size() && !loud(start)) ++start;
    ASSERT_LT(start, rms.size()) << "the file is silent";
    size_t end = start;
    while (end < rms.size() && loud(end)) ++end;
    EXPECT_NEAR(double(end - start) * 10.0, kEffectMs, 20.0);
    // Drops five windows at each end to stay clear of the partly filled edges. Of 40 windows 30
    // remain, where 440 Hz makes about 264 crossings.
    EXPECT_NEAR(Frequency(wave, (start + 5) * 441, (end - 5) * 441), 440.0, 15.0);

    // Then the medley: both songs, one after the other.
    size_t medleyStart = end;
    while (medleyStart < rms.size() && !loud(medleyStart)) ++medleyStart;
    ASSERT_LT(medleyStart, rms.size()) << "no medley";
    EXPECT_GT(medleyStart - end, 20u);  // the effect ended well before
    size_t medleyWindows = 0;
    bool heard660 = false, heard880 = false;
    // Looks at no more than the 60 windows that two 300 ms songs fill, counted from the first loud
    // one.
    for (size_t w = medleyStart; w < rms.size() && w < medleyStart + 2 * kSongMs / 10; ++w) {
        if (!loud(w)) continue;
        ++medleyWindows;
        // In one window 660 Hz gives 13 or 14 crossings, read as 650 or 700, and 880 Hz gives 17
        // or 18, read as 850 or 900. The 60 Hz tolerance covers this and still separates the
        // songs.
        double f = Frequency(wave, w * 441, (w + 1) * 441);
        heard660 = heard660 || std::fabs(f - 660.0) < 60.0;
        heard880 = heard880 || std::fabs(f - 880.0) < 60.0;
    }
    // At least 450 of the 600 ms must be loud.
    EXPECT_GE(medleyWindows * 10, size_t(2 * kSongMs - 150));  // a tick or so between the songs
    EXPECT_TRUE(heard660);
    EXPECT_TRUE(heard880);
}
