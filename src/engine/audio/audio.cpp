/*
 * Owns the sound device and the table of clips that the audio sources play from. A clip is looked
 * up first, which measures its length once, and only then is the mixer asked for, which opens the
 * device the first time. From then on SDL calls back on its own thread to have the mixer fill its
 * buffer.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"

namespace zentrix {

namespace {

// Four blocks of 128 make 512 frames, about 12 ms at 44100 Hz. It must be a multiple of a block,
// because Render fills whole blocks only.
constexpr Uint16 kDeviceFrames = 4 * kBlockFrames;

// The system's sound libraries complain at length on the terminal where there is no sound card; one log line will do.
class QuietTerminal {
public:
    QuietTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }

private:
    // This initializer runs before the constructor's body, so it keeps the real stream before that
    // is redirected.
    int terminal_ = dup(STDERR_FILENO);
};

void FillDevice(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render(
        {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
}

SDL_AudioDeviceID OpenDevice(Mixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kDeviceFrames;
    format.callback = FillDevice;
    format.userdata = &mixer;

    const QuietTerminal quiet;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No changes to the format are allowed, so SDL converts for the hardware and FillDevice can
    // count on stereo floats.
    const SDL_AudioDeviceID device = started ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (device == 0) {
        Log::Warning("No sound: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    // SDL opens a device paused; the callbacks begin here.
    SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace

Audio::Audio(bool useDevice) : mixer_(std::make_unique<Mixer>()), shouldOpenDevice_(useDevice) {
    Templates::Register<AudioSource>("AudioSource");
}

Audio::~Audio() {
    if (device_ == 0) return;
    // Closing ends the callbacks, which must happen before the members go, since FillDevice uses
    // the mixer.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetVolume(float volume) {
    mixer_->SetVolume(volume);
}

std::string Audio::FileOf(std::string_view clip) {
    return fmt::format("audio/{}.ogg", clip);
}

OggStream Audio::Open(std::string_view clip) {
    return OggStream(Assets::PathOf(FileOf(clip)));
}

Audio::Clip* Audio::FindClip(std::string_view name) {
    auto found = clips_.find(name);
    if (found == clips_.end()) {
        // The entry goes in before the file is read, so a clip that fails stays at 0 seconds and
        // later calls return null without trying again.
        found = clips_.emplace(name, Clip{}).first;
        Guarded([&] { found->second.seconds = static_cast<float>(Open(name).Frames()) / kSampleRate; });
    }
    return found->second.seconds > 0 ? &found->second : nullptr;
}

void Audio::ReadAllClips() {
    for (const std::string& name : Assets::List("audio", ".ogg")) FindClip(name);
}

Mixer* Audio::StartMixer() {
    // The flag is cleared whatever comes of it, so a device that failed to open is not tried at
    // every sound.
    if (std::exchange(shouldOpenDevice_, false)) device_ = OpenDevice(*mixer_);
    return RunningMixer();
}

}  // namespace zentrix
