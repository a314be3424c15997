/*
 * Builds objects from JSON templates and checks what the components see, and that faulty content
 * is refused with the path to the faulty entry. Probe has one required number and one reference to
 * another object, which is enough to provoke the different complaints. Dates in their stored text
 * form are tested at the end.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"
#include "engine/core/templates.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

struct Probe : Component {
    void ReadFields(Fields& fields) override {
        fields.Require("speed", speed);
        fields.Read("foot", foot);
    }
    // Keeps the speed as it was when the hook ran. It would stay 0 if the fields were read only
    // afterwards.
    void OnCreate() override { speedAtCreation = speed; }

    float speed = 0;
    float speedAtCreation = 0;
    SceneObject* foot = nullptr;
};

class TemplateTest : public EngineTest {
protected:
    // Templates that name Probe can be built only after this; an unregistered name is refused as
    // an unknown component.
    TemplateTest() { Templates::Register<Probe>("Probe"); }
};

TEST_F(TemplateTest, DerivedTemplateMergesOverItsBaseBeforeAnyHook) {
    SceneObject& object = Templates::Instantiate("test/fast_probe");
    EXPECT_EQ(object.Get<Probe>()->speedAtCreation, 5);
    EXPECT_EQ(object.layer, Layer{10});
    EXPECT_FALSE(object.Find("Hat"));
    EXPECT_EQ(object.Find("Pet")->Get<Probe>()->foot, object.Find("Pet/Foot"));
}

TEST_F(TemplateTest, BadContentNamesTheFileAndTheEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Probe": {"sped": 1}}})", "components: Probe: unknown field \"sped\""},
        {R"({"components": {"Probe": {"speed": null}}})", "components: Probe: \"speed\" is missing"},
        {R"({"components": {"Probe": {"foot": "Toe"}}})", "components: Probe: foot: no object \"Toe\""},
        {R"({"components": {"Prob": {}}})", "components: unknown component \"Prob\""},
        {R"({"children": {"Foot": {"position": [0, "x"]}}})", "Foot: position[1]: needs a number"},
    };
    for (const auto& [patch, message] : cases) {
        // The patch is laid over the template: a null takes the required speed away, which gives
        // "is missing".
        const Json overrides = Json::parse(patch);
        EXPECT_THAT([&] { Templates::Instantiate("test/probe", nullptr, &overrides); },
                    testing::ThrowsMessage<ContentError>(std::string("assets/templates/test/probe.json: ") + message));
    }
    Step();
    // A refused template must leave no half-built object behind in the scene.
    EXPECT_EQ(World::Get().SceneRoot().ChildCount(), 0);
}

TEST(DateTimeTest, ReadsOnlyRealDatesInTheStoredForm) {
    EXPECT_EQ(DateTime::Parse("03/05/2027 17:59:00"), DateTime::Of(2027, 3, 5, 17, 59));
    EXPECT_EQ(DateTime::Parse("01/01/0001 00:00:00"), DateTime());
    // 2028 is a leap year, so the day after February 28 is the 29th. Date() drops the 23 hours.
    EXPECT_EQ(DateTime::Of(2028, 2, 28, 23).AddDays(1).Date().ToString(), "02/29/2028 00:00:00");
    // The month comes first, so "13/01" fails for its month, "02/30" for its day and "24:00:00"
    // for its hour.
    for (const char* text : {"", "02/30/2027 00:00:00", "13/01/2027 00:00:00", "03/05/2027 24:00:00",
                             "2027-03-05T17:59:00", "01/01/-001 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace zentrix
