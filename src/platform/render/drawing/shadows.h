#pragma once

#include "platform/render/device/target.h"
#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/view_uniforms.h"

namespace talvik {

// The sun's two shadow maps. The far one holds what has settled, and is drawn again whole only when the sun moves;
// when something settles or goes, only the texels that it covers are. It is addressed as a ring: as the camera wanders,
// its window slides a few texels a picture, and only the strips that come into it are drawn, over those that left it,
// so that one map serves and no second is ever made. The near one holds what moves close to the camera, and is drawn
// for every picture.
class sun_shadows {
public:
    // Finds what casts shadows, and gives the places where moving ones can fall.
    std::vector<bounds> choose_casters(const scenery& scene, const view& seen, vec3 to_sun);
    // Places the maps, and adds what they need to the list.
    void plan(const view& seen, vec3 to_sun, draw_list& list);
    // After the list's upload. Leaves the maps bound as textures, and another target bound.
    void draw(const draw_list& list, view_uniforms& uniforms);

private:
    struct map {
        void place(vec3 around, float radius, vec3 to_sun);
        void draw(const draw_list& list);
        float texel_share() const { return 1.0f / static_cast<float>(depths.size().x); }

        gl::target depths;
        vec3 center;
        mat4 to_clip{1};
        float texel = 0;  // m
        std::vector<draw_call> casters;
        bool stale = false;
    };

    // Texels of the far map, counted from the light's origin in its plane: low inclusive, high not.
    struct region {
        ivec2 low, high;
    };

    struct ring_map {
        void place(vec3 around, float radius, vec3 to_sun);
        // Plans the casters in that region to be drawn, into the texels where the ring keeps it.
        void renew(region part, std::span<mesh_renderer* const> casters, draw_list& list);
        void draw(const draw_list& list);
        int size() const { return depths.size().x; }
        region window() const { return {middle - size() / 2, middle + size() / 2}; }
        vec3 in_light(vec3 world) const { return vec3{to_light * vec4{world, 1}}; }
        // Into the clip space of a square of the map's size, of which the corner lies at that texel.
        mat4 to_clip(ivec2 corner) const;
        // The texels of the window that a box in the world covers, with a texel to spare round it; `whole` when the
        // window holds all of them.
        region texels_of(const bounds& box, bool& whole) const;

        gl::target depths;
        mat4 to_light{1};
        ivec2 middle{0};         // texels: the window's middle
        float depth_middle = 0;  // m toward the sun, in the light's frame
        float texel = 0;         // m
        struct piece {
            glm::ivec4 scissor;  // left, bottom, width and height in the texture
            mat4 to_clip;
            std::vector<draw_call> casters;
        };
        std::vector<piece> stale;
    };

    void plan_far(const view& seen, vec3 to_sun, draw_list& list, bool made);
    // Slides the far map's window toward the texel wanted in its middle; false where it cannot, so that the map must be
    // drawn anew.
    bool follow(vec3 wanted, draw_list& list);
    // What settled or went since the far map was drawn, renewed where it lies; false where the map must be drawn anew.
    struct held_caster {
        uint64_t serial = 0;
        int64_t first_picture = -1;
        bounds box;  // in the world, as drawn into the map
    };
    bool renew_changed(const std::vector<held_caster>& held, draw_list& list);
    void plan_near(const view& seen, vec3 to_sun, draw_list& list);

    std::vector<mesh_renderer*> settled_, moving_;
    ring_map far_;
    map near_;
    bool far_following_ = false;  // its window lags, and slides each picture until it has caught up
    vec3 far_to_sun_;
    std::vector<held_caster> far_held_;  // by serial and first picture
    bool far_holds_all_ = false;
};

}  // namespace talvik
