/*
 * Plays an Ogg Vorbis file through one OpenAL source by decoding it to 16-bit PCM in pieces. After
 * open() succeeds, playback() fills and queues the buffers, and update() must then be called
 * regularly to refill those the source has finished. Both go through stream(), which decodes with
 * fill() into a static area shared by all instances, so two streams must not be filled at the same
 * time from different threads. release() detaches the lent source and buffers without deleting
 * them and forgets them, so the object cannot play again.
 */
#include "platform/sound/OggStream.h"

#include <AL/al.h>

#include <cstring>
#include <string>

#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/sound/SoundDecode.h"

ogg_stream::ogg_stream(unsigned int buffer0, unsigned int buffer1, unsigned int source)
    : buffers_{buffer0, buffer1}, source_(source) {}

ogg_stream::~ogg_stream() { release(); }

int ogg_stream::open(const char* path, char* errorText) {
    std::string hostPath = ConvertWinPathToOSSafePath(std::string(path ? path : ""));
    file_ = OSFileOpen(hostPath.c_str(), "rb");
    if (!file_) {
        std::snprintf(errorText, kErrorTextSize, "Could not open Ogg file.");
        return -1;
    }
    // On success the decoder owns the file and ov_clear() closes it. On failure the file still
    // belongs to the caller, hence the fclose below.
    int result = ov_open(file_, &decoder_, nullptr, 0);
    if (result < 0) {
        std::fclose(file_);
        file_ = nullptr;
        std::snprintf(errorText, kErrorTextSize, "Could not open Ogg stream:\n%s", errorString(result));
        return -2;
    }
    decoderOpen_ = true;
    info_ = ov_info(&decoder_, -1);
    comment_ = ov_comment(&decoder_, -1);
    if (!info_ || !IsPlayableChannelCount(info_->channels) || info_->rate <= 0) {
        // Saved first because release() nulls `info_`. That call also gives up the source and
        // buffers, so a new object is needed after this failure.
        int channelCount = info_ ? info_->channels : 0;
        release();
        std::snprintf(errorText, kErrorTextSize, "Could not open Ogg stream:\nUnsupported channel count (%d).",
                      channelCount);
        return -2;
    }
    format_ = info_->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // With a source of 0 the file can still be opened and decoded through fill().
    if (source_) {
        // Music plays flat, wherever the listener is.
        alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSource3f(source_, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
        alSource3f(source_, AL_DIRECTION, 0.0f, 0.0f, 0.0f);
        alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    std::snprintf(errorText, kErrorTextSize, "No error.");
    return 0;
}

bool ogg_stream::fill(char* area, int size, int& filled) {
    filled = 0;
    if (!decoderOpen_ || !info_) return false;
    bool rewound = false;
    int sinceRewind = 0;
    while (filled < size) {
        long got = ReadPcm16(decoder_, area + filled, size - filled, info_->channels, info_->rate);
        if (got < 0 || got > size - filled) return false;
        if (got == 0) {
            if (looping_) {
                // A file with no sound in it would rewind for ever.
                if (rewound && sinceRewind == 0) return false;
                // A looping song shorter than the area is repeated within it: 100,000 bytes of
                // sound fill 262,144 as two full passes and 62,144 bytes of a third. If the seek
                // fails, the sound decoded so far is still delivered.
                if (ov_time_seek_page(&decoder_, 0.0) == 0) {
                    rewound = true;
                    sinceRewind = 0;
                    continue;
                }
            }
            break;
        }
        filled += static_cast<int>(got);
        sinceRewind += static_cast<int>(got);
    }
    return filled > 0;
}

bool ogg_stream::stream(unsigned int buffer) {
    static char area[kDecodeAreaSize];
    int filled = 0;
    if (!fill(area, kDecodeAreaSize, filled)) return false;
    // alBufferData copies the samples, so the shared area is free for the next stream as soon as
    // it returns.
    alBufferData(buffer, format_, area, filled, static_cast<ALsizei>(info_->rate));
    return checkStream();
}

bool ogg_stream::playback() {
    if (playing()) return true;
    if (!stream(buffers_[0])) return false;
    // A song shorter than one buffer plays from the first alone.
    int queued = stream(buffers_[1]) ? 2 : 1;
    alSourceQueueBuffers(source_, queued, buffers_);
    alSourcePlay(source_);
    return checkStream();
}

bool ogg_stream::update() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Both buffers are finished, so the source had nothing left to play before this call came.
    if (processed > 1) DebugString("Need more space in the stream buffer.\n");
    bool active = true;
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (!checkStream()) return false;
        // At the end of a song that does not loop this fails. The buffer then stays off the queue,
        // and whatever is still queued plays out.
        active = stream(buffer);
        if (active) {
            alSourceQueueBuffers(source_, 1, &buffer);
            if (!checkStream()) return false;
        }
    }
    // A source that uses up its queue stops by itself, and queueing more does not restart it. When
    // no more sound came it is left stopped, which is how playing() turns false at the end of a
    // song.
    if (active && sourceState() == AL_STOPPED) {
        DebugString("restarting audio stream that ran out\n");
        alSourcePlay(source_);
        if (!checkStream()) return false;
    }
    return active;
}

// Calling this twice is harmless, because each part clears the field that guards it. The
// destructor relies on that.
bool ogg_stream::release() {
    if (source_) {
        // Stopping marks all queued buffers as processed. OpenAL refuses to unqueue the others, so
        // this must precede empty().
        alSourceStop(source_);
        empty();
        alSourcei(source_, AL_BUFFER, 0);
        checkStream();
        buffers_[0] = buffers_[1] = 0;
        source_ = 0;
    }
    if (decoderOpen_) {
        ov_clear(&decoder_);  // closes the file too
        decoderOpen_ = false;
        // Nulling `file_` keeps the block below from closing the same file a second time.
        file_ = nullptr;
    }
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    info_ = nullptr;
    comment_ = nullptr;
    return true;
}

bool ogg_stream::empty() {
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    while (queued-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        checkStream();
    }
    return true;
}

int ogg_stream::sourceState() {
    // 0 matches none of the OpenAL states, so playing(), done() and paused() are all false after
    // release().
    if (!source_) return 0;
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

bool ogg_stream::playing() { return sourceState() == AL_PLAYING; }
bool ogg_stream::done() { return sourceState() == AL_STOPPED; }
bool ogg_stream::paused() { return sourceState() == AL_PAUSED; }

bool ogg_stream::setGain(float gain) {
    if (!source_) return false;
    alSourcef(source_, AL_GAIN, gain);
    return checkStream();
}

bool ogg_stream::getGain(float& gain) {
    if (!source_) return false;
    alGetSourcef(source_, AL_GAIN, &gain);
    return checkStream();
}

// Resuming continues from the paused position, but alSourcePlay on a source that is already
// playing starts its queue over. Pass false only for a paused stream.
bool ogg_stream::setPause(bool pause) {
    if (!source_) return false;
    if (pause)
        alSourcePause(source_);
    else
        alSourcePlay(source_);
    return checkStream();
}

bool ogg_stream::checkStream() {
    // alGetError also clears the error, and OpenAL keeps it until asked. A failure reported here
    // may therefore stem from an earlier unchecked call.
    ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    const ALchar* text = alGetString(error);
    DebugString("OpenAL error was raised:\n%s\n", text ? text : "");
    return false;
}

const char* ogg_stream::errorString(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "Not Vorbis data.";
        case OV_EVERSION: return "Vorbis version mismatch.";
        case OV_EBADHEADER: return "Invalid Vorbis header.";
        case OV_EREAD: return "Read from media.";
        case OV_EFAULT: return "Internal logic fault (bug or heap/stack corruption.";
        case AL_INVALID_NAME: return "Invalid Name parameter passed to AL.";
        default: return "Unknown Ogg error.";
    }
}

void ogg_stream::display() {
    if (!info_ || !comment_) return;
    DebugString("version         %d\n", info_->version);
    DebugString("channels        %d\n", info_->channels);
    DebugString("rate (hz)       %ld\n", info_->rate);
    DebugString("bitrate upper   %ld\n", info_->bitrate_upper);
    DebugString("bitrate nominal %ld\n", info_->bitrate_nominal);
    DebugString("bitrate lower   %ld\n", info_->bitrate_lower);
    DebugString("bitrate window  %ld\n", info_->bitrate_window);
    DebugString("\nvendor %s\n", comment_->vendor ? comment_->vendor : "");
    for (int i = 0; i < comment_->comments; ++i)
        DebugString("   %s\n", comment_->user_comments[i] ? comment_->user_comments[i] : "");
    DebugString("\n");
}
