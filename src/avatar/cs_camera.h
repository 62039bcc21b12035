#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "avatar/character/cooldown.h"
#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "state/codes.h"

namespace talvik {

class cs_body;
struct use_front;

// The game's camera. It orbits a view point above its target, eases toward what the pointer and the current mode ask
// for, and keeps clear of walls. "x" is its yaw and "y" its pitch, in degrees. Within 3 m of a character it never
// looks up from below their hips. Each group below names its file in avatar/camera/.
class cs_camera : public component {
public:
    // How far the view turns aside, to leave room for a panel.
    // `between_two` turns the lens off the one that it orbits, to leave the screen's middle between two who face each
    // other.
    enum class side_offset { none, beside_book, beside_items, beside_salon, selfie, aiming, beside_title, between_two };

    // Wide enough to show her from head to feet, and the floor round her feet, from the usual distance.
    static constexpr float usual_field_of_view = 36;  // degrees
    // The phone's camera frames as a phone does, narrower than the game's view, and zooms in from there.
    static constexpr float phone_field_of_view = 30, phone_narrowest = 10;  // degrees
    // Where the view comes round to, off what crowds it, is judged in the picture round her at her eyes, 30 degrees
    // high, not in the wider one lowered to her waist: its floor and its edges would turn the view away from the room
    // that she faces, onto a wall, as she got up from her bed.
    static constexpr float heading_field = 30;  // degrees
    // Held in by a wall nearer than `roomy_distance` m, the lens widens, up to `widest_field` degrees, so that she
    // stays about the same size.
    static constexpr float roomy_distance = 3.3f, widest_field = 62;
    // How much faster the wheel zooms at each step of the setting, 0 for none.
    static constexpr float zoom_speed(int boost) { return 1 + static_cast<float>(boost) / 1.5f; }

    static inline camera_mode camera_lock = camera_mode::follow;
    static inline object action_details;                   // what the details view shows
    static inline float details_x_target = 0;              // heading of the details view's object
    static inline float details_y_target = 0;              // and its pitch
    static inline bool mouse_rb_active = false;            // the user is turning the view
    static inline float mouse_pos_x = 0, mouse_pos_y = 0;  // the date pointer from the screen's middle, -0.5..0.5

    // ---- The rig: rig.cpp

    void on_start() override;
    void on_after_animation() override;
    // At a level's start, and a day's.
    void f_cam_start();
    // One step from now, to suit the player's posture.
    void f_default_height();
    void f_default_chara_height();
    // Keeps the view point at its height across a change of target.
    void f_fix_camheight(object old_target, object new_target);
    void f_set_ratio();
    void set_field_of_view(float degrees);

    // ---- The pointer: steering.cpp

    // A press on the world, and its release. A short one uses the raised tool.
    void f_mouse_rb();
    void f_mouse_up();
    // A distance chosen by the user, which the camera keeps and comes back to after a wall, as it does a wheel's.
    void f_zoom_to(float distance);
    // Whether the line of somebody whom she talks with is showing.
    static bool in_talk();
    // Whether the view still frames a talk: its line showing, or its choices waiting.
    static bool talk_in_view();
    // m; the nearest that the wheel or the zoom button brings the lens, which still shows her head and shoulders. A
    // wall behind her may hold it nearer, down to `min_dist`.
    static constexpr float nearest_chosen = 1.6f;

    // ---- Modes: modes.cpp

    // Without a target: the player.
    void f_camera_lock(camera_mode mode, object target = {});
    void f_cam_restore();
    // With a tool that shoots, the camera stays near and looks past the shoulder.
    void f_wgun_lock(bool shoots);
    void f_wgun_reset();
    // In the follow mode, the view keeps behind `runner`, over her right shoulder, looking where she runs, until it is
    // let go. It cuts there at once, as she has just been put at a start. Let go, it may swing `turn` degrees round
    // her, to see her face at a finish.
    void f_follow_behind(object runner);
    void f_follow_free(float turn = 0);
    // The following view turns round behind the player so that `point` shows beyond her, `aside` degrees aside of
    // her as she sees it. The usual pitch shows the ground up to a thing some metres off; a steeper one, a thing a
    // metre or two from her feet, which needs to lie farther round to clear her body.
    static constexpr float look_toward_pitch = 8;   // degrees
    static constexpr float look_toward_aside = 20;  // degrees: straight behind her, she would hide what is to be seen
    void f_look_toward(vec3 point, float pitch = look_toward_pitch, float aside = look_toward_aside);
    // Whether the view has come round to show the counter, the cooker or the board that she stands at, which is what
    // she came for and keeps the view while she stays.
    bool frames_a_front() const;
    // The counter, the cooker or the board that she stands offered at, if any.
    object thing_used() const;
    // Whether she has turned the view by a drag since she last walked: what she turned it to, she means to look at.
    bool dragged_since_walked() const { return dragged_away; }

    // ---- Close-ups: close_ups.cpp

    void f_zoom_spot(object spot);
    void f_zoom_simple(object spot);
    // "selfie", or anything else for a photo.
    void f_phone_zoom(std::string_view mode);
    // Leaves the mode as it is.
    void f_zoom_disable();
    void f_player_hide();
    void f_player_unhide();

    object camera_target;
    object cam_inv_target;  // a marker: the focus of a kiss, the date pointer, or the lens in a selfie
    object cam3_rem;        // the camera volume to return to
    object camera_phone;
    int selfie_cooldown = 15;  // frames until the companion looks into the lens

    float camera_x_current = 0, camera_x_target = 0;
    float camera_y_current = 0, camera_y_target = 0;
    float camera_y_wgun = 0;                                      // the pitch that tools are aimed at
    float camera_dist_current = 3.3f, camera_dist_target = 3.3f;  // m
    // m that the player chose by the wheel or the zoom button, which the lens goes back to after a wall or a close-up.
    // Neither of those changes it: a close-up opened by a wall would else bring the lens back to the wall's distance.
    float camera_dist_remember = 3.3f;
    float target_height = 1.5f, current_height = 1.5f;  // m of the view point above the target
    float default_height = 1.5f;                        // m, for the player's posture
    side_offset camera_angled = side_offset::none;

private:
    struct orbit {
        float pitch, yaw, distance;
        float lean = 0;  // degrees that the lens stands round from `yaw`, looking on along it
    };
    struct ride_pose {
        vec3 position;
        quat rotation;
    };

    static constexpr float min_dist = 1;  // m
    // m; the nearest that a wall may push the lens in, where it would else stand inside the wall: just behind her head
    static constexpr float closest = 0.35f;
    static constexpr float min_angle = -15;      // degrees
    static constexpr float lens_radius = 0.23f;  // m kept clear

    // rig.cpp
    static bool using_phone();
    vec3 spot_of(const orbit& place) const;
    bool lowers_aim() const;
    // Degrees that the lens looks down past the view point there, to the aim lowered by `aim_lowered`.
    float aim_tilt(const orbit& place) const;
    // The way that the lens looks from there, as the picture shows it.
    quat looking_from(const orbit& place) const;
    // The way that headings are judged from there: at the view point, not lowered.
    static quat judging_view(const orbit& place) { return from_euler(place.pitch, place.yaw, 0); }
    orbit current_orbit() const { return {camera_y_current, camera_x_current, camera_dist_current}; }
    void aim_at(object target, float height, const orbit& place);
    void find_view_point();
    void ease();
    void place_on_orbit();
    void ease_side_offset();
    void widen_when_cramped();
    void keep_decent();
    routine f_def_height();

    // steering.cpp
    void read_presses();
    // True if the move that was asked for met something.
    bool zoom(float amount);
    bool use_turn(vec2 turn, float zoom_amount);
    bool drag_orbit(vec2 turn);
    struct pitch_range {
        float lowest, highest;  // degrees
    };
    // For a lens that stands that far back, in m.
    pitch_range drag_pitch_range(float distance) const;
    // A lens lowered or raised in the open would look up into the first ceiling that she walks under, or down onto the
    // floor past her.
    void keep_pitch_under_ceiling();
    void turn_details(vec2 turn);
    void turn_phone(vec2 turn, float zoom_amount);
    bool steer();
    // By touch, where she stops offered a seat that she walked up to, the view comes round and down to show it.
    void show_seat_come_to();

    // obstacles.cpp
    // How far from the view point the way to that place is blocked, within `reach`.
    std::optional<float> f_check_obstacles(const orbit& place, float reach) const;
    std::optional<float> obstacle_before(const orbit& place) const { return f_check_obstacles(place, place.distance); }
    void extend_again();
    void avoid_obstacles();
    std::optional<float> inside_wall(const orbit& place) const;
    void keep_out_of_wall();
    // Degrees that the lens leans round her, looking on the same way, while a thick wall holds it near.
    float over_shoulder(const orbit& place);
    // Within `widest` degrees either way.
    bool swing_aside(int widest);
    void turn_from_crowding();
    bool come_round_behind(const cs_body& body, float enough);
    void rise_over_wall();
    void keep_off_stalls();
    // A wall or a stall's end that runs beside the lens, as one that she walks along, fills that side of the picture:
    // the lens eases round her toward the open side and looks on along the same heading, so that the keys steer as
    // they did and she stands a little aside in the picture.
    void lean_off_walls();
    // Degrees that the lens leans round her toward the middle of the counter that the view came round to.
    float lean_toward_front() const;
    // The heading, in degrees, that looks aslant along a wide front toward its middle from past its end, where she
    // stands; nothing where she stands before it.
    std::optional<float> aslant_from_end(const use_front& front) const;
    // m from the lens, across the view, to the nearest wall or prop beside it that stands nearer than she does.
    float room_beside(const orbit& place) const;
    // The share of the picture that a wall or a prop fills which stands well nearer the lens than she does.
    float walled_before_her(const orbit& place) const;
    // The views round one that crowds the picture, judged a few in each frame; the turn comes once all are judged.
    struct crowd_search {
        float pitch, yaw, distance;  // of the view judged
        bool fronted = false;        // a lamp or a plant stands before her: the least turn that clears it, first
        float looming = 0;           // of the picture, by `fronting`, that it fills in the view itself, if fronted
        bool with_room = true;       // in the first round for a lamp, only views in which the room shows past her
        bool walled = false;         // only a bare wall shows past one who has just got up: a view of the room
        bool crowded = false;        // else, or where none clears it, the least crowded view
        int next = -1;               // the candidate judged next, by the least turn first; -1 for the view itself
        std::optional<float> best;   // degrees of yaw, of the least crowded view so far
        float best_score = 0;
        std::optional<float> least_looming;  // and of the least crowded by the lamp or the plant with the rest
        float least_looming_score = 0;
    };
    void ease_from_crowding();
    bool may_ease_from_crowding() const;
    // Standing, or taking the step off a bed, which ends where she stands.
    bool on_her_feet() const;
    void turn_when_clear();
    bool judge_crowding(crowd_search& search, int budget) const;
    bool grazes(const orbit& place) const;
    // Whether a wall close behind her, turned to the lens, crowds the picture: one who stands against it has it in
    // every view from the room.
    enum class wall_behind { counts, left_out };
    // The share of the picture from there that a solid a step from her fills, at her chest; or, `by_lens`, also one
    // within reach of the lens, across her height.
    float crowding(const orbit& place, object used, bool by_lens = false,
                   wall_behind behind = wall_behind::counts) const;
    float flank(const orbit& place, object used) const;
    // The share of the picture across her height that a solid well before her fills, by how much larger than her it
    // shows there; or, once that is past `above`, what it is by then.
    float fronting(const orbit& place, float above = std::numeric_limits<float>::infinity()) const;
    // The share of the picture across her height in which a wall stands within a few steps beyond her, as it does all
    // over a view of the wall that she stands before, where nothing of the room shows.
    float walled_in(const orbit& place) const;
    void tilt_clear();
    void see_past_obstacles();
    static std::optional<float> nearest_hit(vec3 from, float radius, vec3 to, layer_mask layers);
    // Riding a wheel's cabin: how far the lens may go along `place` and stay within its walls.
    std::optional<float> room_in_cabin(const orbit& place) const;
    std::optional<float> room_at_crane(const orbit& place) const;
    static constexpr float first_view_pitch = 5;  // degrees
    static constexpr float over_bed = 15;         // degrees higher, for one asleep
    float first_view_yaw(float behind, float pitch) const;
    // Sat down at a desk or a table, she is seen from behind, a little aside, over what lies before her.
    void frame_seated();
    bool seat_has_back(const cs_body& body) const;
    void frame_past_seat_back(const cs_body& body);
    // The nearest to `best` from which the whole body can be seen.
    std::optional<float> find_clear_yaw(float best) const;

    // modes.cpp
    void follow_player();
    void open_screen(camera_mode mode, object target);
    void look_at_point(object target);
    void enter_volume(camera_mode mode, object volume);
    void view_closely();
    void show_title(object target);
    void show_details();
    void board_coaster(object rider);
    void place_in_volume();
    void ride_along();
    void keep_behind();

    // close_ups.cpp, kiss_view.cpp
    object marker();
    void drop_marker();
    static bool offers_find_low();
    float height_difference(object spot) const;
    void centre_on_talk();
    void look_past_player();
    bool frame_talk();
    float yaw_after_talk(object other) const;
    // Degrees from the line between the two that the talk's lens stands round, and m from their middle, from which
    // the two show side by side.
    static constexpr float talk_aside = 55, talk_distance = 2.4f;
    float talk_side(float towards_her, vec3 way) const;
    float talk_view_cost(const orbit& place, float wanted) const;
    float talk_room(const orbit& place) const;
    bool talk_view_blocked(const orbit& place) const;
    bool turning_to_talk_view() const;
    void look_down_at_seated();
    bool swings_past_to_seated();
    void point_at_date();
    void follow_selfie();
    void begin_kiss();
    void frame_kiss();

    vec3 player_pos;                       // the view point
    vec3 talk_centre{0};                   // m it has moved toward whoever she talks with, or a find
    object talk_framed;                    // the face of whoever the lens last came round for, in a talk
    std::optional<float> yaw_before_talk;  // degrees, to go back to when the talk ends
    float yaw_in_talk = 0;                 // degrees, where it came round to
    float max_dist = 15;
    float max_angle = 85;
    float inv_offset = 0;   // degrees turned aside
    float lerp_time = 0;    // s that this has been easing
    float extra_view = 0;   // degrees that the lens has widened
    float aim_lowered = 0;  // m that the lens looks below the view point, toward her waist, eased
    float risen = 0;        // degrees that the lens has risen over her, above the pitch asked for, to keep off a wall
    float lean = 0, lean_wanted = 0;  // degrees that the lens stands round from its heading, off a wall beside it
    // The lean off what stands before her, judged once for where she stands and the view that she stands in.
    struct walled_judgement {
        vec3 at;
        float pitch, yaw, distance, lean;
    };
    std::optional<walled_judgement> walled_judged;
    std::vector<object> near_lean;  // people near the lens when the lean was judged
    std::optional<float> yaw_before_screen;
    cooldown mouse_click;  // runs while a release would be a tap
    ivec2 fitted_screen{0};
    ride_pose on_rider;  // in the coaster, relative to the target
    object runner;       // followed from behind while set
    std::vector<ref<component>> hidden_parts;
    bool holding_player = false;    // kinematic only because she is hidden
    bool turned_into_wall = false;  // the user turned the camera where a wall stands too close behind her
    bool pressed_in = false;        // a thick wall holds the lens nearer her than `min_dist`, on her side of it
    float shoulder = 0;             // degrees that the lens leans over her shoulder meanwhile, eased
    float slid_toward_lens = 0;     // degrees that walls slid the lens aside since she began walking toward it
    bool user_turned = false;       // since she last walked
    bool dragged_away = false;      // a drag turned the view since she last walked; a press alone does not
    bool under_ceiling = false;     // in the last frame that the view followed her
    float since_walked = 0;         // s
    object framed_at;               // the counter or board that the lens last came round to show
    object offered_last;            // what the use button stood for in the last frame
    float offered_for = 0;          // s that it has stood for that while she stood still
    std::optional<vec3> stood_at;   // where she has stood still, for the crowding turn
    float stood_for = 0;            // s that she has stood there
    bool crowd_judged = false;      // whether the view has been judged for crowding since she stood there
    std::optional<crowd_search> searching;
    object swung_past;         // the point of the seated person or find that the lens last swung aside to show
    bool seat_framed = false;  // since she last sat down at a desk or a table
    bool just_rose = false;    // she has got up from a bed or a seat and not yet walked
    posture last_posture = posture::free;  // in the last frame, to tell when she gets up
    float raised_over_bed = 0;             // degrees that the day's first view rose over her bed
    bool stepping_off = false;             // the step that she takes off a bed, on her feet
    std::optional<float> turn_on_rising;   // degrees of yaw that the view comes round to once the way is clear

    // The seat that she came up to by touch.
    object seat_shown;          // its point, that the lens last came round to show
    bool came_walking = false;  // she has walked, on her feet, since then
    // Degrees of pitch that the lens looked down from before it came round there, and the pitch that it set.
    std::optional<float> pitch_before_seat;
    float seat_pitch_set = 0;
};

}  // namespace talvik
