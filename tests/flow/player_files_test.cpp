// The player's folder as real machines leave it: each state is refused or survived, and the player is told which.
#include <sys/resource.h>

#include <csignal>

#include "flow/cs_save.h"
#include "flow/flow_test.h"
#include "flow/pictures.h"

namespace talvik {
namespace {

namespace fs = std::filesystem;

// Holds slot 1 as the constructor saved it, with money 1, and a copy of its file. The tests spoil
// the folder, the identifier or the slot and compare with these.
class player_files : public flow_test {
protected:
    player_files() {
        // An identifier in the environment takes the place of the device-id file, so one left by
        // an earlier test would hide the states tried here.
        unsetenv("TALVIK_DEVICE_ID");
        player.money = 1;
        EXPECT_TRUE(cs_save::f_save_game(1));
        slot = *user_files::read("savedata1.dat");
    }

    static fs::path in_folder(std::string_view name) { return user_files::folder() / name; }

    // Neither loads nor changes the slot, and says why.
    void expect_refused(std::string_view saving, std::string_view loading) {
        player.money = 2;
        EXPECT_FALSE(cs_save::f_save_game(1));
        EXPECT_EQ(cs_save::refusal, saving);
        EXPECT_EQ(user_files::read("savedata1.dat"), slot);
        EXPECT_FALSE(cs_save::f_load_game(1));
        EXPECT_EQ(cs_save::refusal, loading);
        EXPECT_EQ(player.money, 2);
    }

    std::string slot;
};

TEST_F(player_files, an_identifier_that_cannot_be_read_is_never_replaced_or_saved_under) {
    const std::string identifier = *user_files::read("device-id");
    const std::pair<std::string_view, void (*)()> spoilt[] = {
        {"empty", [] { ASSERT_TRUE(user_files::write("device-id", " \n")); }},
        {"a folder", [] { fs::create_directory(in_folder("device-id")); }},
        {"a link to nothing", [] { fs::create_symlink(in_folder("nowhere"), in_folder("device-id")); }},
        {"missing", [] {}},
    };
    for (const auto& [state, spoil] : spoilt) {
        SCOPED_TRACE(state);
        // Clears what the round before left, be it the blank file, the empty folder or the link
        // itself, so that each state starts from nothing.
        fs::remove(in_folder("device-id"));
        spoil();
        expect_refused("savefailed_id", "saveid");
        // Only the file of blanks may still count as existing; in the other states a true answer
        // would mean that a new identifier was written.
        EXPECT_EQ(user_files::exists("device-id"), state == "empty") << "it was replaced";
    }
    fs::remove(in_folder("device-id"));
    ASSERT_TRUE(user_files::write("device-id", identifier));
    ASSERT_TRUE(cs_save::f_load_game(1));
    EXPECT_EQ(player.money, 1);
}

TEST_F(player_files, a_save_of_another_identifier_says_whose_it_is) {
    setenv("TALVIK_DEVICE_ID", "another-device", 1);
    EXPECT_FALSE(cs_save::f_load_game(1));
    EXPECT_EQ(cs_save::refusal, "saveforeign");
    unsetenv("TALVIK_DEVICE_ID");
    std::string damaged = slot;
    // Changes the character whatever it was and keeps the length; under the right identifier the
    // refusal is then badsave, not saveforeign.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    ASSERT_TRUE(user_files::write("savedata1.dat", damaged));
    EXPECT_FALSE(cs_save::f_load_game(1));
    EXPECT_EQ(cs_save::refusal, "badsave");
}

TEST_F(player_files, files_over_their_size_are_refused_like_broken_ones) {
    constexpr auto huge = std::uintmax_t{40} << 30;  // bytes, sparse
    for (const char* file : {"savedata2.dat", "savesett.dat", "kv9m_portrait.png"}) {
        // resize_file needs a file that exists, so one byte is written first and then stretched to
        // 40 GiB without filling the disk.
        ASSERT_TRUE(user_files::write(file, "x"));
        fs::resize_file(in_folder(file), huge);
    }
    EXPECT_FALSE(cs_save::f_load_game(2));
    EXPECT_EQ(cs_save::refusal, "badsave");
    cs_save::f_load_sett();
    EXPECT_EQ(to_json(cs_main::sett), to_json(settings{}));
    EXPECT_EQ(fs::file_size(in_folder("savesett.dat.broken")), huge) << "kept for repair";
    EXPECT_TRUE(read_picture(portrait_file).empty());
}

TEST_F(player_files, each_failed_write_says_its_cause) {
    ASSERT_TRUE(cs_save::f_save_game(1));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 64 bytes; the hard one stays, so the old limit can be set again
    // without privileges. With SIGXFSZ ignored, a write past the limit fails with an error instead
    // of ending the process.
    const rlimit tight{64, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_FALSE(cs_save::f_save_game(1));
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(cs_save::refusal, "savefailed_full");

    // Beneath a file, a folder can be neither found nor made, whoever asks.
    const fs::path kept{user_files::folder().native()};  // a copy, as the folder changes below
    ASSERT_TRUE(user_files::write("plain", ""));
    user_files::set_folder(in_folder("plain") / "data");
    // With the identifier given here, the save need not look for it in the unusable folder, so the
    // refusal names the folder and not the identifier.
    setenv("TALVIK_DEVICE_ID", "given", 1);
    EXPECT_FALSE(cs_save::f_save_game(1));
    EXPECT_EQ(cs_save::refusal, "savefailed_folder");
    user_files::set_folder(kept);
}

// f_load_game does not turn to the older version by itself; f_load_previous does, when asked. The
// slot is saved with money 1, then 2, which is damaged, then 3, and the damaged version must not
// push out 1 as the previous one.
TEST_F(player_files, a_damaged_slot_falls_back_on_the_version_before_it) {
    player.money = 2;
    ASSERT_TRUE(cs_save::f_save_game(1));
    ASSERT_TRUE(user_files::write("savedata1.dat", "damaged on disk"));
    EXPECT_FALSE(cs_save::f_load_game(1));
    EXPECT_EQ(cs_save::refusal, "badsave");
    // Saving over the damage keeps the good version for later.
    player.money = 3;
    ASSERT_TRUE(cs_save::f_save_game(1));
    ASSERT_TRUE(cs_save::f_has_previous(1));
    ASSERT_TRUE(cs_save::f_load_previous(1));
    EXPECT_EQ(player.money, 1);
    EXPECT_FALSE(cs_save::f_has_previous(2));
}

TEST_F(player_files, a_photo_stays_in_use_while_any_save_lists_it) {
    player.photo = {"1"};
    ASSERT_TRUE(cs_save::f_save_game(1));
    player.photo = {"2"};
    ASSERT_TRUE(cs_save::f_save_game(1));
    cs_main::f_newgame_reset();
    EXPECT_TRUE(cs_save::f_photo_in_a_save(1)) << "the slot's previous version lists it";
    EXPECT_TRUE(cs_save::f_photo_in_a_save(2));
    EXPECT_FALSE(cs_save::f_photo_in_a_save(3));
    // What a slot that cannot be read lists is unknown, so every photo on disk is kept.
    ASSERT_TRUE(user_files::write("savedata2.dat", "damaged"));
    EXPECT_FALSE(cs_save::f_photo_in_a_save(3));
    ASSERT_TRUE(user_files::write("kv9m_scr03.png", "picture"));
    EXPECT_TRUE(cs_save::f_photo_in_a_save(3));
    EXPECT_EQ(cs_save::f_free_photo_number(), 4);
    for (const char* file : {"kv9m_scr04.png", "kv9m_scr05.png"}) ASSERT_TRUE(user_files::write(file, "picture"));
    // Slot 1 lists 1 and 2, and 3, 4 and 5 are on disk while slot 2 is unreadable, so 6 stands for
    // no free number.
    EXPECT_EQ(cs_save::f_free_photo_number(), 6) << "all are taken";
    cs_save::slot_active = 1;
    cs_save::f_save_delete();
    // Photo 1 has no file on disk, so the unreadable slot 2 does not keep it; only slot 1's
    // previous version did.
    EXPECT_FALSE(cs_save::f_photo_in_a_save(1) || cs_save::f_has_previous(1)) << "a deleted game is gone whole";
}

}  // namespace
}  // namespace talvik
