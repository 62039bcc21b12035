#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include <unistd.h>

#include "platform/render/device/commands.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_data.h"
#include "platform/storage/assets.h"
#include "support/scene_test.h"

namespace talvik {
namespace {

// A large picture is uploaded at half its size from afar and whole from close by; the change of size is decoded on
// another thread, so the picture that asks for it goes on with the size that it has.
class picture_sizes : public scene_test {
protected:
    void SetUp() override {
        if (!gl::open_device()) GTEST_SKIP() << "no OpenGL ES here";
        ASSERT_TRUE(write_file(assets_.path() / "big.png", image{1024, 1024, {10, 20, 30, 255}}.to_png()));
        set_asset_folder(assets_.path());
        big_ = texture::load("big");
    }

    ivec2 uploaded() const { return big_.data()->uploaded_size; }

    // One picture that draws it, from close by or from afar.
    void draw(bool from_afar) {
        ++pictures_drawn;
        gl::bind_texture(gl::texture_unit::main, big_, gl::wrap::clamp, from_afar ? large_picture : never_halved);
    }

    // Pictures until its size changes, for a few seconds at most.
    ivec2 draw_until_resized(bool from_afar) {
        const ivec2 before = uploaded();
        for (int picture = 0; picture < 500 && uploaded() == before; ++picture) {
            draw(from_afar);
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
        return uploaded();
    }

    temporary_folder assets_;
    texture big_;
};

TEST_F(picture_sizes, change_without_stopping_the_picture_that_asks) {
    draw(true);
    EXPECT_EQ(uploaded(), ivec2(512)) << "a first upload waits for nothing";

    draw(false);
    EXPECT_EQ(uploaded(), ivec2(512)) << "the whole one is still on its way";
    EXPECT_EQ(draw_until_resized(false), ivec2(1024));

    for (int picture = 0; picture < 300; ++picture) draw(true);
    EXPECT_EQ(uploaded(), ivec2(1024)) << "kept whole for a while after it was last seen from close by";
    draw(true);
    EXPECT_EQ(uploaded(), ivec2(1024)) << "the half one is still on its way";
    EXPECT_EQ(draw_until_resized(true), ivec2(512));
}

// A megapixel with its levels, copied and multiplied on the drawing thread, held its one picture up; spread over
// several, each uploads a share, and the whole arrives with every row of every level.
TEST_F(picture_sizes, spread_a_change_of_size_over_pictures) {
    draw(true);
    const int64_t halved = gl::figures.uploaded_pixels;
    EXPECT_EQ(halved, 349525) << "512 x 512 and its levels";
    int64_t most = 0, all = 0;
    int pictures = 0;
    for (int picture = 0; picture < 500 && uploaded() != ivec2(1024); ++picture) {
        gl::figures = {};
        draw(false);
        most = std::max(most, gl::figures.uploaded_pixels);
        all += gl::figures.uploaded_pixels;
        pictures += gl::figures.uploaded_pixels > 0;
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    ASSERT_EQ(uploaded(), ivec2(1024));
    EXPECT_EQ(all, 1398101) << "1024 x 1024 and its levels, each row once";
    EXPECT_LE(most, 300000) << "no picture uploads much more than a quarter of a megapixel";
    EXPECT_GE(pictures, 5);
}

// Trimming walks the whole heap, which held the picture that completed a change of size for up to 12 ms on a busy
// machine: it is left to another thread while the device finishes the picture.
TEST_F(picture_sizes, leave_the_trim_after_a_change_of_size_to_the_wait_for_the_device) {
    if (!gl::device().software) GTEST_SKIP() << "only software GL keeps what is freed";
    const auto resident_mib = [] {
        long pages = 0, resident = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        EXPECT_EQ(std::fscanf(statm, "%ld %ld", &pages, &resident), 2);
        std::fclose(statm);
        return resident * sysconf(_SC_PAGESIZE) >> 20;
    };
    draw(true);
    {
        // Blocks small enough to come from the heap, written so that they are resident, and freed: only a trim
        // hands them back.
        constexpr size_t block = 64 << 10;
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int each = 0; each < 640; ++each) blocks.push_back(std::make_unique_for_overwrite<char[]>(block));
        for (auto& each : blocks) std::fill_n(each.get(), block, 'x');
    }
    const long before = resident_mib();
    ASSERT_EQ(draw_until_resized(false), ivec2(1024));
    EXPECT_GT(resident_mib(), before - 20) << "the picture that completed it trimmed the heap";
    wait_for_sent_picture();
    finish_background_work();
    EXPECT_LT(resident_mib(), before - 30) << "the trim was never made";
}

TEST_F(picture_sizes, drop_a_whole_one_that_came_too_late) {
    draw(true);
    draw(false);  // asks for it whole, and is then seen only from afar
    for (int picture = 0; picture < 400; ++picture) draw(true);
    std::this_thread::sleep_for(std::chrono::milliseconds{500});
    draw(true);
    EXPECT_EQ(uploaded(), ivec2(512));
}

TEST_F(picture_sizes, change_at_once_for_a_picture_that_is_kept) {
    draw(true);
    const bool before = gl::resize_pictures_at_once(true);
    draw(false);
    gl::resize_pictures_at_once(before);
    EXPECT_EQ(uploaded(), ivec2(1024));
}

// A face seen from afar is halved, where the interface keeps a picture of that size whole; the interface's own size
// does not undo a character's once it has been drawn as one.
TEST_F(picture_sizes, halve_a_middling_one_only_where_it_is_drawn_small_enough) {
    ASSERT_TRUE(write_file(assets_.path() / "face.png", image{512, 512, {10, 20, 30, 255}}.to_png()));
    set_asset_folder(assets_.path());
    const texture face = texture::load("face");
    ASSERT_TRUE(face);
    const auto first_upload = [&](int halved_over) {
        face.data()->uploaded = {};
        ++pictures_drawn;
        gl::bind_texture(gl::texture_unit::main, face, gl::wrap::clamp, halved_over);
        return face.data()->uploaded_size;
    };
    EXPECT_EQ(first_upload(large_picture), ivec2(512));
    EXPECT_EQ(first_upload(never_halved), ivec2(512));
    EXPECT_EQ(first_upload(middling_picture), ivec2(256));
    EXPECT_EQ(first_upload(large_picture), ivec2(256));
}

// A picture with words in it is drawn in its form for the language where it has one, from when the language is set:
// the forms differ in size here only to tell them apart.
TEST_F(picture_sizes, show_the_form_for_the_language_where_there_is_one) {
    ASSERT_TRUE(write_file(assets_.path() / "sign.png", image{4, 4, {10, 20, 30, 255}}.to_png()));
    ASSERT_TRUE(write_file(assets_.path() / "sign.ja.png", image{8, 8, {10, 20, 30, 255}}.to_png()));
    set_asset_folder(assets_.path());
    const texture sign = texture::load("sign");
    const auto drawn = [&] {
        ++pictures_drawn;
        gl::bind_texture(gl::texture_unit::main, sign, gl::wrap::clamp);
        return sign.data()->uploaded_size;
    };
    EXPECT_EQ(drawn(), ivec2(4));
    set_picture_language("ja");
    EXPECT_EQ(drawn(), ivec2(8)) << "one already drawn is drawn again in its new form";
    EXPECT_EQ(sign.size(), ivec2(8));
    set_picture_language("ar");
    EXPECT_EQ(drawn(), ivec2(4)) << "without a form of its own it shows itself";
    EXPECT_EQ(drawn(), ivec2(4));

    set_picture_language("ja");
    ASSERT_TRUE(write_file(assets_.path() / "late.png", image{4, 4, {10, 20, 30, 255}}.to_png()));
    ASSERT_TRUE(write_file(assets_.path() / "late.ja.png", image{8, 8, {10, 20, 30, 255}}.to_png()));
    set_asset_folder(assets_.path());
    const texture late = texture::load("late");
    ++pictures_drawn;
    gl::bind_texture(gl::texture_unit::main, late, gl::wrap::clamp);
    EXPECT_EQ(late.data()->uploaded_size, ivec2(8)) << "one loaded after the language was set";
    set_picture_language("");
    EXPECT_EQ(drawn(), ivec2(4));
}

}  // namespace
}  // namespace talvik
