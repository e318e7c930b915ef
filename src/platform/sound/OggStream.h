#pragma once
// One streamed song: an Ogg Vorbis file decoded a buffer at a time onto two
// OpenAL buffers queued on one source, all three lent by the sound manager.
// Every stream fills through one shared 256 KB decode area.

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>

class ogg_stream {
public:
    static constexpr int kDecodeAreaSize = 262144;
    static constexpr int kErrorTextSize = 256;

    ogg_stream(unsigned int buffer0, unsigned int buffer1, unsigned int source);
    ~ogg_stream();  // releases what release() has not
    ogg_stream(const ogg_stream&) = delete;
    ogg_stream& operator=(const ogg_stream&) = delete;

    // 0 when open, -1 when the file does not open, -2 when it is not a
    // playable Ogg Vorbis stream. `errorText` (kErrorTextSize bytes) gets
    // "No error." or why not.
    int open(const char* path, char* errorText);
    // Starts the source with its buffers filled; true when it plays.
    bool playback();
    // Refills the buffers the source has finished; false on an OpenAL error
    // or when no more sound came.
    bool update();
    // Fills one OpenAL buffer with the next decoded sound.
    bool stream(unsigned int buffer);
    bool release();
    bool empty();
    bool playing();
    bool done();
    bool paused();
    bool setGain(float gain);
    bool getGain(float& gain);
    bool setPause(bool pause);
    bool setLooping(bool looping) {
        looping_ = looping ? 1 : 0;
        return true;
    }
    bool checkStream();
    static const char* errorString(int code);
    void display();

    // Decodes the next sound into `area` (at most `size` bytes), rewinding at
    // the end when looping. False for a decoding error, or when nothing at
    // all came; `filled` gets the bytes decoded. stream() uses it; tests too.
    bool fill(char* area, int size, int& filled);
    int channels() const { return info_ ? info_->channels : 0; }
    long rate() const { return info_ ? info_->rate : 0; }

private:
    int sourceState();

    FILE* file_ = nullptr;
    OggVorbis_File decoder_{};
    bool decoderOpen_ = false;
    vorbis_info* info_ = nullptr;
    vorbis_comment* comment_ = nullptr;
    unsigned int buffers_[2];
    unsigned int source_;
    int format_ = 0;
    int looping_ = 0;
};
