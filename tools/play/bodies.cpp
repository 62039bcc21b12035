// `body NAME {...}`: a bare rigid body, for scenarios whose rule is about what falls, rests or floats.
#include <numbers>

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/query.h"
#include "platform/scene/spawn.h"
#include "play/script.h"

namespace talvik::play {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A collider of the body, with its room in m³.
struct solid {
    std::string collider;
    json fields = json::record();
    float volume = 0;
};

float positive(const json& value) {
    const float size = value.as_float();
    if (!(size > 0)) throw data_error(fmt::format("{} is not a size", value.dump()));
    return size;
}

solid sphere(const json& radius) {
    const float r = positive(radius);
    solid made{"sphere_collider", json::record(), 4 * pi / 3 * r * r * r};
    made.fields["radius"] = r;
    return made;
}

solid box(const json& size) {
    if (size.items().size() != 3) throw data_error("a box has three sides");
    const float x = positive(size.items()[0]), y = positive(size.items()[1]), z = positive(size.items()[2]);
    solid made{"box_collider", json::record(), x * y * z};
    made.fields["size"] = size;
    return made;
}

// [radius, height], the height from tip to tip along y.
solid capsule(const json& measures) {
    if (measures.items().size() != 2) throw data_error("a capsule has a radius and a height");
    const float r = positive(measures.items()[0]), height = positive(measures.items()[1]);
    if (height < 2 * r) throw data_error("a capsule is at least as tall as it is wide");
    solid made{"capsule_collider", json::record(), pi * r * r * (height - 2 * r) + 4 * pi / 3 * r * r * r};
    made.fields["radius"] = r;
    made.fields["height"] = height;
    return made;
}

const std::pair<std::string_view, solid (*)(const json&)> shapes[] = {
    {"sphere", sphere},
    {"box", box},
    {"capsule", capsule},
};

solid shape_of(const json& description) {
    for (const auto& [name, make] : shapes) {
        if (const json* measures = description.find(name)) return make(*measures);
    }
    throw data_error("a body is a \"sphere\", a \"box\" or a \"capsule\"");
}

// "at" is a point or an object, and "offset" is added to it.
vec3 place_of(const json& description) {
    const json& at = description.at("at");
    vec3 place;
    if (at.is_text()) {
        const object mark = find_anywhere(at.as_text());
        if (!mark) detail::refuse_name("object", at.as_text());
        place = mark.position();
    } else {
        place = from_json<vec3>(at);
    }
    const json* offset = description.find("offset");
    return offset ? place + from_json<vec3>(*offset) : place;
}

// The water of the level lifts it by its density, as it does a float. It shows the pose of the last physics step, so
// that a check after a whole number of steps reads what the physics worked out.
void make_body(arguments& line) {
    const std::string name = line.word();
    const json description = line.value();
    for (const json::member& each : description.members()) {
        if (!contains(std::array{"sphere", "box", "capsule", "density", "at", "offset"}, each.key))
            detail::refuse_name("key", each.key);
    }
    const solid shape = shape_of(description);
    const float density = positive(description.at("density"));  // kg/m³
    json made = json::record();
    made["name"] = name;
    made["position"] = to_json(place_of(description));
    made["rigid_body"]["mass"] = density * shape.volume;
    made["rigid_body"]["interpolate"] = false;
    made[shape.collider] = shape.fields;
    made["cs_buoyancy"]["Density"] = density;
    if (!spawn_described(made)) throw data_error("the body could not be made");
}

const command making_body{"body", make_body};

}  // namespace
}  // namespace talvik::play
