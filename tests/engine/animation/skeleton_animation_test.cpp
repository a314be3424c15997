/*
 * Plays animations on a single skeleton and checks where its bones end up and which events it
 * raises. The fixture picks a rig and subscribes to both signals before a test body runs, so names
 * of events and ends of animations gather in `heard` in the order they were raised. A test then
 * sets animations on tracks, lets time pass with Step or Wait, and compares bone positions or that
 * list. The last tests turn to the rigs themselves, loading the ones the game lists and then small
 * faulty ones from an overlay directory.
 */
#include "engine/animation/skeleton_animation.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/engine_test.h"

namespace zentrix {
namespace {

using testing::ElementsAre;

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        skeleton.SetRig("probe");
        // Both signals write into one list, so a test can check how events and ends interleave.
        // The suffix " ends" tells an end from an event of the same name.
        skeleton.event.Connect(*this, [this](const Playback&, const AnimationEvent& e) { heard.push_back(e.name); });
        skeleton.complete.Connect(
            *this, [this](const Playback& entry) { heard.push_back(fmt::format("{} ends", entry.animation.Name())); });
    }

    Vec2 At(std::string_view bone) const { return skeleton.BonePosition(skeleton.FindBone(bone)); }
    void ExpectAt(std::string_view bone, Vec2 where) const {
        EXPECT_LT(Distance(At(bone), where), 1e-3f) << bone << " is at " << At(bone).x << ", " << At(bone).y;
    }

    // Member initializers run before the constructor's body, which is why the body can already use
    // this reference and `heard`.
    SkeletonAnimation& skeleton = World::Create("Skeleton").Add<SkeletonAnimation>();
    const AnimationRef stride{"stride"};
    const AnimationRef lift{"lift"};
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeysAndFadesOutWhenCleared) {
    skeleton.SetAnimation(0, stride, true);
    Step();
    ExpectAt("hip", {1, 2});
    skeleton.SetAnimation(3, lift, false);
    Wait(1);
    // Only y has moved, from 2 to 3. The x of 1 is still what stride gave on track 0.
    ExpectAt("hip", {1, 3});

    skeleton.ClearTrack(3);
    Step();
    // One step after the clearing the hip must lie strictly between the two poses: at 2 it would
    // have snapped back, at 3 it would not have begun to fade.
    EXPECT_GT(At("hip").y, 2.1f);
    EXPECT_LT(At("hip").y, 2.9f);
    Wait(0.2f);
    ExpectAt("hip", {1, 2});
}

TEST_F(SkeletonTest, ALoopRaisesEveryCycleAndAOneShotOnce) {
    skeleton.SetAnimation(0, stride, true);
    skeleton.SetTrackTimeScale(0, 2);
    // At double speed 29 steps play as much as 58 would otherwise: one whole cycle, and the second
    // past "right" but short of its end.
    Step(29);
    EXPECT_THAT(heard, ElementsAre("left", "right", "stride ends", "left", "right"));

    heard.clear();
    skeleton.SetAnimation(0, lift, false);
    Time::SetScale(0);
    Step(20);
    Time::SetScale(1);
    Step(5);
    // Had the 20 paused steps counted, "top" would be here too, since the next test reaches it
    // within 7 steps.
    EXPECT_THAT(heard, ElementsAre("half"));
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("half", "top", "lift ends"));
}

TEST_F(SkeletonTest, AHandlerThatReplacesTheAnimationOrSwitchesOffEndsWhatWasDue) {
    std::function<void()> atTop;
    // The handler holds `atTop` by reference, so both halves of the test can give it a new action
    // without connecting again. It must be set before an animation that raises "top" plays, as
    // calling an empty std::function throws.
    skeleton.event.Connect(*this, [&](const Playback&, const AnimationEvent& e) {
        if (e.name == "top") atTop();
    });

    atTop = [this] { skeleton.SetAnimation(0, stride, false); };
    skeleton.SetAnimation(0, lift, false);
    Step(7);
    // No "lift ends" comes after "top": the replaced animation raises nothing more, and "left"
    // already belongs to stride.
    EXPECT_THAT(heard, ElementsAre("half", "top", "left"));

    heard.clear();
    atTop = [this] { skeleton.SetActive(false); };
    skeleton.SetAnimation(0, lift, true);
    Step(20);
    EXPECT_THAT(heard, ElementsAre("half", "top"));
}

TEST_F(SkeletonTest, BonesFollowFlipSkinAndObjectEvenWhileHidden) {
    skeleton.SetActive(false);
    skeleton.SetPosition({10, 0});
    ExpectAt("hand", {11, 1});
    skeleton.SetSkin("long");
    skeleton.SetFlipX(true);
    // The hand was 1 to the right of the object; the long skin puts it 2 away and the flip mirrors
    // that, so 10 - 2 = 8. No step runs in between, so bones are worked out from the current state
    // when asked.
    ExpectAt("hand", {8, 1});
    // 180 and -180 are the same direction, hence the absolute value.
    EXPECT_NEAR(std::abs(skeleton.BoneAngle(skeleton.FindBone("hand"))), 180, 1e-3);
}

TEST_F(SkeletonTest, ANewLifeDoesNotFadeInFromTheLastOnesPose) {
    skeleton.SetAnimation(0, lift, false);
    Wait(0.5f);
    skeleton.SetActive(false);
    skeleton.SetActive(true);
    skeleton.SetAnimation(0, stride, true);
    // A single step is enough to tell: a fade from lift's pose would leave the hip short of (1,
    // 2).
    Step();
    ExpectAt("hip", {1, 2});
}

TEST_F(SkeletonTest, ADerivedRigReplacesWholeChannelsAndKeepsTheRest) {
    skeleton.SetRig("probe_mirrored");
    skeleton.SetAnimation(0, stride, true);
    Step();
    ExpectAt("hip", {-2, 2});
    EXPECT_FALSE(skeleton.Find("lift"));
    EXPECT_THROW(skeleton.SetAnimation(0, lift, false), ContentError);
}

TEST_F(SkeletonTest, EveryGunPointsAtTheMarkerAndStaysInTheHand) {
    SceneObject& marker = World::Create("Marker");
    skeleton.aimTarget = &marker;
    skeleton.SetRig("thomas");
    skeleton.SetAnimation(2, AnimationRef("aimTarget"), false);
    for (int gun = 0; gun < 7; ++gun) {
        skeleton.SetSkin(gun + 2);
        for (const char* stance : {"idle", "runForward", "sit"}) {
            skeleton.SetAnimation(0, AnimationRef(stance), true);
            for (const float degrees : {-60.0f, 0.0f, 85.0f, 100.0f, 200.0f}) {
                SCOPED_TRACE(fmt::format("gun {}, {}, {} degrees", gun, stance, degrees));
                // The marker circles (0, 1) at a distance of 3. At 85 degrees its x is about 0.26
                // and the skeleton faces right; at 100 it is about -0.52 and the skeleton is
                // flipped.
                marker.localPosition = Vec2{0, 1} + Vec2::FromDegrees(degrees) * 3;
                skeleton.SetFlipX(marker.localPosition.x < 0);
                Step(3);
                const float toMarker = (marker.localPosition - At("muzzle")).Degrees();
                EXPECT_NEAR(DeltaAngle(skeleton.BoneAngle(skeleton.FindBone("muzzle")), toMarker), 0, 0.5f);
                EXPECT_LT(Distance(At("hand"), At("gripNear")), 0.08f);
            }
        }
    }
}

TEST_F(SkeletonTest, EveryRigOfTheGamePlaysAllItsAnimations) {
    skeleton.aimTarget = &skeleton.Object();
    for (const std::string& name : Rigs::Names()) {
        skeleton.SetRig(name);
        for (const Rig::Animation& animation : skeleton.GetRig().animations) {
            skeleton.SetAnimation(0, animation.name, false);
            for (int i = 0; i < 8; ++i) {
                // Eight steps of a seventh of the duration: the seventh reaches the end and the
                // eighth goes past it, however long the animation is.
                skeleton.OnAnimate(animation.timeline.duration / 7);
                ASSERT_TRUE(skeleton.WorldBounds().Size().IsFinite()) << name << ": " << animation.name.Name();
            }
        }
    }
}

TEST_F(SkeletonTest, AFaultyRigIsRefusedWithItsFileAndEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": {"hand": ["arm", 0, 0]}})", "bones: hand: no bone \"arm\""},
        {R"({"slots": {"root": "nothing"}})", "no sprite \"nothing\""},
        {R"({"animations": {"run": {"root.turn": 1}}})", "run: root.turn: no such channel"},
        {R"({"animations": {"run": {"duration": 1, "events": "2:late"}}})", "after the end"},
        {R"({"animations": {"run": {"durration": 1}}})", "unknown field \"durration\""},
        {R"({"base": "faulty"})", "circle"},
    };
    std::filesystem::create_directory(dataDir.Path() + "/rigs");
    Assets::SetOverlay(dataDir.Path());
    for (const auto& [text, complaint] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load. All cases reuse one name, so a refused rig must not be remembered under it.
        std::ofstream(dataDir.Path() + "/rigs/faulty.json") << text;
        EXPECT_THAT([] { Rigs::Load("faulty"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("rigs/faulty.json"), testing::HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace zentrix
