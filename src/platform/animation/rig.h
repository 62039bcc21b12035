// What the animator and the clip player share: poses of many objects at once, and fades between clips.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/animation/clip.h"
#include "platform/scene/object.h"

namespace talvik {

struct local_pose {
    vec3 position;
    quat rotation;
    vec3 scale{1};
};

// One of the objects that a set of clips moves, and the parts of its pose that they mention.
struct rig_slot {
    std::string path;
    bool moves = false;
    bool turns = false;
    bool scales = false;
};

// A clip whose tracks have their places in a list of slots. Without a source it is empty, and covers nothing.
struct bound_clip {
    bound_clip() = default;
    // Adds the slots that are missing.
    bound_clip(asset<clip> source, std::vector<rig_slot>& slots);

    // In seconds. An empty clip counts as one.
    float length() const { return source ? source->length() : 1; }

    // What a pose asks of one track, without reading the track itself: each part lies in the clip's rows, or among
    // its constants, or neither where the track lacks that list.
    struct column_set {
        uint32_t slot;
        packed_column position, rotation, scale, weight;
        packed_column fixed_position, fixed_rotation, fixed_scale, fixed_weight;
    };
    // One track in eight bytes. Nearly every track of a body's clips only turns its bone, from the rows or by one
    // value, and a pose reads the whole list of each clip shown, which the picture has pushed out of the caches: the
    // full sets of the 36 bytes took half a line a track.
    struct track_ref {
        enum kind : uint32_t { turns_by_rows, turns_by_constant, full };
        static constexpr uint32_t slot_bits = 30;

        uint32_t slot() const { return slot_and_kind & ((uint32_t{1} << slot_bits) - 1); }
        kind how() const { return static_cast<kind>(slot_and_kind >> slot_bits); }

        uint32_t slot_and_kind = 0;
        uint32_t column = 0;  // the rotation's place in the rows or the constants, or the place of the full set
    };

    asset<clip> source;
    std::vector<track_ref> tracks;  // in the clip's order
    std::vector<column_set> full;   // of the tracks that do more than turn
};

// The clips that show on one layer: the last one fades in over all that came before it.
class fade_stack {
public:
    struct entry {
        const bound_clip* clip = nullptr;
        size_t id = 0;     // the owner's
        double time = 0;   // s; a float would begin to stutter after some hours
        float weight = 1;  // 0..1
        float fade = 0;    // s
    };
    // Fades on one layer; a caller that changes its mind each frame must not pile them up.
    static constexpr size_t most = 4;

    // The entries in place, rather than on the heap, where each layer of each body would read a line of its own in
    // every frame after a picture had pushed it out.
    class list {
    public:
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        entry* begin() { return items_.data(); }
        entry* end() { return items_.data() + count_; }
        const entry* begin() const { return items_.data(); }
        const entry* end() const { return items_.data() + count_; }
        entry& operator[](size_t at) { return items_[at]; }
        const entry& operator[](size_t at) const { return items_[at]; }
        entry& front() { return items_.front(); }
        entry& back() { return items_[count_ - 1]; }
        const entry& front() const { return items_.front(); }
        const entry& back() const { return items_[count_ - 1]; }
        // The caller keeps to `most`.
        void push_back(const entry& added) { items_[count_++] = added; }
        // Those before `first_kept` go, and the rest move up.
        void drop_front(size_t first_kept) {
            std::copy(items_.begin() + static_cast<ptrdiff_t>(first_kept), items_.begin() + count_, items_.begin());
            count_ -= static_cast<uint8_t>(first_kept);
        }
        void clear() { count_ = 0; }

    private:
        uint8_t count_ = 0;
        std::array<entry, most> items_{};
    };

    void push(const bound_clip& clip, size_t id, double time, float fade);
    // Moves the fades on; the owner moves the times.
    void advance_fades(float step);
    // Ends the fade.
    void settle();

    bool fading() const { return entries.size() > 1; }
    // Lays the clips over `poses`. `mask` has a flag for each slot; an empty one lets all through.
    void cover(std::vector<local_pose>& poses, const std::vector<bool>& mask = {}) const;

    list entries;
};

// The objects behind a list of slots, with the poses that they had before any clip moved them.
class rig {
public:
    // Objects that were in the rig before keep their rest pose.
    void bind(object root, std::span<const rig_slot> slots);

    // Flags the slots that are, or lie below, one of the objects named.
    std::vector<bool> mask_of(object root, std::span<const std::string> branches) const;
    // The slots flagged, by `mask_of`, are fine parts, which a pose may leave as they are; after `bind`.
    void set_fine(const std::vector<bool>& by_slot);
    // Sets every slot's object to its rest pose with what `cover` lays over it, or only those that are not fine parts.
    // The poses are worked out in one buffer that every rig shares, which stays in the caches from one rig to the next,
    // where one of each rig's own would be cold in every frame, as the picture pushes it out.
    template <class Cover>
    void pose(Cover&& cover, bool fine_too = true) const {
        std::vector<local_pose>& poses = shared_poses();
        start_from_rest(poses);
        cover(poses);
        apply(poses, fine_too);
    }

private:
    // All that a pose reads of one slot but the object, side by side. The bones are kept in the order in which their
    // objects were made, which puts every parent before its children: the sweep meets the objects in the order in which
    // they lie in memory, and a bone's parent has mostly said already that it moved.
    struct bone {
        quat rest_rotation;
        vec3 rest_position;
        vec3 rest_scale;
        uint16_t slot = 0;
        uint8_t parts = 0;  // of `part`

        // Bit for bit, as a zero's sign or a NaN's pattern would tell in what the pose goes on to work out.
        bool same_as(const bone& other) const;
    };
    enum part : uint8_t { moves = 1, turns = 2, scales = 4 };
    // Every body of one model under one controller has the same table, so the rigs share one: a crowd's poses read it
    // warm after the first body, where a table of each rig's own was a cold line for every few bones.
    using bone_table = std::vector<bone>;
    static std::shared_ptr<const bone_table> shared(bone_table bones);

    static std::vector<local_pose>& shared_poses();
    void start_from_rest(std::vector<local_pose>& poses) const;
    void apply(std::span<const local_pose> poses, bool fine_too) const;

    std::shared_ptr<const bone_table> bones_ = std::make_shared<const bone_table>();
    std::vector<object> targets_;   // by bone
    std::vector<uint16_t> coarse_;  // the bones that are not fine parts, when some are
    // Their nodes, null for those gone, found again only once objects have been made, destroyed or moved: a pose reads
    // these side by side, where each handle's check read the generation of its slot as well.
    mutable std::vector<scene_node*> nodes_;
    mutable uint64_t nodes_found_at_ = UINT64_MAX;  // in arrangement changes
};

}  // namespace talvik
