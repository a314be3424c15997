#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zentrix {

// The map as the bot sees it: narrow columns, each with the surfaces that one can stand on.
class Terrain {
public:
    static constexpr float kColumnWidth = 0.25f;

    struct Surface {
        Vec2 top;
        float bottom;
        bool oneWay;
    };

    // Surveys the running battle's ground between two x.
    Terrain(float left, float right);

    std::span<const Surface> All() const { return surfaces_; }
    int IndexOf(const Surface& surface) const { return static_cast<int>(&surface - surfaces_.data()); }
    // The highest surface at x whose top lies between the two heights, or null.
    const Surface* Between(float x, float low, float high) const;
    // Whether solid ground fills any of the space between the two heights.
    bool Blocks(float x, float low, float high) const;
    float Lowest() const { return lowest_; }

private:
    std::span<const Surface> Column(float x) const;
    void SurveyColumn(float x);

    float left_;
    float lowest_ = 0;
    std::vector<Surface> surfaces_;
    std::vector<std::size_t> columnStarts_;
};

}  // namespace zentrix
