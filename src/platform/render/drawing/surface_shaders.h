// The shaders of meshes. Software OpenGL runs both sides of every branch and pays dearly for each pixel, so all that
// can be is worked out per vertex, and each use compiles only what it needs, by the switches in surfaces.cpp.
// Colours are lit as they are stored, in sRGB, which keeps the palette's colours exact in the sun.
#pragma once

#include <string_view>

namespace talvik {

// `world` is moved by wind and outline, while `at_rest` keeps the unmoved place: the far shadows
// are looked up from the latter, as their map holds still casters, and the near ones from the
// swayed place. The small constants added to lengths keep a zero normal, or a vertex right at the
// eye, from dividing by zero. `clearness` is 1 up to the distance fog.x, apart from the thinning
// by fog.z: with fog.x 50, fog.y 0.02 and fog.z 0, it is 0.5 at 75. Outputs that a switch leaves
// unwritten, such as `ambient` for a character, must stay unread under that switch in the fragment
// shader.
inline constexpr std::string_view surface_vertex_shader = R"(
invariant gl_Position;  // a veil's colour pass meets the depth that another program laid down
in vec3 in_position;
in vec2 in_uv;
in vec4 in_tint;
in vec4 in_normal;  // w: its share of the sway
uniform mat4 to_world;
uniform vec4 main_tint, main_placing;
uniform vec4 back_side;  // x: -1 where it is lit as a face of its own
uniform vec4 traits;  // outline in m, emission, sway in m, and 0 for a surface that only adds light
out vec4 tint;
out vec2 uv, main_uv;
out vec3 place, normal, far_place, near_place;
out vec3 ambient;
out vec2 turned;  // how far the surface faces the light, and how much of a rim light it gets
out float clearness;

void set_light(vec3 facing, vec3 to_eye) {
#if CHARACTER
    // The light leans toward the camera, so that no face is ever half in the dark.
    vec3 to_light = normalize(to_sun.xyz * vec3(1.0, 0.7, 1.0) + to_eye * 1.05);
    turned = vec2(dot(facing, to_light), (1.0 - abs(dot(facing, to_eye))) * clamp(facing.y * 2.0 + 0.7, 0.0, 1.0));
#else
    // Shade is brighter and bluer from above, and warmer from below.
    turned = vec2(dot(facing, to_sun.xyz), 0.0);
    ambient = shade.rgb * (vec3(1.0, 0.98, 0.94) + vec3(0.0, 0.03, 0.08) * facing.y + 0.05 * turned.x);
#endif
}

void main() {
    vec3 world = (to_world * vec4(in_position, 1.0)).xyz, facing = mat3(to_world) * in_normal.xyz;
    facing *= inversesqrt(dot(facing, facing) + 1e-12);
    vec3 at_rest = world, to_eye = eye.xyz - world;
    float away = length(to_eye) + 1e-6;
    to_eye /= away;
#if TOON
    if (dot(facing, to_eye) < -0.15) facing *= back_side.x;
#endif
    // A sway by a uniform rather than a switch, as a switch made a twin of each program that leaves draw with; the
    // branch is the same for a whole draw, so what does not sway skips it.
    if (traits.z != 0.0) {
        float gust = sin(eye.w * 1.3 + (world.x + world.z) * 0.21) + 0.4 * sin(eye.w * 3.1 + world.x * 1.7 + world.y);
        float shiver = 0.35 * sin(eye.w * 2.3 + world.z * 1.3 + world.y * 0.9);
        world += (wind.xyz * gust * 0.7 + vec3(wind.z, 0.0, -wind.x) * shiver) * traits.z * in_normal.w;
    }
#if OUTLINE
    // Never much thinner than a pixel, and set back so that it shows at silhouettes and not in every fold.
    float thinnest = away * to_sun.w * sun.w;
    float width = clamp(traits.x, min(thinnest, 0.006), thinnest * 2.0);
    world += (facing - to_eye * 2.5) * width;
#endif
#if SHADOWS
    vec3 lift = dot(facing, to_sun.xyz) < 0.0 ? -facing : facing;
    far_place = (to_far_shadows * vec4(at_rest + (lift * 1.6 + to_sun.xyz) * shadow_texels.x, 1.0)).xyz;
    near_place = (to_near_shadows * vec4(world + (lift + to_sun.xyz) * shadow_texels.y, 1.0)).xyz;
#endif
    set_light(facing, to_eye);
    clearness = (1.0 - clamp((away - fog.x) * fog.y, 0.0, 1.0)) / (1.0 + away * fog.z);
    tint = in_tint * main_tint;
    uv = in_uv;
    main_uv = in_uv * main_placing.xy + main_placing.zw;  // linear across a triangle, so the same placed per vertex
    place = world;
    normal = facing;
    gl_Position = to_clip * vec4(world, 1.0);
}
)";

// Colour travels multiplied by its opacity, so `lay_over` needs no division, and a cutout divides
// it out again after discarding what is under half: 0.8 of a colour at opacity 0.8 becomes the
// full colour. `band` with edge 0.12 and width 0.08 gives 0 at 0.04, 0.5 at 0.12 and 1 at 0.2; a
// negative width, as in the water's lines, turns it round. A lamp's w sets its range: at 0.04 it
// ends 5 away, and at 3 its reach is 0.64, squared to 0.41. Haze comes last, over the lit colour,
// and is scaled by opacity where blended.
inline constexpr std::string_view surface_fragment_shader = R"(
uniform sampler2D main_picture, second_picture, third_picture;
uniform sampler2DShadow far_shadows, near_shadows;
uniform vec4 second_placing, third_placing, second_tint, third_tint, traits;
in vec4 tint;
in vec2 uv, main_uv;
in vec3 place, normal, far_place, near_place, ambient;
in vec2 turned;
in float clearness;
out vec4 result;

// A soft step over `width` to either side of `edge`.
float band(float value, float edge, float width) {
    return clamp((value - edge) * (0.5 / width) + 0.5, 0.0, 1.0);
}

vec4 lay_over(vec4 below, sampler2D picture, vec4 placing, vec4 layer_tint) {
    vec4 layer = texture(picture, uv * placing.xy + placing.zw) * vec4(layer_tint.rgb, 1.0) * layer_tint.a;
    return below * (1.0 - layer.a) + layer;
}

// Colour times opacity.
vec4 surface() {
    vec4 paint = vec4(tint.rgb, 1.0);
#if BLENDED || CUTOUT
    paint *= tint.a;
#endif
#if LAYERS > 0
    paint *= texture(main_picture, main_uv);
#endif
#if LAYERS > 1
    paint = lay_over(paint, second_picture, second_placing, second_tint);
#endif
#if LAYERS > 2
    paint = lay_over(paint, third_picture, third_placing, third_tint);
#endif
#if CUTOUT
    if (paint.a < 0.5) discard;
    paint.rgb /= max(paint.a, 0.5);
#endif
#if !BLENDED
    paint.a = 1.0;
#endif
    return paint;
}

#if SHADOWS
// SHADOWS is the number of samples.
float sunshine() {
#if SHADOWS == 1
    float lit = texture(far_shadows, far_place);
#else
    vec3 spread = vec3(0.55, 0.3, 0.0) * shadow_texels.z;
    float lit = texture(far_shadows, far_place + spread) + texture(far_shadows, far_place - spread);
#if SHADOWS == 4
    spread = vec3(-0.45, 0.85, 0.0) * shadow_texels.z;
    lit += texture(far_shadows, far_place + spread) + texture(far_shadows, far_place - spread);
#endif
    lit = smoothstep(0.05, 0.95, lit / float(SHADOWS));
#endif
    vec2 off_center = abs(far_place.xy - far_window.xy);
    lit = max(lit, band(max(off_center.x, off_center.y), 0.46, 0.035));  // they fade toward the map's rim
#if MOVING_SHADOWS && SHADOWS < 4
    lit = min(lit, texture(near_shadows, near_place));
#elif MOVING_SHADOWS
    vec3 near_spread = vec3(0.5, 0.3, 0.0) * shadow_texels.w;
    lit = min(lit, 0.5 * (texture(near_shadows, near_place + near_spread) +
                          texture(near_shadows, near_place - near_spread)));
#endif
    return lit;
}
#else
float sunshine() { return 1.0; }
#endif

uniform vec4 lamps_reaching;  // x: how many of the lamps can reach this draw

vec3 add_lamps(vec3 light) {
#if LAMPS
    vec3 glow = vec3(0.0);
    // A bound that is the same for every fragment of a draw ends the loop early, where an unrolled one would run all.
    int reaching = min(int(lamps_reaching.x), LAMPS);
    for (int i = 0; i < reaching; ++i) {
        vec3 to_lamp = lamp_places[i].xyz - place;
        float squared = dot(to_lamp, to_lamp) + 1e-4;
        float reach = max(1.0 - squared * lamp_places[i].w, 0.0);
        glow += lamp_colors[i].rgb * (reach * reach * (0.65 + 0.35 * dot(normal, to_lamp) * inversesqrt(squared)));
    }
    light += min(glow, 1.0) * max(1.2 - light, 0.0);
#endif
    return light;
}

// A glow, by the emission in `traits.y`, evens the light out toward white. It is a uniform and not a switch of its
// own, as each switch doubles the programs that software GL holds, at about a megabyte each, for a mix that costs
// a fragment little.
vec3 glowing(vec3 light) {
    return mix(light, vec3(1.0), traits.y);
}

#if CHARACTER
// Two tones, of which the darker is warm for the sake of skin. Emission only evens them out: no face glows at night.
vec3 light_on(vec3 paint) {
    vec3 full = shade.rgb + sun.rgb * mix(0.55, 1.0, sunshine());
    vec3 tone = mix(vec3(0.85, 0.77, 0.83), vec3(1.0), band(turned.x, 0.4, 0.06)) + 0.07 * band(turned.y, 0.7, 0.08);
    return add_lamps(full * glowing(tone));
}
#else
// Two tones of sun, over a shade that is richer in the surface's own colour: the shade's share,
// mix(0.84 + 0.2 * paint, 1, lit), is worked out with its factors of paint summed first, as paint has three of them.
vec3 light_on(vec3 paint) {
    float lit = (0.68 * band(turned.x, 0.12, 0.08) + 0.32 * band(turned.x, 0.5, 0.09)) * sunshine();
    vec3 light = add_lamps(ambient * ((0.84 + 0.16 * lit) + (0.2 - 0.2 * lit) * paint) + sun.rgb * lit);
    return glowing(light);
}
#endif

#if WATER
// `second_picture` holds smooth noise. Two sheets of it drift across each other: pale lines run where they are level,
// and glints flash where both peak.
vec4 water(vec4 paint) {
    float away = distance(eye.xyz, place);
    vec2 spot = place.xz + place.y * vec2(0.6, 0.8);
    vec4 first = texture(second_picture, spot * 0.13 + eye.w * vec2(0.011, 0.006));
    vec4 second = texture(second_picture, spot.yx * 0.19 + first.g * 0.03 - eye.w * vec2(0.007, 0.013));
    float near = 1.0 / (1.0 + away * away * 0.0006), lit = sunshine();
    float swell = first.r + second.r - 1.0;
    float lines = band(abs(swell), 0.022, -0.012) * band(second.g, 0.48, 0.1) * near;
    float glint = band(first.b * second.b, 0.63, 0.03) * lit;
    float grazing = 1.0 - abs(eye.y - place.y) / away;
    grazing *= grazing * grazing;

    vec3 light = shade.rgb + sun.rgb * mix(0.25, 1.0, lit);
    paint.rgb *= light * (vec3(0.84, 0.95, 1.03) + 0.06 * band(swell, 0.0, 0.03) + 0.05 * band(swell, 0.2, 0.03));
    paint = mix(paint, vec4(mix(zenith.rgb, horizon.rgb, 0.45 + swell * 0.6), 1.0), grazing * grazing * 0.55);
    return mix(paint, vec4(light, 1.0), max(lines * 0.55, glint));
}
#endif

#if COUNTING
uniform vec4 samples_taken;  // x: by the program that the picture draws with
#endif

void main() {
    vec4 paint = surface();
#if COUNTING
    result = vec4(1.0, samples_taken.x, 0.0, 0.0) / 255.0;
    return;
#endif
#if OUTLINE
    paint.rgb *= (paint.rgb * 0.3 + vec3(0.27, 0.19, 0.22)) * (shade.rgb + sun.rgb);
#elif WATER
    paint = water(paint);
#elif TOON
    paint.rgb *= light_on(paint.rgb);
#endif
#if BLENDED
    paint = vec4(mix(horizon.rgb * (paint.a * traits.w), paint.rgb, clearness), paint.a * traits.w);
#elif !CASTER
    paint.rgb = mix(horizon.rgb, paint.rgb, clearness);
#endif
    result = paint;
}
)";

}  // namespace talvik
