#pragma once

namespace zentrix {

// A boss's health as the equal layers of the battle screen's bar.
class BossHealth {
public:
    static constexpr int kBossLayers = 10;
    static constexpr int kMiniBossLayers = 5;

    void CalculateBenginHealthBoss(float health, int layers);
    // Shows the warning banner and the full bar.
    void Announce(bool isBoss) const;
    // Damage carries over into the next layer, but one hit moves on by one layer at most.
    void Lower(float damage);
    void Hide() const;

    int LayersLeft() const { return numberCountLayerHelthBarBoss_; }

private:
    int layerCount_ = 0;
    int numberCountLayerHelthBarBoss_ = 0;
    int indexHealthFill_ = 0;
    float healthFill_ = 0;
    float currenthealthfill_ = 0;
};

}  // namespace zentrix
