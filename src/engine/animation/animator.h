#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/timeline.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace zentrix {

struct Sprite;

// Plays the named states of assets/animations/<name>.json on its object and that object's children, in the world or
// in the interface (docs/rigs.md). What a state has changed is put back when it is left or the object is switched off.
class Animator : public Component {
public:
    // Goes on while the game is paused.
    bool realTime = false;
    Signal<const AnimationEvent&> event;

    // The objects that the file names must exist by now. Throws ContentError.
    void Load(std::string_view name);

    // Starts a state from its beginning; on an object that is off, once it is switched on.
    void Play(std::string_view state);
    std::string_view CurrentState() const { return current_ ? std::string_view(current_->name) : std::string_view(); }

    // Parameters start at 0, and choose among the states that have a "when".
    void SetInteger(std::string_view parameter, int value);
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
    int GetInteger(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnAnimate(float deltaTime) override;

private:
    // A number of an object or of its colour.
    struct NumberChannel {
        enum class Mode { add, multiply, set };
        float* target;
        Mode mode;
        Curve curve;
        float rest = 0;
    };

    struct ShowChannel {
        SceneObject* target;
        Curve curve;
        bool rest = false;
    };

    struct SpriteChannel {
        const Sprite** target;
        std::vector<const Sprite*> frames;
        Curve curve;
        const Sprite* rest = nullptr;
    };

    struct State {
        std::string name;
        Timeline timeline;
        bool loop = false;
        bool isDefault = false;
        std::string next;
        std::vector<std::pair<std::string, int>> when;
        std::vector<NumberChannel> numbers;
        std::vector<ShowChannel> shows;
        std::vector<SpriteChannel> sprites;
    };

    State ReadState(std::string_view name, Fields& fields);
    void ReadChannel(State& state, std::string_view key, Fields& field);
    State& StateNamed(std::string_view name);
    bool IsChosen(const State& state) const;
    State* ChosenState();
    State* DefaultState();
    void Enter(State* state);
    void Apply();

    std::string file_;
    std::vector<State> states_;
    std::map<std::string, int, std::less<>> parameters_;
    State* current_ = nullptr;
    State* waiting_ = nullptr;
    Playhead playhead_;
};

}  // namespace zentrix
