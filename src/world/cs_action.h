#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/physics/queries.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/ui/rect.h"
#include "state/item_value.h"
#include "world/use_front.h"

namespace talvik {

// An interaction point: a trigger at which the use button does something, as its fields say.
class cs_action : public component {
public:
    static inline object interact_spot;  // the point whose screen or talk is open
    static inline object date_spot;      // the point of the event that is proposed or running
    // Screen pixels that markers are drawn clear of, such as the touch controls: under a button, one could be neither
    // seen nor tapped.
    static inline std::vector<ui_box> kept_clear;

    void on_create() override;
    void on_frame() override;

    void f_activate();
    void f_deactivate();
    bool usable() const;
    // Moves the marker's own place, to which it comes back after it has been kept clear of the controls.
    void place_marker(vec3 at);
    // Removes a pick-up that has been taken.
    void f_destroy();
    // How far the curtain is drawn, 0..100: eased towards, and at once.
    void f_curtains(int closure);
    void f_curtains_start(int closure);

    std::string action;   // its kind: "obtain", "shop", "door"...
    item_value obtain;    // what a pick-up gives
    std::string message;  // the key of what is said here
    int stamina = 0;      // its cost; from 2 up, a hungry or wet partner refuses
    bool obtain_infinite = false;
    object obj_ico;
    object parent_obj;              // whom it belongs to
    bool marker_lit = false;        // its bubble is drawn lit, as the point that the use button stands for
    bool marker_faint = false;      // its bubble is drawn faint, at her side in the picture, unless it is hidden
    bool marker_hidden = false;     // its bubble fades out, as its thing is not in sight
    bool marker_secondary = false;  // its bubble is drawn smaller and fainter, beside the one that is offered
    float marker_opacity = 1;       // as its bubble is drawn, easing toward what the three above ask

    // Where a marker's wall check is made from: her eyes, if she is there, and the lens.
    struct wall_check {
        vec3 marker, lens;
        std::optional<vec3> her_eyes;

        bool operator==(const wall_check&) const = default;
    };
    // Makes the wall check of a marker that was out of the picture in its last frame, as that frame would have.
    void check_walls_now();
    // A far marker, or one faded out of the picture, rests between the frames in which it is judged. Called when its
    // turn comes, when it could come into the picture, or when she, the lens or the input's freedom changed past what
    // it rested on.
    void end_rest();
    // Brings a resting marker to what the last frame would have made of it, before the state is read: its turn and
    // size, and its walls.
    void catch_up();

private:
    void set_usable(bool usable);
    void draw_curtain();
    // `showing`: the input is free, and no talk is framed.
    void size_marker(vec3 lens, float field_of_view, bool showing);
    void check_walls(bool in_view, const wall_check& from);
    void keep_marker_clear();
    void light_marker(bool offered);
    // Whether its opacity has come to what it asks.
    bool shade_marker(float from_lens);
    // Sizes, checks, lights and turns its bubble for this frame. Whether it has faded to what it asks.
    bool judge();
    void rest_if_idle(bool curtain_still);

    float cweight = 0;
    float cweight_target = 0;
    vec3 icon_home{0};  // the marker's own place, from which it is moved clear
    bool icon_moved = false;
    texture plain_picture, lit_picture;
    blending plain_blend = blending::cutout;
    std::optional<wall_check> unchecked_walls;  // put off in its last frame, as it was out of the picture
    // The last check made, which holds while she, the lens and the marker stand still and no wall comes or goes.
    struct walls_answer {
        wall_check asked;
        uint64_t colliders;  // their version
        bool walled;
    };
    std::optional<walls_answer> last_walls;
    kept_ray her_rays, lens_rays;  // what the check's two rays last found, as it is asked again as they move
    kept_ray her_sight_rays, lens_sight_rays;  // the same of the look for its thing
    bool walled(const wall_check& check);
    bool listed_unchecked = false;

    // The face of its thing, from the box found when it was first asked for and found again only when the point
    // changed hands or the box went.
    std::optional<use_front> thing_front();
    std::optional<used_box> used;
    object thing_looked_in;
    bool thing_looked_up = false;
    // What the last look found: whether its bubble stands against her, and its thing is in sight, and by which spot.
    bool looked_in_view = false;
    bool looked_pinned = false;
    bool thing_seen = true;
    uint8_t last_spot_seen = 0;
    uint8_t look_turn = next_look_turn++ % 3;  // the frames, of every three, in which it looks
    static inline uint8_t next_look_turn = 0;
    vec3 judged_at{0};       // where its bubble stood when last judged
    int64_t judged_in = -1;  // the frame
    bool resting = false;
};

}  // namespace talvik
