// The running game's state by name, for scripts and tests. A query is a class-wide field (`player.money`,
// `girls[9].score`, `cs_body.sit_state`), `level`, or a property of an object: `@obj_player.position`, `.rotation`,
// `.scale`, `.active`, `.layer`, `.parent`, any declared field of its components (`@label.text`), or one of a given
// class (`@obj_lamp.point_light.enabled`). All of these throw `data_error`.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/json.h"
#include "platform/scene/object.h"

namespace talvik {

json read_query(std::string_view query);
// What follows the path in an object's query, "position" or "clothes_array[5]", of that object.
json read_query(object target, std::string_view steps);
void write_query(std::string_view query, const json& value);

// By name or the end of its path: an active object if there is one, else an inactive one, else empty.
object find_anywhere(std::string_view path);

// Over every class-wide field and every object's name, activity and pose.
uint64_t state_hash();

// Work that a frame may leave undone while nothing in the game can tell, such as what only the picture would show of
// a thing out of the picture. Each is run before a query or the digest reads the scene. At namespace scope:
// `const state_settler markers{check_unseen_markers};`
struct state_settler {
    explicit state_settler(void (*settle)());
};

}  // namespace talvik
