// Everything that an object does is a component. One that data files, buttons or scripts name is declared in its
// source file: see declare.h.
#pragma once

#include <algorithm>
#include <array>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace talvik {

class component_type;

class component {
public:
    // Reads and assigns as a bool, and runs the callbacks when it changes.
    class enabled_switch {
    public:
        explicit enabled_switch(component& owner) : owner_(owner) {}
        operator bool() const { return on_; }
        enabled_switch& operator=(bool on);
        enabled_switch& operator=(const enabled_switch& other) { return *this = other.on_; }

    private:
        component& owner_;
        bool on_ = true;
    };

    component();
    component(const component&) = delete;
    component& operator=(const component&) = delete;
    virtual ~component();

    object self() const { return owner_; }
    // Enabled, on an active object.
    bool live() const { return live_; }
    template <class T>
    ref<T> sibling() const {
        return owner_.get<T>();
    }
    // Takes only this component off its object, at the frame's end.
    void remove();

    running_routine start(routine body) { return start_routine(owner_, std::move(body), this); }
    void stop_all_routines() { stop_routines(owner_, this); }

    const component_type& type() const { return *type_; }
    // Where it stands in the loop of a callback (0 frame, 1 step, 2 after animation): by its type's turn, then its
    // place among the type's instances.
    uint64_t turn_in(size_t callback) const;
    detail::slot handle_slot() const { return slot_; }

    // At the object's first activation, inside the activating call, even while this is disabled. Fields that come
    // from data are set; those that a creator sets after `spawn` are not yet.
    virtual void on_create() {}
    // Whenever `live` changes.
    virtual void on_enable() {}
    virtual void on_disable() {}
    // Once, before its first frame or step.
    virtual void on_start() {}
    virtual void on_frame() {}
    virtual void on_step() {}
    virtual void on_after_animation() {}
    // Only if `on_create` ran.
    virtual void on_destroy() {}

    // After `watch_object`: the object's world pose is out of date. It comes once until the pose is read again, in
    // the middle of the change, so only take a note here.
    virtual void on_moved() {}
    // After `watch_object`: the object's layer, or its own or an ancestor's parent, has changed.
    virtual void on_rearranged() {}

    enabled_switch enabled{*this};

protected:
    void watch_object();
    // While its callbacks would do nothing frame after frame, the loops pass it by without reading it: among many of a
    // kind, as points without a marker are, the visits alone cost more than the rest of their work. It rests until
    // told otherwise, enabled or not.
    void rest_in_frames(bool resting);
    // From its own `on_step`: the loop passes it by in the next `count` steps that would call it, and calls it again in
    // the one after, where it stands among the others as before. Called sooner only through `wake_steps`.
    void rest_steps(int64_t count);
    // Ends such a rest now: the loop calls it in the next step (in this one, if its turn has not come). The number of
    // `on_step` calls passed by since the rest began, or since this was last asked, for what the rest left undone.
    int64_t wake_steps();

private:
    friend struct component_life;

    void note_state() const;
    // The steps since the rest began whose loop has passed this by, counting this one if its turn in it has gone.
    int64_t steps_passed_by() const;

    object owner_;
    detail::slot slot_;
    component_type* type_ = nullptr;
    uint32_t place_ = 0;  // in its type's instances
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool resting_ = false;
    bool resting_steps_ = false;
    int64_t steps_rest_from_ = 0;  // the step when the rest began
    int64_t steps_wake_at_ = 0;    // the step in which the loop calls it again
    int64_t steps_owed_ = 0;       // passed by while resting, not yet handed back by `wake_steps`
};

// What the scene knows of a class of components: which callbacks it has, and all its instances.
class component_type {
public:
    struct callbacks {
        bool frame, step, after_animation;
    };

    template <class T>
    static component_type& of();

    std::string name;
    int order = 0;  // within each phase, lower runs first; equal ones run by name
    callbacks overrides;
    std::vector<component*> instances;  // oldest first
    // For each instance, whether it is live and whether it has started, side by side: the loops of the frame read these
    // rather than every instance, most of which lie on objects that are inactive (hidden panels, bodies put away), each
    // in a cache line of its own that the picture has pushed out since the last frame.
    enum state : uint8_t { is_live = 1, has_started = 2, is_resting = 4, rests_steps = 8 };
    std::vector<uint8_t> states;
    uint32_t number;  // of the types, from 0 in the order they came, for tables by type
    // Its place among the types with each callback (frame, step, after animation), in the order that they run.
    std::array<uint32_t, 3> ranks{};

private:
    component_type(const std::type_info& type, callbacks overrides);
};

// True also for an override that is private.
#define TALVIK_OVERRIDES(T, callback) \
    !requires { requires std::is_same_v<decltype(&T::callback), void (component::*)()>; }

template <class T>
component_type& component_type::of() {
    static component_type type{
        typeid(T),
        {TALVIK_OVERRIDES(T, on_frame), TALVIK_OVERRIDES(T, on_step), TALVIK_OVERRIDES(T, on_after_animation)}};
    return type;
}

#undef TALVIK_OVERRIDES

// Calls `visit(T&)` for each live component of exactly this class, oldest first.
template <class T>
void for_each_live(auto&& visit) {
    const component_type& type = component_type::of<T>();
    // By index, as `visit` may add more.
    for (size_t i = 0, count = type.instances.size(); i < count; ++i) {
        if (type.states[i] & component_type::is_live) visit(static_cast<T&>(*type.instances[i]));
    }
}

// The oldest component of exactly this class on an active object.
template <class T>
ref<T> find_component() {
    for (component* instance : component_type::of<T>().instances) {
        if (instance->self().active()) return static_cast<T*>(instance);
    }
    return {};
}

namespace detail {
void attach_component(object owner, std::unique_ptr<component> added, component_type& type);
void wake_component(component& added);
}  // namespace detail

namespace detail {

// A cast that fails is slow, and every body asks its siblings for its parts in every step: the language is asked once
// for each kind of component whether it is a `T`. The answers are a table by the kind's number, one byte each, as a
// search through a list of kinds would read many cache lines that the picture has pushed out since the last frame.
template <class T>
T* as(component* candidate) {
    enum answer : uint8_t { unasked, no, yes };
    static std::vector<answer> known;
    const uint32_t kind = candidate->type().number;
    if (kind >= known.size()) known.resize(kind + 1, unasked);
    if (known[kind] == unasked) known[kind] = dynamic_cast<T*>(candidate) ? yes : no;
    if (known[kind] == no) return nullptr;
    if constexpr (std::is_base_of_v<component, T>) {
        return static_cast<T*>(candidate);
    } else {
        return dynamic_cast<T*>(candidate);
    }
}

}  // namespace detail

template <class T>
ref<T> object::get() const {
    for (component* candidate : components()) {
        if (T* found = detail::as<T>(candidate)) return {found, candidate->handle_slot()};
    }
    return {};
}

template <class T>
ref<T> object::get_in_parents() const {
    for (object level = *this; level; level = level.parent()) {
        if (const ref<T> found = level.get<T>()) return found;
    }
    return {};
}

template <class T>
ref<T> object::get_in_children() const {
    if (const ref<T> own = get<T>()) return own;
    for (const object below : children_view()) {
        if (const ref<T> found = below.get_in_children<T>()) return found;
    }
    return {};
}

template <class T>
std::vector<ref<T>> object::get_all() const {
    std::vector<ref<T>> all;
    for (component* candidate : components()) {
        if (T* found = detail::as<T>(candidate)) all.emplace_back(found, candidate->handle_slot());
    }
    return all;
}

template <class T>
std::vector<ref<T>> object::get_all_in_children() const {
    std::vector<ref<T>> all = get_all<T>();
    for (const object below : children_view()) {
        for (const ref<T>& found : below.get_all_in_children<T>()) all.push_back(found);
    }
    return all;
}

template <class T, class Prepare>
ref<T> object::add(Prepare prepare) const {
    if (!*this) return {};
    auto owned = std::make_unique<T>();
    T& added = *owned;
    detail::attach_component(*this, std::move(owned), component_type::of<T>());
    prepare(added);
    detail::wake_component(added);
    return &added;
}

}  // namespace talvik
