/*
 * Builds a scaled hero skeleton that loops one animation; the rig is set before the animation is
 * looked up in it, and any hero but 0 gets the second rig.
 */
#include "menus/heroes/hero_preview.h"

#include "engine/ui/skeleton_view.h"
#include "widgets/widgets.h"

namespace zentrix {

SkeletonAnimation& AddHeroPreview(SceneObject& parent, int hero, Vec2 at, float scale, std::string_view animation) {
    SceneObject& object = AddNode(parent, "Hero", {at.x, at.y});
    object.localScale = {scale, scale};
    auto& skeleton = object.Add<SkeletonAnimation>();
    skeleton.SetRig(hero == 0 ? "thomas" : "jessie");
    skeleton.SetAnimation(0, skeleton.Find(animation), true);
    object.Add<SkeletonView>(skeleton);
    return skeleton;
}

}  // namespace zentrix
