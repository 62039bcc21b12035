/*
 * Runs the train ride by sliding the scenery: each frame every block of track moves back by the
 * distance that train_speed gives, and overtaking objects move forward by the same distance. A
 * block too far behind is set down ahead of the front one. Apart from this, a routine repeats a
 * tune and the next announcement without end.
 */
#include "flow/train_ride.h"

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr float announcement_pause = 30;  // s
constexpr float tune_length = 4;          // s
constexpr float block_length = 138.799f;  // m
constexpr float far_behind = -500;        // m
constexpr float well_ahead = 100;         // m
constexpr float tree_height = -3;         // m; the track runs on a bank
constexpr int tree_scatter = 90;          // m along the track

float travelled_this_frame() {
    // The speed is per physics step, so dividing by step_time makes it per second: 0.25 m in a
    // step of 0.02 s would be 12.5 m/s.
    return cs_intro::train_speed * frame_time / step_time;
}

}  // namespace

routine cs_intro::f_announce() {
    const std::array announcements{sfx0, sfx1, sfx2};
    for (;;) {
        co_await seconds(announcement_pause);
        sfx_src->play_one_shot(sfx_tune);
        co_await seconds(tune_length);
        sfx_src->play_one_shot(announcements[sfx_count]);
        sfx_count = (sfx_count + 1) % static_cast<int>(announcements.size());
    }
}

void cs_scroll::on_frame() {
    // The jump comes before the move, so a block that goes round still makes this frame's move.
    if (self().position().z < far_behind) go_to_front();
    self().set_position({0, 0, self().position().z - travelled_this_frame()});
}

void cs_scroll::go_to_front() const {
    const std::array blocks{rail_block0, rail_block1, rail_block2, rail_block3, rail_block4, rail_block5, rail_block6};
    const size_t own = std::ranges::find(blocks, self()) - blocks.begin();
    if (own == blocks.size()) return;
    // Needs the blocks to stand in rising number from front to back: when block 6 is last, block 0
    // leads, and 6 goes ahead of it.
    const object front = blocks[(own + 1) % blocks.size()];
    // A block that has had its turn in this frame is one move further on; uncorrected, the joint would open.
    const float moved = front.serial() < self().serial() ? travelled_this_frame() : 0;
    self().set_position({0, 0, front.position().z + moved + block_length});

    const object tree = self().child("Sakura");
    tree.set_active(true);
    tree.set_euler({0, random_int(0, 360), 0});
    const auto along = static_cast<float>(random_int(-tree_scatter, tree_scatter));
    // The height and z are absolute, so the tree is placed only after its block has moved.
    tree.set_position({tree.position().x, tree_height, self().position().z + along});
}

void cs_scroll_object::on_frame() {
    self().move({0, 0, travelled_this_frame()});
    if (self().position().z > well_ahead) self().destroy();
}

TALVIK_COMPONENT(cs_intro) {
    FIELDS(sfx_src, sfx_tune, sfx0, sfx1, sfx2);
    SHARED(train_speed);
}

TALVIK_COMPONENT(cs_scroll) {
    FIELDS(rail_block0, rail_block1, rail_block2, rail_block3, rail_block4, rail_block5, rail_block6);
}

TALVIK_COMPONENT(cs_scroll_object) {}

}  // namespace talvik
