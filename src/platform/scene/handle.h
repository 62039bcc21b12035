#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace talvik {

// Thrown by a call through an empty `ref`. The loop catches it: the one callback or routine ends with a warning, and
// the game goes on.
struct empty_reference : std::logic_error {
    using std::logic_error::logic_error;
};

namespace detail {

// A place in the table of live things. Its generation moves on when the thing dies, which empties every handle to it.
struct slot {
    uint32_t index = 0;
    uint32_t generation = 0;  // never 0 for a live thing

    bool operator==(const slot&) const = default;
};

slot claim_slot();
void release_slot(slot used);
// Each slot's generation now. Read in place, as every use of every handle asks it.
extern std::vector<uint32_t>& generations;
inline bool is_alive(slot used) {
    return used.generation != 0 && generations[used.index] == used.generation;
}
[[noreturn]] void throw_empty_reference(const std::type_info& pointer_type);

}  // namespace detail

// A reference to a component, or to an interface that a component implements. It reads as empty once the component
// is destroyed, so it is safe to keep for any length of time. `T` may be incomplete.
template <class T>
class ref {
public:
    ref() = default;
    ref(std::nullptr_t) {}
    ref(T* target) : target_(target), slot_(target ? target->handle_slot() : detail::slot{}) {}
    ref(T* target, detail::slot slot) : target_(target), slot_(slot) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    ref(const ref<Derived>& other) : target_(other.get()), slot_(other.handle_slot()) {}

    T* get() const { return detail::is_alive(slot_) ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = get()) return target;
        detail::throw_empty_reference(typeid(T*));
    }
    bool operator==(const ref& other) const { return get() == other.get(); }
    detail::slot handle_slot() const { return slot_; }

private:
    T* target_ = nullptr;
    detail::slot slot_;
};

}  // namespace talvik
