/*
 * Follows what an audio source reports as playing while it is muted, switched off or paused, and
 * how a clip that does not exist is reported. The first test repeats the same steps in a freshly
 * built app for sound switched off, a dummy driver and a driver name that does not exist, and
 * expects the same answers.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/templates.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, PlayingStateIsTheSameWithWithoutAndDeniedADevice) {
    for (const char* driver : {"", "dummy", "no such driver"}) {
        SCOPED_TRACE(driver);
        // SDL reads this variable when audio starts, so it must be set before the app is rebuilt.
        setenv("SDL_AUDIODRIVER", driver, 1);
        app.reset();
        app.emplace(AppOptions{.dataDir = dataDir.Path(), .sound = *driver != '\0'});

        AudioSource& source = *Templates::Instantiate("audio/heartbeat").Get<AudioSource>();
        source.SetMute(true);
        Wait(5);
        EXPECT_TRUE(source.IsPlaying());
        source.SetActive(false);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());

        // The clip lasts 0.8 s, and a pause does not hold it.
        source.loop = false;
        Time::SetScale(0);
        source.SetActive(true);
        Wait(0.75f);
        EXPECT_TRUE(source.IsPlaying());
        Wait(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioSourceTest, AMissingClipIsOneFaultOrARefusedTemplate) {
    AudioSource& source = World::Create("source").Add<AudioSource>();
    source.PlayOneShot("nothing");
    source.SetClip("nothing");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Three calls ran into the absent clip, yet one fault is reported.
    EXPECT_EQ(TakeFaults().size(), 1u);

    const Json misspelt = Json::parse(R"({"components": {"AudioSource": {"clip": "nothing"}}})");
    EXPECT_THROW(Templates::Instantiate("audio/heartbeat", nullptr, &misspelt), ContentError);
}

}  // namespace
}  // namespace zentrix
