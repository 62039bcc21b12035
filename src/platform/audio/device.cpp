/*
 * Opens the speakers or a loopback device and makes its context current, so that voices can call
 * OpenAL without being handed anything. The device and the context are shared by the whole
 * program, so one `audio_device` at a time may live. Without a context the object still exists,
 * but `is_open` is false and voices make no sources.
 */
#include "platform/audio/device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/voice.h"
#include "platform/core/log.h"

namespace talvik {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

// Pairs of a key and its value, ended by a zero.
constexpr ALCint loopback_format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      audio_device::loopback_rate,
                                      0};

// The sound system's own libraries complain at length about a missing card; one line of ours says it better.
ALCdevice* open_speakers_quietly() {
    // The error stream belongs to the whole process, so what other threads write to it during the
    // opening is lost too. The copy is what brings it back.
    const int error_stream = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* opened = alcOpenDevice(nullptr);
    dup2(error_stream, STDERR_FILENO);
    close(nowhere);
    close(error_stream);
    return opened;
}

}  // namespace

audio_device::audio_device(output kind) {
    const bool loopback = kind == output::loopback;
    device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : open_speakers_quietly();
    if (device) context = alcCreateContext(device, loopback ? loopback_format : nullptr);
    if (!context) {
        log_info("No sound device: playing silently.");
        return;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // sources work out their own loudness
}

audio_device::~audio_device() {
    // Deleting the buffers needs the context to be current, so it comes first; the context then
    // goes before the device that it was made on.
    forget_sound_buffers();
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(std::exchange(context, nullptr));
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

bool audio_device::is_open() {
    return context != nullptr;
}

std::vector<float> audio_device::listen(int frames) {
    // Two floats a frame: 100 frames fill 200.
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

}  // namespace talvik
