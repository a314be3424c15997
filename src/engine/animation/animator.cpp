/*
 * Reads animation states from JSON and plays one at a time by writing through pointers into the
 * scene objects. Load builds the states; Play, the parameters or switching on pick one, and Enter
 * makes it current. Enter puts back what the old state changed, records the new state's rest
 * values and restarts the playhead. From then on OnAnimate advances the playhead, and Apply writes
 * each channel from its rest value and curve. current_ and waiting_ point into states_, so that
 * vector may change only after both are cleared.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_library.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tinted.h"

namespace zentrix {

void Animator::Load(std::string_view name) {
    // Leaving the state first puts its targets back and drops the pointer into states_ before the
    // vector is cleared.
    Enter(nullptr);
    waiting_ = nullptr;
    states_.clear();
    const std::string path = fmt::format("animations/{}.json", name);
    file_ = "assets/" + path;
    const auto json = Assets::ReadJson(path);
    Fields states(*json, file_);
    for (const std::string_view state : states.Keys()) {
        Fields fields = states.Member(state);
        states_.push_back(ReadState(state, fields));
    }
    // Checked only once all states are read, since a state may name one that comes later.
    // StateNamed throws for an unknown name.
    for (const State& state : states_) {
        if (!state.next.empty()) StateNamed(state.next);
    }
    if (IsOn()) OnSwitchedOn();
}

Animator::State Animator::ReadState(std::string_view name, Fields& fields) {
    State state;
    state.name = name;
    state.timeline.Read(fields);
    fields.Read("loop", state.loop);
    fields.Read("default", state.isDefault);
    fields.Read("next", state.next);
    if (fields.Has("when")) {
        Fields when = fields.Member("when");
        for (const std::string_view parameter : when.Keys()) {
            Fields value = when.Member(parameter);
            // Booleans are stored as 0 or 1, which is also how SetBool writes them.
            state.when.emplace_back(parameter, value.IsNumber() ? value.As<int>() : int{value.As<bool>()});
            // emplace leaves a known parameter alone, so a value set earlier survives another
            // Load.
            parameters_.emplace(parameter, 0);
        }
    }
    // A key with a dot is a channel, split at its last dot: "arm/hand.x" moves x of the child
    // "arm/hand", and ".x" moves the animator's own object.
    for (const std::string_view key : fields.Keys()) {
        if (key.find('.') == std::string_view::npos) continue;
        Fields channel = fields.Member(key);
        ReadChannel(state, key, channel);
    }
    fields.RejectUnread();
    return state;
}

void Animator::ReadChannel(State& state, std::string_view key, Fields& field) {
    using Mode = NumberChannel::Mode;
    const std::string_view path = key.substr(0, key.rfind('.'));
    const std::string_view what = key.substr(key.rfind('.') + 1);
    SceneObject* object = path.empty() ? &Object() : Object().Find(path);
    if (!object) field.Fail("no such object");

    const float duration = state.timeline.duration;
    const auto animate = [&](float& target, Mode mode) {
        // The channel keeps a raw pointer to the number, so the target object must outlive this
        // state.
        state.numbers.push_back({&target, mode, Curve::ReadNumbers(field, duration)});
    };
    const auto color = [&]() -> Color& {
        Tinted* tinted = object->Get<Tinted>();
        if (!tinted) field.Fail("that object has no colour");
        return tinted->color;
    };

    if (what == "x" || what == "y") {
        animate(what == "x" ? object->localPosition.x : object->localPosition.y, Mode::add);
    } else if (what == "rot") {
        animate(object->localRotation, Mode::add);
    } else if (what == "scale" || what == "sx" || what == "sy") {
        // "scale" fills both axes with the same curve; "sx" and "sy" fill one.
        if (what != "sy") animate(object->localScale.x, Mode::multiply);
        if (what != "sx") animate(object->localScale.y, Mode::multiply);
    } else if (what == "alpha") {
        animate(color().a, Mode::set);
    } else if (what == "color") {
        // A colour becomes three channels, one per component, and leaves alpha to its own channel.
        for (int i = 0; float* component : {&color().r, &color().g, &color().b}) {
            state.numbers.push_back({component, Mode::set, Curve::ReadColor(field, duration, i++)});
        }
    } else if (what == "show") {
        if (object == &Object()) field.Fail("an animation cannot switch its own object");
        state.shows.push_back({object, Curve::ReadSteps(field, duration)});
    } else if (what == "sprite") {
        auto* picture = object->Get<SpriteRenderer>();
        if (!picture) field.Fail("that object has no sprite");
        std::vector<const Sprite*> frames;
        // The curve holds indices into frames rather than sprites: three keys read as 0, 1 and 2,
        // and Apply looks the sprite up.
        Curve curve = Curve::ReadSteps(field, duration, [&frames](std::string_view sprite) {
            frames.push_back(&Sprites().Get(sprite));
            return static_cast<float>(frames.size() - 1);
        });
        state.sprites.push_back({&picture->sprite, std::move(frames), std::move(curve)});
    } else {
        field.Fail("no such channel");
    }
}

Animator::State& Animator::StateNamed(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) throw ContentError(fmt::format("{}: no state \"{}\"", file_, name));
    return *found;
}

void Animator::Play(std::string_view state) {
    if (IsOn()) {
        // Entering again restarts the state, even if it is already the current one.
        Enter(&StateNamed(state));
    } else {
        waiting_ = &StateNamed(state);
    }
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end()) throw ContentError(fmt::format("{}: no parameter \"{}\"", file_, parameter));
    found->second = value;
    // While off, only the value is stored; OnSwitchedOn chooses by it later.
    if (!IsOn()) return;
    if (State* chosen = ChosenState()) {
        // A state that is still the chosen one plays on without a restart.
        if (chosen != current_) Enter(chosen);
    } else if (current_ && !current_->when.empty()) {
        Enter(DefaultState());
    }
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

bool Animator::IsChosen(const State& state) const {
    const auto holds = [this](const auto& condition) { return GetInteger(condition.first) == condition.second; };
    // all_of holds for an empty list, so without the first test a state with no conditions would
    // match at all times.
    return !state.when.empty() && std::ranges::all_of(state.when, holds);
}

Animator::State* Animator::ChosenState() {
    // If several states match, the first in states_ wins.
    const auto found = std::ranges::find_if(states_, [this](const State& state) { return IsChosen(state); });
    return found == states_.end() ? nullptr : &*found;
}

Animator::State* Animator::DefaultState() {
    const auto found = std::ranges::find(states_, true, &State::isDefault);
    return found == states_.end() ? nullptr : &*found;
}

// The values to come back to are taken on entering, so that the game may place and colour an object between states.
void Animator::Enter(State* state) {
    // The old state is undone before new rest values are taken. Otherwise a target that both
    // states animate would keep an animated value as its rest: x resting at 5 and shown at 8 must
    // be back at 5 first.
    if (const State* left = std::exchange(current_, state)) {
        for (const NumberChannel& channel : left->numbers) *channel.target = channel.rest;
        for (const ShowChannel& channel : left->shows) channel.target->SetActive(channel.rest);
        for (const SpriteChannel& channel : left->sprites) *channel.target = channel.rest;
    }
    if (!state) return;
    for (NumberChannel& channel : state->numbers) channel.rest = *channel.target;
    for (ShowChannel& channel : state->shows) channel.rest = channel.target->IsActiveSelf();
    for (SpriteChannel& channel : state->sprites) channel.rest = *channel.target;
    playhead_ = Playhead(state->timeline, state->loop);
    // Shows the first frame at once instead of waiting for the next OnAnimate.
    Apply();
}

void Animator::Apply() {
    using Mode = NumberChannel::Mode;
    const State& state = *current_;
    const float progress = playhead_.Progress();
    for (const NumberChannel& channel : state.numbers) {
        const float value = channel.curve.At(progress).value_or(0);
        // Results start from the rest value, so they do not build up over frames: rest 5 with
        // value 3 gives 8 for add and 15 for multiply, while set ignores the rest and gives 3.
        const Mode mode = channel.mode;
        *channel.target = mode == Mode::add        ? channel.rest + value
                          : mode == Mode::multiply ? channel.rest * value
                                                   : value;
    }
    for (const SpriteChannel& channel : state.sprites) {
        // Before its first key a step curve has no value, and the target shows its rest sprite;
        // the same goes for visibility below.
        const std::optional<float> frame = channel.curve.At(progress);
        *channel.target = frame ? channel.frames[static_cast<std::size_t>(*frame)] : channel.rest;
    }
    for (const ShowChannel& channel : state.shows) {
        const std::optional<float> shown = channel.curve.At(progress);
        channel.target->SetActive(shown ? *shown > 0 : channel.rest);
    }
}

void Animator::ReadFields(Fields& fields) {
    fields.Read("realTime", realTime);
    Load(fields.Member("clips").Text());
}

void Animator::OnSwitchedOn() {
    // A state asked for while the object was off goes before the parameters, and is used up here.
    State* first = waiting_ ? std::exchange(waiting_, nullptr) : ChosenState();
    Enter(first ? first : DefaultState());
}

void Animator::OnSwitchedOff() {
    Enter(nullptr);
}

void Animator::OnAnimate(float deltaTime) {
    // Takes a fixed step in place of the given time, so a delta of 0 does not stop it.
    if (realTime) deltaTime = Time::kFrame;
    if (!current_ || deltaTime <= 0) return;
    playhead_.Advance(deltaTime);
    // Applied before events are raised, so listeners see the objects as they stand at the new
    // time.
    Apply();
    // One step can pass several events. A listener may play another state or switch the object
    // off, so current_ is tested and read afresh on each round.
    while (current_) {
        const Playhead::Due due = playhead_.Next();
        if (due == Playhead::Due::nothing) return;
        if (due == Playhead::Due::event) {
            event.Raise(playhead_.Event());
        } else if (!current_->next.empty()) {
            Play(current_->next);
        }
    }
}

}  // namespace zentrix
