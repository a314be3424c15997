#include "engine/core/templates.h"
#include "support/game_test.h"

namespace zentrix {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateThatIsNoMereBaseBuilds) {
    driver.UntilScene("menu");
    const std::vector<std::string> names = Assets::List("templates", ".json");
    std::string allText;
    for (const std::string& name : names) allText += Assets::ReadText("templates/" + name + ".json");
    for (const std::string& name : names) {
        if (allText.find(fmt::format("\"base\": \"{}\"", name)) != std::string::npos) continue;
        EXPECT_NO_THROW(Templates::InstantiateOff(name)) << name;
    }
}

}  // namespace
}  // namespace zentrix
