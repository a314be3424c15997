#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zentrix {

// A smooth curve through given points, which are relative to its object.
class Path : public Component {
public:
    // At least two. Template field: "points".
    void SetPoints(const std::vector<Vec2>& points);
    void ReadFields(Fields& fields) override;

    float Length() const { return samples_.back().distance; }
    // The world point at a travelled distance. Past either end it is that end, bit for bit.
    Vec2 PointAt(float distance) const;
    Vec2 EndPoint() const { return PointAt(Length()); }

private:
    struct Sample {
        Vec2 point;
        float distance = 0;
    };

    std::vector<Sample> samples_{1};
};

}  // namespace zentrix
