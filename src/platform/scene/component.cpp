#include "platform/scene/component.h"

#include <limits>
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

// The components whose steps rest, each with the step in which it is called again. A component woken sooner, or no
// longer live, leaves its entry behind, which is then passed over.
struct step_alarm {
    int64_t step;
    ref<component> target;
};
std::vector<step_alarm> step_alarms;
int64_t earliest_alarm = std::numeric_limits<int64_t>::max();

const loop_hook forget_alarms{phase::reset, [] {
                                  step_alarms.clear();
                                  earliest_alarm = std::numeric_limits<int64_t>::max();
                              }};

// Types enlist while other statics are still being set up.
std::vector<component_type*>& all_types() {
    static std::vector<component_type*> types;
    return types;
}

// The callbacks, in the order of their numbers in `component_type::ranks`.
enum callback_number : size_t { frame_callback, step_callback, after_animation_callback, callback_numbers };
constexpr std::array<bool component_type::callbacks::*, callback_numbers> overridden{
    &component_type::callbacks::frame, &component_type::callbacks::step, &component_type::callbacks::after_animation};

// For each callback, the types that override it, in the order that they run.
const std::vector<component_type*>& types_with(size_t callback);

// For each callback, the components that it calls, in the order that it calls them, kept as their states change: a
// frame's loops read these alone, rather than the record and the states of every type with the callback and then
// each component, in cache lines spread about that the picture has pushed out since the last frame.
struct turn {
    uint64_t key;  // `component::turn_in`
    component* target;
};
std::array<std::vector<turn>, callback_numbers> called;
bool tables_made = false;  // false while a type has come, or a component gone, since they were

// Where the loop of a callback stands, if one runs: the next of its turns to take, and the one that is taken.
size_t round_callback = callback_numbers;
size_t round_next = 0;
int64_t round_turn = -1;

bool is_called(const component_type& type, size_t callback, uint8_t state) {
    constexpr uint8_t ready = component_type::is_live | component_type::has_started;
    const uint8_t asked = callback == step_callback ? ready | component_type::is_resting | component_type::rests_steps
                                                    : ready | component_type::is_resting;
    return type.overrides.*overridden[callback] && (state & asked) == ready;
}

void make_tables() {
    types_with(frame_callback);  // sorted, and the ranks given, before any table is made
    for (size_t callback = 0; callback < callback_numbers; ++callback) {
        called[callback].clear();
        for (component_type* type : types_with(callback)) {
            for (size_t i = 0; i < type->instances.size(); ++i) {
                if (is_called(*type, callback, type->states[i]))
                    called[callback].push_back({type->instances[i]->turn_in(callback), type->instances[i]});
            }
        }
    }
    tables_made = true;
}

// A turn taken or given up before the one that a loop is to take next moves that one along with it.
void enter_turn(size_t callback, component& target) {
    std::vector<turn>& table = called[callback];
    const uint64_t key = target.turn_in(callback);
    const auto at = std::ranges::lower_bound(table, key, {}, &turn::key);
    if (round_callback == callback && static_cast<size_t>(at - table.begin()) < round_next) ++round_next;
    table.insert(at, {key, &target});
}

void leave_turn(size_t callback, const component& target) {
    std::vector<turn>& table = called[callback];
    const auto at = std::ranges::lower_bound(table, target.turn_in(callback), {}, &turn::key);
    if (at == table.end() || at->target != &target) return;
    if (round_callback == callback && static_cast<size_t>(at - table.begin()) < round_next) --round_next;
    table.erase(at);
}

const std::vector<component_type*>& types_with(size_t callback) {
    static std::array<std::vector<component_type*>, callback_numbers> with;
    if (!std::exchange(types_sorted, true)) {
        std::ranges::sort(all_types(), {},
                          [](const component_type* type) { return std::tie(type->order, type->name); });
        for (size_t each = 0; each < callback_numbers; ++each) {
            with[each].clear();
            for (component_type* type : all_types()) {
                if (!(type->overrides.*overridden[each])) continue;
                type->ranks[each] = static_cast<uint32_t>(with[each].size());
                with[each].push_back(type);
            }
        }
        tables_made = false;
    }
    return with[callback];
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
    const uint8_t state = (live_ ? component_type::is_live : 0) | (started_ ? component_type::has_started : 0) |
                          (resting_ ? component_type::is_resting : 0) |
                          (resting_steps_ ? component_type::rests_steps : 0);
    const uint8_t was = std::exchange(type_->states[place_], state);
    if (!tables_made || was == state) return;
    for (size_t callback = 0; callback < callback_numbers; ++callback) {
        const bool before = is_called(*type_, callback, was);
        if (before == is_called(*type_, callback, state)) continue;
        if (before) {
            leave_turn(callback, *this);
        } else {
            enter_turn(callback, const_cast<component&>(*this));
        }
    }
}

uint64_t component::turn_in(size_t callback) const {
    return uint64_t{type_->ranks[callback]} << 32U | place_;
}

int64_t component::steps_passed_by() const {
    const bool turn_to_come =
        round_callback == step_callback && static_cast<int64_t>(turn_in(step_callback)) > round_turn;
    return step_count() - steps_rest_from_ - (turn_to_come ? 1 : 0);
}

void component::rest_steps(int64_t count) {
    if (count <= 0 || !live_) return;
    resting_steps_ = true;
    steps_rest_from_ = step_count();
    note_state();
    steps_wake_at_ = steps_rest_from_ + count + 1;
    step_alarms.push_back({steps_wake_at_, this});
    earliest_alarm = std::min(earliest_alarm, steps_wake_at_);
}

int64_t component::wake_steps() {
    if (std::exchange(resting_steps_, false)) {
        steps_owed_ += steps_passed_by();
        note_state();
    }
    return std::exchange(steps_owed_, 0);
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
    if (target.live_ == live) return;
    // Steps while it is not live pass it by anyway: the rest ends with those that it missed while live.
    if (!live && std::exchange(target.resting_steps_, false)) target.steps_owed_ += target.steps_passed_by();
    target.live_ = live;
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
        tables_made = false;  // the later ones' places move up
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

void component_life::run_callbacks(size_t callback, void (component::*method)()) {
    constexpr std::array<std::string_view, callback_numbers> parts{"on_frame", "on_step", "on_after_animation"};
    const std::string_view part = parts[callback];
    frame_part(part, "starting");
    start_pending();
    // A type that a callback brings to life waits for the next round, as the list is made afresh only then.
    types_with(callback);
    if (!tables_made) make_tables();
    // By turn, as a callback may switch others on or off: those before it wait for the next round, as do components
    // added, which have not started.
    round_callback = callback;
    round_next = 0;
    round_turn = -1;
    const std::vector<turn>& table = called[callback];
    const component_type* told = nullptr;
    size_t calls = 0;
    while (round_next < table.size()) {
        const turn next = table[round_next++];
        if (frame_part_listener) [[unlikely]] {
            if (told != &next.target->type()) {
                if (told) frame_calls(part, told->name, calls);
                told = &next.target->type();
                calls = 0;
                frame_part(part, told->name);
            }
            ++calls;
        }
        round_turn = static_cast<int64_t>(next.key);
        call(*next.target, method);
        if (!tables_made) [[unlikely]] {
            make_tables();
            round_next = static_cast<size_t>(std::ranges::upper_bound(table, next.key, {}, &turn::key) - table.begin());
        }
    }
    if (told) frame_calls(part, told->name, calls);
    round_callback = callback_numbers;
}

void component_life::run_frame_callbacks() {
    run_callbacks(frame_callback, &component::on_frame);
}

void component_life::run_step_callbacks() {
    // Those due now wake before the loop, which then meets each in its own turn.
    if (step_count() >= earliest_alarm) {
        earliest_alarm = std::numeric_limits<int64_t>::max();
        std::erase_if(step_alarms, [](const step_alarm& alarm) {
            component* target = alarm.target.get();
            if (!target || !target->resting_steps_ || target->steps_wake_at_ != alarm.step) return true;
            if (alarm.step > step_count()) {
                earliest_alarm = std::min(earliest_alarm, alarm.step);
                return false;
            }
            target->steps_owed_ += alarm.step - 1 - target->steps_rest_from_;
            target->resting_steps_ = false;
            target->note_state();
            return true;
        });
    }
    run_callbacks(step_callback, &component::on_step);
}

void component_life::run_after_animation_callbacks() {
    run_callbacks(after_animation_callback, &component::on_after_animation);
}

}  // namespace talvik
