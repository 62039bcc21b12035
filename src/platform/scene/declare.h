// One declaration, in the component's source file, opens it to data files, buttons and talvik-play:
//
//     TALVIK_COMPONENT(cs_lamp) {
//         FIELDS(light, spark, dark_time);   // public members: set from data, read and set by scripts
//         OPERATIONS(f_flicker, f_dim);      // what a button may call; a routine is started
//         SHARED(lamps_lit);                 // class-wide fields, for scripts
//         type.order(10);                    // optional: runs after the classes with a lower order
//     }
//
// A field may be anything with a codec (core/codec.h): also an `object`, a `ref<T>`, an `asset_name`, a `binding`, and
// lists and records of these.
#pragma once

#include <functional>
#include <tuple>

#include "platform/core/codec.h"
#include "platform/scene/binding.h"
#include "platform/scene/component.h"
#include "platform/storage/assets.h"

#define TALVIK_COMPONENT(name)                                                           \
    namespace {                                                                          \
    struct name##_declaration {                                                          \
        using self = name;                                                               \
        static void declare(::talvik::declarer<self>& type);                             \
    };                                                                                   \
    const ::talvik::declarer<name> name##_declared{#name, &name##_declaration::declare}; \
    }                                                                                    \
    void name##_declaration::declare([[maybe_unused]] ::talvik::declarer<self>& type)

#define TALVIK_DECLARE_FIELD(name) type.field(#name, &self::name);
#define TALVIK_DECLARE_OPERATION(name) type.operation(#name, &self::name);
#define TALVIK_DECLARE_SHARED(name) type.shared(#name, self::name);
#define FIELDS(...) TALVIK_EACH(TALVIK_DECLARE_FIELD, __VA_ARGS__) static_assert(true)
#define OPERATIONS(...) TALVIK_EACH(TALVIK_DECLARE_OPERATION, __VA_ARGS__) static_assert(true)
#define SHARED(...) TALVIK_EACH(TALVIK_DECLARE_SHARED, __VA_ARGS__) static_assert(true)

namespace talvik {

// Reading a field of `origin`: references are looked up from there outward.
struct scene_context : read_context {
    // Throws `data_error` when nothing matches.
    object resolve(std::string_view path) const;

    object origin;
    std::span<const object> roots;  // of the file being read; none means the whole scene
};

// Throws `data_error` for a context without a scene.
const scene_context& scene_of(const read_context& context);

template <>
struct codec<object> {
    static json write(object value) { return value ? json{value.name()} : json{}; }
    static void read(const json& source, object& value, read_context& context) {
        value = source.is_null() ? object{} : scene_of(context).resolve(source.as_text());
    }
};

template <class T>
struct codec<ref<T>> {
    static json write(const ref<T>& value) { return to_json(value ? value->self() : object{}); }
    static void read(const json& source, ref<T>& value, read_context& context) {
        object holder;
        from_json(source, holder, context);
        value = holder.get<T>();
        if (holder && !value) throw data_error(fmt::format("\"{}\" lacks the component", holder.name()));
    }
};

// A declared class, as the loader and the scripts see it.
struct declaration {
    struct field {
        std::function<json(const component*)> get;
        std::function<void(component*, const json&, read_context&)> set;
    };
    // Converts the arguments, or throws `data_error`.
    using operation = std::function<std::function<void(component&)>(std::span<const json>, read_context&)>;

    component_type* type = nullptr;
    std::unique_ptr<component> (*make)() = nullptr;
    name_map<field> fields;
    std::map<std::string, field, std::less<>> shared;  // these ignore the component
    name_map<operation> operations;
};

std::map<std::string, declaration, std::less<>>& declarations();
const declaration* find_declaration(std::string_view name);

template <class T>
class declarer {
public:
    declarer(const char* name, void (*declare)(declarer&)) : entry_(declarations()[name]) {
        entry_.type = &component_type::of<T>();
        entry_.type->name = name;
        entry_.make = []() -> std::unique_ptr<component> { return std::make_unique<T>(); };
        declare(*this);
    }

    void order(int place) { entry_.type->order = place; }

    template <class Value, class Owner>
    void field(const char* name, Value Owner::* member) {
        entry_.fields[name] = {
            [member](const component* from) { return to_json(static_cast<const T*>(from)->*member); },
            [member](component* into, const json& source, read_context& context) {
                from_json(source, static_cast<T*>(into)->*member, context);
            }};
    }

    // A field behind a getter and a setter.
    template <class Get, class Set>
    void property(const char* name, Get get, Set set) {
        entry_.fields[name] = {
            [get](const component* from) { return to_json(std::invoke(get, *static_cast<const T*>(from))); },
            [get, set](component* into, const json& source, read_context& context) {
                auto value = std::invoke(get, *static_cast<const T*>(into));
                from_json(source, value, context);
                std::invoke(set, *static_cast<T*>(into), std::move(value));
            }};
    }

    template <class Value>
    void shared(const char* name, Value& value) {
        entry_.shared[name] = {
            [&value](const component*) { return to_json(value); },
            [&value](component*, const json& source, read_context& context) { from_json(source, value, context); }};
    }

    template <class Result, class Owner, class... Args>
    void operation(const char* name, Result (Owner::*call)(Args...)) {
        add_operation<Result, Args...>(name, call);
    }

    template <class Result, class Owner, class... Args>
    void operation(const char* name, Result (Owner::*call)(Args...) const) {
        add_operation<Result, Args...>(name, call);
    }

    template <class Result, class... Args>
    void operation(const char* name, Result (*call)(Args...)) {
        add_operation<Result, Args...>(name, [call](T&, const auto&... arguments) { return call(arguments...); });
    }

private:
    template <class Arg, class Plain = std::remove_cvref_t<Arg>>
    using stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

    template <class Result, class... Args>
    void add_operation(const char* name, auto call) {
        entry_.operations[name] = [call](std::span<const json> sources, read_context& context) {
            if (sources.size() != sizeof...(Args)) throw data_error(fmt::format("takes {} arguments", sizeof...(Args)));
            std::tuple<stored<Args>...> arguments;
            [[maybe_unused]] auto source = sources.begin();
            std::apply([&](auto&... each) { (from_json(*source++, each, context), ...); }, arguments);
            return [call, arguments](component& target) {
                const auto run = [&](const auto&... each) {
                    return std::invoke(call, static_cast<T&>(target), each...);
                };
                if constexpr (std::is_same_v<Result, routine>) {
                    target.start(std::apply(run, arguments));
                } else {
                    (void)std::apply(run, arguments);
                }
            };
        };
    }

    declaration& entry_;
};

}  // namespace talvik
