// Trigger and contact notices. All are found before the first is told, since a listener may change anything.
#include "platform/physics/detail/world.h"
#include "platform/physics/listener.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

constexpr float touching_gap = 0.005f;  // m

using trigger_notice = void (physics_listener::*)(object);

// Whether a listener's own handler heard: of a stay, one that was not the base's, which only marks that it came.
bool tell_one_side(const collider& own, const collider& other, trigger_notice notice) {
    bool heard = false;
    const auto tell = [&](physics_listener& listener) {
        const bool before = heard;
        heard = true;  // if the handler ends the callback, as a call through an empty reference does
        physics_listener::stay_unheard = false;
        (listener.*notice)(other.self());
        if (physics_listener::stay_unheard) heard = before;
    };
    collider_state& state = own.state();
    const object carrier = state.body && !own.is_trigger() ? state.body->owner.self() : object{};
    notify(own.self(), state.own_hearers, tell);
    if (carrier != own.self()) notify(carrier, state.carrier_hearers, tell);
    return heard;
}

// Notes in the meeting when a stay came to no handler of its own on either side, which `component_changes` alone
// could change: the later stays would come to the same, which do nothing.
void tell_both_sides(trigger_meeting& meeting, trigger_notice notice, bool stay = false) {
    const auto& [first, second] = meeting.sides;
    meeting.unheard_at = 0;
    if (!first || !second || !first->live() || !second->live()) return;
    const uint64_t now = component_changes() + 1;
    const bool first_heard = tell_one_side(*first, *second, notice);
    const bool second_heard = tell_one_side(*second, *first, notice);
    if (stay && !first_heard && !second_heard && component_changes() + 1 == now) meeting.unheard_at = now;
}

bool meet_as_trigger(const collider_state& mover, const collider_state& other) {
    if (other.body == mover.body || other.query_only) return false;
    if (other.body && other.serial < mover.serial) return false;  // found from the other side
    if (!mover.trigger && !other.trigger) return false;
    if (layer_pair_ignored(mover.layer, other.layer)) return false;
    return overlaps(other.placed, static_cast<const btConvexShape&>(*mover.built.shape),
                    mover.placed.getWorldTransform());
}

const btManifoldPoint* touching_point(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() < touching_gap || point.getAppliedImpulse() > 0) return &point;
    }
    return nullptr;
}

vec3 approach_of(const solid_owner& side) {
    return side.body ? side.body->velocity_before_contacts : vec3{};
}

}  // namespace

void physics_world::note_changed(const btDbvtVolume& box, const body_state* holder, bool trigger) {
    // A list longer than this costs more to read than the searches that it spares.
    constexpr size_t most_changes = 256;
    if (!trigger && !watches_.empty()) {
        std::erase_if(watches_, [&](const std::shared_ptr<change_watch>& watch) {
            if (watch.use_count() == 1) return true;
            if (!Intersect(watch->box, box)) return false;
            watch->changed = true;
            return true;
        });
    }
    if (changed_everywhere_) return;
    // A moving body notes where each of its colliders was and is, one after another: as one box round its triggers
    // and one round the rest, the list is a fraction as long, and each mover that asks whether something changed
    // round it reads that much less. The box is wider than its parts, so a mover beside it may search the tree again
    // where it need not; what it finds is the same.
    const auto same_holder = [&](const change& news) { return news.holder == holder; };
    if (holder && !changed_.empty() && same_holder(changed_.back())) {
        change* kind = &changed_.back();
        if (kind->trigger != trigger && changed_.size() > 1 && same_holder(changed_.end()[-2]))
            kind = &changed_.end()[-2];
        if (kind->trigger == trigger) return Merge(kind->box, box, kind->box);
    }
    if (changed_.size() == most_changes) {
        changed_everywhere_ = true;
        changed_.clear();
        return;
    }
    changed_.push_back({box, holder, trigger});
}

void physics_world::watch_changes(const std::shared_ptr<change_watch>& watch) {
    watch->changed = false;
    if (!contains(watches_, watch)) watches_.push_back(watch);
}

void physics_world::note_mover_changed(collider_state& mover) {
    if (!std::exchange(mover.due, true)) due_movers_.push_back(&mover);
}

// It is no mover now: the next search forgets what it met, and never reads it, as it may be gone by then.
void physics_world::forget_mover(collider_state& mover) {
    if (std::exchange(mover.due, false)) std::erase(due_movers_, &mover);
    if (mover.searched_leaf) searched_[mover.trigger].remove(std::exchange(mover.searched_leaf, nullptr));
    gone_movers_.push_back(&mover);
}

// A mover that has not been placed since its last search, and round which nothing of another body has changed since,
// meets what it met then: the search passes it by, and keeps its meetings from the last. So it does one that found
// nothing round itself and has been placed only within the box searched, which is never due.
void physics_world::find_trigger_overlaps(const overlap_list& before, overlap_list& found) {
    // m round a mover's box in which the tree is searched: what it may meet for a few steps of walking, or for many of
    // a turning wheel's cabins, is then known without walking the tree, which costs most in a frame's first touch.
    constexpr float search_margin = 0.2f;
    take_in_changes(for_steps);
    found.clear();
    const uint64_t search = ++trigger_searches_;
    const bool layers_kept = std::exchange(ignored_pairs_seen_, ignored_pair_changes()) == ignored_pair_changes();
    const bool everywhere = !layers_kept || changed_everywhere_;

    looked_at_.clear();
    if (everywhere) {
        for (const body_state* body : bodies) {
            for (collider_state* mover : body->colliders) {
                if (!mover->query_only) looked_at_.push_back(mover);
            }
        }
    } else {
        looked_at_ = due_movers_;
        for (const change& news : changed_) {
            const auto touched = [&](collider_state& mover) {
                if (mover.body != news.holder && !mover.due) {
                    mover.due = true;
                    looked_at_.push_back(&mover);
                }
            };
            collide_callback<decltype(touched)> each{touched};
            const btDbvt& triggers_round = searched_[true];
            triggers_round.collideTVNoStackAlloc(triggers_round.m_root, news.box, stack_, each);
            if (!news.trigger) continue;
            const btDbvt& solids_round = searched_[false];
            solids_round.collideTVNoStackAlloc(solids_round.m_root, news.box, stack_, each);
        }
    }
    for (collider_state* mover : due_movers_) mover->due = false;
    due_movers_.clear();
    std::ranges::sort(looked_at_);
    std::ranges::sort(gone_movers_);
    const auto among = [](const auto& sorted, const collider_state* mover) {
        return std::ranges::binary_search(sorted, mover);
    };
    for (const trigger_meeting& kept : before) {
        if (!among(looked_at_, kept.finder) && !among(gone_movers_, kept.finder)) found.push_back(kept);
    }
    gone_movers_.clear();

    // Whether the colliders that it found round its box last time are still all that lie there. Its own body's are
    // not among them, as those never meet it, and so their changes do not matter to it.
    const auto nearby_kept = [&](const collider_state& mover) {
        if (everywhere || mover.met_in == 0) return false;
        return std::ranges::none_of(changed_, [&](const change& news) {
            return news.holder != mover.body && (news.trigger || mover.trigger) && Intersect(news.box, mover.searched);
        });
    };
    for (collider_state* mover : looked_at_) {
        mover->due = false;
        const bool kept = nearby_kept(*mover);
        // Two colliders meet as a trigger only if one of them is one.
        const bool trigger = mover->trigger;
        const btDbvtVolume& box = mover->placed_box;
        const bounds own{from_bullet(box.Mins()), from_bullet(box.Maxs())};
        if (!kept || !mover->searched.Contain(box)) {
            const bounds region{own.low - search_margin, own.high + search_margin};
            const auto note = [&](collider_state& other) {
                if (other.body != mover->body) mover->nearby.push_back(&other);
            };
            mover->nearby.clear();
            mover->searched = to_volume(region);
            btDbvt& searches = searched_[trigger];
            if (mover->searched_leaf) {
                searches.update(mover->searched_leaf, mover->searched);
            } else {
                mover->searched_leaf = searches.insert(mover->searched, mover);
            }
            trigger ? for_each_near(region, note) : for_each_trigger_near(region, note);
        }
        // Of those, what a search round its own box would give: the ones whose boxes in the tree meet it.
        for (const collider_state* other : mover->nearby) {
            const btDbvtNode* filed = other->leaf;
            if (!filed || !Intersect(filed->volume, box) || !meet_as_trigger(*mover, *other)) continue;
            found.push_back({std::minmax(mover->serial, other->serial), {&mover->owner, &other->owner}, mover, 0});
        }
        mover->met_in = search;
    }
    changed_.clear();
    changed_everywhere_ = false;
    std::ranges::sort(found, {}, &trigger_meeting::serials);
}

void physics_world::tell_triggers() {
    std::swap(overlaps_before_, overlaps_);
    find_trigger_overlaps(overlaps_before_, overlaps_);
    const auto holds = [](const overlap_list& list, const serial_pair& key) {
        return std::ranges::binary_search(list, key, {}, &trigger_meeting::serials);
    };
    for (trigger_meeting& ended : overlaps_before_) {
        if (!holds(overlaps_, ended.serials)) tell_both_sides(ended, &physics_listener::on_trigger_exit);
    }
    for (trigger_meeting& meeting : overlaps_) {
        const auto was = std::ranges::lower_bound(overlaps_before_, meeting.serials, {}, &trigger_meeting::serials);
        if (was == overlaps_before_.end() || was->serials != meeting.serials) {
            tell_both_sides(meeting, &physics_listener::on_trigger_enter);
            continue;
        }
        // Found again by a mover that was looked at, it is the same meeting.
        meeting.unheard_at = was->unheard_at;
        if (meeting.unheard_at != component_changes() + 1)
            tell_both_sides(meeting, &physics_listener::on_trigger_stay, true);
    }
}

// A manifold whose two sides were both asleep or static at the last step's end, and are so still, has not been touched
// since: Bullet neither meets such a pair nor solves it, and a body that is woken cannot fall asleep again within the
// step. It touches as it did then, under the same key, which is taken from then rather than read from its owners, a
// cold line or two on either side: a crane game's sleeping prizes, each on its floor, are most of a level's manifolds.
void physics_world::tell_contacts() {
    std::swap(touching_, touching_before_);
    std::swap(manifolds_, manifolds_before_);
    touching_.clear();
    manifolds_.clear();
    std::ranges::sort(manifolds_before_, {}, &manifold_seen::manifold);
    std::vector<std::pair<object, contact>> news;
    const auto seen_asleep = [&](const btPersistentManifold* manifold) -> const manifold_seen* {
        const auto found = std::ranges::lower_bound(manifolds_before_, manifold, {}, &manifold_seen::manifold);
        if (found == manifolds_before_.end() || found->manifold != manifold || !found->asleep) return nullptr;
        const bool same_sides = found->first == manifold->getBody0() && found->second == manifold->getBody1();
        return same_sides ? &*found : nullptr;
    };
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const bool asleep = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
        if (const manifold_seen* kept = asleep ? seen_asleep(&manifold) : nullptr) {
            manifolds_.push_back(*kept);
            if (kept->touching) touching_.push_back(kept->key);
            continue;
        }
        manifold_seen seen{&manifold, manifold.getBody0(), manifold.getBody1(), asleep};
        const btManifoldPoint* touch = touching_point(manifold);
        if (!touch) {
            manifolds_.push_back(seen);
            continue;
        }
        const solid_owner &first = solid_owner::of(manifold.getBody0()), &second = solid_owner::of(manifold.getBody1());
        seen.key = std::minmax({first.holder.serial(), second.holder.serial()});
        seen.touching = true;
        manifolds_.push_back(seen);
        // Told once for the first manifold of a pair that began to touch: the rest of its manifolds add nothing.
        const bool told = std::ranges::find(touching_, seen.key) != touching_.end();
        touching_.push_back(seen.key);
        if (told || std::ranges::binary_search(touching_before_, seen.key)) continue;

        const vec3 point = from_bullet(touch->m_positionWorldOnB), normal = from_bullet(touch->m_normalWorldOnB);
        const vec3 closing = approach_of(second) - approach_of(first);
        news.push_back({first.holder, {second.holder, point, normal, closing}});
        news.push_back({second.holder, {first.holder, point, -normal, -closing}});
    }
    std::ranges::sort(touching_);
    touching_.erase(std::ranges::unique(touching_).begin(), touching_.end());
    for (const auto& [hearer, touch] : news) {
        notify<physics_listener>(hearer, [&](physics_listener& listener) { listener.on_contact(touch); });
    }
}

}  // namespace talvik
