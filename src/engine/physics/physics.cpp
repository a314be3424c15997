/*
 * Runs one physics step and answers casts over the colliders that are switched on. In a step the
 * solver moves the bodies and records solid contacts, then a sweep records those that involve a
 * trigger, and the sorted result is compared with that of the step before to tell new, lasting and
 * ended contacts apart. Contacts name colliders by serial rather than by pointer, so hooks may
 * switch colliders off while contacts are being delivered.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/templates.h"
#include "engine/physics/solver.h"

namespace zentrix {
namespace {

bool IsPairOf(const std::pair<Handle<Collider>, Handle<Collider>>& pair, const Collider& a, const Collider& b) {
    return (pair.first == &a && pair.second == &b) || (pair.first == &b && pair.second == &a);
}

}  // namespace

Physics::Physics() : solver_(std::make_unique<Solver>(*this)) {
    Templates::Register<Collider>("Collider");
    Templates::Register<Rigidbody>("Rigidbody");
}

// Defined here, where Solver is a complete type, as the unique_ptr to it needs one for its
// deletion.
Physics::~Physics() = default;

void Physics::SetLayersMeet(Layer a, Layer b) {
    // Set both ways round, so that MayMeet needs to look up only one of the two layers.
    Get().meets_[static_cast<std::size_t>(a)].Add(b);
    Get().meets_[static_cast<std::size_t>(b)].Add(a);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    auto& ignored = Get().ignored_;
    // Drops the pair itself along with those whose colliders are gone, so a pair is listed at most
    // once however often it is ignored.
    std::erase_if(ignored, [&](const auto& pair) { return !pair.first || !pair.second || IsPairOf(pair, a, b); });
    if (ignore) ignored.emplace_back(&a, &b);
}

RaycastHit Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
    const Rect reach = Rect{from, from}.Including(to);
    RaycastHit nearest;
    for (Collider* collider : Get().colliders_) {
        // Bounds also brings the world-space corners up to date, so it has to run before Placed is
        // read below.
        if (!mask.Has(collider->Object().layer) || !collider->Bounds().Overlaps(reach)) continue;
        const std::optional<float> fraction = EntryFraction(collider->Placed(), from, to);
        if (!fraction) continue;
        const float distance = *fraction * Distance(from, to);
        // At equal distance the collider switched on earlier wins. On a cast from (0, 0) to (10,
        // 0), a fraction of 0.3 gives distance 3 at (3, 0).
        if (!nearest || distance < nearest.distance) nearest = {collider, Lerp(from, to, *fraction), distance};
    }
    return nearest;
}

RaycastHit Physics::Raycast(Vec2 from, Vec2 direction, float length, LayerMask mask) {
    return Linecast(from, from + direction.Normalized() * length, mask);
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    Collider* first = nullptr;
    OverlapCircleAll(center, radius, mask, {&first, 1});
    return first;
}

std::span<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::span<Collider*> found) {
    const Shape circle{{&center, 1}, radius};
    const Rect reach = BoundsOf(circle);
    std::size_t count = 0;
    for (Collider* collider : Get().colliders_) {
        // With a full buffer the rest go untested: the result holds the colliders switched on
        // earliest, not the nearest.
        if (count == found.size()) break;
        if (!mask.Has(collider->Object().layer) || !collider->Bounds().Overlaps(reach)) continue;
        if (Touch(circle, collider->Placed())) found[count++] = collider;
    }
    return found.first(count);
}

void Physics::Step(float deltaTime) {
    if (deltaTime <= 0) return;
    // Swapping keeps the last step's contacts for comparison and reuses the memory of both lists.
    std::swap(contacts_, previousContacts_);
    contacts_.clear();
    solver_->Step(deltaTime);
    FindTriggerContacts();
    // An outline touches once for each of its edges.
    std::ranges::sort(contacts_);
    contacts_.erase(std::unique(contacts_.begin(), contacts_.end()), contacts_.end());
    DeliverContacts();
}

void Physics::Add(Collider& collider) {
    collider.serial_ = ++lastSerial_;
    // The new serial is the highest so far, so appending keeps the list sorted, which the binary
    // search in WithSerial relies on.
    colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    solver_->DropFixture(collider);
    std::erase(colliders_, &collider);
    // Serials start at 1, so 0 matches no contact. A collider switched on again gets a new serial,
    // and its old contacts are not delivered to it.
    collider.serial_ = 0;
}

Collider* Physics::WithSerial(std::uint64_t serial) const {
    const auto found = std::ranges::lower_bound(colliders_, serial, {}, &Collider::serial_);
    return found != colliders_.end() && (*found)->serial_ == serial ? *found : nullptr;
}

bool Physics::MayMeet(const Collider& a, const Collider& b) const {
    if (!meets_[static_cast<std::size_t>(a.Object().layer)].Has(b.Object().layer)) return false;
    // Colliders of one body never meet each other. Two without a body have null here and are not
    // ruled out.
    if (a.body_ && a.body_ == b.body_) return false;
    return std::ranges::none_of(ignored_, [&](const auto& pair) { return IsPairOf(pair, a, b); });
}

void Physics::Record(const Collider& a, const Collider& b) {
    // Serials 7 and 4 are stored as 4 and 7, so a pair gives the same contact whichever way round
    // it was found.
    const auto [first, second] = std::minmax(a.serial_, b.serial_);
    contacts_.push_back({first, second, !a.isTrigger && !b.isTrigger});
}

// Levels are long and low, so sorting by the left edge leaves each collider only a few neighbours to look at.
void Physics::FindTriggerContacts() {
    sweeps_.clear();
    for (Collider* collider : colliders_) {
        const Vec2 motion = collider->body_ ? collider->body_->motion_ : Vec2{};
        const Rect now = collider->Bounds();
        // Covers the way as well as the end: a box now at x 4 to 5 that moved by 3 spans 1 to 5.
        sweeps_.push_back({now.Including(now.min - motion).Including(now.max - motion), motion, collider});
    }
    std::ranges::sort(sweeps_, {}, [](const Sweep& sweep) { return sweep.bounds.min.x; });
    for (auto a = sweeps_.begin(); a != sweeps_.end(); ++a) {
        // Sorted by left edge, so once one starts beyond the right edge of a, so do all that
        // follow.
        for (auto b = a + 1; b != sweeps_.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
            if (!a->bounds.Overlaps(b->bounds)) continue;
            const Collider& first = *a->collider;
            const Collider& second = *b->collider;
            // Pairs of two solid colliders are left to the solver.
            if (!(first.isTrigger || second.isTrigger) || !MayMeet(first, second)) continue;
            // Only the relative motion counts: two that travel side by side at one speed have
            // none.
            if (Touch(first.Placed(), second.Placed(), a->motion - b->motion)) Record(first, second);
        }
    }
}

void Physics::DeliverContacts() {
    // Ends come first: one who steps from an area into the next must be left inside the next.
    for (const Contact& contact : previousContacts_) {
        // Solid contacts have no end hook. Being solid is part of the comparison, so a pair that
        // turns from trigger to solid ends as the one and begins as the other.
        if (contact.solid || std::ranges::binary_search(contacts_, contact)) continue;
        Deliver(contact, &Component::OnContactEnd);
    }
    for (const Contact& contact : contacts_) {
        // A lasting solid contact is passed over in silence; OnCollision comes only when it
        // begins.
        if (!std::ranges::binary_search(previousContacts_, contact)) {
            Deliver(contact, contact.solid ? &Component::OnCollision : &Component::OnContact);
        } else if (!contact.solid) {
            Deliver(contact, &Component::OnContactStay);
        }
    }
}

void Physics::Deliver(const Contact& contact, void (Component::*hook)(Collider&)) {
    const auto notify = [this, hook](std::uint64_t receiverSerial, std::uint64_t otherSerial) {
        // Looked up anew for each direction, since the first notification may have switched off
        // either collider.
        Collider* receiver = WithSerial(receiverSerial);
        Collider* other = WithSerial(otherSerial);
        if (receiver && other) receiver->Object().Notify(hook, *other);
    };
    notify(contact.first, contact.second);
    notify(contact.second, contact.first);
}

}  // namespace zentrix
