#include "avatar/character/gait.h"

#include "platform/animation/animator.h"

namespace talvik {
namespace {

struct gait_change {
    std::string_view from_tag;
    gait wanted;
    std::string_view trigger;
};

constexpr gait_change on_foot[] = {
    {"tag_idle", gait::walk, "idle_walk"},     {"tag_idle", gait::run, "idle_run"},
    {"tag_idle", gait::rotate, "idle_rotate"}, {"tag_walk", gait::idle, "walk_idle"},
    {"tag_walk", gait::run, "walk_run"},       {"tag_run", gait::idle, "run_idle"},
    {"tag_run", gait::walk, "run_walk"},       {"tag_rotate", gait::idle, "rotate_idle"},
    {"tag_rotate", gait::walk, "rotate_idle"}, {"tag_rotate", gait::run, "rotate_idle"},
};
constexpr gait_change crawling[] = {
    {"tag_idle", gait::walk, "idle_crawl"},
    {"tag_idle", gait::rotate, "idle_crawl"},
    {"tag_walk", gait::idle, "crawl_idle"},
};
constexpr gait_change paddling[] = {
    {"tag_idle", gait::walk, "idle_sring"},
    {"tag_idle", gait::rotate, "idle_sring"},
    {"tag_walk", gait::idle, "sring_idle"},
};
constexpr gait_change swimming[] = {
    {"swim_idle", gait::run, "idle_swim"},
    {"swim_run", gait::idle, "swim_idle"},
    {"swim_run", gait::walk, "swim_idle"},
};

// A trigger stays set until it is used, so a posture whose states have no use for one gets none.
std::span<const gait_change> changes_in(posture pose) {
    switch (pose) {
        case posture::free:
        case posture::walking_to_floor:
        case posture::hiding:
        case posture::scripted: return on_foot;
        case posture::crawling: return crawling;
        case posture::on_swim_ring: return paddling;
        case posture::swimming: return swimming;
        default: return {};
    }
}

}  // namespace

void show_gait(animator& controller, gait wanted, posture pose) {
    // Seated, at a table or on a ride, the legs have no gait to change to: their clip's states are not asked after, as
    // those of a class full of pupils at their desks were in every step.
    const std::span<const gait_change> changes = changes_in(pose);
    if (changes.empty() || controller.in_transition()) return;
    // The tag is read once: play() below is the only call here that can move the state.
    const std::string* tag = &controller.state_tag();
    if (pose == posture::swimming && !is_any(*tag, "swim_idle", "swim_run")) {
        controller.play("metarig|SwimIdle");
        tag = &controller.state_tag();
    }
    for (const gait_change& change : changes) {
        if (change.wanted == wanted && *tag == change.from_tag) controller.set_trigger(change.trigger);
    }
}

void match_stride(animator& controller, float speed) {
    constexpr float walk_clip_speed = 1.9f, run_clip_speed = 6.1f;  // m/s
    controller.set_float("walk_speed", std::clamp(speed / walk_clip_speed, 0.45f, 1.5f));
    controller.set_float("run_speed", std::clamp(speed / run_clip_speed, 0.75f, 1.4f));
}

}  // namespace talvik
