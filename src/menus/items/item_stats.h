#pragma once

#include <string>
#include <vector>

#include "data/item_data.h"

namespace zentrix {

struct StatLine {
    const char* icon;
    const char* name;
    std::string value;  // rich text
};

constexpr int kMostStatLines = 6;

enum class StatStyle {
    plain,
    popup,
    hero,      // a weapon's numbers are cut, not rounded
    selected,  // a weapon is coloured against the worn one, and a crafted item shows what its next step brings
};

std::vector<StatLine> StatLinesOf(const ItemData& item, StatStyle style);

}  // namespace zentrix
