/*
 * Checks how a text block strips markup, reports faults, breaks lines and shrinks to its box.
 */
#include "engine/graphics/text.h"

#include "support/engine_test.h"

namespace zentrix {
namespace {

using TextTest = EngineTest;

TEST_F(TextTest, MarkupIsNeverShownAndWhatCannotBeShownIsAFault) {
    TextBlock text;
    text.SetSource("100 -><color=green>1<color=#5DADE2>2</color>0</color> 个 <3");
    EXPECT_EQ(text.Plain(), "100 ->120 个 <3");
    EXPECT_TRUE(TakeFaults().empty());

    // Two things are wrong here, the colour name and the character, and each is to give its own
    // fault.
    text.SetSource("<color=plaid>\U0001F996</color>");
    EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(TextTest, WrapsBetweenChineseCharactersAndAtSpacesButNotBeforePunctuation) {
    const auto widthOf = [](std::string_view line) {
        TextBlock text;
        text.SetSource(line);
        text.Arrange({}, {});
        return text.Extent().x;
    };
    struct Case {
        const char *source, *fits, *longestLine;
        int lines;
    };
    // Seven characters at three a line give 3 + 3 + 1. The full stop may not begin a line, so it
    // pulls 三 down and leaves 一二 as the widest. An empty line counts too.
    for (const Case& c : {Case{"一二三四五六七", "一二三", "一二三", 3}, Case{"一二三。", "一二三", "一二", 2},
                          Case{"more games", "more gam", "games", 2}, Case{"一\n\n二三", "一二三", "二三", 3}}) {
        TextBlock text;
        text.SetSource(c.source);
        text.Arrange({.wrap = true}, {widthOf(c.fits) + 1, 0});
        EXPECT_EQ(text.LineCount(), c.lines) << c.source;
        EXPECT_NEAR(text.Extent().x, widthOf(c.longestLine), 0.5f) << c.source;
    }
}

TEST_F(TextTest, ShrinksToFitAndTellsWhenItCannot) {
    TextBlock text;
    text.SetSource("1,234,567,890");
    text.Arrange({.size = 40}, {120, 50});
    EXPECT_LE(text.Extent().x, 120);
    EXPECT_GT(text.Extent().x, 110);
    EXPECT_FALSE(text.Overflows());

    // Shrinking has a floor: 20 is too narrow even for the smallest size it tries.
    text.Arrange({.size = 40}, {20, 50});
    EXPECT_TRUE(text.Overflows());
}

}  // namespace
}  // namespace zentrix
