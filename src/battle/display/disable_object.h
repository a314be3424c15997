#pragma once

#include "engine/core/component.h"

namespace zentrix {

// Switches an effect off after its time.
class DisableObject : public Component {
public:
    enum class TypeExplo { normal, exploE2 };

    float time = 2;
    bool isExploOffboss = false;  // a boss's final blast, whose end wins the level
    TypeExplo typeExplo = TypeExplo::normal;

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override { StartTask(DisableLater()); }

private:
    Task DisableLater();
};

}  // namespace zentrix
