/*
 * Reads an animation's length and its timed events, and plays them back in order. Time gathers in
 * the playhead, and repeated calls to Next hand out what has come due, with an event at the very
 * end still coming before the completion. In a loop the completion also rewinds, so one long
 * advance can yield several cycles of answers.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/curve.h"
#include "engine/core/fields.h"

namespace zentrix {
namespace {

// Six frames must add up to 0.1 s.
constexpr double kSlack = 1e-5;

}  // namespace

void Timeline::Read(Fields& fields) {
    const float before = duration;
    fields.Read("duration", duration);
    if (duration < 0) fields.Fail("the duration is negative");
    // An event at 0.5 s of 1 s moves to 1 s when the duration becomes 2 s. The minimum keeps
    // rounding from pushing an event past the end.
    for (AnimationEvent& event : events)
        event.time = before > 0 ? std::min(event.time * duration / before, duration) : 0;
    if (!fields.Has("events")) return;

    events.clear();
    const Fields list = fields.Member("events");
    for (const std::string_view word : SplitText(list.Text(), ' ')) {
        if (word.empty()) continue;
        const auto parts = SplitText(word, ':');
        if (parts.size() < 2 || parts.size() > 3) list.Fail("needs time:name or time:name:number");
        const int argument = parts.size() == 3 ? static_cast<int>(ReadNumberIn(list, parts[2])) : 0;
        events.push_back({ReadNumberIn(list, parts[0]), std::string(parts[1]), argument});
        if (events.back().time > duration) list.Fail("an event lies after the end");
    }
    // Next looks only at the first event not yet announced, so the order matters. Events at the
    // same time stay as written.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

Playhead::Due Playhead::Next() {
    if (!running_ || finished_) return Due::nothing;
    if (nextEvent_ < timeline_->events.size() && time_ + kSlack >= timeline_->events[nextEvent_].time) {
        ++nextEvent_;
        return Due::event;
    }
    if (time_ + kSlack < timeline_->duration) return Due::nothing;
    if (loop_) {
        // The slack can end a cycle a hair before its duration, which would leave a negative time
        // here.
        time_ = std::max(time_ - timeline_->duration, 0.0);
        nextEvent_ = 0;
    } else {
        finished_ = true;
    }
    return Due::completion;
}

float Playhead::Progress() const {
    if (timeline_->duration <= 0) return 1;
    const double cycles = (time_ + kSlack) / timeline_->duration;
    return static_cast<float>(loop_ ? cycles - std::floor(cycles) : std::min(cycles, 1.0));
}

}  // namespace zentrix
