// Drawing the scene. Without a window the first picture makes an OpenGL context of its own; until then nothing here
// touches the graphics card.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/storage/image.h"

namespace talvik {

struct quality_settings {
    int anti_aliasing = 0;  // samples, clamped to what the device has; software OpenGL filters edges instead
    bool vertical_sync = true;
    bool shadows = true;  // false overrules every light
};
inline quality_settings quality;

// The steps of a picture, in the order in which they are drawn. `survey` is the processor's share: culling, levels
// of detail, posing and merging.
enum class draw_pass { survey, shadows, solid, outlines, sky, see_through, effects, edge_filter, interface, count };
inline constexpr std::array<const char*, static_cast<size_t>(draw_pass::count)> draw_pass_names{
    "survey", "shadows", "solid", "outlines", "sky", "see_through", "effects", "edge_filter", "interface"};

// What is drawn, told apart by shape alone: the platform knows nothing of what a mesh stands for.
enum class drawn_kind { people, buildings, props, foliage, ground, count };
inline constexpr std::array<const char*, static_cast<size_t>(drawn_kind::count)> drawn_kind_names{
    "people", "buildings", "props", "foliage", "ground"};

// What a picture cost, over all its cameras and passes.
struct draw_figures {
    int triangles = 0;
    int draws = 0;
    int programs_made = 0;  // shader programs, each of which software GL compiles for tens of ms when first drawn
    // What a picture did that most do not, so that a slow one can be told apart.
    int64_t uploaded_pixels = 0;    // of pictures, every level of each
    int pictures_first_drawn = 0;   // uploaded from their asset, which is decoded then unless it is held
    int64_t far_shadow_texels = 0;  // drawn anew in the kept far shadow map
    int meshes_prepared = 0;        // cut for drawing where a renderer first asked for them
    int interface_redrawn = 0;      // triangle by triangle, rather than laid over from its layer
    // Of the triangles sent to be drawn, those that each pass drew of each kind. A shadow map that is kept from an
    // earlier picture adds nothing.
    std::array<std::array<int, static_cast<size_t>(drawn_kind::count)>, static_cast<size_t>(draw_pass::count)>
        triangles_of{};
    // Only in a measured picture.
    bool measured = false;
    std::array<float, static_cast<size_t>(draw_pass::count)> pass_ms{};
    double fragments = 0;          // of surfaces, shaded: divided by the pixels of the screen, the overdraw
    double texture_samples = 0;    // that those fragments took
    double fragments_at_best = 0;  // as `fragments`, had the solids been drawn in the best order: near to far
    // Of surfaces, also those that nearer ones hide: software GL pays for rasterising each, shaded or not.
    double rasterised = 0;
    std::array<double, static_cast<size_t>(drawn_kind::count)>
        rasterised_of{};  // by the kind of each draw's first piece
    int pixels = 0;       // of the screen
};

// A measured picture waits for each pass to end before the next begins, so that each can be timed, and then counts
// the fragments that its surfaces shade. That takes longer than the picture itself: measure only now and then.
inline bool measure_next_picture = false;

// A level's first second rehearses what its first pictures leave undrawn, as much as the machine gets through in
// that time. For measuring, the first picture rehearses all of it instead, so that what the level holds after it does
// not depend on how busy the machine was.
inline bool rehearsing_whole_levels = false;
// Where a rehearsal reads the time that it has used, the wall clock in the game. A test gives it a clock that keeps the
// time of its pictures, as on a busy machine software GL took more than the level's first second to compile what it
// would have rehearsed.
inline std::chrono::steady_clock::time_point (*rehearsal_clock)() = std::chrono::steady_clock::now;

// Whether a level left from the title has its meshes cut for drawing ahead of its first picture, on other threads. A
// run that draws only now and then, as a script does for a shot, cuts each when a picture first needs it instead: cut
// ahead, they took some 15 % of a short script's start on all cores, for pictures that it never drew.
inline bool cutting_meshes_ahead = true;

// For scripts that check the line of sight: the boxes, in the world's space, of the crowns that it left out of the
// last picture of each camera, by the serial of the camera's object.
inline std::map<uint64_t, std::vector<bounds>> crowns_cleared;
// The same of the things that it left out, a clump at a time.
inline std::map<uint64_t, std::vector<bounds>> things_cleared;

// Once, before the first picture, when a window has made its context current.
void draw_into_window();
// Starts decoding the models that the level is built of, and cutting their meshes for drawing unless
// `cutting_meshes_ahead` is off, on other threads, so that its first picture need not wait for it. For the level that
// a launch shows first.
void prepare_level_ahead(std::string_view name);
// Starts decoding the pictures of the sky by day and those named, on another thread, so that the first picture of a
// launch need not. Each is handed over when first drawn and then no longer kept; those that the first level change
// finds undrawn, such as the sun at night, are let go.
void decode_first_pictures_ahead(std::vector<std::string> names);

// Every camera on screen and then the interface, at `input::screen_size()`, into the window if there is one, all sent
// to the device, which may still be drawing it on return. `surveyed` is called once the processor has worked out what
// the first camera will draw and before anything is drawn, for timing.
draw_figures draw_frame(const std::function<void()>& surveyed = {});
// In software OpenGL, waits for the device to finish what was sent, as showing it would anyway: so that the wait can
// be timed apart from the window's own copy. Elsewhere it returns at once, as a graphics card queues pictures.
void wait_for_sent_picture();
// Of the whole screen, since the start.
inline int64_t pictures_drawn = 0;
// Draws the same now, and gives it as a picture. Black, with a warning, on a machine that cannot draw.
image capture_screen();
// Returns when the device has finished all that it was given; for measuring.
void finish_drawing();
// Clears the screen and shows it, and nothing more: the floor under which no picture can be drawn.
void draw_empty_frame();

}  // namespace talvik
