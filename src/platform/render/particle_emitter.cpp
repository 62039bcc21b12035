/*
 * Simulates particles on the CPU and turns each visible emitter into one overlay batch for each
 * camera that draws. `on_after_animation` moves the living, removes the expired and then emits
 * what is due; `batch_of` only reads the result, so several cameras can show the same state.
 * Positions and velocities are in the emitter's space when `local` is set and in the world's
 * otherwise, and the drawing code converts accordingly. An emitter with nothing to do rests, so
 * `play` and `emit` have to wake it.
 */
#include "platform/render/particle_emitter.h"

#include "platform/physics/queries.h"
#include "platform/render/overlay.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr float flutter_rate = 2.2f;  // radians/s

float draw_from(random_stream& random, vec2 range) {
    return random.fraction(range.x, range.y);
}

// Evenly over the directions within `spread` degrees of +Z.
vec3 direction_in_cone(random_stream& random, float spread) {
    // On a sphere, bands of equal height have equal area, so the cosine is drawn evenly; drawing
    // the angle evenly would crowd the axis. A spread of 180 gives -1 to 1, the whole sphere.
    const float along = random.fraction(std::cos(radians(spread)), 1);
    const float around = random.fraction(0, 2 * pi);
    return {std::sqrt(1 - along * along) * vec2{std::cos(around), std::sin(around)}, along};
}

// A drop or a flake right before the lens would be drawn as a pale blob over much of the picture, so they fade out on
// the way in, and are gone well before they would loom: a drop of a tenth of a metre a metre away stands a fifth of the
// picture high.
float opacity_before_lens(float ahead) {
    constexpr float gone = 1.2f, whole = 2.5f;  // m ahead of the lens
    return glm::smoothstep(gone, whole, ahead);
}

float opacity_at(const particle_emitter& emitter, float life) {
    // Fades are shares of the lifetime, not seconds: with `fade_in` at 0.2, a particle a tenth
    // through its life is half opaque. A share of 0 means no fade and avoids the division.
    const float arriving = emitter.fade_in > 0 ? life / emitter.fade_in : 1;
    const float leaving = emitter.fade_out > 0 ? (1 - life) / emitter.fade_out : 1;
    return clamp01(std::min(arriving, leaving));
}

// The directions of the picture's right and top edges.
std::pair<vec3, vec3> picture_axes(const particle_emitter& emitter, const particle& flying, vec3 to_particle,
                                   quat camera_rotation) {
    if (emitter.facing == particle_facing::velocity) {
        const vec3 along = normalized(emitter.local ? emitter.self().rotation() * flying.velocity : flying.velocity);
        // The right edge is square to both the path and the line of sight, which turns the
        // streak's flat side to the camera while its length follows the path.
        return {normalized(cross(along, to_particle)), along * emitter.stretch};
    }
    static const quat lying = from_euler(90, 0, 0);
    const quat plane = emitter.facing == particle_facing::ground ? lying : camera_rotation;
    // The particle's own turn is applied first, about the picture's normal, so it spins within its
    // plane.
    const quat turn = plane * angle_axis(flying.angle, world_forward);
    return {turn * world_right, turn * world_up};
}

overlay_batch batch_of(particle_emitter& emitter, const overlay_view& view) {
    overlay_batch batch{.picture = emitter.picture ? emitter.picture : soft_dot(), .additive = emitter.additive};
    const vec3 light = emitter.lit ? view.daylight : vec3{1};
    const vec3 ahead = view.rotation * world_forward;
    for (const particle& flying : emitter.particles()) {
        const vec3 center = emitter.local ? emitter.self().to_world(flying.position) : flying.position;
        const float nearness = opacity_before_lens(dot(center - view.position, ahead));
        if (nearness == 0) continue;
        const float life = flying.age / flying.lifetime;
        // Growth is quick at first and then slows: halfway through life three quarters of it is
        // done, so a `growth` of 3 gives 2.5 times the size. Halved because `add_picture` measures
        // from the centre.
        const float half = flying.size * lerp(1, emitter.growth, 1 - (1 - life) * (1 - life)) / 2;
        const auto [right, up] = picture_axes(emitter, flying, center - view.position, view.rotation);
        const vec3 tint = flying.tint.rgb() * light;
        batch.add_picture(center, right * half, up * half,
                          {tint.r, tint.g, tint.b, flying.tint.a * opacity_at(emitter, life) * nearness});
        // The batch is sorted as a whole, by the place of the last particle drawn.
        batch.anchor = center;
    }
    return batch;
}

void add_particles(const overlay_view& view, std::vector<overlay_batch>& batches) {
    for_each_live<particle_emitter>([&](particle_emitter& emitter) {
        if (view.shows(emitter.self().layer())) batches.push_back(batch_of(emitter, view));
    });
}

const world_overlay all_particles{add_particles};

}  // namespace

TALVIK_COMPONENT(particle_emitter) {
    FIELDS(play_on_enable, loop, duration, rate, burst, max_particles, area, radius, direction, spread, local);
    FIELDS(lifetime, speed, gravity, drag, flutter, spin, ends_at_colliders);
    FIELDS(picture, tints, size, growth, fade_in, fade_out, facing, stretch, additive, lit);
    OPERATIONS(play, stop, emit, clear);
}

void particle_emitter::on_create() {
    // Seeded from the object's serial, so emitters with different serials do not run in step.
    random_ = random_stream{self().serial()};
}

void particle_emitter::on_enable() {
    if (play_on_enable) play();
}

void particle_emitter::on_disable() {
    stop();
    clear();
}

void particle_emitter::play() {
    // A loop that is already running goes on undisturbed, whereas a single round starts over,
    // burst included.
    if (playing_ && loop) return;
    playing_ = true;
    round_time_ = 0;
    rest_in_frames(false);
}

void particle_emitter::emit(int count) {
    rest_in_frames(false);
    // What does not fit under `max_particles` is dropped, not made up for later.
    for (int added = 0; added < count && std::ssize(particles_) < max_particles; ++added) {
        particles_.push_back(new_particle());
    }
}

particle particle_emitter::new_particle() {
    constexpr float every_way = 180;
    const vec3 in_box{random_.fraction(-0.5f, 0.5f), random_.fraction(-0.5f, 0.5f), random_.fraction(-0.5f, 0.5f)};
    const vec3 outward = direction_in_cone(random_, every_way);
    // The cube root spreads particles evenly through the ball: half the radius holds an eighth of
    // the volume, and a draw of 0.125 gives just 0.5.
    particle born{.position = in_box * area + outward * radius * std::cbrt(random_.fraction())};
    born.velocity = from_to_rotation(world_forward, direction) * direction_in_cone(random_, spread);
    born.velocity *= draw_from(random_, speed);
    // At least one frame long, as `batch_of` divides the age by it.
    born.lifetime = std::max(draw_from(random_, lifetime), frame_time);
    born.size = draw_from(random_, size);
    born.spin = draw_from(random_, spin);
    // Particles that do not spin stay upright; spinning ones start at different angles.
    if (spin != vec2{0}) born.angle = random_.fraction(0, 360);
    if (!tints.empty()) born.tint = tints[random_.whole(0, static_cast<int>(tints.size()))];
    // Local particles stay in the emitter's space and move along with it; they skip the collider
    // test below.
    if (local) return born;

    born.position = self().to_world(born.position);
    born.velocity = self().rotation() * born.velocity;
    const float pace = length(born.velocity);
    if (!ends_at_colliders || pace == 0) return born;
    // One ray at birth replaces a test in each frame. It follows the starting velocity, so
    // gravity, drag and flutter play no part: at 10 m/s, a hit 5 m away cuts the life to 0.5 s.
    const auto hit =
        raycast(born.position, born.velocity / pace, pace * born.lifetime, {.triggers = false, .bodies = false});
    if (hit) born.lifetime = std::max(hit->distance / pace, frame_time);
    return born;
}

void particle_emitter::advance(particle& flying) const {
    flying.age += frame_time;
    flying.angle += flying.spin * frame_time;
    flying.velocity.y -= gravity * frame_time;
    // Held at 0 or above, so that strong drag stops a particle rather than throwing it back.
    flying.velocity *= std::max(0.0f, 1 - drag * frame_time);
    flying.position += flying.velocity * frame_time;
    if (flutter == 0) return;
    // Sizes differ in their last digits, which gives each particle a phase of its own.
    const float phase = flying.age * flutter_rate + flying.size * 7919;
    // Moves the position only; the sway never builds up in the velocity.
    flying.position += vec3{std::sin(phase), 0, std::cos(phase * 0.7f)} * (flutter * frame_time);
}

void particle_emitter::emit_due() {
    // The exact comparison works because `play` and the end of a round set the time to 0 outright.
    // The burst thus comes once a round.
    if (round_time_ == 0) emit(burst);
    // Fractions carry over between frames: a rate of 30 with frames of 1/60 s owes half a particle
    // each time and emits one every second frame.
    owed_ += std::max(rate, 0.0f) * frame_time;
    const int due = floor_to_int(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);
    round_time_ += frame_time;
    if (round_time_ < duration) return;
    round_time_ = 0;
    // A loop begins its next round, with another burst, in the following frame; a single round
    // ends here, though its particles live on.
    playing_ = loop;
}

// One that has stopped, with none out, rests until it is played or made to emit again.
void particle_emitter::on_after_animation() {
    // Moving comes before emitting, so that new particles are first drawn where they were born,
    // and the expired make room under `max_particles` first.
    for (particle& flying : particles_) advance(flying);
    std::erase_if(particles_, [](const particle& flying) { return flying.age >= flying.lifetime; });
    if (playing_) emit_due();
    if (!playing_ && particles_.empty()) rest_in_frames(true);
}

}  // namespace talvik
