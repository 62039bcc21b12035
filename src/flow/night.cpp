#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "flow/cs_loader.h"
#include "flow/day_rules.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_spawn_top.h"
#include "world/cs_weather.h"

namespace talvik {
namespace {

constexpr float card_time = 2;   // s before the sleepers are laid down
constexpr float sleep_time = 3;  // s
constexpr int days_to_one_rain = 4;
constexpr int earliest_rain = 60, latest_rain = 300;  // s after the night began

bool is_story_weekday(int weekday) {
    return cs_main::player.mode == game_mode::story && cs_main::f_check_weekday() == weekday;
}

// The companion has the bed, so rather than stand by her all night the player sits down on the seat nearest to the
// night camera: the sofa, behind the camera and out of its picture. In the morning the sit button gets up as from
// any seat.
void doze_off_camera() {
    constexpr float in_front = 0.3f;  // m ahead of the seat's back, within its reach
    const auto body = cs_main::body();
    const object lens = find_object("obj_cam_night");
    if (!body || !lens || cs_body::sit_state != posture::free) return;
    object sofa;
    const auto away = [&](object seat) { return distance(seat.position(), lens.position()); };
    for (const object seat : find_all_named("trigger_bench")) {
        if (!sofa || away(seat) < away(sofa)) sofa = seat;
    }
    if (!sofa) return;
    cs_main::obj_player.set_pose(sofa.position() + sofa.forward() * in_front, sofa.rotation());
    body->f_bench_down();
}

void put_to_bed() {
    if (!cs_main::has_companion()) {
        if (const auto body = cs_main::body()) body->f_begin_sleep();
        return;
    }
    const object bed = find_object("trigger_bed");
    if (!bed || !cs_main::companion()) return;
    cs_main::companion()->f_instant_sleep(bed);
    doze_off_camera();
}

void leave_for_ending() {
    cs_main::player.gfref = choose_ending_partner(cs_main::girls);
    cs_main::held().clear();
    cs_main::storage.inventory = {};
    cs_loader::request_level(cs_main::player.gfref == girl_slot::none ? level_name::shrine : level_name::college);
}

}  // namespace

void cs_loader::serve_night() {
    if (day_loaded == night_stage::over) {
        gui_loading_alpha = idle_alpha;
        gui_loading.set_active(false);
        load_kind = load::idle;
        return f_day_update();
    }
    if (day_loaded == night_stage::running) return;
    if (is_last_story_day()) {  // sleeping through it would skip the ending for good
        load_kind = load::idle;
        cs_hud::f_close_all();
        return cs_message::f_gui_message("notnow");
    }
    day_loaded = night_stage::running;
    start(f_wait_night());
}

routine cs_loader::f_wait_night() {
    begin_night();
    co_await seconds(card_time);
    cs_main::player.timecount = cs_main::morning;
    put_to_bed();
    co_await seconds(sleep_time);

    gui_daycount.set_active(false);
    day_loaded = night_stage::over;
    if (is_last_story_day()) {
        leave_for_ending();
        co_return;
    }
    frame_camera(camera_mode::follow);
    // A day opens as a level does, from where the way to the lens is clear: behind her on the sofa, its back filled
    // the foot of the picture.
    if (const auto rig = cs_main::camera_rig()) rig->f_cam_start();
    cs_hud::f_close_all();
    cs_main::gui_state = "none";
    co_await seconds(0.1f);
    reset_camera_height();
    set_sky_hour(day_hour);
    check_week();
}

void cs_loader::begin_night() {
    if (is_story_weekday(class_days)) f_save_portrait();
    show_overlay(0);  // clear, and only there to take the clicks
    cs_hud::f_close_all();
    cs_hud::f_gui_simple();
    cs_hud::gui_tl.set_active(false);
    cs_main::gui_state = "disable";
    frame_camera(camera_mode::spot, find_object("obj_cam_night"));
    set_sky_hour(night_hour);
    begin_next_day();
    rain_today = random_int(0, days_to_one_rain) == 1;
    if (rain_today) start(f_rain_delay());
    show_day_card();
}

void cs_loader::show_day_card() const {
    set_text(gui_daycount.child("gui_text"), day_text(cs_main::player));
    set_text(gui_daycount.child("gui_weekday/gui_text"), cs_hud::f_weekday_update());
    gui_daycount.set_active(true);
}

void cs_loader::check_week() {
    if (is_story_weekday(class_days + 1)) f_game_over(week_verdict(cs_main::player));
}

void cs_loader::f_day_update() {
    day_loaded = night_stage::none;
    cs_chara::behavior = companion_behavior::follow;
    cs_main::girls_count = 0;
    cs_main::player.timecount = cs_main::morning;
    f_food_corrupt(cs_main::storage.inventory, -1);
    f_food_corrupt(cs_main::player.equip, -1);
    for (int id = 0; item_rack & rack : cs_main::storage.racks) f_food_corrupt(rack.items, id++);
    for (const object place : find_object("house_array").children()) {
        const auto display = place.get<cs_spawn_top>();
        if (display && place.name().find("obj_spawn_top") != std::string::npos) display->f_daily_update();
    }
}

routine cs_loader::f_rain_delay() {
    co_await seconds(static_cast<float>(random_int(earliest_rain, latest_rain)));
    if (rain_today && cs_main::vr == event_game::none && weather()) weather()->f_rain_start();
}

namespace {

void begin_night() {
    cs_loader::load_kind = cs_loader::load::day;
    cs_main::gui_state = "disable";
}

void skip_day() {
    begin_night();
    ui().show(cs_main::f_intimacy_effect(-10));
}

}  // namespace

// Going to bed: a tired player sleeps, a fresh one skips the day at a cost.
TALVIK_ACTIVITY(night) {
    activity.confirmations = {{"bedreq", begin_night}, {"skipreq", skip_day}};
}

}  // namespace talvik
