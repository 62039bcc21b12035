#include "minigames/screen_game/cs_flappy_game.h"

#include "companion/cs_chara.h"
#include "hud/cs_message.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/declare.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"

namespace talvik {
namespace {

constexpr float flier_x = -64;
constexpr float wrap_at = -320, wrapped_to = 320;      // strips
constexpr float column_gone = -32, column_back = 580;  // stalks come back off the right edge
constexpr float ground_speed = 50, cloud_speed = 20;   // units/s at a scroll speed of 1
constexpr float hop_below = -5;                        // the player of the game hops only this low
constexpr float next_round = 2;                        // s after a loss
// m from the camera: farther, the screen is a few pixels across, and its picture waits while the game plays on. The
// district's two cabinets would otherwise cost the tea room's logic a third of its frame.
constexpr float seen_within = 12;

// The picture shows x -210..350 and y -168..168, 3.5 units to a pixel. Stalks stand left of their pair's place and
// clouds right of theirs, so that both come back and go away out of sight.
constexpr int columns = 160, rows = 96;
constexpr float unit = 3.5f, left_edge = -210, half_height = 168;
constexpr float stalk_offset = 200, cloud_offset = 60;

struct colour {
    uint8_t r, g, b;
};
constexpr colour sky_top{122, 190, 236}, sky_low{196, 228, 246}, cloud{250, 248, 240}, stalk{96, 176, 92},
    stalk_joint{62, 128, 70}, grass{110, 190, 90}, soil{176, 126, 84}, soil_stripe{156, 108, 70}, flier{242, 154, 62},
    leaf{63, 138, 79}, eye{60, 52, 64};

vec2 at_pixel(int x, int y) {
    return {(static_cast<float>(x) + 0.5f) * unit + left_edge,
            (static_cast<float>(rows - 1 - y) + 0.5f) * unit - half_height};
}

float wrapped(float x, float low, float back) {
    return x <= low ? back : x;
}

}  // namespace

TALVIK_COMPONENT(cs_flappy_game) {
    FIELDS(gameactive, gameover, scroll_speed, score, game_over, text_score, character, phone);
    FIELDS(ground1, ground2, clouds1, clouds2, col_row1, col_row2, gate1, gate2);
    OPERATIONS(f_initialize, f_game_start, f_game_action);
}

TALVIK_COMPONENT(cs_flappy_char) {
    FIELDS(pf_game, velocity, gravity, jump);
    OPERATIONS(f_action);
}

void cs_flappy_game::on_enable() {
    if (!gameactive) f_initialize();
}

void cs_flappy_game::f_initialize() {
    gameactive = true;
    f_game_start();
    start(f_autoplay());
}

void cs_flappy_game::f_game_start() {
    score = 0;
    show_score();
    gameover = false;
    game_over.set_active(false);
    // The flier keeps its height from the last round.
    col_row1 = {240, 0};
    col_row2 = {580, static_cast<float>(random_int(-15, 15))};
    gate1 = gate2 = true;
}

void cs_flappy_game::f_game_action() {
    if (gameover) return;
    if (const auto flier = character.get<cs_flappy_char>()) flier->f_action();
    if (const auto sound = sibling<audio_source>(); sound && !phone) sound->play();
}

void cs_flappy_game::f_game_over() {
    gameover = true;
    game_over.set_active(true);
}

void cs_flappy_game::f_game_score() {
    ++score;
    show_score();
}

void cs_flappy_game::show_score() {
    set_text(text_score, fmt::format("{}: {}", cs_message::f_gui_string("score"), score));
}

routine cs_flappy_game::f_autoplay() {
    for (;;) {
        if (cs_chara::sit_state != posture::at_table && !phone) {
            gameactive = false;
            self().set_active(false);
            co_return;
        }
        if (gameover) {
            co_await seconds(next_round);
            f_game_start();
            continue;
        }
        co_await seconds(random_float(0.2f, 0.3f));
        const auto flier = character.get<cs_flappy_char>();
        if (flier && flier->velocity < hop_below) f_game_action();
    }
}

void cs_flappy_char::fly(float seconds) {
    constexpr float fade = 60;            // of the hop, per second
    constexpr float pull = 8, push = 10;  // per second, on the pull and on the hop
    if (jump > 0) jump -= fade * seconds;
    velocity += gravity * pull * seconds;
    velocity += jump * push * seconds;
    velocity = glm::clamp(velocity, lowest, highest);
}

void cs_flappy_char::on_frame() {
    fly(frame_time);
}

void cs_flappy_game::on_frame() {
    scroll(frame_time);
    if (!gameover) meet_columns();
    if (seen()) draw();
}

// Without a camera, as in a picture taken for a test, it is always drawn.
bool cs_flappy_game::seen() const {
    const auto eye = camera::main();
    return screen_.empty() || !eye || distance(eye->self().position(), self().position()) < seen_within;
}

void cs_flappy_game::scroll(float seconds) {
    const float clouds = scroll_speed * seconds * cloud_speed;
    clouds1.x = wrapped(clouds1.x - clouds, wrap_at, wrapped_to);
    clouds2.x = wrapped(clouds2.x - clouds, wrap_at, wrapped_to);
    if (gameover) return;
    const float ground = scroll_speed * seconds * ground_speed;
    ground1.x = wrapped(ground1.x - ground, wrap_at, wrapped_to);
    ground2.x = wrapped(ground2.x - ground, wrap_at, wrapped_to);
    for (auto [pair, gate] : {std::pair{&col_row1, &gate1}, std::pair{&col_row2, &gate2}}) {
        pair->x -= ground;
        if (pair->x > column_gone) continue;
        *pair = {column_back, static_cast<float>(random_int(-18, 18))};
        *gate = true;
    }
}

// A stalk that touches the flier ends the round; a gap that it reaches scores once.
void cs_flappy_game::meet_columns() {
    const auto flier = character.get<cs_flappy_char>();
    if (!flier) return;
    const float height = flier->velocity;
    for (auto [pair, gate] : {std::pair{col_row1, &gate1}, std::pair{col_row2, &gate2}}) {
        if (std::abs(pair.x - stalk_offset - flier_x) > column_half_width + flier_radius) continue;
        if (std::abs(height - pair.y) > gap_half_height - flier_radius) return f_game_over();
        if (std::exchange(*gate, false)) f_game_score();
    }
}

void cs_flappy_game::draw() {
    if (screen_.empty()) {
        screen_ = image(columns, rows);
        shown_ = texture(screen_);
        if (const auto picture = sibling<ui_image>()) picture->raw = shown_;
    }
    const float flier_height = character ? character.get<cs_flappy_char>()->velocity : 0;
    const auto paint = [](pixel& each, colour c) { each = {c.r, c.g, c.b, 255}; };
    // The picture is repainted every frame, also on the district's silent cabinet, so each layer is painted in its
    // own order over only the pixels its shape can reach: the same picture as testing every shape at every pixel.
    const auto layer = [&](vec2 low, vec2 high, auto&& at) {
        const int x0 = std::max(0, static_cast<int>(std::floor((low.x - left_edge) / unit - 0.5f)) - 1);
        const int x1 = std::min(columns - 1, static_cast<int>(std::ceil((high.x - left_edge) / unit - 0.5f)) + 1);
        const int y0 = std::max(0, rows - 2 - static_cast<int>(std::ceil((high.y + half_height) / unit - 0.5f)));
        const int y1 = std::min(rows - 1, rows - static_cast<int>(std::floor((low.y + half_height) / unit - 0.5f)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) at(screen_.at(x, y), at_pixel(x, y));
    };
    const vec2 whole_low{left_edge, -half_height}, whole_high{left_edge + columns * unit, half_height};
    layer(whole_low, whole_high, [&](pixel& each, vec2 p) {
        const float up = (p.y + half_height) / (2 * half_height);
        paint(each, {static_cast<uint8_t>(sky_low.r + (sky_top.r - sky_low.r) * up),
                     static_cast<uint8_t>(sky_low.g + (sky_top.g - sky_low.g) * up),
                     static_cast<uint8_t>(sky_low.b + (sky_top.b - sky_low.b) * up)});
    });
    for (const vec2 puff : {clouds1, clouds2}) {
        const vec2 centre = puff + vec2{cloud_offset, 0};
        layer(centre + vec2{-40, -14}, centre + vec2{40, 24}, [&](pixel& each, vec2 p) {
            const vec2 d = p - centre;
            if (d.x * d.x / 1600 + d.y * d.y / 196 <= 1 || glm::length(d - vec2{-14, 8}) < 16) paint(each, cloud);
        });
    }
    for (const vec2 pair : {col_row1, col_row2}) {
        const float stalk_x = pair.x - stalk_offset;
        layer({stalk_x - column_half_width, -half_height}, {stalk_x + column_half_width, half_height},
              [&](pixel& each, vec2 p) {
                  if (std::abs(p.x - stalk_x) > column_half_width || std::abs(p.y - pair.y) <= gap_half_height) return;
                  const bool joint = std::fmod(std::abs(p.y - pair.y) - gap_half_height, 48.f) < unit;
                  paint(each, joint ? stalk_joint : stalk);
              });
    }
    layer(whole_low, {whole_high.x, ground_top}, [&](pixel& each, vec2 p) {
        if (p.y >= ground_top) return;
        const float along = std::fmod(p.x - ground1.x + 6400, 32.f);
        paint(each, p.y > ground_top - 2 * unit ? grass : along < 12 ? soil_stripe : soil);
    });
    const vec2 body{flier_x, flier_height};
    layer(body - vec2{flier_radius}, body + vec2{flier_radius, 20}, [&](pixel& each, vec2 p) {
        const vec2 from_flier = p - body;
        if (glm::length(from_flier) <= flier_radius) paint(each, flier);
        if (glm::length(from_flier - vec2{5, 4}) < 3) paint(each, eye);
        if (glm::length(from_flier - vec2{-3, 15}) < 5) paint(each, leaf);
    });
    shown_.replace(screen_);
}

}  // namespace talvik
