#include "appearance/cs_hair.h"

#include "appearance/body_motion.h"
#include "appearance/cs_customize.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr float most_tilt = 25;   // degrees of the head that the hair answers to
constexpr int over_backpack = 1;  // the hair's morph that brings what hangs down the back out over a backpack

// How a style lies on a backpack, over which its morph has laid it.
struct backpack_rest {
    word_list carried;  // the bones that go with the backpack

    TALVIK_RECORD(carried);
};

struct backpack_table {
    static constexpr std::string_view ending = ".json";
    static backpack_table decode(std::string_view text) {
        return {from_json<std::map<std::string, backpack_rest>>(json::parse(text))};
    }

    std::map<std::string, backpack_rest> styles;
};

float signed_pitch(object bone) {
    return delta_angle(0, bone.euler().x);
}

float limited(float angle, float limit = most_tilt) {
    return std::clamp(angle, -limit, limit);
}

}  // namespace

TALVIK_COMPONENT(cs_hair) {
    type.order(10);
}

void cs_hair::on_create() {
    hair_base = self().child("metarig/bone_hroot");
    look_ = parent_body.get<cs_customize>();
    motion_ = body_motion_source{parent_body};
    body_bone = look_->rig().spine;
    front_fix = static_cast<bool>(self().child("front_fix"));
    side_bone_left = hair_base.child("bone_hleft");
    side_bone_right = hair_base.child("bone_hright");
    for (int i = 0; i < 3; ++i) fringe_[i] = hair_base.child(fmt::format("bone_htop.00{}", i + 1));
    const auto find_strand = [&](std::string_view top, std::string_view tail) {
        strand bones{hair_base.child(top)};
        for (size_t i = 1; i < bones.size(); ++i) bones[i] = bones[i - 1].child(fmt::format("{}.00{}", tail, i));
        return bones;
    };
    right_ = find_strand("bone_hback.001", "bone_htail_right");
    middle_ = find_strand("bone_hback.002", "bone_htail");
    left_ = find_strand("bone_hback.003", "bone_htail_left");
}

void cs_hair::on_after_animation() {
    // Farther off a swaying strand moves by a pixel or two, so the hair keeps its last pose, and a crowded level does
    // not pay for sway that nobody sees.
    if (!look_) look_ = parent_body.get<cs_customize>();
    if (look_->seen() != sighting::near) return rest_in_frames(true);
    const body_motion motion = motion_.now();
    const vec3 base = hair_base.euler();  // the root is half a turn about X, so level reads as a roll of 180
    speed_ = lerp(speed_, motion.forward_speed, 10 * frame_time);
    turn_ = lerp(turn_, motion.turn_rate, 15 * frame_time);
    pitch_ = lerp(pitch_, limited(delta_angle(0, base.x)), 0.1f);
    roll_ = lerp(roll_, limited(180 - base.z), 0.1f);

    const float lean = lean_of_back_hair(base);
    const float yaw = limited(delta_angle(0, self().parent().local_euler().y));
    sway_fringe();
    if (!left_[1] && !middle_[1] && !right_[1]) return sway_loose_hair(lean);
    if (!back_enable) return;
    if (left_[1]) sway_twin_tail(left_, lean, yaw, -1, base);
    if (right_[1]) sway_twin_tail(right_, lean, yaw, 1, base);
    if (middle_[1]) sway_pony_tail(lean, yaw);
}

// Degrees that keep the back hair hanging along the back, however head and spine are bent.
float cs_hair::lean_of_back_hair(vec3 base) {
    const float stoop = signed_pitch(body_bone);
    const float lean = 1.07f * (stoop + delta_angle(0, base.x) - speed_);
    if (stoop > 60) speed_ = 0;  // crawling or swimming
    if (front_fix) return 1.25f * lean - 0.5f * std::clamp(stoop, 0.0f, 90.0f);
    if (stoop >= 0) return lean;
    const std::string& seat = parent_body.parent().name();
    if (seat == "trigger_deck") return -15;
    return lean - std::max(stoop, seat == "trigger_rc" ? -10.0f : -50.0f);
}

// `side` is -1 on the left.
void cs_hair::sway_twin_tail(const strand& bones, float lean, float yaw, float side, vec3 base) const {
    // The body's heading is asked only in a kiss: a world turn is worked out up the whole body.
    const bool turned_to_kiss =
        cs_main::gui_state == "kiss" && std::abs(delta_angle(parent_body.euler().y + 180, base.y)) > 50;
    const float clearing = std::max(-side * yaw, 0.0f) * (turned_to_kiss ? 1 : 0.5f);  // lifts it over the shoulder
    const float stream = 1.5f * speed_;
    const float roll = roll_ / 5;
    const float trail = front_fix ? -turn_ : turn_;
    bones[0].set_local_euler({clearing + lean / 1.2f + stream, yaw / 2, roll + side * clearing - trail});
    bones[1].set_local_euler({stream, 0, roll - 2 * trail});
    bones[2].set_local_euler({stream - clearing, 0, roll - side * clearing - 3 * trail});
    bones[3].set_local_euler({lean / 4 + stream, 0, roll - 4 * trail});
}

void cs_hair::sway_pony_tail(float lean, float yaw) const {
    const float stream = 1.5f * speed_;
    const float roll = roll_ / 5;
    middle_[0].set_local_euler({lean / 1.4f + stream, yaw / 3, roll - yaw / 3 - turn_});
    middle_[1].set_local_euler({lean / 4 + stream, 0, roll - 2 * turn_});
    middle_[2].set_local_euler({stream, 0, roll + yaw / 3 - 3 * turn_});
    middle_[3].set_local_euler({lean / 4 + 3 + stream, 0, roll - 3.5f * turn_});
    middle_[4].set_local_euler({stream + 3, 0, roll - 4 * turn_});
}

void cs_hair::sway_loose_hair(float lean) const {
    const float stream = 4 * speed_ + pitch_ / 2;
    const float trail = 5 * turn_;
    middle_[0].set_local_euler({stream + lean / 1.5f, 0, roll_ - trail});
    right_[0].set_local_euler({stream + lean / 2 - trail, 0, roll_ - trail});
    left_[0].set_local_euler({stream + lean / 2 + trail, 0, roll_ - trail});
}

void cs_hair::sway_fringe() const {
    const float stream = limited(speed_, 7);
    const float pitch = std::min(pitch_, 11.0f);
    const float trail = 5 * turn_;
    const float aside = trail + limited(roll_, 11);
    for (int i = 0; i < 3; ++i) fringe_[i].set_local_euler({(i == 1 ? 2 : 1) * stream + pitch / 1.5f, 0, aside});
    side_bone_left.set_local_euler({5 * stream + pitch + trail, 0, aside});
    side_bone_right.set_local_euler({5 * stream + pitch - trail, 0, aside});
}

void cs_hair::f_rot_reset() {
    parent_body.get<cs_customize>()->f_rot_reset();
    for (const strand* bones : {&left_, &middle_, &right_}) {
        for (const object bone : *bones) bone.set_local_rotation({});
    }
}

void cs_hair::f_backpack(object backpack) {
    f_rot_reset();
    for (const auto& skin : self().get_all_in_children<mesh_renderer>())
        skin->set_morph_weight(over_backpack, morph::full);
    const auto table = load_asset<backpack_table>("hair_on_backpack");
    if (!table || !table->styles.contains(self().name())) return;
    const backpack_rest& rest = table->styles.at(self().name());
    back_enable = false;
    // The mesh must have found its bones before any of them leaves the model.
    for (const auto& skin : self().get_all_in_children<mesh_renderer>()) skin->bones();
    for (const std::string& bone : rest.carried) hair_base.find_deep(bone).set_parent(backpack);
}

}  // namespace talvik
