#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace talvik {

enum class shading { toon, unlit, water };
TALVIK_ENUM(shading, toon, unlit, water);

enum class blending { opaque, cutout, alpha, add };
TALVIK_ENUM(blending, opaque, cutout, alpha, add);

struct material_layer {
    texture picture;
    color tint;
    float gain = 1;  // factor on the tint, so that a grey can be neutral
    vec2 offset;     // in picture sizes: +x slides the picture left on the surface, and +y slides it down
    vec2 tiling{1};  // repeats of the picture
};

// How a surface is drawn; docs/content.md has the keys of its description.
struct material {
    // A file such as "materials/mat_item". A missing one gives plain white, with a warning.
    static material load(std::string_view name);
    // One shared material for all equal descriptions. What is wrong in one is a warning.
    static std::shared_ptr<const material> shared(const json& description);

    bool see_through() const { return blend == blending::alpha || blend == blending::add; }
    bool casts_shadow() const { return shader == shading::toon && !see_through(); }

    json to_json() const;
    // A name replaces everything. A description changes the keys that it has, after starting over from its "from".
    void from_json(const json& source, read_context& context);

    std::string name;
    shading shader = shading::toon;
    blending blend = blending::opaque;
    material_layer main;    // `_MainTex` and `_Color`: they multiply the vertex colour
    material_layer second;  // `_MainTex2` and `_Color2`: laid over that by its alpha
    material_layer third;   // `_MainTex3` and `_Color3`: laid over both
    float outline = 0;      // m
    float emission = 0;     // 0..1 of the colour ignores light
    float wind = 0;         // m that the mesh's top sways at wind strength 1
    float detail = 1;       // factor on the distance at which the mesh is simplified
    bool two_sided = false;
};

}  // namespace talvik
