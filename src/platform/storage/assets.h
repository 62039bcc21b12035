// The game's read-only content, by name: the path below `assets/` without its ending.
//
// A kind of asset is a type with a `static constexpr std::string_view ending` and a
// `static T decode(std::string_view bytes)` that throws `data_error`. Each asset is decoded once and then shared. One
// that is missing or broken loads as nothing, with one warning.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace talvik {

template <class T>
using asset = std::shared_ptr<const T>;

// `assets/` beside the executable, or `../share/talvik/assets` when installed, unless set.
void set_asset_folder(std::filesystem::path folder);
const std::filesystem::path& asset_folder();

// With any ending when none is given.
bool asset_exists(std::string_view name, std::string_view ending = {});
// The names that begin with `prefix`, sorted.
std::vector<std::string> list_assets(std::string_view prefix, std::string_view ending);
// Uncached. Warns when the file is missing.
std::optional<std::string> read_asset(std::string_view name, std::string_view ending);

// Uncached and the caller's own, so that it can be taken apart rather than copied: a large picture is held once.
template <class T>
std::optional<T> decode_owned_asset(std::string_view name) try {
    const auto bytes = read_asset(name, T::ending);
    return bytes ? std::optional<T>{T::decode(*bytes)} : std::nullopt;
} catch (const data_error& error) {
    log_warning("{}{}: {}", name, T::ending, error.what());
    return std::nullopt;
}

// Uncached, for what is used once, such as a picture on its way to the graphics card.
template <class T>
asset<T> decode_asset(std::string_view name) {
    std::optional<T> decoded = decode_owned_asset<T>(name);
    return decoded ? std::make_shared<const T>(std::move(*decoded)) : nullptr;
}

namespace detail {
template <class T>
inline name_map<std::shared_future<asset<T>>> asset_cache;

template <class T>
const std::shared_future<asset<T>>& request_asset(std::string_view name, std::launch when) {
    if (const auto known = asset_cache<T>.find(name); known != asset_cache<T>.end()) return known->second;
    asset_folder();  // lists the files, which other threads must find done
    return asset_cache<T>[std::string{name}] = std::async(when, decode_asset<T>, std::string{name}).share();
}

// Waited for by `finish_background_work`.
void keep_working(std::future<void> work);
}  // namespace detail

// Waits for every decoding and preparing still running on other threads. Before the program ends, while the caches
// that they read and fill still stand: a launch that fails at once would otherwise tear them down under that work.
void finish_background_work();

// An empty name loads as nothing, silently.
template <class T>
asset<T> load_asset(std::string_view name) {
    return name.empty() ? nullptr : detail::request_asset<T>(name, std::launch::deferred).get();
}

// Starts decoding in the background, for a `load_asset` some frames later. That one waits if it must, so how fast
// the disk is never changes what happens in the game. The asset can also be waited for on another thread.
template <class T>
std::shared_future<asset<T>> preload_asset(std::string_view name) {
    return detail::request_asset<T>(name, std::launch::async);
}

// Like `preload_asset` for many at once, decoded one after another on a single thread.
template <class T>
void preload_assets(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::promise<asset<T>>>> wanted;
    for (const std::string& name : names) {
        if (detail::asset_cache<T>.contains(name)) continue;
        auto& [_, promise] = wanted.emplace_back(name, std::promise<asset<T>>{});
        detail::asset_cache<T>[name] = promise.get_future().share();
    }
    if (wanted.empty()) return;
    asset_folder();  // lists the files, which the other thread must find done
    detail::keep_working(std::async(std::launch::async, [wanted = std::move(wanted)]() mutable {
        for (auto& [name, promise] : wanted) promise.set_value(decode_asset<T>(name));
    }));
}

// A preloaded asset for its one use, such as a picture on its way to the graphics card: handed over and no longer
// kept. Nothing if it was never preloaded; an empty asset if it was and could not be decoded.
template <class T>
std::optional<asset<T>> take_preloaded_asset(std::string_view name) {
    const auto known = detail::asset_cache<T>.find(name);
    if (known == detail::asset_cache<T>.end()) return std::nullopt;
    asset<T> decoded = known->second.get();
    detail::asset_cache<T>.erase(known);
    return decoded;
}

// Those whose names begin with `prefix` live on only while somebody holds them, and are decoded anew when next wanted.
template <class T>
void forget_assets(std::string_view prefix) {
    std::erase_if(detail::asset_cache<T>, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

// Puts back an asset that was preloaded and then forgotten, for a `load_asset` to find it decoded.
template <class T>
void keep_asset(std::string_view name, const std::shared_future<asset<T>>& decoded) {
    detail::asset_cache<T>.try_emplace(std::string{name}, decoded);
}

struct json_file {
    static constexpr std::string_view ending = ".json";
    static json_file decode(std::string_view bytes) { return {json::parse(bytes)}; }

    json root;
};

// A field that names an asset. Reading one that does not exist is an error, so the content check finds it.
struct asset_name : std::string {
    using std::string::string;
    asset_name(std::string name) : std::string(std::move(name)) {}

    json to_json() const { return std::string{*this}; }
    void from_json(const json& source, read_context&);
};

}  // namespace talvik
