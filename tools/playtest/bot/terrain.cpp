/*
 * Casts rays straight down through narrow columns of the map and keeps what they hit, so that
 * later questions about footing need no physics query. The constructor surveys from left to right
 * and puts the surfaces, top to bottom within a column, into one shared vector, with columnStarts_
 * marking where each column begins. Between and Blocks look only through the column that holds x.
 */
#include "playtest/bot/terrain.h"

#include "battle/layers.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kHighest = 40;
constexpr float kDeepest = -25;
constexpr float kProbeStep = 0.5f;

}  // namespace

Terrain::Terrain(float left, float right) : left_(left) {
    const int columns = static_cast<int>((right - left) / kColumnWidth);
    for (int column = 0; column < columns; ++column) {
        columnStarts_.push_back(surfaces_.size());
        SurveyColumn(left + (static_cast<float>(column) + 0.5f) * kColumnWidth);
    }
    // The extra end mark gives the last column a length like the others.
    columnStarts_.push_back(surfaces_.size());
}

void Terrain::SurveyColumn(float x) {
    for (float y = kHighest; y > kDeepest;) {
        const RaycastHit hit = Physics::Linecast({x, y}, {x, kDeepest}, kGroundLayers);
        if (!hit) return;
        // The bottom is sought in half-unit steps: a slab from 2 down to 0.8 is recorded with
        // bottom 0.5.
        y = hit.point.y - kProbeStep;
        while (y > kDeepest && Physics::OverlapCircle({x, y}, 0.01f, {hit.collider->Object().layer})) y -= kProbeStep;
        surfaces_.push_back({hit.point, y, hit.collider->oneWay});
        lowest_ = std::min(lowest_, hit.point.y);
    }
}

std::span<const Terrain::Surface> Terrain::Column(float x) const {
    const auto column = static_cast<std::size_t>(std::max((x - left_) / kColumnWidth, 0.0f));
    if (column + 1 >= columnStarts_.size()) return {};
    return All().subspan(columnStarts_[column], columnStarts_[column + 1] - columnStarts_[column]);
}

const Terrain::Surface* Terrain::Between(float x, float low, float high) const {
    for (const Surface& surface : Column(x)) {
        if (surface.top.y >= low && surface.top.y <= high) return &surface;
    }
    return nullptr;
}

bool Terrain::Blocks(float x, float low, float high) const {
    return std::ranges::any_of(Column(x),
                               [=](const Surface& s) { return !s.oneWay && s.top.y > low && s.bottom < high; });
}

}  // namespace zentrix
