// A rounded body that slides over a flat floor made of several pieces also meets the edges between them, and each
// would make it hop. Such a contact lies in the plane of a deeper one, which is how it is told from a real edge.
#include "platform/physics/detail/world.h"

namespace talvik {
namespace {

constexpr float flatness = 0.003f;           // m that a seam may stand out of the plane
constexpr float equal_depth = 0.001f;        // m
constexpr float same_direction = 0.999999f;  // cosine

struct ground_contact {
    const body_state* body;
    btPersistentManifold* manifold;
    int index;
    btVector3 point, normal;  // on the ground, and out of it
    float gap;
};

// Right over a seam, the edge is all that is left. Its slightly tilted normal gives way to that of the face.
void straighten(btManifoldPoint& touch, const btCollisionObject& ground, bool ground_first) {
    constexpr float nearly_level = 0.995f, feeler = 0.02f;  // cosine; m
    const float side = ground_first ? -1 : 1;
    const float rise = touch.m_normalWorldOnB.y() * side;
    if (rise < nearly_level || rise > same_direction || ground.getCollisionShape()->isCompound()) return;
    const vec3 point = from_bullet(ground_first ? touch.m_positionWorldOnA : touch.m_positionWorldOnB);
    const auto face = cast_ray_at(ground, {point + world_up * feeler, -world_up}, 2 * feeler);
    if (face) touch.m_normalWorldOnB = to_bullet(face->normal * side);
}

void gather(btPersistentManifold& manifold, std::vector<ground_contact>& contacts) {
    const bool ground_first = manifold.getBody0()->isStaticObject();
    if (!ground_first && !manifold.getBody1()->isStaticObject()) return;
    // Asked of the collision object first, which the step has just read: its owner lies lines away.
    const btCollisionObject* moving = ground_first ? manifold.getBody1() : manifold.getBody0();
    if (!moving->isActive()) return;
    const body_state* body = solid_owner::of(moving).body;
    if (!body || !body->round) return;
    // Last first, since removing one moves the last into its place.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& touch = manifold.getContactPoint(i);
        straighten(touch, ground_first ? *manifold.getBody0() : *manifold.getBody1(), ground_first);
        contacts.push_back({body, &manifold, i, ground_first ? touch.m_positionWorldOnA : touch.m_positionWorldOnB,
                            ground_first ? -touch.m_normalWorldOnB : touch.m_normalWorldOnB, touch.getDistance()});
    }
}

// Of two that are about as deep, the one that is nearer to level is the floor.
bool outranks(const ground_contact& face, const ground_contact& edge) {
    const bool on_floor =
        std::abs(face.gap - edge.gap) < equal_depth && std::max(face.normal.y(), edge.normal.y()) > 0.5f;
    return on_floor ? face.normal.y() > edge.normal.y() : face.gap < edge.gap;
}

bool hides(const ground_contact& face, const ground_contact& edge) {
    return face.body == edge.body && outranks(face, edge) && face.normal.dot(edge.normal) < same_direction &&
           face.normal.dot(edge.point - face.point) < flatness;
}

}  // namespace

void drop_seam_contacts(btDispatcher& dispatcher) {
    static std::vector<ground_contact> contacts;  // kept, as it is asked for in every step
    contacts.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) gather(*dispatcher.getManifoldByIndexInternal(i), contacts);
    for (const ground_contact& edge : contacts) {
        if (std::ranges::any_of(contacts, [&](const ground_contact& face) { return hides(face, edge); })) {
            edge.manifold->removeContactPoint(edge.index);
        }
    }
}

}  // namespace talvik
