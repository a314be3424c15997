#pragma once

#include <string>
#include <vector>

#include "enemies/base/enemy_base.h"
#include "enemies/bosses/boss_part.h"

namespace zentrix {

// A boss that takes no hits on its body: its guns are shot off one at a time, and its core last. Gun n, counted from
// 1, animates on track n with the rig's "shot<n>" and "die<n>".
class PartedBoss : public EnemyBase {
public:
    std::vector<BossPart*> gunList;  // those still standing, in fighting order

    void ReadFields(Fields& fields) override;
    void OnAuthoringCheck() override;
    void OnContact(Collider& /*other*/) override {}
    void Dead() override;

    // Called by a part as it falls.
    virtual void DeadGun(int indexGun) = 0;

protected:
    using EnemyBase::EnemyBase;

    virtual BossPart& Core() const = 0;

    // Puts the part at that bone of `boneGun`.
    void Mount(BossPart& part, int number, int bone);
    // Mounts the guns at the first bones, and numbers them.
    void MountGuns(int firstNumber);
    // Shares that much health among the guns.
    void CalculateHealthAllGun(float healthTemp);
    // Takes the gun of that track off the list, and shows it destroyed.
    void LoseGun(int track);
    // Offers the next gun after a moment, if there still is one.
    Task delayAddGun();
    // The core takes whatever health the body has left.
    void ExposeCore();

    // This one plays once, and always from the start.
    void PlayAnim(int track, AnimationRef animation);
    using EnemyBase::PlayAnim;
    // Plays the gun's firing animation, if the gun still stands.
    void PlayShot(int track);
    bool IsShot(const Playback& entry) const;
    // A shot that hangs at that point for a moment and then homes on the hero; it is still switched off.
    BulletEnemy& LoadHomingShot(ObjectPoolerHaveScript* pool, Vec2 from, float shotSpeed);

    std::vector<Bone> boneGun;

private:
    Task ExploOffBoss();

    std::vector<BossPart*> checkGun_;  // every gun, fallen or not
    std::vector<AnimationRef> shotguns_, dieguns_;
    std::vector<std::string> strboneGun_, strBoneExplo_;
    std::vector<Bone> boneExplo_;  // the blasts of its death, in order
    std::string bodydie_;
};

}  // namespace zentrix
