/*
 * Checks that sound ids, clip names and audio files match one to one, that the first controller
 * survives a scene change, and how loud a mixed fight really is. The loudness tests rebuild the
 * app on SDL's disk driver, play a dense volley of effects, and read back the slice of raw floats
 * written meanwhile. Switches are changed through the stored settings and then applied by the
 * controller, so each recording must come after the switch it is meant to measure.
 */
#include "battle/sound/sound_controller.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "battle/sound/hero_voice.h"
#include "data/data_utils.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_stream.h"
#include "support/engine_test.h"
#include "support/samples.h"

namespace zentrix {
namespace {

SoundController& AddController() {
    return World::Create("SoundController").Add<SoundController>();
}

using SoundControllerTest = EngineTest;

TEST_F(SoundControllerTest, EveryIdHasAClipOfItsOwnAndEveryEffectAnId) {
    std::set<std::string> clips, files;
    for (int id = 0; id < kSoundCount; ++id) clips.emplace(ClipOf(static_cast<soundGame>(id)));
    for (const std::string& file : Assets::List("audio", ".ogg")) {
        if (file.starts_with("sound")) files.insert(file);
    }
    EXPECT_EQ(clips.size(), 97u);
    EXPECT_EQ(clips, files);
    EXPECT_EQ(ClipOf(soundGame::playerDie), "soundPlayerDie");
    EXPECT_EQ(ClipOf(soundGame::soundBoss3Def), "soundBoss3Def");
    // An id one past the last yields an empty name instead of reading beyond the table.
    EXPECT_EQ(ClipOf(static_cast<soundGame>(kSoundCount)), "");
}

TEST_F(SoundControllerTest, TheFirstOneOutlivesItsSceneAndLaterOnes) {
    PlaySound(soundGame::soundbtnclick);
    const Handle<SoundController> first = &AddController();
    World::Get().ReplaceScene([] { AddController(); });
    Step();
    EXPECT_EQ(World::FindAll<SoundController>(), std::vector<SoundController*>{first});
    EXPECT_EQ(SoundController::instance.Get(), first.Get());
}

// Listens through SDL's disk driver, which writes what a loudspeaker would get to a file.
class RecordedSoundTest : public EngineTest {
protected:
    RecordedSoundTest() {
        // The variables have to be set before the new app opens its audio device, since SDL picks
        // its driver and output file from them at that moment.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        app.reset();
        app.emplace(AppOptions{.dataDir = dataDir.Path(), .sound = true});
    }
    ~RecordedSoundTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // Both settings are written before the controller applies them, so a recording never catches
    // one new value beside an old one.
    static void Switch(bool sound, bool music) {
        DataUtils::ChangeSound(sound);
        DataUtils::ChangeMusic(music);
        SoundController::instance->DisplaySetting();
    }

    // About a second of shots, blasts, coins and voices, far more than any battle has.
    std::vector<float> RecordFight() {
        // What was mixed before now is still on its way to the file.
        const std::size_t start = WaitFor(Written() + kSecond / 10);
        std::size_t end = start;
        // Twenty waits of a twentieth of a second each add up to the recorded second.
        for (int volley = 0; volley < 20; ++volley) {
            for (int gun = 0; gun < 6; ++gun) PlaySound(static_cast<soundGame>(gun));
            for (int i = 0; i < 3; ++i) PlaySound(soundGame::exploGrenade);
            PlaySound(soundGame::soundEatCoin);
            PlayHeroVoice(HeroVoice::comboMax, volley % 2);
            end = WaitFor(Written() + kSecond / 20);
        }
        std::vector<float> samples(end - start);
        std::ifstream file(file_, std::ios::binary);
        // Positions are counted in floats, while the seek wants bytes.
        file.seekg(static_cast<std::streamoff>(start * sizeof(float)));
        EXPECT_TRUE(file.read(reinterpret_cast<char*>(samples.data()),
                              static_cast<std::streamsize>(samples.size() * sizeof(float))));
        return samples;
    }

private:
    // Counts floats, not frames: two channels for each tick of the sample rate.
    static constexpr std::size_t kSecond = 2 * kSampleRate;

    std::size_t Written() const { return std::filesystem::file_size(file_) / sizeof(float); }
    // Returns the position asked for, not the file's size, which may have run past it by then.
    std::size_t WaitFor(std::size_t samples) const {
        while (Written() < samples) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return samples;
    }

    std::string file_ = dataDir.Path() + "/sound.raw";
};

TEST_F(RecordedSoundTest, AFightIsHeardUnclippedAndEachSwitchMutesItsOwnSources) {
    // Both switches are off before the controller and the looping sources exist, so the first
    // recording shows that sources created while muted stay silent.
    DataUtils::ChangeSound(false);
    DataUtils::ChangeMusic(false);
    AddController();
    for (const auto& [clip, follow] :
         {std::pair{"music_desert", &FollowMusicSwitch}, {"loop_laser", &FollowSoundSwitch}}) {
        AudioSource& source = World::Create(clip).Add<AudioSource>();
        source.SetClip(clip);
        source.loop = true;
        follow(source);
        source.Play();
    }
    EXPECT_EQ(PeakOf(RecordFight()), 0);

    Switch(false, true);
    const double music = LevelOf(RecordFight());
    EXPECT_GT(music, -35);

    Switch(true, true);
    const std::vector<float> fight = RecordFight();
    // The bound is relative to the music just measured: music at -20 needs a fight above -16.
    EXPECT_GT(LevelOf(fight), music + 4);
    EXPECT_LT(PeakOf(fight), 0.98f);

    Switch(false, false);
    EXPECT_EQ(PeakOf(RecordFight()), 0);
}

}  // namespace
}  // namespace zentrix
