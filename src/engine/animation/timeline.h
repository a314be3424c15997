#pragma once

#include <string>
#include <vector>

namespace zentrix {

class Fields;

struct AnimationEvent {
    float time = 0;
    std::string name;
    int argument = 0;
};

// An animation's length and events.
struct Timeline {
    float duration = 0;
    std::vector<AnimationEvent> events;

    // Takes "duration" and "events". Events that it already has are stretched to a new duration.
    void Read(Fields& fields);
};

// A place on a timeline. Advance it, then ask Next until nothing more is due: the caller may stop between two answers,
// as it must when a handler has started another animation.
class Playhead {
public:
    enum class Due { nothing, event, completion };

    Playhead() = default;
    Playhead(const Timeline& timeline, bool loop) : timeline_(&timeline), loop_(loop && timeline.duration > 0) {}

    void Advance(float seconds) {
        time_ += seconds;
        running_ = true;
    }
    Due Next();
    // The event that Next has just announced.
    const AnimationEvent& Event() const { return timeline_->events[nextEvent_ - 1]; }
    // From 0 to 1 within the current cycle.
    float Progress() const;

private:
    const Timeline* timeline_ = nullptr;
    double time_ = 0;
    std::size_t nextEvent_ = 0;
    bool loop_ = false;
    bool running_ = false;  // Nothing is due before the first advance, so a handler that restarts cannot spin.
    bool finished_ = false;
};

}  // namespace zentrix
