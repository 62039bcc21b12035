#pragma once

#include "platform/render/device/target.h"
#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/view_uniforms.h"

namespace talvik {

// The sun's two shadow maps. The far one holds what has settled, and is drawn again only when that changes or the
// camera has wandered off; then its successor is drawn a share at a time. The near one holds what moves close to the
// camera, and is drawn for every picture.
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
        bool adds = false;  // to what it holds
    };

    void plan_far(const view& seen, vec3 to_sun, draw_list& list);
    void plan_successor(vec3 around, draw_list& list);
    void plan_near(const view& seen, vec3 to_sun, draw_list& list);

    std::vector<mesh_renderer*> settled_, moving_;
    map far_, successor_, near_;
    int shares_drawn_ = 0;  // of the successor
    vec3 far_to_sun_;
    uint64_t far_content_ = 0;
    bool far_holds_all_ = false;
};

}  // namespace talvik
