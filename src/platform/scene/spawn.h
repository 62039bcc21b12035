// Objects from data; docs/content.md has the format. Whatever is wrong in a file is logged as a warning, with the
// file, the object and the name, and the rest of the file still loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/scene/object.h"

namespace talvik {

// A copy of a template or model. It is whole, in its place and, unless the template says otherwise, active when this
// returns. A missing template gives an empty object.
object spawn(std::string_view name, object parent = {});  // with the template's own local pose
object spawn(std::string_view name, vec3 position, quat rotation = {}, object parent = {});  // at a world pose
// For a creator that must set fields before the creation callbacks.
object spawn_inactive(std::string_view name, object parent = {});
// From a description in the same format.
object spawn_described(const json& description, object parent = {});

// Replaces the level before the next frame. Objects that are kept across levels stay.
void load_level(std::string_view name);
// Empty before the first level.
const std::string& current_level();
bool level_pending();

// Why a level (by its full asset name) cannot be built at all: missing, not JSON, or without its list of objects.
// Nothing for one that can. With `templates`, the templates that it names must also be found.
std::optional<std::string> level_fault(std::string_view name, bool templates = false);

// Builds a template, model or level (by its full asset name) below one inactive object, so that no callback runs.
// For the content check.
object inspect_asset(std::string_view name);

}  // namespace talvik
