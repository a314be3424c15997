/*
 * Turns the JSON of a rig, laid over the bases it names, into the flat tables that poses and
 * skeletons index. Load merges the files, passes the result to a reader that is used once, and
 * caches the finished rig. The reader turns names into indices as it goes, so a section can refer
 * only to what is already read: bones, then slots, limbs, aim and animations, and skins last. A
 * list of picture names links the later stages: slots fill its front, animations append to it, and
 * skins resolve it to sprites.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/graphics/sprite_library.h"

namespace zentrix {
namespace {

// The rig itself is read at depth 0, so a chain of eight bases still loads and a ninth fails. Two
// rigs that name each other run into the same limit.
constexpr int kDeepestBase = 8;

std::string FileOf(std::string_view rig) {
    return fmt::format("rigs/{}.json", rig);
}

Json ReadWithBases(std::string_view name, int depth = 0) {
    Json own = std::move(*Assets::ReadJson(FileOf(name)));
    Fields fields(own, "assets/" + FileOf(name));
    const auto base = fields.Get<std::string>("base", "");
    if (depth > kDeepestBase) fields.Fail("its bases form a circle");
    // Both keys are dropped at each level, so a rig built on an abstract base does not become
    // abstract itself, and the reader's check for unread keys does not meet them.
    own.erase("abstract");
    own.erase("base");
    if (base.empty()) return own;

    // The base comes back already merged with its own bases, so the file nearest to the requested
    // rig wins.
    Json merged = ReadWithBases(base, depth + 1);
    // A channel is replaced whole: half of one oscillator and half of another is never what was meant.
    if (own.contains("animations") && merged.contains("animations")) {
        for (const auto& [animation, channels] : own["animations"].items()) {
            if (!channels.is_object() || !merged["animations"].contains(animation)) continue;
            for (const auto& channel : channels.items()) merged["animations"][animation].erase(channel.key());
        }
    }
    // A merge patch joins objects member by member but replaces arrays whole, and a null in the
    // derived file removes what the base had under that key.
    merged.merge_patch(own);
    return merged;
}

// Calls `read` with the name and the value of each member of a section, if the section is there.
template <class Read>
void ForEachIn(Fields& parent, std::string_view section, Read read) {
    if (!parent.Has(section)) return;
    Fields members = parent.Member(section);
    for (const std::string_view name : members.Keys()) {
        Fields member = members.Member(name);
        read(name, member);
    }
}

// Good for one rig, since Read moves the result out. While it runs, the first entries of pictures_
// match the slots one to one; pictures that only animations show follow them.
class RigReader {
public:
    explicit RigReader(std::string_view name) { rig_.name = name; }

    // The order of the sections matters. Indices of slot values depend on the number of bones, and
    // the aim's on the number of slots too, so both lists must be complete before a channel is
    // read. Skins come after animations because they need the full list of pictures.
    Rig Read(Fields file) {
        file.Read("sheet", sheet_);
        file.Read("drawnAt", rig_.drawnAt);
        // With size 1 and drawnAt 2, one unit of the sheet becomes half an interface unit.
        const float scale = file.Get("size", 1.0f) / rig_.drawnAt;
        rig_.toInterface = Affine::From({}, 0, {file.Get("mirror", false) ? -scale : scale, scale});

        // The root takes index 0 and keeps parent -1. It is there before the file's bones, so the
        // first of them has something to hang on.
        rig_.bones.push_back({"root"});
        ForEachIn(file, "bones", [this](auto name, Fields& field) { ReadBone(name, field); });
        ForEachIn(file, "slots", [this](auto name, Fields& field) { ReadSlot(name, field); });
        if (file.Has("limbs")) ReadLimbs(file.Member("limbs"));
        if (file.Has("aim")) ReadAim(file.Member("aim"));
        ForEachIn(file, "animations", [this](auto name, Fields& field) { ReadAnimation(name, field); });
        ForEachIn(file, "skins", [this](auto name, Fields& field) { ReadSkin(name, field); });
        // A skeleton starts with skin 0 without asking whether there is one, so a rig must have at
        // least one skin.
        if (rig_.skins.empty()) rig_.skins.push_back(MakeSkin("default", sheet_, pictures_, file));
        file.RejectUnread();
        MakeRestPose();
        return std::move(rig_);
    }

private:
    int BoneNamed(std::string_view name, const Fields& where) const {
        const int index = IndexNamed(rig_.bones, name);
        if (index < 0) where.Fail(fmt::format("no bone \"{}\"", name));
        return index;
    }

    int SlotNamed(std::string_view name, const Fields& where) const {
        const int index = IndexNamed(rig_.slots, name);
        if (index < 0) where.Fail(fmt::format("no slot \"{}\"", name));
        return index;
    }

    int BoneIn(Fields& fields, std::string_view key) const { return BoneNamed(fields.Member(key).Text(), fields); }

    static float NumberAt(const Fields& list, std::size_t index, float fallback) {
        return index < list.Size() ? list.At(index).As<float>() : fallback;
    }

    // The list holds parent, x, y, then optionally rotation and scale. The parent is looked up
    // before the bone is added, so it always has a lower index than its child, and a bone cannot
    // hang on itself.
    void ReadBone(std::string_view name, Fields& field) {
        rig_.bones.push_back({std::string(name),
                              BoneNamed(field.At(0).Text(), field),
                              {field.At(1).As<float>(), field.At(2).As<float>()},
                              NumberAt(field, 3, 0),
                              NumberAt(field, 4, 1)});
    }

    // A plain string is short for a slot that only names its picture. Either way the slot hangs on
    // the bone of its own name unless "bone" says otherwise.
    void ReadSlot(std::string_view name, Fields& field) {
        Rig::Slot slot;
        slot.name = name;
        std::string bone = slot.name;
        std::string picture = slot.name;
        auto place = static_cast<int>(rig_.slots.size());
        if (field.IsString()) {
            picture = field.Text();
        } else {
            field.Read("bone", bone);
            field.Read("sprite", picture);
            field.Read("color", slot.color);
            field.Read("hidden", slot.hidden);
            field.Read("additive", slot.additive);
            // Slots are drawn in index order, so this puts the new one behind the named one. With
            // body, arm and head read, "before": "arm" gives place 1, and arm and head move up to
            // 2 and 3.
            if (field.Has("before")) place = SlotNamed(field.Member("before").Text(), field);
            if (field.Has("at")) {
                const Fields at = field.Member("at");
                const float scale = NumberAt(at, 3, 1);
                slot.placement =
                    Affine::From({NumberAt(at, 0, 0), NumberAt(at, 1, 0)}, NumberAt(at, 2, 0), {scale, scale});
            }
            field.RejectUnread();
        }
        slot.bone = BoneNamed(bone, field);
        rig_.slots.insert(rig_.slots.begin() + place, std::move(slot));
        // Must mirror the insertion above, or the slots from here on would show their neighbours'
        // pictures. Moving indices is harmless only because no channel has been read yet.
        pictures_.insert(pictures_.begin() + place, std::move(picture));
    }

    void ReadLimbs(const Fields& list) {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            Fields field = list.At(i);
            const Rig::Limb limb{BoneIn(field, "upper"), BoneIn(field, "lower"), BoneIn(field, "target"),
                                 field.Get<Vec2>("tip"), field.Get("bend", 1.0f)};
            // Only a direct child will do; a bone further down the chain is refused.
            if (rig_.bones[limb.lower].parent != limb.upper) field.Fail("\"lower\" must hang on \"upper\"");
            field.RejectUnread();
            rig_.limbs.push_back(limb);
        }
    }

    void ReadAim(Fields field) {
        Rig::Aim& aim = rig_.aim.emplace(Rig::Aim{});
        aim.bone = BoneIn(field, "bone");
        aim.tip = BoneIn(field, "tip");
        field.Read("limit", aim.limit);
        field.Read("backward", aim.backward);
        ForEachIn(field, "share", [&](auto bone, Fields& share) {
            aim.shares.emplace_back(BoneNamed(bone, share), share.As<float>());
        });
        field.RejectUnread();
    }

    void ReadAnimation(std::string_view name, Fields& field) {
        Rig::Animation animation;
        if (field.Has("like")) {
            // Only finished animations are in the list, so an animation can copy neither itself
            // nor a later one.
            const Rig::Animation* model = rig_.FindAnimation(field.Get<AnimationRef>("like"));
            if (!model) field.Fail("\"like\" must name an earlier animation");
            animation = *model;
        }
        // Set after the copy, which brought the model's name along. Timeline, mix and channels
        // from the model stay unless the file gives its own.
        animation.name = AnimationRef(name);
        // Has to precede the channels, whose curves are read against the timeline's duration.
        animation.timeline.Read(field);
        field.Read("mix", animation.mix);
        const bool reverse = field.Get("reverse", false);

        // Channels that follow another come last, wherever they are written.
        for (const bool followers : {false, true}) {
            for (const std::string_view key : field.Keys()) {
                // A key without a dot is a setting of the animation and not a channel; "aim" is
                // the one exception.
                if (key != "aim" && key.find('.') == std::string_view::npos) continue;
                Fields channel = field.Member(key);
                if ((channel.IsObject() && channel.Has("like")) == followers) ReadChannel(animation, key, channel);
            }
        }
        field.RejectUnread();
        if (reverse) {
            // Runs over the inherited channels as well, so "like" with "reverse" and nothing else
            // turns the whole model round.
            for (Rig::Channel& channel : animation.channels) channel.curve.Reverse();
        }
        rig_.animations.push_back(std::move(animation));
    }

    // The first of the pose's values that a channel such as "hip.y" sets, and how many it sets.
    std::pair<int, int> ValuesOf(std::string_view key, const Fields& where) const {
        if (key == "aim") return {rig_.AimValue(), 1};
        // Split at the last dot, so the name of a bone or slot may itself contain dots.
        const std::string_view owner = key.substr(0, key.rfind('.'));
        const std::string_view what = key.substr(key.rfind('.') + 1);
        const auto ofBone = [&](Rig::BoneValue value) { return rig_.ValueOf(BoneNamed(owner, where), value); };
        const auto ofSlot = [&](Rig::SlotValue value) { return rig_.ValueOf(SlotNamed(owner, where), value); };
        if (what == "x") return {ofBone(Rig::kX), 1};
        if (what == "y") return {ofBone(Rig::kY), 1};
        if (what == "rot") return {ofBone(Rig::kRotation), 1};
        if (what == "sx") return {ofBone(Rig::kScaleX), 1};
        if (what == "sy") return {ofBone(Rig::kScaleY), 1};
        // Channels that set several values rely on these being neighbours in the enums. With two
        // bones, the colour of slot 0 starts at 2 * 6 + 0 = 12 and covers 12 to 14.
        if (what == "scale") return {ofBone(Rig::kScaleX), 2};
        if (what == "reach") return {ofBone(Rig::kReach), 1};
        if (what == "color") return {ofSlot(Rig::kRed), 3};
        if (what == "alpha") return {ofSlot(Rig::kAlpha), 1};
        if (what == "show") return {ofSlot(Rig::kShown), 1};
        if (what == "sprite") return {ofSlot(Rig::kPicture), 1};
        where.Fail("no such channel");
    }

    void ReadChannel(Rig::Animation& animation, std::string_view key, Fields& field) {
        const auto [first, count] = ValuesOf(key, field);
        for (int i = 0; i < count; ++i) {
            Rig::Channel channel{first + i, ReadCurve(animation, key, field, i)};
            // Keeps at most one channel for each value: a later "hip.sy" replaces only the second
            // half of an inherited "hip.scale". The new curve is read before the old one goes, so
            // a channel may follow the inherited version of itself.
            std::erase_if(animation.channels, [&](const Rig::Channel& old) { return old.value == channel.value; });
            animation.channels.push_back(std::move(channel));
        }
    }

    Curve ReadCurve(const Rig::Animation& animation, std::string_view key, Fields& field, int component) {
        const float duration = animation.timeline.duration;
        if (field.IsObject() && field.Has("like")) {
            const auto [first, count] = ValuesOf(field.Member("like").Text(), field);
            // A channel with more components than its model repeats the model's last one. A colour
            // that follows an alpha takes that single curve three times, while one that follows a
            // scale takes x, y and y.
            const int value = first + std::min(component, count - 1);
            const auto model = std::ranges::find(animation.channels, value, &Rig::Channel::value);
            if (model == animation.channels.end()) field.Fail("\"like\" must name a channel of this animation");
            Curve curve = model->curve;
            curve.Delay(field.Get("phase", 0.0f));
            curve.Add(field.Get("add", 0.0f));
            field.RejectUnread();
            return curve;
        }
        if (key.ends_with(".color")) return Curve::ReadColor(field, duration, component);
        if (key.ends_with(".show")) return Curve::ReadSteps(field, duration);
        if (!key.ends_with(".sprite")) return Curve::ReadNumbers(field, duration);
        return Curve::ReadSteps(field, duration, [this](std::string_view picture) {
            // A curve holds numbers, so a picture is keyed by its index in the list. With five
            // slots, the first picture named by an animation becomes 5. A name used twice simply
            // gets two entries.
            pictures_.emplace_back(picture);
            return static_cast<float>(pictures_.size() - 1);
        });
    }

    void ReadSkin(std::string_view name, Fields& field) {
        // A copy, so that one skin's replacements do not leak into the next. Only a slot's own
        // picture can be renamed here; those that animations switch to keep their names, but are
        // sought on the skin's sheet first.
        std::vector<std::string> pictures = pictures_;
        for (const std::string_view key : field.Keys()) {
            if (key != "sheet" && key != "bones") field.Require(key, pictures[SlotNamed(key, field)]);
        }
        Rig::Skin skin = MakeSkin(name, field.Get("sheet", sheet_), pictures, field);
        ForEachIn(field, "bones",
                  [&](auto bone, Fields& at) { skin.bonePositions[BoneNamed(bone, at)] = at.As<Vec2>(); });
        rig_.skins.push_back(std::move(skin));
    }

    Rig::Skin MakeSkin(std::string_view name, const std::string& sheet, const std::vector<std::string>& pictures,
                       const Fields& where) const {
        Rig::Skin skin;
        skin.name = name;
        for (const Rig::Bone& bone : rig_.bones) skin.bonePositions.push_back(bone.position);
        for (const std::string& picture : pictures) {
            const Sprite* sprite = nullptr;
            if (!picture.empty()) {
                const bool isFullName = picture.find('/') != std::string::npos;
                sprite = Sprites().Find(isFullName ? picture : fmt::format("{}/{}", sheet, picture));
                // The rig's own sheet fills the gaps, so a skin's sheet needs only the sprites
                // that differ.
                if (!sprite) sprite = Sprites().Find(fmt::format("{}/{}", sheet_, picture));
                if (!sprite) where.Fail(fmt::format("no sprite \"{}\"", picture));
            }
            // Added even when null, because the position in this list is what a pose's picture
            // value refers to.
            skin.pictures.push_back(sprite);
        }
        return skin;
    }

    // Lays the numbers out exactly as Rig::ValueOf computes them, so a change to either enum has
    // to be repeated here. Two bones and three slots give 12 + 18 + 1 = 31 values.
    void MakeRestPose() {
        std::vector<float>& pose = rig_.restPose;
        // Neutral values, not the bone's own: its position, rotation and scale stay in Rig::Bone,
        // and its position in each skin.
        for (std::size_t i = 0; i < rig_.bones.size(); ++i) pose.insert(pose.end(), {0, 0, 0, 1, 1, 1});
        for (float picture = 0; const Rig::Slot& slot : rig_.slots) {
            const Color color = slot.color;
            // Counting up from 0 gives slot i picture i, its own entry in a skin's list.
            pose.insert(pose.end(), {color.r, color.g, color.b, color.a, slot.hidden ? 0.0f : 1.0f, picture++});
        }
        // The aim's weight, present even in a rig without an aim, so that AimValue is a valid
        // index. It rests at 0 until an "aim" channel raises it.
        pose.push_back(0);
    }

    Rig rig_;
    std::string sheet_;
    std::vector<std::string> pictures_;  // The names behind Skin::pictures.
};

}  // namespace

// The pointer leads into the rig's own vector, so it holds only while no animation is added.
// Tracks keep such pointers, which works because a loaded rig is handed out as const.
const Rig::Animation* Rig::FindAnimation(AnimationRef ref) const {
    const auto found = std::ranges::find(animations, ref, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

const Rig& Rigs::Load(std::string_view name) {
    auto& rigs = Get().rigs_;
    if (const auto known = rigs.find(name); known != rigs.end()) return known->second;
    const Json json = ReadWithBases(name);
    // Poses and skeletons keep pointers to the rig, and a map does not move its elements when
    // others are added. If reading throws, nothing is stored, and the next call reads the files
    // again.
    return rigs.emplace(name, RigReader(name).Read({json, "assets/" + FileOf(name)})).first->second;
}

std::vector<std::string> Rigs::Names() {
    std::vector<std::string> names = Assets::List("rigs", ".json");
    // Looks at the file as written, since merging strips the key. Its presence alone counts,
    // whatever its value.
    std::erase_if(names, [](const std::string& name) { return Assets::ReadJson(FileOf(name))->contains("abstract"); });
    return names;
}

}  // namespace zentrix
