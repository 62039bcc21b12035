// `rally`: a player of tennis who waits mid-court, steps across into the line of each ball that comes back and swings
// as it rises from its bounce, fetches one that got past her, by the movement keys and a click, until the match is
// over.
#include <optional>
#include <ranges>
#include <set>

#include "avatar/cs_camera.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/rigid_body.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

constexpr float net_distance = 7.5f;   // m before the net where she waits, to meet a return as it rises from its bounce
constexpr float deepest = 14.3f;       // m before the net that she goes: nearer the fence, the camera swings aside
constexpr float close_enough = 0.15f;  // m off her place that she lets be
constexpr float swing_delay = 0.35f;   // s from the click until the racket meets the ball, and a frame or two more
constexpr float reach = 0.8f;      // m across from the racket; it sweeps 1.5 m round, but a ball at its edge flies wild
constexpr int recovery = 45;       // frames between swings: the racket is not back up any sooner
constexpr int longest = 200 * 60;  // frames; a match has 90 s of play, and waits while the ball is out of play

// The keys that she holds, so that each is pressed and let go once.
class held_keys {
public:
    ~held_keys() { set({}); }

    void set(const std::set<std::string>& wanted) {
        for (const std::string& key : std::set{held_}) {
            if (!wanted.contains(key)) post(key, false);
        }
        for (const std::string& key : wanted) {
            if (!held_.contains(key)) post(key, true);
        }
    }

private:
    void post(const std::string& key, bool down) {
        input::post(input::key_event{key, down});
        if (down)
            held_.insert(key);
        else
            held_.erase(key);
    }

    std::set<std::string> held_;
};

// Along one axis: the key toward the goal, or none when she is there already.
void toward(float from, float to, const char* less, const char* more, std::set<std::string>& keys) {
    if (std::abs(to - from) < close_enough) return;
    keys.insert(to < from ? less : more);
}

// Where the ball will be in `time` seconds, as if nothing stood in its way.
vec3 flight(vec3 at, vec3 velocity, float time) {
    constexpr float gravity = 9.81f;  // m/s²
    return at + velocity * time - world_up * (gravity * time * time / 2);
}

class tennis_player {
public:
    tennis_player() : net_(find_object("obj_tennis_net")), ball_(net_.child("pf_tennis_ball")) {
        if (!net_ || !ball_) throw data_error("there is no tennis court");
    }

    void play() {
        held_keys keys;
        for (int frame = 0; cs_main::vr == event_game::tennis; ++frame) {
            if (frame == longest) throw data_error("the match does not end");
            keys.set(steer());
            if (!turning_ && swing_due(frame)) swing(frame);
            if (frame > swung_ + 2) aim(frame);
            advance();
            if (frame == swung_ + 2) tap(false);
        }
        if (turning_) input::post(input::button_event{pointer(), dragged_, false});
    }

private:
    // Across into the ball's line as it comes over, back before the net as it goes; after a ball that has got past
    // her, or lies on her side, round the fence if it has left the court.
    std::set<std::string> steer() const {
        const vec3 own = cs_main::obj_player.position(), at = ball_.position();
        vec3 goal = net_.position() - world_forward * net_distance;
        const vec3 velocity = ball_.get<rigid_body>()->velocity();
        const bool mine = at.z < net_.position().z;
        if (mine && (velocity.z > -1 || at.z < own.z)) {
            goal = at - world_forward * 0.8f;  // behind it, so that it lies ahead
        } else if (velocity.z < -1 && at.z > own.z) {
            goal.x = flight(at, velocity, (at.z - own.z) / -velocity.z).x;
        }
        // Within the fence she keeps off it; a ball beyond it has left the court, and is fetched.
        if (at.z > net_.position().z - deepest) goal.z = std::max(goal.z, net_.position().z - deepest);
        // The keys push along the view, which she turns to aim: the way there is taken in its terms.
        const float view_yaw = cs_main::camera_rig()->self().euler().y;
        const vec3 way = angle_axis(-view_yaw, world_up) * flattened(next_corner(own, goal) - own);
        std::set<std::string> keys;
        toward(0, way.x, "a", "d", keys);
        toward(0, way.z, "s", "w", keys);
        if (distance(own, goal) > 2) keys.insert("left shift");
        return keys;
    }

    static vec3 next_corner(vec3 own, vec3 goal) {
        constexpr float corner_cut = 0.35f;  // m
        for (const vec3 corner : find_path(own, goal)) {
            if (length(flattened(corner - own)) > corner_cut) return corner;
        }
        return goal;
    }

    bool swing_due(int frame) const {
        if (frame < swung_ + recovery) return false;
        const object player = cs_main::obj_player;
        const vec3 racket = player.position() + (player.forward() + player.up()) * 0.5f;
        const vec3 ahead = flight(ball_.position(), ball_.get<rigid_body>()->velocity(), swing_delay);
        // Heights are left loose: a ball that the flight puts under the court has bounced up again.
        constexpr float highest = 2;  // m
        return distance(flattened(ahead), flattened(racket)) < reach && ahead.y < highest &&
               ball_.position().z < net_.position().z + 1;
    }

    void swing(int frame) {
        swung_ = frame;
        tap(true);
    }

    static vec2 centre() { return vec2{0.5f, 0.7f} * vec2{input::screen_size()}; }
    static int pointer() { return input::touch_mode() ? 0 : input::mouse_id; }

    static void tap(bool down) {
        if (down) input::post(input::motion_event{pointer(), centre(), {}});
        input::post(input::button_event{pointer(), centre(), down});
    }

    // The body turns with the camera: she keeps it on the middle of the far half, dragging it round when it is off by
    // much, as a fence close behind her swings it aside, and holds still meanwhile. A drag is no tap, so no swing.
    void aim(int frame) {
        constexpr float square = 1.5f, askew = 6;  // degrees
        constexpr float pixels_a_degree = 0.5f, fastest = 8;
        constexpr float aimed_depth = 6;  // m beyond the net
        const vec3 own = cs_main::obj_player.position();
        const vec3 aimed = way_back(own).value_or(net_.position() + world_forward * aimed_depth);
        const float wanted = degrees(std::atan2(aimed.x - own.x, aimed.z - own.z));
        const float off = delta_angle(wanted, cs_main::camera_rig()->camera_x_target);
        if (!turning_ && (std::abs(off) < askew || frame < swung_ + recovery)) return;
        if (!turning_) {
            turning_ = true;
            dragged_ = centre();
            input::post(input::motion_event{pointer(), dragged_, {}});
            input::post(input::button_event{pointer(), dragged_, true});
            return;
        }
        if (std::abs(off) < square) {
            turning_ = false;
            input::post(input::button_event{pointer(), dragged_, false});
            return;
        }
        const vec2 move{-std::copysign(std::clamp(std::abs(off) * pixels_a_degree, 1.0f, fastest), off), 0};
        dragged_ += move;
        input::post(input::motion_event{pointer(), dragged_, move});
    }

    // Out of the court, she plays the ball back in by the way that she would walk, through the gate.
    std::optional<vec3> way_back(vec3 own) const {
        constexpr float far_enough = 1;  // m
        const std::vector<vec3> way = find_path(own, net_.position() - world_forward * net_distance);
        for (const vec3 corner : way | std::views::take(way.empty() ? 0 : way.size() - 1)) {
            if (length(flattened(corner - own)) > far_enough) return corner;
        }
        return std::nullopt;
    }

    object net_, ball_;
    int swung_ = -recovery;
    bool turning_ = false;
    vec2 dragged_;
};

void rally(arguments&) {
    if (cs_main::vr != event_game::tennis) throw data_error("no match is being played");
    tennis_player{}.play();
}

const command rallying{"rally", rally};

}  // namespace
}  // namespace talvik::play
