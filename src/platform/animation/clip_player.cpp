/*
 * Plays clips by name as a stack of fades and poses an object from it. The first play loads the
 * clips, which gather the slots they need, and binds those slots to the object; later plays just
 * push an entry. Evaluating moves the times and fades on, poses the parts and then calls the
 * events passed. The newest entry is the current clip, for the queries as well as for the events.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/rig.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

// Data errors end here in the log, so one bad event does not keep the others from being called.
void call_event(object holder, const clip_event& event) try {
    scene_context context;
    context.origin = holder;
    binding call;
    call.from_json(event.call, context);
    call();
} catch (const data_error& error) {
    log_warning("{}: clip event {}: {}", holder.path(), event.call.dump(), error.what());
}

// Those from `from` up to but not at `to`, in every loop between. A clip's very end counts once it has been passed.
void call_events(object holder, const clip& source, double from, double to) {
    // With a length of 2 s, an event at 0.5 and a step from 1.75 to 2.75, loops 0 and 1 are
    // searched and the event is found at 2.5. Time that runs backwards finds none, as no moment is
    // both past `from` and before `to`.
    const int first_loop = source.loop ? static_cast<int>(from / source.length()) : 0;
    const int last_loop = source.loop ? static_cast<int>(to / source.length()) : 0;
    for (int loop = first_loop; loop <= last_loop; ++loop) {
        for (const clip_event& event : source.events) {
            const double time = loop * double{source.length()} + event.time;
            if (time >= from && time < to) call_event(holder, event);
        }
    }
}

}  // namespace

struct clip_player::playback {
    playback(object root, std::span<const asset_name> assets) {
        for (const std::string& name : assets) {
            names.push_back(name.substr(name.rfind('/') + 1));
            clips.emplace_back(load_asset<clip>(name), slots);
        }
        // Must follow the loop, since each clip may add slots.
        parts.bind(root, slots);
    }

    std::vector<std::string> names;
    // The entries of `shown` point into this list, so it must not grow or move while they exist.
    std::vector<bound_clip> clips;
    std::vector<rig_slot> slots;
    rig parts;
    fade_stack shown;
};

TALVIK_COMPONENT(clip_player) {
    FIELDS(clips, first, speed);
    OPERATIONS(play, cross_fade, stop);
}

clip_player::clip_player() = default;
clip_player::~clip_player() = default;

void clip_player::on_enable() {
    if (!first.empty()) play(first);
}

void clip_player::cross_fade(std::string_view clip, float duration) {
    // A clip that has run to its end does not count as playing, so it starts over.
    if (clip == current() && playing()) return;
    if (!playback_) playback_ = std::make_unique<playback>(self(), clips);
    const auto& names = playback_->names;
    const auto index = static_cast<size_t>(std::ranges::find(names, clip) - names.begin());
    if (index == names.size()) return log_warning("{} has no clip \"{}\"", self().path(), clip);
    playback_->shown.push(playback_->clips[index], index, 0, duration);
}

void clip_player::stop() {
    if (playback_) playback_->shown.entries.clear();
}

bool clip_player::started() const {
    return playback_ && !playback_->shown.entries.empty();
}

const std::string& clip_player::current() const {
    static const std::string none;
    return started() ? playback_->names[playback_->shown.entries.back().id] : none;
}

bool clip_player::playing() const {
    if (!started()) return false;
    const auto& source = playback_->shown.entries.back().clip->source;
    return source && (source->loop || time() < length());
}

float clip_player::time() const {
    return started() ? static_cast<float>(playback_->shown.entries.back().time) : 0;
}

void clip_player::set_time(float time) {
    if (started() && std::isfinite(time)) playback_->shown.entries.back().time = time;
}

float clip_player::length() const {
    return started() ? playback_->shown.entries.back().clip->length() : 0;
}

void clip_player::evaluate(float step) {
    if (!started()) return;
    // Times are added up, so a NaN let in here would stay in them.
    if (!std::isfinite(step * speed)) return log_warning("{}: the clip's speed is not finite", self().path());
    fade_stack& shown = playback_->shown;
    // A copy, as a finished fade drops entries. The newest one outlasts that, so its time can be
    // compared below.
    const fade_stack::entry before = shown.entries.back();
    for (fade_stack::entry& entry : shown.entries) entry.time += step * speed;
    // Takes the plain step, so that `speed` does not change how long a fade lasts.
    shown.advance_fades(step);

    playback_->parts.pose([&](std::vector<local_pose>& poses) { shown.cover(poses); });
    // Last, as an event may start another clip.
    if (before.clip->source) call_events(self(), *before.clip->source, before.time, shown.entries.back().time);
}

}  // namespace talvik
