/*
 * Hands out slots for tracked objects and reuses them, telling successive users of a slot apart by
 * generation.
 */
#include "engine/core/handle.h"

#include <stdexcept>
#include <string>

namespace zentrix {

Tracked::Tracked() {
    if (freeSlots_.empty()) {
        life_.slot = static_cast<std::uint32_t>(generations_.size());
        // Starts at 1 because generation 0 marks a handle to nothing.
        generations_.push_back(1);
    } else {
        life_.slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    life_.generation = generations_[life_.slot];
}

Tracked::~Tracked() {
    // Handles still holding the old number now read as null.
    ++generations_[life_.slot];
    freeSlots_.push_back(life_.slot);
}

void ThrowEmptyHandle(const char* where) {
    throw std::logic_error(std::string("empty handle: ") + where);
}

}  // namespace zentrix
