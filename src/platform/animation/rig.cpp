/*
 * Turns bound clips into poses and writes those to objects. A bound clip maps its tracks to slots,
 * a fade stack lays its clips over a list of poses by slot, and a rig links the slots to the
 * objects below a root. Bones are kept in an order of their own, beside the targets and nodes, and
 * each bone names its slot; masks and poses go by slot. Binding comes before the masks and the
 * choice of fine bones, as both look up the rig's bones.
 */
#include "platform/animation/rig.h"

#include <bit>
#include <numeric>
#include <optional>

#include "platform/scene/loop.h"

namespace talvik {
namespace {

local_pose blend(const local_pose& from, const local_pose& to, float factor) {
    // Opposite quaternions stand for the same turn, so `to` is flipped when it lies on the far
    // side. The blend then takes the short way round and cannot cancel out halfway.
    const float turn_factor = dot(from.rotation, to.rotation) < 0 ? -factor : factor;
    return {glm::mix(from.position, to.position, factor),
            glm::normalize(from.rotation * (1 - factor) + to.rotation * turn_factor),
            glm::mix(from.scale, to.scale, factor)};
}

void lay_over(std::vector<local_pose>& poses, const fade_stack::entry& shown, const std::vector<bool>& mask) {
    const clip* source = shown.clip->source.get();
    if (!source) return;
    // Wrapped while still a double: after hours of looping, a float would be too coarse to tell
    // nearby frames apart.
    const double time = source->loop ? std::fmod(shown.time, double{source->length()}) : shown.time;
    // Worked out once, as the tracks share the clip's times.
    const key_mix mix = source->mix_at(static_cast<float>(time));
    const std::span<const float> rows = source->rows;
    const size_t row = source->row_size;
    const auto packed = [](packed_column column) { return column.offset != packed_column::none; };
    for (const bound_clip::track_ref ref : shown.clip->tracks) {
        const size_t slot = ref.slot();
        if (!mask.empty() && !mask[slot]) continue;
        // What `ref.column` means depends on the kind: an offset into the rows here, one into the
        // constants in the next case, and an index into the list of full tracks otherwise.
        if (ref.how() == bound_clip::track_ref::turns_by_rows) {
            poses[slot].rotation = mix.of_quat(rows, row, {ref.column});
            continue;
        }
        if (ref.how() == bound_clip::track_ref::turns_by_constant) {
            poses[slot].rotation = source->fixed_quat({ref.column});
            continue;
        }
        const bound_clip::column_set& track = shown.clip->full[ref.column];
        // Starts from the pose beneath, so parts for which the track has no column stay as they
        // are.
        local_pose pose = poses[slot];
        if (packed(track.position)) {
            pose.position = mix.of_vec3(rows, row, track.position);
        } else if (packed(track.fixed_position)) {
            pose.position = source->fixed_vec3(track.fixed_position);
        }
        if (packed(track.rotation)) {
            pose.rotation = mix.of_quat(rows, row, track.rotation);
        } else if (packed(track.fixed_rotation)) {
            pose.rotation = source->fixed_quat(track.fixed_rotation);
        }
        if (packed(track.scale)) {
            pose.scale = mix.of_vec3(rows, row, track.scale);
        } else if (packed(track.fixed_scale)) {
            pose.scale = source->fixed_vec3(track.fixed_scale);
        }
        // Without a weight the track covers the pose wholly, so no blend is needed.
        if (!packed(track.weight) && !packed(track.fixed_weight)) {
            poses[slot] = pose;
        } else {
            const float weight =
                packed(track.weight) ? mix.of_float(rows, row, track.weight) : source->fixed_float(track.fixed_weight);
            poses[slot] = blend(poses[slot], pose, clamp01(weight));
        }
    }
}

// The short form of a track that only turns its bone.
std::optional<bound_clip::track_ref> plain_turn(const bound_clip::column_set& set) {
    const auto packed = [](packed_column column) { return column.offset != packed_column::none; };
    using ref = bound_clip::track_ref;
    // A weight rules out the short form too, as it needs a blend with the pose beneath. A track
    // with no columns at all also ends up in the full form, which leaves its pose as it was.
    if (packed(set.position) || packed(set.fixed_position) || packed(set.scale) || packed(set.fixed_scale) ||
        packed(set.weight) || packed(set.fixed_weight))
        return std::nullopt;
    // The kind sits in the bits above the slot, so that one number holds both.
    if (packed(set.rotation))
        return ref{set.slot | uint32_t{ref::turns_by_rows} << ref::slot_bits, set.rotation.offset};
    if (packed(set.fixed_rotation))
        return ref{set.slot | uint32_t{ref::turns_by_constant} << ref::slot_bits, set.fixed_rotation.offset};
    return std::nullopt;
}

object find_part(object root, const std::string& path) {
    const object found = path == "." ? root : root.find_deep(path);
    // The caller gets an empty object back and must test for it.
    if (!found) log_warning("{} has no \"{}\" to animate", root.path(), path);
    return found;
}

}  // namespace

bound_clip::bound_clip(asset<clip> source, std::vector<rig_slot>& slots) : source(std::move(source)) {
    if (!this->source) return;
    for (const auto& [path, track] : this->source->tracks) {
        // Clips bound to the same list share a slot for the same path, and the slot gathers the
        // parts that at least one of them drives. Slots are appended and not reordered, so indices
        // handed out earlier stay right.
        auto slot = std::ranges::find(slots, path, &rig_slot::path);
        if (slot == slots.end()) slot = slots.insert(slots.end(), {path});
        slot->moves |= !track.position.empty();
        slot->turns |= !track.rotation.empty();
        slot->scales |= !track.scale.empty();
        const auto at = static_cast<uint32_t>(slot - slots.begin());
        // A larger index would spill into the bits that hold the kind.
        if (at >> track_ref::slot_bits) throw data_error("a clip names too many objects to animate");
        const column_set set{at,
                             track.packed_position,
                             track.packed_rotation,
                             track.packed_scale,
                             track.packed_weight,
                             track.fixed_position,
                             track.fixed_rotation,
                             track.fixed_scale,
                             track.fixed_weight};
        // The index given to the full form is the place that the next line fills, so the two must
        // stay together.
        tracks.push_back(plain_turn(set).value_or(
            track_ref{at | uint32_t{track_ref::full} << track_ref::slot_bits, static_cast<uint32_t>(full.size())}));
        if (tracks.back().how() == track_ref::full) full.push_back(set);
    }
}

void fade_stack::push(const bound_clip& clip, size_t id, double time, float fade) {
    // A full stack loses its oldest entry. The next one then becomes the front, which is laid on
    // whole whatever its weight.
    if (entries.size() == most) entries.drop_front(1);
    // Keeps a pointer, so the bound clip must stay in place for as long as it is shown.
    entries.push_back({&clip, id, time, 0, fade});
    // Written so that a NaN fade also settles at once. Entries behind the front hence have a fade
    // above zero, by which the weights can be divided.
    if (!(fade > 0) || entries.size() == 1) settle();
}

void fade_stack::advance_fades(float step) {
    // Goes from the newest entry down, as one that reaches full weight hides those beneath, which
    // are dropped. With a fade of 0.25 s and steps of 0.1 s the weight goes 0.4, 0.8, 1, and the
    // third step ends the fade. The front has no fade left to advance.
    for (size_t i = entries.size(); i-- > 1;) {
        entry& shown = entries[i];
        shown.weight = std::min(shown.weight + step / shown.fade, 1.0f);
        if (shown.weight < 1) continue;
        entries.drop_front(i);
        return;
    }
}

void fade_stack::settle() {
    // Needs at least one entry, or the count would wrap below zero.
    entries.drop_front(entries.size() - 1);
    entries.front().weight = 1;
}

void fade_stack::cover(std::vector<local_pose>& poses, const std::vector<bool>& mask) const {
    if (entries.empty()) return;
    if (!fading()) return lay_over(poses, entries.front(), mask);

    // Shared by every stack, so two of them must not be covering at the same time.
    static std::vector<local_pose> beneath, incoming;  // kept, so that a fade allocates nothing
    beneath = poses;
    lay_over(poses, entries.front(), mask);
    for (const entry& shown : std::span{entries.begin() + 1, entries.end()}) {
        // Each incoming clip is laid over what was there before the stack, not over the older
        // clips. A part that it does not drive thus fades back to the pose beneath. A weight of
        // 0.25 is eased to about 0.16.
        incoming = beneath;
        lay_over(incoming, shown, mask);
        const float eased = glm::smoothstep(0.0f, 1.0f, shown.weight);
        for (size_t slot = 0; slot < poses.size(); ++slot) poses[slot] = blend(poses[slot], incoming[slot], eased);
    }
}

bool rig::bone::same_as(const bone& other) const {
    const auto same_bits = [](const auto& one, const auto& another) {
        for (glm::length_t at = 0; at < one.length(); ++at) {
            // Compares bits, not values, so 0 and -0 count as different and a shared table gives
            // back exactly the floats that were bound.
            if (std::bit_cast<uint32_t>(one[at]) != std::bit_cast<uint32_t>(another[at])) return false;
        }
        return true;
    };
    return same_bits(rest_rotation, other.rest_rotation) && same_bits(rest_position, other.rest_position) &&
           same_bits(rest_scale, other.rest_scale) && slot == other.slot && parts == other.parts;
}

std::shared_ptr<const rig::bone_table> rig::shared(bone_table bones) {
    // Weak, so that a table goes when the last rig using it does. Expired ones are cleared out
    // first, so the locks below find live tables.
    static std::vector<std::weak_ptr<const bone_table>> tables;
    std::erase_if(tables, [](const auto& table) { return table.expired(); });
    const auto same = [&](const bone_table& table) {
        return std::ranges::equal(table, bones, [](const bone& a, const bone& b) { return a.same_as(b); });
    };
    for (const auto& kept : tables) {
        if (auto table = kept.lock(); same(*table)) return table;
    }
    auto made = std::make_shared<const bone_table>(std::move(bones));
    tables.push_back(made);
    return made;
}

void rig::bind(object root, std::span<const rig_slot> slots) {
    if (slots.size() > UINT16_MAX) throw data_error(fmt::format("{} has too many bones to animate", root.path()));
    bone_table bound;
    std::vector<object> parts;
    for (const rig_slot& slot : slots) {
        const object part = find_part(root, slot.path);
        // A part bound before keeps its rest pose, since animation may have moved it by now and
        // its present pose would be the wrong one. This reads the old targets and bones side by
        // side, so both must stay untouched until the loop is done.
        const auto known = std::ranges::find(targets_, part);
        const bone* kept =
            part && known != targets_.end() ? &(*bones_)[static_cast<size_t>(known - targets_.begin())] : nullptr;
        // A missing part gets a bone as well, so that there is one for each slot.
        bound.push_back(
            {kept ? kept->rest_rotation : part.local_rotation(), kept ? kept->rest_position : part.local_position(),
             kept ? kept->rest_scale : part.local_scale(), static_cast<uint16_t>(&slot - slots.data()),
             static_cast<uint8_t>((slot.moves ? moves : 0) | (slot.turns ? turns : 0) | (slot.scales ? scales : 0))});
        parts.push_back(part);
    }
    // Missing objects last; they keep their places among themselves, as every order would do for them.
    std::vector<size_t> order(bound.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, {}, [&](size_t at) { return parts[at] ? parts[at].serial() : UINT64_MAX; });
    bone_table sorted;
    targets_.clear();
    // Bones and targets are reordered together, as the same index serves for both.
    for (const size_t at : order) {
        sorted.push_back(bound[at]);
        targets_.push_back(parts[at]);
    }
    // Makes the next `apply` look up the nodes again, in the new order.
    nodes_found_at_ = UINT64_MAX;
    bones_ = shared(std::move(sorted));
}

std::vector<bool> rig::mask_of(object root, std::span<const std::string> branches) const {
    // Without branches the mask is empty, which lets every slot through. A branch that is not
    // found adds nothing, so if none is found the mask shuts out all slots.
    std::vector<bool> mask(branches.empty() ? 0 : targets_.size());
    for (const std::string& path : branches) {
        const object branch = find_part(root, path);
        for (size_t at = 0; at < targets_.size(); ++at) {
            if (branch && targets_[at].is_within(branch)) mask[(*bones_)[at].slot] = true;
        }
    }
    return mask;
}

std::vector<local_pose>& rig::shared_poses() {
    // One buffer for all callers, so its contents last until the next one fills it.
    static std::vector<local_pose> poses;
    return poses;
}

void rig::start_from_rest(std::vector<local_pose>& poses) const {
    poses.resize(bones_->size());
    for (const bone& each : *bones_) {
        // There is one bone for each slot, so no pose is left over from an earlier use. A bone
        // whose scale no clip drives gets 1 instead of its rest scale, and `apply` does not write
        // it.
        poses[each.slot] = {each.rest_position, each.rest_rotation, each.parts & scales ? each.rest_scale : vec3{1}};
    }
}

void rig::set_fine(const std::vector<bool>& by_slot) {
    // Holds places in the bone table, not slots, so this must be called again after binding. While
    // the list is empty, `apply` places every bone.
    coarse_.clear();
    if (std::ranges::find(by_slot, true) == by_slot.end()) return;
    const bone_table& bones = *bones_;
    for (size_t at = 0; at < bones.size(); ++at) {
        if (!by_slot[bones[at].slot]) coarse_.push_back(static_cast<uint16_t>(at));
    }
}

void rig::apply(std::span<const local_pose> poses, bool fine_too) const {
    if (nodes_found_at_ != arrangement_changes()) {
        // Nothing dies without the arrangement changing, so the nodes found stay live until then.
        nodes_.clear();
        for (const object target : targets_) nodes_.push_back(target.node());
        nodes_found_at_ = arrangement_changes();
    }
    const bone_table& bones = *bones_;
    const auto place = [&](size_t at) {
        const bone& each = bones[at];
        const local_pose& pose = poses[each.slot];
        // Null for a part that no bound clip drives, so no value is handed over for it.
        object::pose_parts(nodes_[at], each.parts & moves ? &pose.position : nullptr,
                           each.parts & turns ? &pose.rotation : nullptr, each.parts & scales ? &pose.scale : nullptr);
    };
    if (fine_too || coarse_.empty()) {
        for (size_t at = 0; at < bones.size(); ++at) place(at);
        return;
    }
    for (const uint16_t at : coarse_) place(at);
}

}  // namespace talvik
