#include "appearance/cs_kiss_fit.h"

#include "appearance/cs_customize.h"
#include "platform/scene/declare.h"
#include "state/kissing.h"

namespace talvik {
namespace {

constexpr float closing_time = 3.5f, parting_time = 0.5f;  // s
constexpr float touching = 0.008f;                         // m from lips to lips

struct joint {
    object body_rig::* bone;
    float give;  // how readily it turns
};

// From the tip down, so that turning one leaves the next where it was.
constexpr joint joints[] = {{&body_rig::head, 3}, {&body_rig::neck, 3}, {&body_rig::spine, 1}};

vec3 lips_of(const body_rig& rig) {
    return rig.head.to_world(body_rig::lips);
}

// How far the lips move for a pull on them, which turns each joint by its torque.
glm::mat3 compliance(const body_rig& rig) {
    glm::mat3 sum{0};
    for (const joint& each : joints) {
        const vec3 arm = lips_of(rig) - (rig.*each.bone).position();
        sum += each.give * (glm::mat3{dot(arm, arm)} - glm::outerProduct(arm, arm));
    }
    return sum;
}

void pull_lips(const body_rig& rig, vec3 pull) {
    const vec3 lips = lips_of(rig);
    for (const joint& each : joints) {
        const object bone = rig.*each.bone;
        const vec3 turn = each.give * cross(lips - bone.position(), pull);
        bone.set_rotation(angle_axis(degrees(length(turn)), normalized(turn)) * bone.rotation());
    }
}

}  // namespace

TALVIK_COMPONENT(cs_kiss_fit) {
    FIELDS(lip_gap);
    type.order(-5);  // after both have leant, and before their hair sways
}

void cs_kiss_fit::on_after_animation() {
    const int stage = kissing::kiss_state;
    const bool meeting = stage >= (kissing::pocky_kind.empty() ? 1 : 2);
    closeness = move_towards(closeness, meeting ? 1 : 0, frame_time / (meeting ? closing_time : parting_time));
    if (!partner || (stage < 1 && closeness == 0)) return remove();

    const body_rig &own = sibling<cs_customize>()->rig(), &other = partner.get<cs_customize>()->rig();
    const vec3 across = normalized(other.head.position() - own.head.position());
    const auto gap = [&] { return lips_of(other) - lips_of(own); };
    vec3 wanted = lerp(gap(), across * touching, glm::smoothstep(0.0f, 1.0f, closeness));
    wanted += across * std::max(0.0f, touching - dot(wanted, across));

    constexpr int refinements = 3;
    for (int i = 0; i < refinements; ++i) {
        const vec3 pull = inverse(compliance(own) + compliance(other)) * (gap() - wanted);
        pull_lips(own, pull);
        pull_lips(other, -pull);
    }
    lip_gap = length(gap());
}

}  // namespace talvik
