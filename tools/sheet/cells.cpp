/*
 * Draws each cell as a small scene built from nothing: the subject is spawned, dressed, given
 * something to hold and frozen in its pose, and only then measured. The camera, floor and light
 * are all placed from that measurement or the cell's own angles. The finished pictures go into a
 * grid, which lives outside the scene and so survives the reset before each cell.
 */
#include "appearance/cs_clothes.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/render/lights.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "sheet/sheet.h"
#include "state/cs_main.h"

namespace talvik::sheet {
namespace {

constexpr color wall_color = color::from_bytes(214, 226, 236);
constexpr pixel floor_color{226, 220, 206, 255};
constexpr float margin = 1.2f;  // factor on what the subject needs

// Lets a plain name stand for a description: "cast/body" becomes {"template": "cast/body"}.
json described(const json& name_or_description) {
    if (!name_or_description.is_text()) return name_or_description;
    json description;
    description["template"] = name_or_description;
    return description;
}

// On the bone that it names, or else sharing all the wearer's bones.
void put_on(object wearer, const json& worn) {
    json description = described(worn);
    // `bone` points into the description, so the holder must be looked up before the key is
    // erased. The erase keeps a key meant for this function from reaching the spawner.
    if (const json* bone = description.find("bone")) {
        const object holder = wearer.find_deep(bone->as_text());
        if (!holder) detail::refuse_name("bone", bone->as_text());
        description.erase("bone");
        spawn_described(description, holder);
        return;
    }
    const object garment = spawn_described(description);
    // The garment stays an object of its own, and each of its meshes is bound to the wearer so
    // that it follows the wearer's pose.
    for (const ref<mesh_renderer>& cloth : garment.get_all_in_children<mesh_renderer>()) cloth->bind_to(wearer);
}

// Does nothing for an empty id or a subject without `cs_clothes`. The data is loaded and the
// clothes initialised before the held item is changed.
void put_in_hand(object subject, const std::string& id) {
    const auto clothes = subject.get<cs_clothes>();
    if (id.empty() || !clothes) return;
    cs_main::f_load_xml();
    clothes->f_initialize();
    clothes->f_change_hold(id);
}

// Speed zero keeps the clips at their given times through the frames that run later. Evaluating at
// once puts the bones in place before the subject is measured. With no clips the animator is left
// alone.
void hold_pose(object subject, const std::vector<clip_pose>& clips) {
    if (clips.empty()) return;
    ref<animator> mover = subject.get_in_children<animator>();
    if (!mover) mover = subject.add<animator>([](animator& added) { added.set_controller("controllers/body"); });
    for (const clip_pose& clip : clips) mover->play(clip.state, clip.layer, clip.time);
    mover->speed = 0;
    mover->evaluate();
}

bounds everything_drawn() {
    bounds box;
    for_each_live<mesh_renderer>([&](const mesh_renderer& renderer) { box.add(renderer.world_bounds()); });
    // With nothing to measure, a one metre cube standing on the ground keeps the camera distance
    // and floor size above zero.
    return box.empty() ? bounds{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}} : box;
}

void add_floor(const bounds& subject) {
    constexpr uint32_t sides = 40;
    mesh_data disc{.parts = {{}}};
    mesh_part& part = disc.parts.front();
    for (uint32_t side = 0; side < sides; ++side) {
        part.positions.push_back(angle_axis(360.0f * static_cast<float>(side) / sides, world_up) * world_forward);
        part.normals.push_back(world_up);
        part.uvs.emplace_back();
        part.colors.push_back(floor_color);
        disc.box.add(part.positions.back());
        // A fan from the first rim point, with no centre vertex: side 2 gives the triangle 0, 1, 2
        // and side 39 gives 0, 38, 39.
        if (side >= 2) part.indices.insert(part.indices.end(), {0, side - 1, side});
    }
    const object floor = object::create("floor");
    floor.set_position(flattened(subject.center()) + world_up * subject.low.y);
    // The disc has a radius of one, so the scale is its radius: 0.6 of the box's diagonal, a
    // little more than the half that would just reach the corners.
    floor.set_local_scale(vec3{length(subject.size()) * 0.6f});
    floor.add<mesh_renderer>()->use_mesh(std::make_shared<mesh_data>(std::move(disc)));
}

// At yaw 0 the camera looks against world forward, and so sees the front of a subject that faces
// forward.
void aim(camera& eye, const cell& wanted, const bounds& subject, float aspect) {
    const quat turn = from_euler(wanted.pitch, 180 + wanted.yaw, 0);
    // The box is turned into the camera's axes, where x is the width seen, y the height and z the
    // depth.
    const vec3 seen = subject.transformed(glm::mat4_cast(inverse(turn))).size();
    // Width is converted to the height it would need. A subject 1 m wide and 1.8 m tall at aspect
    // 0.5 needs max(1.8, 2) * 1.2 = 2.4 m.
    const float height = wanted.height.value_or(std::max(seen.y, seen.x / aspect) * margin);
    // At a 90 degree field of view, 2.4 m of height puts the camera 1.2 m away. A fitted view
    // backs off further for depth, while a height set by the cell is kept exact at the point aimed
    // at.
    const float away = height / 2 / std::tan(radians(eye.field_of_view) / 2) + (wanted.height ? 0 : seen.z * 0.15f);
    eye.self().set_pose(wanted.at.value_or(subject.center()) - turn * world_forward * away, turn);
    eye.near_plane = away / 20;
    eye.clear = backdrop::color;
    eye.background = wall_color;
}

image draw_cell(const cell& wanted, const options& chosen, ivec2 size) {
    reset_scene();
    const ref<camera> eye = set_up_view(chosen);
    const object subject = spawn_described(described(wanted.object));
    for (const json& worn : wanted.wear) put_on(subject, worn);
    put_in_hand(subject, wanted.hold);
    hold_pose(subject, wanted.clips);

    const bounds box = everything_drawn();
    aim(*eye, wanted, box, static_cast<float>(size.x) / static_cast<float>(size.y));
    // What a cell shows is its subject, never veiled as a person who stands too near the lens.
    eye->subject = subject;
    // Added after measuring, or the floor would count as part of the subject and shrink it in the
    // picture.
    add_floor(box);
    const object sun = object::create("dir_light");
    // The light turns with the camera, 40 degrees to its side, so shading stays alike at every
    // yaw.
    sun.set_euler({48, 180 + wanted.yaw + 40, 0});
    sun.add<directional_light>();
    run_frames(wanted.frames.value_or(chosen.frames));
    return eye->take_picture(size, chosen.samples);
}

}  // namespace

void draw_cells(const std::vector<cell>& cells, const options& chosen, float aspect) {
    grid pictures{chosen, static_cast<int>(cells.size()), aspect};
    for (const cell& wanted : cells) pictures.add(draw_cell(wanted, chosen, pictures.cell_size()), wanted.label);
    pictures.save();
}

}  // namespace talvik::sheet
