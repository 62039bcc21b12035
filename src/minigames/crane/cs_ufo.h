#pragma once

#include <vector>

#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

// A crane game: a glass case of toys with a claw on a carriage under its roof. Each try, paid for on the crane screen,
// steers the carriage away from its home corner along two sides, lowers the head, closes the claws and raises them;
// whatever the claws have lifted to the top is carried home and dropped into the chute. The claws are real bodies, so
// a toy is won only when they have really lifted it.
class cs_ufo : public component {
public:
    // Where the claw stands and what it does next.
    enum class state {
        ready = 0,  // a credit is paid; it waits for a move or the drop
        lowering = 1,
        closing = 2,
        raising = 3,
        back_in_z = 4,
        back_in_x = 5,
        opening = 6,
        idle = 7,  // waits for a credit
        moving_right = 8,
        moving_up = 9,
    };

    static constexpr int most_toys = 8;             // that a machine may hold; the content check holds it to that
    static constexpr float reach_x = 0.8f;          // m that the carriage travels from home, to the player's right
    static constexpr float reach_z = 0.83f;         // m that it travels from home, away from the player
    static constexpr float carriage_speed = 0.25f;  // m/s, out and back
    static constexpr float head_speed = 0.25f;      // m/s, down and up
    static constexpr float closed_angle = -35;      // degrees of roll; 0 is open
    static constexpr float claw_speed = 50;         // degrees/s
    static constexpr float catch_reach = 0.25f;     // m from the right claw, at the top, within which a toy is carried
    static constexpr int lowering_limit = 300;      // physics steps before a lowering gives up
    static constexpr int move_linger = 5;           // physics steps that a move lasts after its last call
    static constexpr float release_speed = 0.1f;    // m/s downward that a toy is let go with

    void on_create() override;
    void on_frame() override;
    void on_step() override;

    void f_activate();
    void f_crane_right();
    void f_crane_up();
    void f_crane_action();
    void f_catch_toy();
    void f_release_toy();

    // When the screen is closed with a credit paid and no try made: the carriage goes home without one.
    void f_give_up();
    // The stopper was touched: up at once.
    void f_stop();

    int crane_state = static_cast<int>(state::idle);
    object obj_ufo_crane, obj_ufo_crane_b, obj_ufo_clawr, obj_ufo_clawl;
    float pos_x = 0, pos_z = 0;  // m, the carriage's home in the machine
    float posb_y = 0;            // m, the head's top under the carriage
    float posb_y_current = 0;    // m
    float claw_angle = 0;        // degrees
    int ufo_price = 150;         // ¥ a credit
    std::vector<object> toy_array;
    object new_toy;
    vec3 start_pos{};
    int down_counter = 0;     // physics steps
    float down_dist = 0.38f;  // m below the top that the head goes down to
    int crane_counter = 0;    // physics steps

    state current() const { return static_cast<state>(crane_state); }

private:
    void find_parts();
    void set_state(state next) { crane_state = static_cast<int>(next); }
    void start_move(state move);
    void set_claws(float roll);
    void move_carriage(float dt);

    bool homed_ = false;  // the home values are recorded once, at the first opening
    vec3 held_at_{};      // where the carried toy sits, in the head's frame
};

// The crane screen: credits bought with money, the two moves, the drop and the two camera sides. A held button, or
// the key, keeps the carriage moving.
class cs_gui_ufo : public component {
public:
    static inline object gui_ufo;  // its panel, made when the interface starts

    static constexpr int most_credits = 99;
    static constexpr float drop_flash = 0.1f;  // s that the drop button stays grey

    void on_frame() override;

    void f_activate(object tmp_spot);
    void f_buy_credits();
    void f_btn_right();
    void f_btn_up();
    void f_btn_a();
    routine f_btn_reset(object btn);
    void f_camera_left();
    void f_camera_right();

    std::string btn_hold = "none";  // "none", "right" or "up"
    object obj_credits_text;
    int credits = 0;
    int ufo_price = 100;  // ¥, the machine's at each opening
    object btn_buy, btn_up, btn_right, btn_a;
    int camera_angle = 0;  // -1, 0 or 1
    object ufo_spot;

private:
    ref<cs_ufo> machine() const;
    // A credit is taken when the machine waits for one. Gives whether it was.
    bool take_credit();
    void show_credits();
    void hold(object button, std::string_view kind);
    void turn_camera(int side, float offset);
};

// A trigger that fills the chute's mouth: a claw dropped over the chute, or against its guard, goes no lower than the
// guard's top, and the head rises at once.
class cs_ufo_stop : public component, public physics_listener {
public:
    void on_trigger_enter(object other) override;

    object ufo_ref;
};

// The prize chute's tray: a toy that lands there can be picked up, and the one who watched is pleased.
class cs_ufo_assign : public component, public physics_listener {
public:
    void on_trigger_enter(object other) override;
    void f_ufo_chara();
};

}  // namespace talvik
