#include <bit>

#include "support/scene_test.h"

namespace talvik {
namespace {

struct witness : component {
    void on_create() override { trail += "create "; }
    void on_enable() override { trail += "enable "; }
    void on_disable() override { trail += "disable "; }
    void on_start() override { trail += "start:" + given + " "; }
    void on_frame() override { trail += "frame "; }

    std::string trail;
    std::string given;
};

// Rests after its second frame, until it is woken.
struct napper : component {
    void on_frame() override {
        if (++frames == 2) rest_in_frames(true);
    }
    void wake() { rest_in_frames(false); }
    int frames = 0;
};

// Counts down in each step and does something when it comes near 0, or when poked: with `keepers_rest` its steps rest
// between, and it takes off what they passed by when it wakes. What it does must not depend on that.
bool keepers_rest = false;
std::vector<std::string> keepers_did;

struct keeper : component {
    void on_step() override {
        ++calls;
        count -= static_cast<int>(wake_steps());
        if (--count <= 3) {
            note("tick");
            if (count <= 0) count = 13;
            if (peer) peer->poke();
        }
        if (keepers_rest && count > 4) rest_steps(count - 4);
    }
    void poke() {
        count -= static_cast<int>(wake_steps());
        note("poke");
        count += 4;
    }
    void note(std::string_view what) const {
        keepers_did.push_back(std::to_string(step_count()) + " " + self().name() + " " + std::string{what} + " " +
                              std::to_string(count));
    }
    int count = 0;
    int calls = 0;
    ref<keeper> peer;
};

// In each step they poke keepers, or switch them off or on, as their list says: the early ones before the keepers'
// turn in the step, the late ones after it.
struct keeper_deed {
    int64_t step;
    size_t target;
    enum { poke, off, on } what;
};
struct hand : component {
    void on_step() override {
        for (const keeper_deed& deed : deeds) {
            if (deed.step != step_count()) continue;
            const ref<keeper>& target = targets[deed.target];
            if (deed.what == keeper_deed::poke) target->poke();
            if (deed.what != keeper_deed::poke) target->enabled = deed.what == keeper_deed::on;
        }
    }
    std::vector<keeper_deed> deeds;
    std::vector<ref<keeper>> targets;
};
struct early_hand : hand {};
struct late_hand : hand {};

struct mover_watch : component {
    void on_create() override { watch_object(); }
    void on_moved() override { ++moves; }
    int moves = 0;
};

struct listener_like {
    virtual ~listener_like() = default;
    virtual int answer() const = 0;
};
struct plain_part : component {};
struct listening_part : component, listener_like {
    int answer() const override { return number; }
    int number = 0;
};

using objects = scene_test;

TEST_F(objects, handles_empty_at_the_frames_end_and_stay_empty) {
    const object parent = object::create("parent");
    const object child = object::create("child", parent);
    const ref<witness> part = child.add<witness>();
    parent.destroy();
    EXPECT_TRUE(child && part);
    run_frame();
    for (int i = 0; i < 10; ++i) object::create("heir").add<witness>();  // takes the freed slots
    EXPECT_FALSE(parent || child || part);
    EXPECT_EQ(child, object{});
    child.set_position({1, 2, 3});
    EXPECT_EQ(child.child("a").position(), vec3{});
    EXPECT_THROW(part->trail.clear(), empty_reference);
}

TEST_F(objects, callbacks_follow_activation) {
    const object parent = object::create("parent");
    parent.set_active(false);
    const auto part = object::create("child", parent).add<witness>();
    run_frame();
    EXPECT_EQ(part->trail, "");
    parent.set_active(true);
    EXPECT_EQ(part->trail, "create enable ");
    part->given = "late";
    run_frame();
    part->enabled = false;
    run_frame();
    part->enabled = true;
    run_frame();
    EXPECT_EQ(part->trail, "create enable start:late frame disable enable frame ");
}

// The frame's loops keep a state for each instance of a kind in a table by place: one taken from the middle must
// leave every later one ticking as its own state says.
TEST_F(objects, after_one_of_a_kind_is_gone_the_rest_tick_as_they_are) {
    std::vector<object> holders;
    std::vector<ref<witness>> parts;
    for (int i = 0; i < 4; ++i) {
        holders.push_back(object::create("holder"));
        parts.push_back(holders.back().add<witness>());
    }
    parts[3]->enabled = false;
    run_frame();
    holders[1].destroy();
    run_frame();
    parts[2]->enabled = false;
    parts[3]->enabled = true;
    for (const ref<witness>& part : parts) {
        if (part) part->trail.clear();
    }
    run_frame();
    EXPECT_EQ(parts[0]->trail, "frame ");
    EXPECT_EQ(parts[2]->trail, "");
    EXPECT_EQ(parts[3]->trail, "start: frame ");
    int live = 0;
    for_each_live<witness>([&](witness&) { ++live; });
    EXPECT_EQ(live, 2);
}

// One at rest is passed by in every frame until it is woken: being switched off and on, or the loss of one before it
// in its kind's table, leaves it resting, and it is live all the while.
TEST_F(objects, a_resting_part_misses_its_frames_until_woken) {
    const object first = object::create("first");
    const object second = object::create("second");
    first.add<napper>();
    const ref<napper> part = second.add<napper>();
    run_frames(4);
    EXPECT_EQ(part->frames, 2);
    part->enabled = false;
    part->enabled = true;
    first.destroy();
    run_frames(2);
    EXPECT_EQ(part->frames, 2);
    int live = 0;
    for_each_live<napper>([&](napper&) { ++live; });
    EXPECT_EQ(live, 1);
    part->wake();
    run_frames(2);
    EXPECT_EQ(part->frames, 4);
}

// A keeper that rests its steps does all that one called in every step does, in the same steps and order: woken by a
// poke before or after its turn in a step, or from outside the steps, and switched off and on again around its turn.
TEST_F(objects, steps_that_rest_until_due_change_nothing_that_is_done) {
    const auto play = [](bool resting) {
        keepers_rest = resting;
        keepers_did.clear();
        std::vector<ref<keeper>> keepers{object::create("first").add<keeper>(), object::create("second").add<keeper>()};
        keepers[0]->count = 9;
        keepers[1]->count = 14;
        keepers[0]->peer = keepers[1];
        const ref<early_hand> early = object::create("early").add<early_hand>();
        const ref<late_hand> late = object::create("late").add<late_hand>();
        early->targets = late->targets = keepers;
        early->deeds = {{10, 0, keeper_deed::poke}, {20, 0, keeper_deed::off}, {31, 0, keeper_deed::on},
                        {52, 1, keeper_deed::off},  {61, 0, keeper_deed::on},  {75, 1, keeper_deed::poke}};
        late->deeds = {{14, 1, keeper_deed::poke}, {40, 1, keeper_deed::off}, {47, 1, keeper_deed::on},
                       {52, 1, keeper_deed::on},   {60, 0, keeper_deed::off}, {75, 0, keeper_deed::poke}};
        run_steps(70);
        keepers[1]->poke();
        run_steps(50);
        const int calls = keepers[0]->calls + keepers[1]->calls;
        reset_scene();
        return std::pair{keepers_did, calls};
    };
    const auto [called, called_calls] = play(false);
    const auto [rested, rested_calls] = play(true);
    EXPECT_GT(called.size(), 30U);
    EXPECT_EQ(rested, called);
    EXPECT_LT(rested_calls * 2, called_calls);
}

TEST_F(objects, scene_searches_see_only_the_active_and_tree_searches_all) {
    const object room = object::create("room");
    const object shelf = object::create("shelf", room);
    const object deep = object::create("cup", shelf);
    const object shallow = object::create("cup", room);
    deep.set_tag("tag_cup");
    EXPECT_EQ(find_object("cup"), deep);
    EXPECT_EQ(find_object("room/cup"), shallow);
    EXPECT_EQ(room.find_deep("cup"), shallow);
    shelf.set_active(false);
    EXPECT_EQ(find_object("cup"), shallow);
    EXPECT_FALSE(find_tagged("tag_cup"));
    EXPECT_EQ(room.child("shelf/cup"), deep);
    deep.set_parent(room);
    deep.set_name("mug");
    EXPECT_EQ(find_tagged("tag_cup"), find_object("mug"));
    EXPECT_THAT(room.children(), testing::ElementsAre(shelf, shallow, deep));
}

// Scripts look up inactive objects by name in every frame, so the search is indexed; it must still find what a walk
// from the roots, each breadth first, finds first.
TEST_F(objects, the_first_reached_is_the_one_a_walk_from_the_roots_meets_first) {
    const auto walked = [](std::string_view path) {
        for (const object root : root_objects()) {
            if (root.matches(path)) return root;
            if (const object below = root.find_deep(path)) return below;
        }
        return object{};
    };
    const object hall = object::create("hall");
    const object deep_box = object::create("box", object::create("shelf", object::create("room", hall)));
    const object late_root = object::create("box");
    const object near_box = object::create("box", object::create("cupboard", hall));
    const object first_room = hall.child("room");
    object::create("lid", deep_box);
    hall.set_active(false);
    const std::vector<std::string_view> paths{"box",     "shelf/box", "room/shelf/box", "cupboard/box", "lid",
                                              "box/lid", "hall",      "nobody",         "room/box"};
    const auto agree = [&](std::string_view when) {
        for (const std::string_view path : paths)
            EXPECT_EQ(find_first_reached(path), walked(path)) << path << ' ' << when;
    };
    agree("at first");
    EXPECT_EQ(find_first_reached("box"), near_box);
    near_box.parent().set_sibling_index(0);
    agree("with the cupboard first");
    first_room.set_sibling_index(0);
    agree("with the rooms' order changed");
    near_box.set_name("crate");
    agree("with one renamed");
    EXPECT_EQ(find_first_reached("box"), deep_box);
    deep_box.set_parent(hall);
    object::create("box", hall).set_sibling_index(0);
    agree("moved, and with a new one in front");
    hall.destroy();
    run_frame();
    agree("with the hall gone");
    EXPECT_EQ(find_first_reached("box"), late_root);
    EXPECT_FALSE(find_first_reached("lid"));
}

TEST_F(objects, reparenting_keeps_the_world_pose_even_under_a_mirror) {
    for (const vec3 scale : {vec3{2}, vec3{-2, 2, 2}, vec3{3, -3, -3}}) {
        const object parent = object::create("parent");
        parent.set_pose({1, 2, 3}, from_euler(20, 70, 5));
        parent.set_local_scale(scale);
        const object thing = object::create("thing");
        thing.set_pose({-4, 0, 1}, from_euler(10, 200, 40));
        thing.set_local_scale({1, 2, 3});
        const vec3 corner = thing.to_world(vec3{1});
        for (const object next : {parent, object{}}) {
            thing.set_parent(next);
            EXPECT_THAT(thing.euler(), is_near({10, 200, 40}, 1e-3f));
            EXPECT_THAT(thing.world_scale(), is_near({1, 2, 3}));
            EXPECT_THAT(thing.to_world(vec3{1}), is_near(corner));
        }
    }
}

TEST_F(objects, interface_objects_keep_their_local_layout) {
    const object panel = object::create("panel");
    panel.set_position({100, 0, 0});
    const object icon = object::create("icon");
    icon.always_keep_local();
    icon.set_local_position({5, 5, 0});
    icon.set_parent(panel);
    EXPECT_THAT(icon.position(), is_near({105, 5, 0}));
}

// Posing a whole rig in each frame: a bone whose pose stands still must not mark what hangs on it moved.
// A turn asked alone works out no matrix: it must still be the one that the matrix's way gives, to the bit, through a
// mirror above, follow every move up the tree, and leave the matrix to be worked out afresh.
TEST_F(objects, a_turn_read_alone_is_the_matrix_ways_and_follows_moves_above) {
    const auto chain = [] {
        const object root = object::create("root");
        const object middle = object::create("middle", root);
        const object tip = object::create("tip", middle);
        root.set_local_scale({-1, 1, 2});
        tip.set_local_rotation(from_euler({-40, 5, 60}));
        return tip;
    };
    const auto bits = [](quat turn) {
        return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(turn.x), std::bit_cast<uint32_t>(turn.y),
                                       std::bit_cast<uint32_t>(turn.z), std::bit_cast<uint32_t>(turn.w)};
    };
    const object alone = chain(), with_matrix = chain();
    for (const vec3 angles : {vec3{0, 0, 0}, vec3{0, 90, 0}, vec3{30, -15, 100}}) {
        for (const object tip : {alone, with_matrix}) {
            tip.root().set_local_rotation(from_euler(angles));
            tip.parent().set_local_rotation(from_euler(angles * 0.5f));
        }
        const quat asked = alone.rotation();
        with_matrix.world_matrix();
        EXPECT_EQ(bits(asked), bits(with_matrix.rotation()));
        EXPECT_EQ(alone.world_matrix(), with_matrix.world_matrix());
        EXPECT_EQ(bits(alone.rotation()), bits(with_matrix.rotation()));
    }
}

// While no matrix is worked out, as of a far walker's head, whose hair asks only for its turn, each turn read alone
// must follow every move since the last read, its own or one above, however many come between.
TEST_F(objects, a_turn_read_alone_follows_every_move_while_no_matrix_is_worked_out) {
    const object root = object::create("root");
    const object middle = object::create("middle", root);
    const object tip = object::create("tip", middle);
    float yaws[3] = {};
    const object chain[] = {root, middle, tip};
    for (int round = 0; round < 12; ++round) {
        for (int moves = 0; moves <= round % 3; ++moves) {
            const int moved = (round + moves) % 3;
            yaws[moved] += 7;
            chain[moved].set_local_rotation(from_euler({0, yaws[moved], 0}));
        }
        const float yaw = yaws[0] + yaws[1] + yaws[2];
        EXPECT_THAT(tip.forward(), is_near(from_euler({0, yaw, 0}) * world_forward)) << "round " << round;
        EXPECT_THAT(middle.forward(), is_near(from_euler({0, yaws[0] + yaws[1], 0}) * world_forward)) << round;
    }
}

TEST_F(objects, parts_of_a_pose_mark_it_moved_only_when_they_change) {
    const object bone = object::create("bone");
    const object tip = object::create("tip", bone);
    tip.set_local_position({0, 1, 0});
    const auto watch = tip.add<mover_watch>();
    EXPECT_THAT(tip.position(), is_near({0, 1, 0}));  // a notice comes only to a pose that was read since
    const vec3 at{1, 0, 0}, twice{2, 2, 2};
    const quat turned = from_euler({0, 90, 0});
    bone.pose_parts(&at, &turned, &twice);
    EXPECT_EQ(watch->moves, 1);
    EXPECT_THAT(tip.position(), is_near({1, 2, 0}));
    bone.pose_parts(&at, &turned, &twice);
    bone.pose_parts(nullptr, &turned, nullptr);
    EXPECT_EQ(watch->moves, 1);
    const vec3 on{3, 0, 0}, nowhere{NAN, 0, 0};
    bone.pose_parts(&on, nullptr, nullptr);
    EXPECT_EQ(watch->moves, 2);
    EXPECT_THAT(tip.position(), is_near({3, 2, 0}));
    // A part that is not finite is refused, and the others still count.
    bone.pose_parts(&nowhere, &turned, &at);
    EXPECT_EQ(take_warnings().size(), 1u);
    EXPECT_EQ(watch->moves, 3);
    EXPECT_THAT(bone.local_position(), is_near(on));
    EXPECT_THAT(bone.local_scale(), is_near(at));
}

// A write of the pose that a node already has is passed over, but one that a watcher below would hear of is still
// told, as is a zero whose sign changes.
TEST_F(objects, a_pose_written_again_as_it_is_is_told_only_to_watchers) {
    const object watched = object::create("watched");
    const auto watch = object::create("tip", watched).add<mover_watch>();
    const object plain = object::create("plain");
    for (const object each : {watched, plain}) each.set_local_position({1, 0, 0});
    EXPECT_THAT(watch->self().position(), is_near({1, 0, 0}));
    const mat4 before = plain.world_matrix();
    watched.set_local_position({1, 0, 0});
    EXPECT_EQ(watch->moves, 1);
    plain.set_local_scale(vec3{1});
    plain.set_local_rotation(quat{});
    const mat4 after = plain.world_matrix();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(std::bit_cast<uint32_t>(before[column][row]), std::bit_cast<uint32_t>(after[column][row]));
    plain.set_local_position({1, -0.0f, 0});
    EXPECT_TRUE(std::signbit(plain.local_position().y));
    EXPECT_TRUE(std::signbit(plain.world_matrix()[3].y));
}

// A move is not carried down to every descendant, so what hangs deep below must still see it, and must see its new
// parent after a move to another, even where it was read on its own since its parent last was.
TEST_F(objects, a_move_reaches_deep_below_once_until_read_and_a_new_parent_counts) {
    const object top = object::create("top");
    const object middle = object::create("middle", top);
    const object tip = object::create("tip", object::create("between", middle));
    tip.set_local_position({0, 1, 0});
    const auto watch = tip.add<mover_watch>();
    EXPECT_THAT(tip.position(), is_near({0, 1, 0}));
    top.set_position({1, 0, 0});
    middle.set_local_position({0, 0, 1});
    EXPECT_EQ(watch->moves, 1);
    EXPECT_THAT(tip.position(), is_near({1, 1, 1}));

    const object elsewhere = object::create("elsewhere");
    EXPECT_THAT(elsewhere.position(), is_near({0, 0, 0}));
    elsewhere.set_position({10, 0, 0});
    tip.set_local_position({0, 2, 0});
    EXPECT_EQ(watch->moves, 2);
    EXPECT_THAT(tip.position(), is_near({1, 2, 1}));  // read alone, after `elsewhere` moved: `middle` was not asked
    middle.set_parent(elsewhere, keep::local);
    EXPECT_EQ(watch->moves, 3);
    EXPECT_THAT(tip.position(), is_near({10, 2, 1}));
    elsewhere.set_position({20, 0, 0});
    top.set_position({-5, 0, 0});  // its old parent no longer moves it
    EXPECT_EQ(watch->moves, 4);
    EXPECT_THAT(tip.position(), is_near({20, 2, 1}));
}

// A move is told only down the children that have a watcher below them, so the list of those must follow the
// children: watchers that came later, a new order of siblings, and a child that is gone.
struct named_watch : component {
    void on_create() override { watch_object(); }
    void on_moved() override { *trail += self().name() + " "; }
    std::string* trail = nullptr;
};

TEST_F(objects, a_move_is_told_below_in_the_order_of_the_children_as_they_change) {
    std::string trail;
    const object top = object::create("top");
    const object first = object::create("first", top), plain = object::create("plain", top);
    const object last = object::create("last", top), deep = object::create("deep", plain);
    for (const object watched : {last, first, deep}) watched.add<named_watch>()->trail = &trail;
    const auto moved = [&] {
        for (const object each : {first, deep, last}) (void)each.position();  // a notice comes to a pose read since
        trail.clear();
        top.set_position(top.position() + vec3{1, 0, 0});
        return trail;
    };
    EXPECT_EQ(moved(), "first deep last ");
    last.set_sibling_index(0);
    EXPECT_EQ(moved(), "last first deep ");
    first.destroy();
    run_frame();
    const object heir = object::create("heir");  // in the cell that `first` left
    heir.add<named_watch>()->trail = &trail;
    (void)heir.position();
    EXPECT_EQ(moved(), "last deep ");
    plain.set_parent(last, keep::local);
    EXPECT_EQ(moved(), "deep last ");
}

// A move reads a node's watchers only while it has some, so that must follow every watcher that joins or leaves.
TEST_F(objects, a_move_is_told_to_the_watchers_that_are_there_as_they_come_and_go) {
    std::string trail;
    const object top = object::create("top");
    const object tip = object::create("tip", top);
    const auto moved = [&] {
        (void)tip.position();
        trail.clear();
        top.set_position(top.position() + vec3{1, 0, 0});
        return trail;
    };
    const auto first = tip.add<named_watch>();
    const auto second = tip.add<named_watch>();
    first->trail = second->trail = &trail;
    EXPECT_EQ(moved(), "tip tip ");
    first->remove();
    run_frame();
    EXPECT_EQ(moved(), "tip ");
    second->remove();
    run_frame();
    EXPECT_EQ(moved(), "");
    tip.add<named_watch>()->trail = &trail;
    EXPECT_EQ(moved(), "tip ");
}

// The answer for one kind of component must not stand for another, whichever is asked about first.
TEST_F(objects, a_search_by_interface_finds_each_kind_for_what_it_is) {
    const object both = object::create("both");
    both.add<plain_part>();
    const auto first = both.add<listening_part>();
    const auto second = both.add<listening_part>();
    first->number = 1;
    second->number = 2;
    const object plain = object::create("plain");
    plain.add<plain_part>();
    EXPECT_FALSE(plain.get<listener_like>());
    ASSERT_TRUE(both.get<listener_like>());
    EXPECT_EQ(both.get<listener_like>()->answer(), 1);
    EXPECT_EQ(both.get_all<listener_like>().size(), 2u);
    EXPECT_EQ(both.get<listening_part>().get(), first.get());
    EXPECT_TRUE(both.get<component>());
    EXPECT_FALSE(plain.get<listening_part>());
    EXPECT_TRUE(plain.get<plain_part>());
}

TEST_F(objects, nan_poses_and_loops_are_refused) {
    const object top = object::create("top");
    top.set_position({NAN, 0, 0});
    top.set_parent(object::create("below", top));
    EXPECT_EQ(top.position(), vec3{});
    EXPECT_FALSE(top.parent());
    EXPECT_EQ(take_warnings().size(), 2u);
}

}  // namespace
}  // namespace talvik
