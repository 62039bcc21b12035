/*
 * Leads the player through the steps of a new game: choosing the mode, creating the player's
 * figure, creating a companion, and leaving for the first level. Story mode goes from the player's
 * figure straight to the last step, without the companion screen. Each figure waits on a stand
 * that the camera is locked to, and the selectors change its look there. Names and looks are
 * copied from the input fields and the models into the records as a step is confirmed, so the
 * models hold the choices until then.
 */
#include "appearance/cs_customize.h"
#include "appearance/cs_gui_create.h"
#include "appearance/wearer.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "flow/cs_gui_title.h"
#include "flow/cs_loader.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "state/journey.h"

namespace talvik {
namespace {

constexpr int shortest_name = 3;           // characters
constexpr float mode_card_x = 450;         // canvas units from the middle
constexpr float stand_view_height = 0.8f;  // m
constexpr float turn_speed = 50;           // degrees/s
constexpr float facing_the_view = 180;     // degrees about the stand: the figures face the camera
// Looked up by name below a stand; a stand need not hold all of them.
constexpr std::string_view figures[] = {"obj_player", "npc_girl", "npc_pillow"};
constexpr int first_keepsake_place = 4;  // in the bag

ref<ui_input_field> name_input(object panel) {
    return panel.get_in_children<ui_input_field>();
}

// A screen played by touch may have no keyboard at all, so there the field offers a name of its own in place of its
// prompt, and a field left empty takes it.
std::string_view offered_name_key(object panel) {
    return panel.name() == "gui_create" ? "touchname" : "touchpartner";
}

void offer_name(object panel) {
    if (!cs_main::mobile) return;
    if (const auto prompt = name_input(panel)->placeholder.get<ui_text>()) prompt->key = offered_name_key(panel);
}

// Spaces at either end do not count, so a field of blanks is empty. By touch it then yields the
// same text that offer_name put in the prompt.
std::string typed_name(object panel) {
    std::string typed{trim(name_input(panel)->text())};
    if (typed.empty() && cs_main::mobile) return cs_message::f_gui_string(offered_name_key(panel));
    return typed;
}

// Counts characters, so "ab" is refused and "abc" passes. On false the notice is already up, and
// the caller has to stop before it records anything.
bool accept_name(const std::string& name) {
    if (text_length(name) >= shortest_name) return true;
    cs_message::f_gui_req("cnameerror", cs_message::request::notice);
    return false;
}

// Into the player's record or a girl's.
void copy_look(object model, auto& record) {
    const auto look = model.get<cs_customize>();
    // A model without the component leaves the record as it was.
    if (!look) return;
    record.hair = look->hair;
    record.hcolor = look->hcolor;
    record.eyes = look->eyes_default;
    record.face = look->face;
    record.ecolor = look->eye_color;
    record.bscale = look->bscale;
}

// The turn buttons turn the figures; each is shown from the front again when her stand is framed, and in the portrait.
void face_the_view(object stand) {
    for (const std::string_view name : figures) {
        if (const object figure = stand.child(name)) figure.set_local_euler({0, facing_the_view, 0});
    }
}

void pose_on_stand(object model, object stand) {
    model.set_active(true);
    // This posture is shared by the whole game, not kept by the model, so one left from an earlier
    // run has to be cleared here.
    cs_body::sit_state = posture::free;
    const auto body = model.get<cs_body>();
    if (!body) return;
    dress_body(model);
    // Kinematic, the body is not moved by gravity or collisions and stays at the height set below.
    model.get<rigid_body>()->set_kinematic(true);
    model.get<rigid_body>()->interpolate = false;
    body->f_fix_height(true);
    // Uses the offset after the figure is dressed and its height fixed. Only the height follows
    // the stand; the figure keeps its place across it.
    model.set_position({model.position().x, stand.position().y + body->shoes_offset, model.position().z});
}

void pack_keepsakes() {
    auto& bag = cs_main::storage.inventory;
    for (const item_value& keepsake : cs_main::sett.achievements) {
        // The first four places are left alone, so the bag must have at least that many. Each
        // search starts there again and finds the next gap, because the keepsake before it has
        // filled the last one. Once the bag is full, the remaining keepsakes are left out.
        const auto place = std::find(bag.begin() + first_keepsake_place, bag.end(), item_value{});
        if (place != bag.end()) *place = keepsake;
    }
}

}  // namespace

void cs_gui_title::f_title_pre() {
    cs_main::gui_state = "disable";  // a step of a new game: back goes to the menu
    show_only({gui_pre});
    obj_player.set_active(false);
    set_text(gui_pre.child("gui_header/gui_text"), to_upper(cs_message::f_gui_string("newgame")));
    for (const std::string key : {"mode0", "mode2"}) {
        set_text(gui_pre.child("gui_" + key + "/gui_text"), to_upper(cs_message::f_gui_string(key)));
    }
    // Applies the mode already in the record, so the description and the card's target agree with
    // it before anything is pressed.
    f_mode(static_cast<int>(cs_main::player.mode));
}

void cs_gui_title::f_mode(int mode) {
    pstats& player = cs_main::player;
    player.mode = static_cast<game_mode>(mode);
    const bool story = player.mode == game_mode::story;
    // The partner follows from the mode and is set again on each choice, so switching back to
    // story leaves none behind from a free mode.
    player.gfref = story                                   ? girl_slot::none
                   : player.mode == game_mode::free_pillow ? girl_slot::pillow
                                                           : girl_slot::created;
    set_text(gui_pre.child("gui_desc"), cs_message::f_gui_string(story ? "gamedesc2" : "gamedesc0"));
    // The two free modes share one side, 450 units right of the middle; story lies as far to the
    // left.
    select_x_target = story ? -mode_card_x : mode_card_x;
}

void cs_gui_title::f_title_disclaimer() {
    cs_main::gui_state = "disable";
    f_initialize();
    show_only({gui_disclaimer});
    show_empty_stand();
}

void cs_gui_title::frame_stand(object stand) const {
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    // The lock is requested only when the stand changes. The height, the angle and the figures'
    // facing are set every time, so framing the same stand again undoes any turning.
    if (rig->camera_target != stand) rig->f_camera_lock(camera_mode::title, stand);
    rig->target_height = stand_view_height;
    rig->camera_x_target = stand.euler().y;
    face_the_view(stand);
}

void cs_gui_title::hand_models_to_selectors() const {
    const auto selectors = sibling<cs_gui_create>();
    if (!selectors) return;
    selectors->obj_base = obj_base;
    selectors->obj_player = obj_player;
    selectors->obj_base1 = obj_base1;
    selectors->npc_girl = npc_girl;
}

void cs_gui_title::f_title_create() {
    cs_main::gui_state = "disable";
    self().set_active(true);
    f_initialize();
    frame_stand(obj_base);
    cs_sfx::f_gui_sfx("sfx_click");
    pose_on_stand(obj_player, obj_base);
    // The selectors must have the models before f_array_restore is called on them below.
    hand_models_to_selectors();
    show_only({gui_create, gui_create_menu});
    offer_name(gui_create);
    // The menu is shared with the companion's screen, so its two parts are put back to a known
    // state for the player's figure.
    gui_create_menu.child("create_girl").set_active(true);
    gui_create_menu.child("create_pillow").set_active(false);
    if (const auto selectors = sibling<cs_gui_create>()) selectors->f_array_restore(0);
}

void cs_gui_title::f_title_chara() {
    cs_main::gui_state = "disable";
    cs_sfx::f_gui_sfx("sfx_click");
    const std::string name = typed_name(gui_create);
    // Nothing has been recorded yet, so a refused name leaves the player on the same screen with
    // the figure unchanged.
    if (!accept_name(name)) return;
    cs_main::player.pname = name;
    copy_look(obj_player, cs_main::player);
    // No companion is created by hand in story mode.
    if (cs_main::player.mode == game_mode::story) return f_title_final();
    frame_stand(obj_base1);
    show_only({gui_create_chara, gui_create_menu});
    offer_name(gui_create_chara);
    if (const auto selectors = sibling<cs_gui_create>())
        selectors->f_active_chara(static_cast<int>(cs_main::player.mode));
}

void cs_gui_title::f_title_final() {
    const bool story = cs_main::player.mode == game_mode::story;
    const std::string name = typed_name(gui_create_chara);
    // In story mode the companion's field was not shown, so its text is not held to the shortest
    // length.
    if (!story && !accept_name(name)) return;
    if (story) cs_main::f_chara_build();
    cs_main::girls[girl_slot::created].name = name;
    copy_look(npc_girl, cs_main::girls[girl_slot::created]);
    // With the pillow as partner the name goes into both slots, while the look is copied to the
    // created girl's slot alone.
    if (cs_main::player.mode == game_mode::free_pillow) cs_main::girls[girl_slot::pillow].name = name;
    cs_main::player.timecount = cs_main::morning;
    pack_keepsakes();
    for (const object stand : {obj_base, obj_base1}) face_the_view(stand);
    // Taken after the figures are turned to the front and before the level is left, while they
    // still stand there.
    cs_loader::f_save_portrait();
    leave_for(story ? level_name::train : level_name::home);
}

// The sign of dir gives the direction, and 0 stops the turning. The first step is made at once, so
// even a short tap moves the figure.
void cs_gui_title::f_camera_rotate(int dir) {
    btn_hold = dir;
    turned = 0;
    turn_figures();
}

// She turns, rather than the view about her, so that the backdrop stays where it is.
void cs_gui_title::turn_figures() {
    const auto rig = cs_main::camera_rig();
    if (btn_hold == 0 || !rig || !rig->camera_target) return;
    const float step = frame_time * turn_speed;
    for (const std::string_view name : figures) {
        const object figure = rig->camera_target.child(name);
        // Hidden figures keep their angle. At 60 frames a second a step is about 0.83 degrees, and
        // a positive button value turns the figure by that much in the negative direction.
        if (figure.active_self()) figure.turn({0, -step * static_cast<float>(btn_hold), 0});
    }
    // Counts degrees since the button went down, without regard to direction.
    turned += step;
}

void cs_gui_title::focus_name_input() const {
    for (const object panel : {gui_create, gui_create_chara}) {
        // A panel that is not showing is passed over, so typing cannot go to a hidden field.
        if (panel.active()) name_input(panel)->focus();
    }
}

}  // namespace talvik
