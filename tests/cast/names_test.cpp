// Every state, bone path and morph that the game's code names exists in the baked cast.
#include <regex>
#include <set>

#include "appearance/animation_layers.h"
#include "platform/animation/animator.h"
#include "platform/scene/spawn.h"
#include "platform/storage/model.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

// The quoted texts of the game's sources that match `pattern` as a whole.
std::set<std::string> texts_in_code(const std::string& pattern) {
    const std::regex quoted{"\"(" + pattern + ")\""};
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{TALVIK_SOURCE_DIR "/src"}) {
        // The animals' bones, states and triggers are their own, not the body's.
        const std::string path = entry.path().string();
        if (!entry.is_regular_file() || path.find("/src/platform/") != std::string::npos ||
            path.find("/src/world/animals/") != std::string::npos)
            continue;
        const std::string source = read_file(entry.path()).value();
        for (std::sregex_iterator match{source.begin(), source.end(), quoted}, end; match != end; ++match) {
            found.insert(match->str(1));
        }
    }
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
}

using names_test = scene_test;

TEST_F(names_test, both_controllers_have_every_state_and_trigger) {
    const auto states = texts_in_code(R"(metarig\|\w+)");
    const auto triggers = texts_in_code("idle_(?:walk|run|rotate|swim|crawl|sring)|[a-z]+_idle|walk_run|run_walk");
    for (const char* controller : {"controllers/body", "controllers/tool"}) {
        const ref<animator> posed = spawn("cast/body").add<animator>();
        posed->set_controller(controller);
        posed->evaluate();  // warns of a bone that a clip names and the body lacks
        for (const std::string& state : states) {
            int layer = anim_layer::legs;
            while (layer >= 0 && !posed->has_state(state, layer)) --layer;
            EXPECT_GE(layer, 0) << state;
        }
        for (const std::string& trigger : triggers) {
            if (trigger != "tag_idle") posed->set_trigger(trigger);  // warns of one that it lacks
        }
    }
}

TEST_F(names_test, every_bone_is_on_the_body_the_hair_or_the_tail) {
    const object cast = object::create("cast");
    spawn("cast/body", cast);
    spawn("clothes/pf_tail", cast);
    for (const std::string& hair : list_assets("hair/", model::ending)) spawn(hair, cast);

    const std::string bone = R"((?:metarig/|rig_tail/|bone_|hips/|\w+\.[LR]\b)[\w./]*)";
    for (const std::string& path : texts_in_code(R"((?:[\w.]+/)*)" + bone)) {
        const bool is_stem =
            path.ends_with('/') || path.ends_with('.') || path.ends_with('_') || cast.find_deep(path + ".001");
        EXPECT_TRUE(is_stem || cast.find_deep(path)) << path;
    }
}

TEST_F(names_test, every_morph_of_the_face_and_the_garments_moves_something) {
    const asset<mesh_data> body = load_mesh("cast/body");
    ASSERT_GE(body->morph_count, 18);
    for (const size_t morph : {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 15, 17}) {
        const auto moves = [&](const mesh_part& part) {
            return morph < part.morphs.size() && !part.morphs[morph].empty();
        };
        EXPECT_TRUE(std::ranges::any_of(body->parts, moves)) << morph;
    }
}

}  // namespace
}  // namespace talvik
