/*
 * Reads curves from each of their JSON notations and checks the values they give, the smoothness
 * between keys, the stepped kind and the refusal of bad input. TwoSeconds fixes the length at 2,
 * so a progress of 0.5 falls on the key time 1.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/fields.h"

namespace zentrix {
namespace {

Curve TwoSeconds(const char* text, bool steps = false) {
    const Json json = Json::parse(text);
    Fields field(json, "curve");
    return steps ? Curve::ReadSteps(field, 2) : Curve::ReadNumbers(field, 2);
}

TEST(Curve, EveryNotationGivesItsValues) {
    // Progress is a share of the two seconds: 0.625 is 1.25 s, a quarter of the way from 10 to 20,
    // so 12.5. Before the first key its value holds. The wave is at its crest, 5 + 10 = 15, and
    // the spin gives -2 × 360 × 0.25 = -180 degrees.
    const struct {
        const char* text;
        float progress;
        float value;
    } cases[] = {
        {"12", 0.3f, 12},
        {"[0, -6, 4]", 0.5f, -6},
        {R"("1:10 2:20:linear")", 0.1f, 10},
        {R"("1:10 2:20:linear")", 0.625f, 12.5f},
        {R"("0:0 1:8:in")", 0.25f, 2},
        {R"("0:0 1:8:step")", 0.49f, 0},
        {R"("0:0 1:8:bounce")", 1, 8},
        {R"({"wave": 10, "mid": 5, "phase": 0.25, "cycles": 2})", 0.25f, 15},
        {R"({"hop": 10})", 0.75f, 10},
        {R"({"spin": -2})", 0.25f, -180},
    };
    for (const auto& each : cases) EXPECT_NEAR(*TwoSeconds(each.text).At(each.progress), each.value, 1e-3) << each.text;
}

TEST(Curve, SmoothKeysNeitherOvershootNorPauseOnTheWay) {
    const Curve curve = TwoSeconds(R"("0:0 .1:90 1:95 1.2:100 2:100")");
    float before = 0;
    for (int i = 1; i <= 200; ++i) {
        const float value = *curve.At(static_cast<float>(i) / 200);
        EXPECT_LE(value, 100.001f);
        // A sample covers 0.01 s, so number 120 falls on the key at 1.2 s. Up to there each value
        // must rise, even along the flat stretch from 90 to 95, and from there on it must hold
        // 100.
        EXPECT_GT(value, i < 120 ? before + 1e-3f : 99.9f) << i;
        before = value;
    }
}

TEST(Curve, StepsHaveNoValueBeforeTheirFirstKeyAndListsAreEqualFrames) {
    // Progress 0.4 is 0.8 s, before the only key at 1 s, so there is no value, whereas a number
    // curve would give its first one.
    EXPECT_EQ(TwoSeconds(R"("1:1")", true).At(0.4f), std::nullopt);
    // Four entries last a quarter each, so the fourth begins at 0.75.
    EXPECT_EQ(TwoSeconds("[1, 2, 3, 4]", true).At(0.76f), 4);
}

TEST(Curve, MalformedCurvesAreRefused) {
    // In turn: an empty list, keys that run backwards, a value that is no number, an unknown
    // easing and an unknown field name.
    for (const char* text : {"[]", R"("1:2 0:3")", R"("0:x")", R"("0:1:wobbly")", R"({"wave": 1, "fase": 2})"}) {
        EXPECT_THROW(TwoSeconds(text), ContentError) << text;
    }
}

}  // namespace
}  // namespace zentrix
