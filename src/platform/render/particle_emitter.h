#pragma once

#include "platform/core/random.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace talvik {

struct particle {
    vec3 position;  // in the world, unless the emitter is `local`
    vec3 velocity;
    float age = 0;       // s
    float lifetime = 1;  // s
    float size = 1;      // m
    float angle = 0;     // degrees
    float spin = 0;      // degrees/s
    color tint;
};

enum class particle_facing { camera, ground, velocity };
TALVIK_ENUM(particle_facing, camera, ground, velocity);

// Sends out small pictures: rain, steam, sparks, ripples, petals. It has random numbers of its own, so effects never
// change what happens in the game. A `vec2` below is a range from which each particle draws.
class particle_emitter : public component {
public:
    // From the beginning, with its burst. Does nothing to a loop that is playing.
    void play();
    // Those that are out live on.
    void stop() { playing_ = false; }
    void emit(int count);
    void clear() { particles_.clear(); }
    bool playing() const { return playing_; }
    // The live ones, to read or to move.
    std::span<particle> particles() { return particles_; }

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_after_animation() override;

    // When
    bool play_on_enable = true;
    bool loop = true;
    float duration = 1;  // s of one round
    float rate = 10;     // particles/s
    int burst = 0;       // particles at the start of each round
    int max_particles = 1000;

    // Where, in the object's own axes
    vec3 area;                  // m, a box round the object
    float radius = 0;           // m, a ball round each point of that
    vec3 direction = world_up;  // of flight
    float spread = 0;           // degrees off that direction; 180 is every way
    bool local = false;         // the particles move with the object

    // Flight
    vec2 lifetime{1};                // s
    vec2 speed{1};                   // m/s
    float gravity = 0;               // m/s², downward
    float drag = 0;                  // 1/s
    float flutter = 0;               // m/s of drifting to and fro
    vec2 spin;                       // degrees/s; with any, particles also start at a random angle
    bool ends_at_colliders = false;  // where its first heading meets one, as rain ends on a roof

    // Look
    texture picture;           // a soft dot when empty
    std::vector<color> tints;  // each particle takes one; white when empty
    vec2 size{0.1f};           // m
    float growth = 1;          // factor on the size by the end of life
    float fade_in = 0.1f;      // fraction of life
    float fade_out = 0.4f;     // fraction of life
    particle_facing facing = particle_facing::camera;
    float stretch = 1;  // length over width, when facing along the velocity
    bool additive = false;
    bool lit = false;  // darkens with the daylight

private:
    particle new_particle();
    void advance(particle& flying) const;
    void emit_due();

    std::vector<particle> particles_;
    random_stream random_;
    bool playing_ = false;
    float round_time_ = 0;  // s
    float owed_ = 0;        // the fraction of a particle that is due
};

}  // namespace talvik
