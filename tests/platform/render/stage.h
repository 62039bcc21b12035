#pragma once

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"
#include "support/scene_test.h"

namespace talvik {

constexpr pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
constexpr pixel white{255, 255, 255, 255}, black{0, 0, 0, 255};

inline void PrintTo(const pixel& value, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", value.r, value.g, value.b, value.a);
}

// A square of two metres in `cells` x `cells`, that faces -Z.
inline mesh_data square(pixel tint = white, uint32_t cells = 1) {
    mesh_data mesh{.parts = {{.material = json::parse(R"({"shader": "unlit"})")}}};
    mesh_part& part = mesh.parts[0];
    for (uint32_t row = 0; row <= cells; ++row) {
        for (uint32_t column = 0; column <= cells; ++column) {
            const vec2 uv = vec2{column, row} / static_cast<float>(cells);
            part.positions.emplace_back(uv.x * 2 - 1, 1 - uv.y * 2, 0);
            part.normals.push_back(-world_forward);
            part.uvs.push_back(uv);
            part.colors.push_back(tint);
            mesh.box.add(part.positions.back());
            const uint32_t here = row * (cells + 1) + column, below = here + cells + 1;
            if (row == cells || column == cells) continue;
            part.indices.insert(part.indices.end(), {here, here + 1, below + 1, here, below + 1, below});
        }
    }
    return mesh;
}

// The mesh, skinned whole to one bone named "bone".
inline mesh_data skinned(mesh_data mesh) {
    mesh.joint_names = {"bone"};
    mesh.inverse_binds = {mat4{1}};
    for (mesh_part& part : mesh.parts) {
        part.joints.assign(part.positions.size(), {});
        part.weights.assign(part.positions.size(), {1, 0, 0, 0});
    }
    return mesh;
}

// A camera ten metres before the origin that sees 10 x 10 m there, at ten pixels to the metre.
// `spread` is how far the least and the most of some pixels lie apart, which a veil drawn as a pattern of pixels
// would show.
struct colour_mix {
    float mean = 0, spread = 0;
};

class stage : public scene_test {
protected:
    stage() {
        input::set_screen_size({100, 100});
        quality = {};
        fog.enabled = false;
        eye->self().set_position({0, 0, -10});
        eye->field_of_view = 2 * degrees(std::atan(0.5f));
    }

    static ref<mesh_renderer> show(mesh_data mesh, vec3 position = {}, object parent = {}) {
        const ref<mesh_renderer> renderer = object::create("mesh", parent).add<mesh_renderer>();
        renderer->use_mesh(std::make_shared<mesh_data>(std::move(mesh)));
        renderer->self().set_position(position);
        return renderer;
    }

    // What a new picture of the screen shows at that point of the world.
    pixel seen_at(vec3 point) const {
        const image screen = capture_screen();
        const ivec2 spot{eye->world_to_screen(point)};
        return screen.at(spot.x, screen.height - 1 - spot.y);
    }

    // The share of the `size` x `size` pixels round that point of a new picture that show that colour.
    float share_seen(vec3 point, pixel colour, int size = 4) const {
        const image screen = capture_screen();
        const ivec2 spot{eye->world_to_screen(point)};
        int seen = 0;
        for (int y = -size / 2; y < size - size / 2; ++y) {
            for (int x = -size / 2; x < size - size / 2; ++x)
                seen += screen.at(spot.x + x, screen.height - 1 - spot.y - y) == colour;
        }
        return static_cast<float>(seen) / static_cast<float>(size * size);
    }

    // How far the pixels round a point show a pure colour over what lies behind: 1 where each is that colour, 0 where
    // none has any of it, the veil's opacity where a veil of it lies over another colour.
    colour_mix mix_seen(vec3 point, pixel colour, int size = 4) const {
        const image screen = capture_screen();
        const ivec2 spot{eye->world_to_screen(point)};
        const vec3 pure{colour.r, colour.g, colour.b};
        float sum = 0, least = 1, most = 0;
        for (int y = -size / 2; y < size - size / 2; ++y) {
            for (int x = -size / 2; x < size - size / 2; ++x) {
                const pixel seen = screen.at(spot.x + x, screen.height - 1 - spot.y - y);
                const float share = dot(vec3{seen.r, seen.g, seen.b}, pure) / dot(pure, pure);
                sum += share;
                least = std::min(least, share);
                most = std::max(most, share);
            }
        }
        return {sum / static_cast<float>(size * size), most - least};
    }

    ref<camera> eye = object::create("camera").add<camera>();
};

}  // namespace talvik
