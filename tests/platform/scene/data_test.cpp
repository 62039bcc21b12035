/*
 * Checks how objects are built from JSON templates and levels, and how their declared fields are
 * reached by text. The fixture writes its assets to a temporary folder, and a small lamp component
 * gives them fields, operations and a shared array to name. A level asked for is in place only
 * after the next frame, so the tests run one before they look. Faults show in three ways: as a
 * text from the level check, as warnings when a template is built, and as exceptions from queries.
 */
#include "platform/scene/declare.h"
#include "platform/scene/query.h"
#include "platform/scene/spawn.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct test_lamp : component {
    // The clock stands last in the hall's list, so a lamp listed before it finds it only if the
    // whole level exists before the first of these calls.
    void on_create() override { saw_clock = static_cast<bool>(find_object("clock")); }
    void f_dim(float by) { power -= by; }
    routine f_blink() {
        // Puts the count off to a later frame, so a test must run one after the pull before it
        // reads the array.
        co_await next_frame();
        ++blinks[1];
    }

    static inline std::array<int, 2> blinks{};
    float power = 1;
    object bulb;
    asset_name spark;
    // Written in JSON as an operation's name, or as a list of the name and its arguments, as in
    // ["test_lamp.f_dim", 2].
    binding on_pull;
    bool saw_clock = false;
};

// Only the names listed here can be used in JSON and queries by these tests; saw_clock is left out
// and is read directly.
TALVIK_COMPONENT(test_lamp) {
    FIELDS(power, bulb, spark, on_pull);
    OPERATIONS(f_dim, f_blink);
    SHARED(blinks);
}

class scene_data : public scene_test {
protected:
    scene_data() {
        add("lamp", R"({"test_lamp": {"power": 5, "bulb": "bulb", "on_pull": ["test_lamp.f_dim", 2]},
                        "children": [{"name": "shade", "children": [{"name": "bulb"}]}]})");
        // The second lamp has no name of its own and goes by its template's, "lamp". It replaces
        // on_pull but keeps the power of 5, and its override finds the bulb by name although it
        // hangs below the shade.
        add("levels/hall", R"({"objects": [
            {"template": "lamp", "name": "first"},
            {"template": "lamp", "position": [1, 0, 0], "test_lamp": {"on_pull": "test_lamp.f_blink"},
             "overrides": {"bulb": {"active": false}}},
            {"name": "clock"}]})");
        add("levels/yard", R"({"objects": []})");
    }

    void add(const std::string& name, std::string_view text) {
        // A failed assertion returns from this helper alone, and its caller goes on.
        ASSERT_TRUE(write_file(assets.path() / (name + ".json"), text));
        set_asset_folder(assets.path());
    }

    temporary_folder assets;
};

TEST_F(scene_data, a_level_builds_on_templates_and_wires_each_copy_to_its_own_parts) {
    load_level("hall");
    run_frame();
    const auto first = find_object("first").get<test_lamp>();
    const auto second = find_object("lamp").get<test_lamp>();
    EXPECT_TRUE(first->saw_clock);
    EXPECT_EQ(second->bulb.path(), "lamp/shade/bulb");
    EXPECT_FALSE(second->bulb.active());
    // The first lamp dims by its template's argument, 5 - 2 = 3, while the second blinks and keeps
    // its 5.
    first->on_pull();
    second->on_pull();
    run_frame();
    EXPECT_EQ(first->power, 3);
    EXPECT_EQ(second->power, 5);
    EXPECT_EQ(read_query("blinks[1]"), json{1});
}

TEST_F(scene_data, a_level_is_swapped_between_frames_and_spares_kept_objects) {
    load_level("hall");
    run_frame();
    const object kept = spawn("lamp");
    kept.keep_across_levels();
    load_level("yard");
    // The old level must stay whole until the frame runs, so code still at work in this one does
    // not lose its objects.
    EXPECT_TRUE(find_object("clock"));
    run_frame();
    EXPECT_EQ(current_level(), "yard");
    EXPECT_THAT(root_objects(), ElementsAre(kept));
    EXPECT_EQ(kept.name(), "lamp");
}

// The game checks its levels at start with this, since one that cannot be built would hang it on a black screen.
TEST_F(scene_data, a_level_that_cannot_be_built_says_why) {
    add("levels/cut", R"({"objects": [)");
    add("levels/bare", "{}");
    // The first template exists and the second does not, so the check has to go on past an entry
    // that is in order.
    add("levels/lost", R"({"objects": [{"template": "lamp"}, {"template": "nowhere"}]})");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"levels/hall", ""},
        {"levels/gone", "levels/gone.json is missing"},
        {"levels/cut", "levels/cut.json: "},
        {"levels/bare", "a level needs a list of \"objects\""},
        {"levels/lost", "template nowhere cannot be built"},
    };
    for (const auto& [level, fault] : cases) {
        const auto found = level_fault(level, true);
        // An empty text stands for a level that can be built, where no fault may be returned at
        // all.
        if (fault.empty()) {
            EXPECT_FALSE(found) << *found;
        } else {
            EXPECT_THAT(found.value_or(""), HasSubstr(fault)) << level;
        }
    }
    EXPECT_FALSE(level_fault("levels/lost", false)) << "templates are looked for only when asked";
}

TEST_F(scene_data, faults_are_reported_with_file_object_and_name) {
    // Each pair is a JSON member to be pasted into the culprit and the word that its warning must
    // contain. The f_dim case gives no argument to an operation that takes one.
    const std::pair<std::string, std::string> faults[] = {
        {R"("test_lump": {})", "test_lump"},
        {R"("test_lamp": {"powder": 1})", "powder"},
        {R"("test_lamp": {"bulb": "moth"})", "moth"},
        {R"("test_lamp": {"spark": "ember"})", "ember"},
        {R"("test_lamp": {"on_pull": "test_lamp.f_fly"})", "f_fly"},
        {R"("test_lamp": {"on_pull": "test_lamp.f_dim"})", "takes 1 arguments"},
        {R"("template": "lump")", "lump"},
        {R"("overrides": {"cord": {}})", "cord"},
    };
    int number = 0;
    for (const auto& [fault, named] : faults) {
        // A file name for each case, faulty1 and so on, ties the warning to the case that caused
        // it.
        const std::string file = fmt::format("faulty{}", ++number);
        add(file, R"({"children": [{"name": "culprit", )" + fault + "}]}");
        // A fault costs only the part that is wrong: the object is still built.
        EXPECT_TRUE(inspect_asset(file).find_deep("culprit"));
        // Exactly one warning may come of each fault, and it must hold all three names.
        EXPECT_THAT(take_warnings(), ElementsAre(AllOf(HasSubstr(file), HasSubstr("culprit"), HasSubstr(named))));
    }
}

TEST_F(scene_data, a_template_that_builds_on_itself_is_an_error_not_a_hang) {
    add("snake", R"({"children": [{"template": "snake"}]})");
    EXPECT_TRUE(spawn("snake"));
    EXPECT_THAT(take_warnings(), ElementsAre(HasSubstr("snake")));
}

TEST_F(scene_data, queries_read_and_write_declared_fields) {
    // The dot in the new name makes the query below ambiguous unless the object's name is told
    // apart from the field after it.
    spawn("lamp").child("shade").set_name("shade.L");
    const uint64_t before = state_hash();
    write_query("@lamp.power", 9);
    write_query("@lamp/shade.L.position[1]", 2);
    EXPECT_EQ(read_query("@lamp.power"), json{9});
    // The bulb has no offset of its own, so raising the shade above it to 2 shows in its world
    // position.
    EXPECT_EQ(read_query("@bulb.position").dump(), "[0,2,0]");
    EXPECT_NE(state_hash(), before);
    // In turn: a name that was never declared, an index past the array's two entries, an unknown
    // field and an object that is not there.
    for (const char* bad : {"nothing", "blinks[2]", "@lamp.colour", "@moth.position"}) {
        EXPECT_THROW(read_query(bad), data_error) << bad;
    }
}

}  // namespace
}  // namespace talvik
