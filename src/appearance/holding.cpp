// What is in the right hand. data/grips.json says how each model is held.
#include "appearance/animation_layers.h"
#include "appearance/cs_clothes.h"
#include "appearance/item_model.h"
#include "appearance/wearer.h"
#include "avatar/character/character.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/spawn.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

constexpr float usual_girth = 0.42f;  // m, the radius of the player's capsule
constexpr float capsule_height = 1.6f;
constexpr float lowering_time = 0.2f;    // s
constexpr int pause_before_idling = 50;  // steps
constexpr std::string_view string_end = "Bone.Hand";

constexpr std::pair<std::string_view, std::string_view> opened_in_hand[] = {
    {"holds/obj_pet", "holds/obj_pet_open"},
    {"holds/obj_book", "holds/obj_book_hold"},
    {"holds/obj_book_grimoire", "holds/obj_book_hold"},
};

constexpr std::string_view lent_props[] = {
    "obj_phone",         "pf_phone1",         "pf_phone2",     "obj_book_hold",    "pf_pillow",
    "obj_baseball_ball", "obj_tennis_racket", "pf_magic_wand", "obj_baseball_bat", "obj_pencil",
};

// How the hand holds a model: the arm's state, and where the model lies against the hand.
struct hand_hold {
    std::string state;
    int layer = anim_layer::holds;
    std::optional<int> pose;  // its place in a strip of poses
    quat rotation;            // in the body's axes, while it stands idle
    vec3 offset;              // m from the wrist, likewise

    TALVIK_RECORD(state, layer, pose, rotation, offset);
};

struct grip : hand_hold {
    word_list models;
    float girth = usual_girth;
    // For a talk, where the usual hold puts the model before the face. On the same layer.
    std::optional<hand_hold> lowered;

    TALVIK_RECORD(models, state, layer, pose, rotation, offset, girth, lowered);
};

struct grip_table {
    static constexpr std::string_view ending = ".json";
    static grip_table decode(std::string_view text) { return {from_json<std::vector<grip>>(json::parse(text))}; }

    std::vector<grip> rows;
};

// The last row is for every model that no other names.
const grip* grip_for(std::string_view model) {
    const auto table = load_asset<grip_table>("grips");
    if (!table || table->rows.empty()) return nullptr;
    const auto found = std::ranges::find_if(table->rows, [&](const grip& row) { return contains(row.models, model); });
    return found == table->rows.end() ? &table->rows.back() : &*found;
}

std::string_view model_in_hand(const item_value& item) {
    const std::string& file = item_entry(item)["file"].text;
    for (const auto& [closed, opened] : opened_in_hand) {
        if (file == closed) return opened;
    }
    return file;
}

std::optional<float> strip_time(const hand_hold& held) {
    if (!held.pose) return {};
    return static_cast<float>(*held.pose) / cs_main::total_holds;
}

void play_grip(animator& motion, const hand_hold& held) {
    motion.play(held.state, held.layer, strip_time(held));
}

// How the hand is turned in this grip while the body stands idle. It is asked of a stand-in, so that the real body's
// animation runs on undisturbed.
quat idle_hand_rotation(const animator& motion, const hand_hold& held) {
    const object stand_in = spawn_inactive("cast/body");
    stand_in.destroy();
    if (!stand_in) return {};
    const auto poser = stand_in.add<animator>();
    poser->set_controller(motion.controller());
    poser->play("metarig|AAAIdle");
    play_grip(*poser, held);
    poser->evaluate();
    return stand_in.find_deep("hand.R").rotation();
}

cs_clothes::hand_place place_in_hand(const animator& motion, const hand_hold& held) {
    const quat into_hand = inverse(idle_hand_rotation(motion, held));
    return {held.state, held.layer, strip_time(held), into_hand * held.offset, into_hand * held.rotation};
}

void set_girth(object body, float radius) {
    const auto capsule = is_player(body) ? body.get<capsule_collider>() : nullptr;
    if (!capsule) return;
    capsule->set_radius(radius);
    capsule->set_height(capsule_height);
}

// Keeps a balloon bobbing above whoever holds its string.
class balloon_drift : public component {
public:
    void on_after_animation() override {
        constexpr float height = 2;       // m above the feet
        constexpr float slack = 0.6f;     // m that it may trail
        constexpr float return_rate = 4;  // 1/s
        const vec3 rest{hand.position().x, holder.position().y + height + 0.03f * std::sin(game_time() * 1.7f),
                        hand.position().z};
        const vec3 place = rest + clamp_length(lerp(self().position(), rest, return_rate * frame_time) - rest, slack);
        self().set_pose(place, from_to_rotation(world_up, place - hand.position()) * holder.rotation());
    }

    object holder, hand;
};

void tie_balloon(object balloon, object holder, object hand) {
    // The string must have found its bone before that leaves the model.
    for (const auto& skin : balloon.get_all_in_children<mesh_renderer>()) skin->bones();
    const object knot = balloon.child(string_end);
    knot.set_parent(hand);
    knot.set_local_pose({0, 0.08f, -0.02f}, from_euler(-15, 0, 10));
    balloon.set_parent({});
    balloon.set_position(holder.position() + holder.up() * 2.0f);
    balloon.add<balloon_drift>(
        [&](balloon_drift& drift) { std::tie(drift.holder, drift.hand) = std::tie(holder, hand); });
}

}  // namespace

void cs_clothes::empty_hand() {
    discard(obj_hold);
    lowerable_ = lowering_ = false;
    lowered_place_.reset();
    lowered_ = 0;
    for (const object child : rig_.right.hand.children()) {
        if (child.name() == string_end) child.destroy();
    }
    set_girth(self(), usual_girth);
    f_idle_reset();
    if (!rig_.motion) return;
    rig_.motion->play("metarig|RArmNone", anim_layer::gestures);
    rig_.motion->play("metarig|RHandNone", anim_layer::right_hand);
    rig_.motion->play("metarig|HoldSNone", anim_layer::tools);
    // A staged scene must be right from its first frame.
    if (cs_chara::sit_state == posture::scripted) return rig_.motion->play("metarig|HoldNone", anim_layer::holds);
    rig_.motion->cross_fade_seconds("metarig|HoldNone", lowering_time, anim_layer::holds);
}

void cs_clothes::f_change_hold(const item_value& item) {
    if (!self().active()) return;
    rest_in_frames(false);
    empty_hand();
    if (!rig_.right.hand || !rig_.motion) return;
    obj_hold = spawn_item_model(item, rig_.right.hand, model_in_hand(item));
    hold_id = item.id();
    const grip* held = obj_hold ? grip_for(obj_hold.name()) : nullptr;
    if (!held) return;

    rig_.motion->play("metarig|HoldNone", anim_layer::holds);
    play_grip(*rig_.motion, *held);
    set_girth(self(), held->girth);
    obj_hold.set_layer(clothes_layer);
    for (const object part : obj_hold.children()) {
        if (part.name() != "cam_block") part.set_layer_deep(clothes_layer);
    }
    obj_hold.child("scale").set_active(false);
    if (obj_hold.child(string_end)) return tie_balloon(obj_hold, self(), rig_.right.hand);
    raised_place_ = place_in_hand(*rig_.motion, *held);
    obj_hold.set_local_pose(raised_place_.position, raised_place_.rotation);
    lowerable_ = held->lowered.has_value();
}

// Eased as the arm's cross-fade is, so that the model slides through the fist as the arm moves, and lies in the
// fist at either end.
void cs_clothes::keep_face_clear() {
    constexpr float lowering_for_talk = 0.45f;  // s; quicker reads as a snap, slower as reluctance
    if (!lowerable_ || !obj_hold || !rig_.motion) return;
    // Seated, the lowered pole would reach through the seat.
    const auto body = sibling<character>();
    const bool talking = body && body->in_talk() && body->stands_free();
    if (talking != lowering_) {
        // The stand-in that finds the lowered place is asked for only once somebody talks with her.
        if (!lowered_place_) lowered_place_ = lowered_place();
        lowerable_ = lowered_place_.has_value();
        if (!lowerable_) return;
        lowering_ = talking;
        const hand_place& to = talking ? *lowered_place_ : raised_place_;
        rig_.motion->cross_fade_seconds(to.state, lowering_for_talk, to.layer, to.time);
        return;  // the arm shows its cross-fade from the next frame on
    }
    const float was =
        std::exchange(lowered_, move_towards(lowered_, lowering_ ? 1.0f : 0.0f, frame_time / lowering_for_talk));
    if (lowered_ == was || !lowered_place_) return;
    const float eased = glm::smoothstep(0.0f, 1.0f, lowered_);
    obj_hold.set_local_pose(lerp(raised_place_.position, lowered_place_->position, eased),
                            slerp(raised_place_.rotation, lowered_place_->rotation, eased));
    tip_back(lowered_);
}

// On its way down or up the board passes the height of her face, and straight down it swept across her face for a
// fifth of a second as she turned to the one she talks with. So the wrist tips the pole back, and a little out, most
// as the board passes her face, a quarter of the way: the board goes by behind her head, which hides it rather than it
// her face, from her front as from her side, and the pole stands in her fist again at either end.
void cs_clothes::tip_back(float lowered) const {
    constexpr float most = 45;   // degrees
    constexpr float out = 0.5f;  // of the way back, to her right, away from her head
    const object hand = rig_.right.hand;
    if (!hand) return;
    const vec3 way = normalized(-self().forward() + out * self().right());
    const vec3 axis = cross(self().up(), way);  // turning the pole's top that way
    const float tipped = most * std::sin(pi * std::sqrt(lowered));
    hand.set_rotation(angle_axis(tipped, axis) * hand.rotation());
}

std::optional<cs_clothes::hand_place> cs_clothes::lowered_place() const {
    const grip* held = grip_for(obj_hold.name());
    if (!held || !held->lowered) return {};
    return place_in_hand(*rig_.motion, *held->lowered);
}

void cs_clothes::f_restore_hold() {
    // Somebody who is out and about holds what she has picked up since the morning.
    const auto townsperson = sibling<cs_npc>();
    const item_value own = (townsperson ? townsperson->clothes_array : outfit_of(self()))[outfit::held];
    if (obj_hold ? contains(lent_props, obj_hold.name()) : !own.empty()) f_change_hold(own);
}

void cs_clothes::f_idle_reset() {
    if (const auto player = sibling<cs_body>()) player->idle_counter = pause_before_idling;
    if (const auto companion = sibling<cs_chara>()) companion->idle_counter = pause_before_idling;
}

}  // namespace talvik
