// `rally`: a player of tennis who reads each ball's flight, its bounces too, runs to where she can first meet it on
// her side, swings so that the racket meets it there, and keeps her aim on the far half, drawing her partner away
// from the gate's side; she fetches one that got past her or left the court, by the movement keys and a click, until
// the match is over.
#include <limits>
#include <optional>
#include <ranges>
#include <set>

#include "avatar/cs_camera.h"
#include "minigames/tennis/partner.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/rigid_body.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

constexpr float frame_time = 1.0f / 60;  // s
constexpr float gravity = 9.81f;         // m/s²
constexpr float ball_radius = 0.05f;     // m
constexpr float ball_bounce = 0.6f;      // share of its speed into the court that a ball keeps
constexpr float ball_glide = 0.72f;      // share of its speed along the court that a ball keeps at a bounce
constexpr float net_distance = 7.5f;     // m before the net where she waits while she cannot tell where a ball goes
constexpr float deepest = 14.3f;         // m before the net that she goes: nearer the fence, the camera swings aside
constexpr float half_width = 8.5f;       // m from the middle of the court to its side fences
constexpr float fence = 15;              // m from the net to the fences behind each half
constexpr float fence_height = 2.6f;     // m
constexpr float off_net = 0.8f;          // m that she keeps before the net
constexpr float close_enough = 0.15f;    // m off her place that she lets be
constexpr float full_run = 6;            // m/s
constexpr float braking = 15;            // m/s² that she is sure to slow by, the keys held the other way
constexpr float speed_enough = 0.3f;     // m/s off the speed that she wants that she lets be
constexpr int swing_lead = 21;           // frames from the press until the racket meets the ball: a tap and the swing
constexpr float racket_ahead = 0.5f;     // m ahead of her feet, and as high, the middle of the racket's sweep
constexpr float meet_ahead = 1.1f;       // m ahead of her feet where she meets the ball: short of the racket's middle
constexpr float body_clear = 0.6f;       // m ahead of her feet within which a ball meets her body first
constexpr float reach = 1.3f;            // m round it that she trusts
constexpr float sweep = 1.5f;            // m round it that it sweeps
constexpr float top_speed = 4.5f;        // m/s that she is sure to make good on the way, slowing to stop at its end
constexpr float start_up = 0.2f;         // s that she loses getting going
constexpr float there = 0.5f;            // m off a place that she can make up at any time
constexpr float settling = 0.2f;         // s that she would stand at her place before the ball comes
constexpr float askew = 5;               // degrees off her aim at which she turns the view
constexpr float aimed_within = 8;        // degrees off her aim within which she plays a ball that lies about
constexpr float facing_within = 45;      // degrees off it within which she plays any: else into the fence behind her
constexpr int tap_frames = 15;           // frames: the button let go sooner after its press is a tap, a swing
constexpr int recovery = 45;             // frames between swings: the racket is not back up any sooner
constexpr int foresight = 240;           // frames of a flight that she reads ahead
constexpr int longest = 200 * 60;        // frames; a match has 90 s of play, and waits while the ball is out of play
constexpr float partner_stroke = 12.5f;  // m/s that her stroke gives the ball from mid-half, and more from deeper
constexpr float partner_lift = 25;       // degrees up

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

// Along one axis: the key toward the goal, or none when she is within `enough` of it.
void toward(float from, float to, const char* less, const char* more, std::set<std::string>& keys, float enough) {
    if (std::abs(to - from) < enough) return;
    keys.insert(to < from ? less : more);
}

bool on_court(vec3 at, vec3 net) {
    return std::abs(at.x - net.x) < half_width && std::abs(at.z - net.z) < fence;
}

// The way in, a gap in the fence behind her half at its far right, opens into a lane outside the fence, closed toward
// the middle and open to the right, with a kick board across its mouth: a ball may lie in the lane.
constexpr float gap_middle = 7.5f;                   // m right of the middle of the court
constexpr float lane_width = 1.6f, lane_closed = 5;  // m; and where its closed end stands right of the middle
constexpr float lane_mouth = 11.8f;                  // m right of the middle: its kick board
vec3 gate(vec3 net) {
    return net + world_right * gap_middle - world_forward * fence;
}

bool through_gate(vec3 at, vec3 net) {
    constexpr float gate_half = 1;  // m
    return at.z < net.z - fence && std::abs(at.x - gate(net).x) < gate_half;
}

bool in_lane(vec3 at, vec3 net) {
    const vec3 off = at - net;
    return off.z < -fence && off.z > -fence - lane_width && off.x > lane_closed && off.x < lane_mouth;
}

// Where a ball will be in each of the frames to come: it falls, bounces off the court losing some of its speed, and
// comes off a fence that it meets lower than its top. `net` is the foot of the net.
std::vector<vec3> flight(vec3 at, vec3 velocity, vec3 net, int frames = foresight) {
    std::vector<vec3> path;
    path.reserve(static_cast<size_t>(frames));
    bool inside = on_court(at, net);
    for (int frame = 0; frame < frames; ++frame) {
        velocity.y -= gravity * frame_time;
        at += velocity * frame_time;
        if (at.y < net.y + ball_radius && velocity.y < 0) {
            at.y = net.y + ball_radius;
            velocity = vec3{velocity.x * ball_glide, -velocity.y * ball_bounce, velocity.z * ball_glide};
        }
        if (inside && !on_court(at, net)) {
            if (at.y > net.y + fence_height || through_gate(at, net)) {
                inside = false;  // over it or through the gate, and out
            } else {
                if (std::abs(at.x - net.x) >= half_width) velocity.x *= -ball_bounce;
                if (std::abs(at.z - net.z) >= fence) velocity.z *= -ball_bounce;
                at.x = std::clamp(at.x, net.x - half_width, net.x + half_width);
                at.z = std::clamp(at.z, net.z - fence, net.z + fence);
            }
        }
        path.push_back(at);
    }
    return path;
}

// Where a stroke of hers from `from` will come up from its bounce, on the player's side, to meet the racket: she sends
// it on a little toward the middle of the court, and farther from deeper.
vec3 partner_return(vec3 from, vec3 net) {
    constexpr float inward = 10;  // degrees toward the middle, about as much as she turns it on the whole
    const float depth = from.z - net.z;
    const float speed = partner_stroke * std::clamp(depth / 10, 1.0f, 1.5f);
    const float lift = radians(partner_lift), turn = radians(from.x > net.x ? -inward : inward);
    const vec3 way{std::cos(lift) * std::sin(turn), std::sin(lift), -std::cos(lift) * std::cos(turn)};
    const std::vector<vec3> path = flight(from + world_up - world_forward, way * speed, net);
    bool bounced = false;
    for (const vec3 at : path) {
        bounced = bounced || at.y <= net.y + ball_radius;
        if (bounced && at.y > net.y + racket_ahead) return at;
    }
    return path.back();
}

class tennis_player {
public:
    tennis_player()
        : net_(find_object("obj_tennis_net")),
          ball_(net_.child("pf_tennis_ball")),
          partner_(ball_game_partner::find().self()) {
        if (!net_ || !ball_) throw data_error("there is no tennis court");
    }

    void play() {
        held_keys keys;
        for (frame_ = 0; cs_main::vr == event_game::tennis; ++frame_) {
            if (frame_ == longest) throw data_error("the match does not end");
            read();
            keys.set(steer());
            if (swing_due()) swing();
            if (frame_ > swung_ + 2) aim();
            const vec3 before = ball_.position();
            advance();
            if (frame_ == swung_ + 2) tap(false);
            check_fences(before);
        }
        // A match that ends within a swing's tap would leave the button down, and the next press, as on a thing in
        // the bag, would be taken for none.
        if (frame_ <= swung_ + 2) tap(false);
        if (turning_) stop_turning();
    }

private:
    // The ball's flight from here on, and the first frame of it in which she can meet it, and where she stands then:
    // under it, with the racket's sweep round it, where she can be in time.
    void read() {
        const vec3 net = net_.position(), own = cs_main::obj_player.position();
        path_ = flight(ball_.position(), ball_.get<rigid_body>()->velocity(), net);
        meet_.reset();
        if (!on_court(ball_.position(), net)) return;  // fetched, by the way round
        const vec3 facing = flattened(cs_main::obj_player.forward());
        // Where she cannot be in time, she still runs for the place that she comes nearest to making.
        float least_short = std::numeric_limits<float>::max();
        for (int frame = swing_lead; frame < static_cast<int>(path_.size()); ++frame) {
            const vec3 at = path_[static_cast<size_t>(frame)];
            if (at.z > net.z + 0.3f) continue;
            if (!on_court(at, net)) break;
            const float rise = at.y - (net.y + racket_ahead);
            if (std::abs(rise) > reach - 0.3f) continue;  // leaves room to be off her place
            vec3 stand = vec3{at.x, own.y, at.z} - facing * meet_ahead;
            stand.z = std::clamp(stand.z, net.z - deepest, net.z - off_net);
            const float way = length(flattened(stand - own));
            // Already about there, she is in time: else, as the ball comes, she would back off before it.
            const float time = static_cast<float>(frame) * frame_time - start_up - settling;
            const float short_by = way < there ? 0 : way - top_speed * time;
            if (short_by < least_short) {
                least_short = short_by;
                meet_ = {frame, stand};
            }
            if (short_by <= 0) break;
        }
    }

    // To where she meets the ball; else where her partner's next stroke will come down, or behind a ball that lies
    // on her side or beyond the fence, to play it back.
    std::set<std::string> steer() const {
        const vec3 own = cs_main::obj_player.position(), at = ball_.position(), net = net_.position();
        const vec3 velocity = ball_.get<rigid_body>()->velocity();
        vec3 goal = net - world_forward * net_distance;
        const bool mine = at.z < net.z;
        if (!on_court(at, net)) {
            // Out of the court: after it, the way round, and behind it from the gate, to play it in through the gate.
            goal = at - normalized(flattened(in_through(at, net) - at)) * racket_ahead;
        } else {
            if (frame_ < swung_ + swing_lead) {
                goal = struck_from_;  // she stays on her way to where the racket meets it, until it has
            } else if (meet_) {
                goal = meet_->second;
            } else if (mine && (length(velocity) < 2 || at.z < own.z)) {
                // Lying about, or got past her: behind it, so that it lies ahead.
                goal = at - world_forward * racket_ahead;
            } else if (partner_) {
                const vec3 from = partner_.position();
                const vec3 coming = partner_return({from.x, net.y, std::max(from.z, net.z + 1)}, net);
                goal = {coming.x, own.y, coming.z - racket_ahead};
            }
            // She keeps off the fence: nearer it, the camera swings aside.
            goal.z = std::clamp(goal.z, net.z - deepest, net.z - off_net);
            goal.x = std::clamp(goal.x, net.x - half_width + 1, net.x + half_width - 1);
        }
        // She runs at the speed from which she can still stop there, and brakes by the keys the other way: let go at a
        // run, she would slide on past it.
        const vec3 to = flattened(next_corner(own, goal) - own);
        const float left = std::max(length(to) - close_enough, 0.0f);
        const float wanted = std::min(full_run, std::sqrt(2 * braking * left));
        const auto body = cs_main::obj_player.get<rigid_body>();
        const vec3 change = (left > 0 ? normalized(to) * wanted : vec3{}) - flattened(body ? body->velocity() : vec3{});
        // The keys push along the view, which she turns to aim: the change is taken in its terms.
        const float view_yaw = cs_main::camera_rig()->self().euler().y;
        const vec3 way = angle_axis(-view_yaw, world_up) * change;
        std::set<std::string> keys;
        toward(0, way.x, "a", "d", keys, speed_enough);
        toward(0, way.z, "s", "w", keys, speed_enough);
        if (length(change) > 1) keys.insert("left shift");
        return keys;
    }

    static vec3 next_corner(vec3 own, vec3 goal) {
        constexpr float corner_cut = 0.35f;  // m
        for (const vec3 corner : find_path(own, goal)) {
            if (length(flattened(corner - own)) > corner_cut) return corner;
        }
        return goal;
    }

    // When the racket, pressed now, meets the ball where it will be then, where she will be then: on her way to where
    // she meets it, as far as she runs in that time, and still where she has arrived. She swings when the ball will
    // have come to the racket, before it is into her, or when it comes no nearer, or is about to pass out of the
    // racket's sweep. A ball that lies about, or that has left the court, she plays only once she has turned to where
    // she sends it.
    bool swing_due() const {
        if (frame_ < swung_ + recovery) return false;
        const object player = cs_main::obj_player;
        const vec3 net = net_.position(), own = player.position();
        const vec3 ahead = path_[static_cast<size_t>(swing_lead)], after = path_[static_cast<size_t>(swing_lead) + 1];
        if (ahead.z > net.z + 0.3f) return false;
        if (std::abs(aim_off()) > (loose() ? aimed_within : facing_within)) return false;
        const auto body = player.get<rigid_body>();
        const float speed = body ? length(flattened(body->velocity())) : 0;
        const float run = std::max(speed, 2.0f) * static_cast<float>(swing_lead) * frame_time;
        vec3 feet = own;
        if (meet_) {
            const vec3 way = flattened(meet_->second - own);
            feet += length(way) > run ? normalized(way) * run : way;
        }
        const vec3 facing = flattened(player.forward());
        const vec3 racket = feet + (facing + world_up) * racket_ahead;
        const float off = distance(ahead, racket), off_after = distance(after, racket);
        // One that comes would be into her first; one that lies against the fence behind her the sweep still reaches.
        if (!loose() && dot(flattened(ahead - feet), facing) < body_clear) return false;
        const bool come = dot(flattened(ahead - feet), facing) <= meet_ahead + 0.1f;
        return (off < reach && (come || off_after >= off)) || (off < sweep && off_after >= sweep);
    }

    // A drag let go within the tap's time is itself a tap, which swings: one that is still that young is let go as the
    // swing's tap would be. An older one is let go now, and the press waits for the next frame, as the game takes one
    // change of the button a frame.
    void swing() {
        if (turning_ && frame_ - drag_from_ >= tap_frames) return stop_turning();
        swung_ = frame_;
        struck_from_ = meet_ ? meet_->second : cs_main::obj_player.position();
        if (turning_) {
            turning_ = false;
            return;
        }
        tap(true);
    }

    static vec2 centre() { return vec2{0.5f, 0.7f} * vec2{input::screen_size()}; }
    static int pointer() { return input::touch_mode() ? 0 : input::mouse_id; }

    static void tap(bool down) {
        if (down) input::post(input::motion_event{pointer(), centre(), {}});
        input::post(input::button_event{pointer(), centre(), down});
    }

    // Into the far half on the side away from the gate, farther aside where her partner stands on the gate's side, so
    // that she has far to run: her return comes back a little toward the middle, and from the gate's side it would
    // leave the court by the gate.
    vec3 aimed_at() const {
        constexpr float aimed_depth = 8, aside = 3, nearer = 1;  // m left of the middle
        const vec3 net = net_.position();
        const bool her_right = partner_ && partner_.position().x > net.x;
        return net + world_forward * aimed_depth - world_right * (her_right ? aside : nearer);
    }

    // Degrees that the view is off her aim.
    float aim_off() const {
        const vec3 own = cs_main::obj_player.position();
        const vec3 aimed = way_back().value_or(aimed_at());
        const float wanted = degrees(std::atan2(aimed.x - own.x, aimed.z - own.z));
        return delta_angle(wanted, cs_main::camera_rig()->camera_x_target);
    }

    // A ball that lies about, or has left the court, waits for her to turn to where she plays it.
    bool loose() const {
        return !on_court(ball_.position(), net_.position()) || length(ball_.get<rigid_body>()->velocity()) < 2;
    }

    // The body turns with the camera: she keeps it on her aim, dragging it round when it is off by much, as a fence
    // close behind her swings it aside, and holds still meanwhile. She does not begin one when a swing is near, unless
    // the ball waits or the view is turned so far that she could not swing, and holds the button for longer than a tap,
    // which would swing, and spend the racket's next swing.
    void aim() {
        constexpr float square = 1.5f;  // degrees
        constexpr float pixels_a_degree = 0.5f, fastest = 8;
        constexpr int busy = swing_lead + 25;  // frames before she meets a ball in which she does not start a turn
        const float off = aim_off();
        const bool near = meet_ && meet_->first < busy && !loose() && std::abs(off) < facing_within;
        if (!turning_ && (std::abs(off) < askew || frame_ < swung_ + recovery || near)) return;
        if (!turning_) {
            turning_ = true;
            drag_from_ = frame_;
            dragged_ = centre();
            input::post(input::motion_event{pointer(), dragged_, {}});
            input::post(input::button_event{pointer(), dragged_, true});
            return;
        }
        if (std::abs(off) < square) {
            if (frame_ - drag_from_ >= tap_frames) stop_turning();
            return;
        }
        const vec2 move{-std::copysign(std::clamp(std::abs(off) * pixels_a_degree, 1.0f, fastest), off), 0};
        dragged_ += move;
        input::post(input::motion_event{pointer(), dragged_, move});
    }

    void stop_turning() {
        turning_ = false;
        input::post(input::button_event{pointer(), dragged_, false});
    }

    // A ball leaves the court over its fences or through the gate, never through a fence: that would be a hole in it.
    void check_fences(vec3 before) const {
        const vec3 net = net_.position(), at = ball_.position();
        if (!on_court(before, net) || on_court(at, net) || through_gate(at, net)) return;
        if (std::max(before.y, at.y) > net.y + fence_height - ball_radius) return;
        throw data_error(
            fmt::format("the ball went through the fence from [{:.2f}, {:.2f}, {:.2f}] to [{:.2f}, {:.2f}, "
                        "{:.2f}]",
                        before.x, before.y, before.z, at.x, at.y, at.z));
    }

    // A ball out of the court is played back in by the way in: one before the gap in the lane, through the gap to a
    // little way past it, where one that misses meets the fence beside it and stays in the lane; one elsewhere in the
    // lane, along it to before the gap; one before the lane's mouth, over the kick board into the lane, toward the gap;
    // from elsewhere, first to before the mouth.
    std::optional<vec3> way_back() const {
        const vec3 net = net_.position(), at = ball_.position();
        if (on_court(at, net)) return std::nullopt;
        return in_through(at, net);
    }

    static vec3 in_through(vec3 at, vec3 net) {
        constexpr float past = 2, before = 5, in_line = 0.6f;  // m
        const vec3 way_in = gate(net), lane_middle = way_in - world_forward * (lane_width / 2);
        if (in_lane(at, net)) {
            const bool before_gap = std::abs(at.x - way_in.x) < in_line;
            return before_gap ? way_in + world_forward * past : lane_middle;
        }
        const vec3 mouth = net + world_right * lane_mouth - world_forward * (fence + lane_width / 2);
        const vec3 off = flattened(at - mouth);
        const bool before_mouth = off.x > 0.3f && std::abs(off.z) < off.x * 0.5f;
        return before_mouth ? lane_middle : mouth + world_right * before;
    }

    object net_, ball_, partner_;
    int frame_ = 0;
    int swung_ = -recovery;
    bool turning_ = false;
    int drag_from_ = 0;
    vec3 struck_from_;
    vec2 dragged_;
    std::vector<vec3> path_;
    std::optional<std::pair<int, vec3>> meet_;
};

void rally(arguments&) {
    if (cs_main::vr != event_game::tennis) throw data_error("no match is being played");
    tennis_player{}.play();
}

const command rallying{"rally", rally};

}  // namespace
}  // namespace talvik::play
