#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zentrix {

class EnemyBase;
class LineRenderer;

// One link of a chain: a straight glow with jagged lines over it, drawn anew each frame so that it flickers.
class LightningBolt {
public:
    explicit LightningBolt(float segmentLength) : segmentLength_(segmentLength) {}

    void Init(int lineRendererCount, const std::string& lineTemplate, const std::string& glowTemplate,
              SceneObject& parent);
    void Activate();
    void DrawLightning(Vec2 source, Vec2 target);
    void DisActive();

private:
    float segmentLength_;
    LineRenderer* lightRenderer_ = nullptr;
    std::vector<LineRenderer*> lineRenderer_;
};

// Jumps from an enemy hit by W4 to up to three others, and hurts them as it ends.
class ChainLightning : public Component {
public:
    Handle<SceneObject> originPos;  // the enemy that was hit

    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnContact(Collider& other) override;
    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override;

private:
    // One life of one enemy: a pooled enemy may be back as another before the chain ends.
    struct Link {
        Handle<EnemyBase> enemy;
        int life = 0;

        bool Holds() const;
    };

    std::string lineRendererPrefab_, lightRendererPrefab_;
    int chainLength_ = 3;
    int lightnings_ = 1;
    float segmentLength_ = 0.2f;
    std::vector<LightningBolt> lightningBolts_;
    std::vector<Link> targetPos_;
};

}  // namespace zentrix
