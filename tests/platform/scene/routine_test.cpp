/*
 * Checks when coroutines started on scene objects resume and when they end, and how a pacer turns
 * screen time into game frames. Helper coroutines and a component append words to one shared
 * string, so a single comparison shows both what ran and in which order. A test starts routines on
 * an object, runs frames by hand and then reads the string. The fixture clears it before each
 * test, and tests that loop over cases clear it again each round.
 */
#include "platform/scene/pacer.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trail;

struct note_on_exit {
    ~note_on_exit() { trail += "freed "; }
};

// The note is taken by value because a coroutine keeps its own copy of such parameters across the
// wait; a reference could dangle by the time it resumes.
routine note_after(routine_wait wait, std::string note) {
    co_await wait;
    trail += note;
}

routine end_own_object(object owner, void (*end)(object)) {
    // Lives in the coroutine's own storage, so "freed " is written when the suspended routine is
    // destroyed, even though its last line is never reached.
    const note_on_exit local;
    co_await next_frame();
    end(owner);
    trail += "ran on ";
    co_await next_frame();
    trail += "resumed ";
}

routine deactivate_own_object_then(object owner, routine_wait wait) {
    co_await next_frame();
    owner.set_active(false);
    trail += "ran on ";
    co_await wait;
    trail += "resumed ";
}

routine call(routine inner) {
    co_await inner;
    trail += "returned ";
}

routine chime(float period, std::string note) {
    for (;;) {
        co_await seconds(period);
        trail += note;
    }
}

// The increment is the loop's step, so it counts finished waits only. The counter must outlive the
// last frame in which the routine resumes.
routine tick(float period, int* count) {
    for (;; ++*count) co_await seconds(period);
}

struct all_callbacks : component {
    void on_step() override { trail += "step "; }
    void on_frame() override { trail += "frame "; }
    void on_after_animation() override { trail += "overlay "; }
    void on_destroy() override { trail += "destroyed "; }
};

// The hooks below are not tied to one test, so this flag keeps them silent except where the whole
// frame order is compared.
bool tracing_hooks = false;
const loop_hook physics{phase::physics, [] { trail += tracing_hooks ? "physics " : ""; }};
const loop_hook animation{phase::animation, [] { trail += tracing_hooks ? "animation " : ""; }};

class routines : public scene_test {
protected:
    routines() {
        trail.clear();
        tracing_hooks = false;
    }

    const object owner = object::create("owner");
};

TEST_F(routines, a_frame_runs_in_its_fixed_order) {
    run_frame();  // the first step falls due in the second frame
    tracing_hooks = true;
    owner.add<all_callbacks>();
    // Started in a different order from the one expected, so the trail shows the order of the
    // frame's phases and not that of the starts.
    start_routine(owner, note_after(end_of_frame(), "end "));
    start_routine(owner, note_after(next_frame(), "routine "));
    start_routine(owner, note_after(next_step(), "stepped "));
    // Destruction waits for the end of the frame: each callback and routine still gets its turn,
    // and "destroyed " comes last.
    owner.destroy();
    run_frame();
    EXPECT_EQ(trail, "step physics stepped frame routine animation overlay end destroyed ");
}

TEST_F(routines, an_hour_has_exactly_its_steps_and_ticks) {
    int tenths = 0, odd = 0;
    start_routine(owner, tick(0.1f, &tenths));
    // At 60 frames a second this is 1.5 frames, so ticks must carry the fraction over: 40 a
    // second. Waits rounded up to two frames would give only 30.
    start_routine(owner, tick(0.025f, &odd));  // a frame and a half
    run_frames(60 * 3600);
    EXPECT_EQ(step_count(), 50 * 3600);
    EXPECT_EQ(tenths, 10 * 3600);
    EXPECT_EQ(odd, 40 * 3600);
}

TEST_F(routines, run_at_once_up_to_their_first_wait) {
    // The lambda captures nothing, since captures would live in a temporary that is gone before
    // the routine resumes.
    start_routine(owner, []() -> routine {
        trail += "begun ";
        co_await call(note_after(seconds(0.5f), "inner "));
    }());
    // Half a second is 30 frames, so 29 leave the inner routine waiting, and the 30th finishes
    // both it and its caller.
    run_frames(29);
    EXPECT_EQ(trail, "begun ");
    run_frame();
    EXPECT_EQ(trail, "begun inner returned ");
}

TEST_F(routines, can_wait_for_a_running_one) {
    const running_routine first = start_routine(object::create("other"), note_after(seconds(1), "first "));
    start_routine(owner, call(first.finished()));
    run_seconds(1);
    EXPECT_EQ(trail, "first returned ");
    EXPECT_FALSE(first.running());
}

TEST_F(routines, end_for_good_when_they_deactivate_or_destroy_their_own_object) {
    void (*const endings[])(object) = {
        [](object own) { own.set_active(false); },
        [](object own) { own.destroy(); },
        [](object own) { own.parent().destroy(); },
        [](object own) { own.set_active(false), own.set_active(true); },
    };
    for (const auto end : endings) {
        trail.clear();
        const object own = object::create("own", object::create("parent"));
        start_routine(own, call(end_own_object(own, end)));
        run_frames(2);
        // Being active again must not revive the routine: neither "resumed " nor the caller's
        // "returned " may appear.
        own.set_active(true);
        run_frames(2);
        EXPECT_EQ(trail, "ran on freed ");
    }
}

TEST_F(routines, that_end_themselves_wait_for_nothing_after_in_the_same_frame) {
    for (const routine_wait wait : {end_of_frame(), next_step(), next_frame()}) {
        trail.clear();
        const object own = object::create("own");
        start_routine(own, deactivate_own_object_then(own, wait));
        // The first frame deactivates the object. The two after it are enough for the other waits
        // to fall due, as 50 steps are spread over 60 frames.
        run_frames(3);
        EXPECT_EQ(trail, "ran on ");
    }
}

// Ended routines are only marked, and let go together at a destruction; those left keep their turns and their times.
TEST_F(routines, keep_their_turns_and_times_as_others_end_beside_them) {
    const object gone = object::create("gone");
    start_routine(owner, note_after(next_frame(), "once "));  // ends by itself, and stays listed until a destruction
    start_routine(gone, chime(0.1f, "gone "));
    const running_routine stopped = start_routine(owner, chime(0.05f, "stopped "));
    start_routine(owner, chime(0.1f, "kept "));
    stopped.stop();
    // 0.1 seconds are six frames, so both chimes left sound once here; the stopped one would have
    // sounded at the third frame.
    run_frames(6);
    gone.destroy();
    run_frames(6);
    start_routine(owner, chime(0.1f, "new "));
    start_routine(owner, note_after(end_of_frame(), "end "));
    // "kept" sounds before "new" in the sixth and twelfth of these frames, because it was started
    // earlier.
    run_frames(12);
    EXPECT_EQ(trail, "once gone kept kept end kept new kept new ");
}

TEST_F(routines, a_call_through_an_empty_reference_ends_only_that_routine) {
    start_routine(owner, call([]() -> routine {
                      co_await next_frame();
                      ref<all_callbacks> {
                      } -> on_frame();
                  }()));
    start_routine(owner, note_after(next_frame(), "other "));
    run_frames(2);
    EXPECT_EQ(trail, "other ");
    EXPECT_THAT(take_warnings(), ElementsAre(HasSubstr("all_callbacks")));
}

TEST(pacing, the_game_keeps_its_speed_on_any_screen_and_drops_stalls) {
    for (const int rate : {24, 60, 144}) {
        frame_pacer pacer;
        int frames = 0;
        // At 24 pictures a second each is worth 2.5 frames, at 144 less than half a frame; the
        // remainders must be carried over to reach 600 in ten seconds.
        for (int picture = 0; picture < rate * 10; ++picture) frames += pacer.frames_due(1.0 / rate);
        EXPECT_EQ(frames, 600) << rate;
        // Thirty seconds would owe 1800 frames. The excess over the cap is dropped, so the next
        // call finds nothing due.
        EXPECT_EQ(pacer.frames_due(30), frame_pacer::most_frames);
        EXPECT_EQ(pacer.frames_due(0), 0);
    }
}

}  // namespace
}  // namespace talvik
