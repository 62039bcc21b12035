#include "platform/scene/component.h"

#include <tuple>

#include "platform/core/frame_parts.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene_node.h"
#include "platform/scene/type_name.h"

namespace talvik {
namespace {

std::vector<ref<component>> waiting_to_start;
std::vector<ref<component>> removed_components;
bool types_sorted = false;
uint64_t components_joined_or_left = 0;

// Types enlist while other statics are still being set up.
std::vector<component_type*>& all_types() {
    static std::vector<component_type*> types;
    return types;
}

// For each callback, the types that override it, in the order that they run: a frame's loops read only these, rather
// than the record of every type, each in a cache line of its own that the picture has pushed out since.
struct types_by_callback {
    std::vector<component_type*> frame, step, after_animation;
};

const std::vector<component_type*>& types_with(bool component_type::callbacks::* has) {
    static types_by_callback with;
    if (!std::exchange(types_sorted, true)) {
        std::ranges::sort(all_types(), {},
                          [](const component_type* type) { return std::tie(type->order, type->name); });
        with = {};
        for (component_type* type : all_types()) {
            if (type->overrides.frame) with.frame.push_back(type);
            if (type->overrides.step) with.step.push_back(type);
            if (type->overrides.after_animation) with.after_animation.push_back(type);
        }
    }
    if (has == &component_type::callbacks::frame) return with.frame;
    return has == &component_type::callbacks::step ? with.step : with.after_animation;
}

void call(component& target, void (component::*callback)()) {
    guarded(target.self(), [&] { (target.*callback)(); });
}

}  // namespace

component_type::component_type(const std::type_info& type, callbacks overrides)
    : name(detail::type_name(type)), overrides(overrides), number(static_cast<uint32_t>(all_types().size())) {
    all_types().push_back(this);
    types_sorted = false;
}

component::enabled_switch& component::enabled_switch::operator=(bool on) {
    if (std::exchange(on_, on) != on) component_life::settle(owner_);
    return *this;
}

component::component() : slot_(detail::claim_slot()) {}

component::~component() {
    detail::release_slot(slot_);
}

void component::remove() {
    removed_components.emplace_back(this);
}

void component::note_state() const {
    type_->states[place_] = (live_ ? component_type::is_live : 0) | (started_ ? component_type::has_started : 0) |
                            (resting_ ? component_type::is_resting : 0);
}

void component::rest_in_frames(bool resting) {
    if (std::exchange(resting_, resting) != resting && type_) note_state();
}

void component::watch_object() {
    scene_node* node = owner_.node();
    if (!node || contains(node->watchers, this)) return;
    node->watchers.push_back(this);
    node->has_watchers = true;
    node->note_watched();
}

void detail::attach_component(object owner, std::unique_ptr<component> added, component_type& type) {
    component_life::attach(owner, std::move(added), type);
}

void detail::wake_component(component& added) {
    component_life::settle(added);
}

uint64_t component_changes() {
    return components_joined_or_left;
}

void component_life::attach(object owner, std::unique_ptr<component> added, component_type& type) {
    added->owner_ = owner;
    added->type_ = &type;
    added->place_ = static_cast<uint32_t>(type.instances.size());
    type.instances.push_back(added.get());
    type.states.push_back(0);
    owner.node()->components.push_back(added.release());
    ++components_joined_or_left;
}

void component_life::settle(component& target) {
    if (!target.created_ && target.owner_.active()) {
        target.created_ = true;
        call(target, &component::on_create);
    }
    // Asked only now: on_create may have switched either of them.
    const bool live = target.enabled && target.owner_.active();
    if (std::exchange(target.live_, live) == live) return;
    target.note_state();
    if (live && !target.started_) waiting_to_start.emplace_back(&target);
    call(target, live ? &component::on_enable : &component::on_disable);
}

void component_life::start(component& target) {
    if (!target.live_ || std::exchange(target.started_, true)) return;
    target.note_state();
    call(target, &component::on_start);
}

void component_life::start_pending() {
    while (!waiting_to_start.empty()) {
        for (const auto& waiting : std::exchange(waiting_to_start, {})) {
            if (waiting) start(*waiting);
        }
    }
}

void component_life::retire(component& target) {
    target.enabled = false;
    if (target.created_) call(target, &component::on_destroy);
    target.stop_all_routines();
}

void component_life::dispose(std::span<component* const> retired) {
    for (component* each : retired) {
        scene_node& node = *each->owner_.node();
        std::erase(node.components, each);
        ++components_joined_or_left;
        std::erase(node.watchers, each);
        node.has_watchers = !node.watchers.empty();
        component_type& type = *each->type_;
        type.instances.erase(type.instances.begin() + each->place_);
        type.states.erase(type.states.begin() + each->place_);
        for (size_t later = each->place_; later < type.instances.size(); ++later)
            type.instances[later]->place_ = static_cast<uint32_t>(later);
        delete each;
    }
}

void component_life::dispose_removed() {
    for (const auto& removed : std::exchange(removed_components, {})) {
        component* target = removed.get();
        if (!target) continue;
        retire(*target);
        detail::discard_ended_routines();
        dispose({&target, 1});
    }
}

void component_life::run_callbacks(bool component_type::callbacks::* has, void (component::*callback)()) {
    const std::string_view part = has == &component_type::callbacks::frame  ? "on_frame"
                                  : has == &component_type::callbacks::step ? "on_step"
                                                                            : "on_after_animation";
    frame_part(part, "starting");
    start_pending();
    // A type that a callback brings to life waits for the next round, as the list is made afresh only then.
    const std::vector<component_type*>& types = types_with(has);
    for (size_t kind = 0, kinds = types.size(); kind < kinds; ++kind) {
        const component_type* type = types[kind];
        frame_part(part, type->name);
        // By index, as a callback may add instances; these wait for the next round.
        constexpr uint8_t ready = component_type::is_live | component_type::has_started;
        for (size_t i = 0, count = type->instances.size(); i < count; ++i) {
            if (type->states[i] == ready) call(*type->instances[i], callback);
        }
    }
}

void component_life::run_frame_callbacks() {
    run_callbacks(&component_type::callbacks::frame, &component::on_frame);
}

void component_life::run_step_callbacks() {
    run_callbacks(&component_type::callbacks::step, &component::on_step);
}

void component_life::run_after_animation_callbacks() {
    run_callbacks(&component_type::callbacks::after_animation, &component::on_after_animation);
}

}  // namespace talvik
