/*
 * Checks the packed form of a driver's program binary and the reuse of such files from the data
 * folder's "shaders" folder. The first two tests work on plain bytes and open no device. The
 * others draw a 4 x 4 picture with a newly made program, which leaves a file behind, then alter
 * that file or its time and draw again. The flag returned beside the pixel tells whether the
 * program came from the file or had to be compiled.
 */
#include "platform/render/device/program_cache.h"

#include <filesystem>

#include "platform/render/device/commands.h"
#include "platform/render/device/program.h"
#include "platform/render/device/target.h"
#include "platform/storage/files.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

namespace fs = std::filesystem;

TEST(program_files, come_back_whole_and_refuse_any_cut_or_changed_byte) {
    const gl::program_binary binary{.format = 0x8740, .bytes = "the driver's own bytes"};
    const std::string file = gl::packed(binary);
    const std::optional<gl::program_binary> back = gl::unpacked(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format, binary.format);
    EXPECT_EQ(back->bytes, binary.bytes);
    // Runs from the empty file to one byte short of the whole, so even the loss of the last byte
    // must be noticed.
    for (size_t length = 0; length < file.size(); ++length)
        EXPECT_FALSE(gl::unpacked(file.substr(0, length))) << length;
    for (size_t at = 0; at < file.size(); ++at) {
        std::string changed = file;
        // Flipping one bit always gives a different byte, as 0x41 becomes 0x61, so no round tests
        // the unchanged file by accident.
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        EXPECT_FALSE(gl::unpacked(changed)) << at;
    }
}

TEST(program_files, are_named_for_both_the_driver_and_the_source) {
    const std::string name = gl::program_cache_name("driver 1", "void main() {}");
    EXPECT_EQ(name, gl::program_cache_name("driver 1", "void main() {}"));
    EXPECT_NE(name, gl::program_cache_name("driver 2", "void main() {}"));
    EXPECT_NE(name, gl::program_cache_name("driver 1", "void main() { }"));
    // The boundary between the two is part of the name.
    EXPECT_NE(gl::program_cache_name("ab", "c"), gl::program_cache_name("a", "bc"));
}

// The corners come from the vertex number, so no vertex data is needed: 0, 1 and 2 give (-1, -1),
// (3, -1) and (-1, 3), a triangle that covers the whole view.
constexpr std::string_view whole_view = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";
// The colour is a uniform and not part of the source, so draws with different paints share one
// cache name and one file.
constexpr std::string_view painted = R"(
uniform vec4 paint;
out vec4 result;
void main() { result = paint; }
)";

class kept_programs : public scene_test {
protected:
    void SetUp() override {
        if (!gl::open_device()) GTEST_SKIP() << "no OpenGL ES here";
        if (!gl::program_cache_usable()) GTEST_SKIP() << "this driver hands back no programs";
    }

    // What a program made now draws, and whether it came from the data folder.
    static std::pair<pixel, bool> draw_once(vec4 paint) {
        gl::target picture;
        picture.require({.size = {4, 4}, .has_depth = false});
        picture.bind();
        // Lives for this call only, so the next draw has to make its program again.
        gl::program made{"", whole_view, painted};
        made.use();
        made.set("paint", paint);
        gl::draw_full_view();
        return {picture.read().at(1, 1), made.from_cache()};
    }

    static std::vector<fs::path> kept() {
        std::vector<fs::path> files;
        // The iterator throws where the folder does not exist, so a draw must come first.
        for (const auto& each : fs::directory_iterator{user_files::folder() / "shaders"}) files.push_back(each.path());
        return files;
    }
};

TEST_F(kept_programs, are_read_back_on_the_next_making_and_draw_the_same) {
    EXPECT_EQ(draw_once({1, 0, 0, 1}), std::pair(pixel{255, 0, 0, 255}, false));
    ASSERT_EQ(kept().size(), 1u);
    // Another paint than before: blue shows that uniforms still reach a program that was read
    // back.
    EXPECT_EQ(draw_once({0, 0, 1, 1}), std::pair(pixel{0, 0, 255, 255}, true));
}

TEST_F(kept_programs, that_the_driver_refuses_are_compiled_and_kept_anew) {
    draw_once({1, 0, 0, 1});
    const fs::path file = kept().at(0);
    // Packed properly, so the file unpacks and the refusal is left to the driver.
    ASSERT_TRUE(write_file(file, gl::packed({.format = 1, .bytes = "not a program of this driver"})));
    EXPECT_EQ(draw_once({0, 1, 0, 1}), std::pair(pixel{0, 255, 0, 255}, false));
    // True only if the draw before replaced the bad file.
    EXPECT_EQ(draw_once({0, 1, 0, 1}), std::pair(pixel{0, 255, 0, 255}, true));
}

TEST_F(kept_programs, that_were_cut_short_are_compiled_and_kept_anew) {
    draw_once({1, 0, 0, 1});
    const fs::path file = kept().at(0);
    const std::string whole = read_file(file).value();
    ASSERT_TRUE(write_file(file, whole.substr(0, whole.size() / 2)));
    EXPECT_EQ(draw_once({1, 1, 1, 1}), std::pair(pixel{255, 255, 255, 255}, false));
    EXPECT_EQ(draw_once({1, 1, 1, 1}), std::pair(pixel{255, 255, 255, 255}, true));
}

TEST_F(kept_programs, that_no_launch_read_for_a_month_are_deleted) {
    draw_once({1, 0, 0, 1});
    const fs::path used = kept().at(0), stale = used.parent_path() / "0123456789abcdef0123456789abcdef.bin";
    ASSERT_TRUE(write_file(stale, "of an older game"));
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::days{40});
    // Old enough to see its time renewed, yet within the month: the last check passes only if
    // reading the file updated its time.
    fs::last_write_time(used, fs::file_time_type::clock::now() - std::chrono::days{20});

    user_files::set_folder(user_files::folder() / ".");  // as a new launch finds it
    EXPECT_TRUE(draw_once({1, 0, 0, 1}).second);
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept()[0].filename(), used.filename());
    EXPECT_GT(fs::last_write_time(kept()[0]), fs::file_time_type::clock::now() - std::chrono::days{1}) << "read again";
}

}  // namespace
}  // namespace talvik
