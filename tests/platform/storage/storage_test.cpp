/*
 * Checks that player files, assets, catalogues and ciphers give a whole result or none when room
 * runs out, names or data are bad, or two processes meet in one folder. The user folder and the
 * log of warnings are global, so the fixture sets the one and empties the other before each test.
 * Tests that load assets also choose the asset folder first. Where a second game is needed, the
 * test forks and the child leaves through _exit.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/storage/cipher.h"
#include "platform/storage/files.h"
#include "platform/storage/model.h"
#include "platform/storage/temporary_folder.h"
#include "platform/storage/xml.h"

namespace talvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class storage : public testing::Test {
protected:
    storage() {
        // The user folder is one level below the temporary one, which leaves room beside it for
        // files that user file names must not reach.
        user_files::set_folder(folder.path() / "data");
        forget_warnings();
    }

    temporary_folder folder;
};

TEST_F(storage, a_write_that_runs_out_of_room_keeps_the_old_file) {
    ASSERT_TRUE(user_files::write("slot", "old"));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Going over the size limit raises SIGXFSZ, which by default kills the process; ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 8 bytes. The hard one stays, because an unprivileged process
    // could not raise it again.
    const rlimit tight{8, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = user_files::write("slot", std::string(100, 'x'));
    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(written);
    EXPECT_EQ(user_files::read("slot"), "old");
    EXPECT_FALSE(user_files::exists("slot.tmp"));
}

TEST_F(storage, a_write_never_follows_a_link_planted_in_the_folder) {
    ASSERT_TRUE(write_file(folder.path() / "target", "kept"));
    ASSERT_TRUE(user_files::write("first", ""));
    // One link sits at the final name and one at an obvious temporary name. The first must be
    // replaced and the second left alone, and neither may lead the write to the target.
    for (const char* name : {"slot", "slot.tmp"}) {
        std::filesystem::create_symlink(folder.path() / "target", user_files::folder() / name);
    }
    ASSERT_TRUE(user_files::write("slot", "new"));
    EXPECT_EQ(read_file(folder.path() / "target"), "kept");
    EXPECT_EQ(user_files::read("slot"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(user_files::folder() / "slot.tmp"));
}

// Two games on one folder each write under names of their own, so a file is always one game's whole.
TEST_F(storage, writers_at_once_never_mix_their_files) {
    const std::string texts[] = {std::string(50'000, 'a'), std::string(70'000, 'b')};
    ASSERT_TRUE(user_files::write("slot", texts[0]));
    const pid_t other = fork();
    if (other == 0) {
        for (int round = 0; round < 200; ++round) static_cast<void>(user_files::write("slot", texts[1]));
        // Leaves without running destructors or the rest of the test program, which belong to the
        // parent alone.
        _exit(0);
    }
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(user_files::write("slot", texts[0]));
        const auto read = user_files::read("slot");
        // The texts differ in both letter and length, so a mixed or cut file would match neither.
        ASSERT_TRUE(read == texts[0] || read == texts[1]);
    }
    // The child must have finished before the folder is listed, or a temporary file it was still
    // writing would count as left behind.
    waitpid(other, nullptr, 0);
    for (const auto& entry : std::filesystem::directory_iterator{user_files::folder()}) {
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
    }
}

TEST_F(storage, a_file_over_its_cap_or_not_a_file_reads_as_nothing) {
    ASSERT_TRUE(user_files::write("small", "1234"));
    // The cap is inclusive: four bytes pass a cap of 4, and a cap of 3 gives nothing rather than
    // the first three bytes.
    EXPECT_EQ(user_files::read("small", 4), "1234");
    EXPECT_FALSE(user_files::read("small", 3));
    std::filesystem::create_directory(user_files::folder() / "folder");
    EXPECT_FALSE(user_files::read("folder"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a plain
    // open would hang here.
    ASSERT_EQ(mkfifo((user_files::folder() / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(user_files::read("pipe")) << "and does not wait for a writer";
}

TEST_F(storage, one_game_at_a_time_holds_the_folder) {
    // Two pipes set the order between the processes: one tells the child that the folder is held,
    // the other brings its result back as a single byte.
    int ready[2], answer[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(answer), 0);
    const pid_t other = fork();
    if (other == 0) {  // claims only once the first one holds it
        char ignored = 0;
        if (read(ready[0], &ignored, 1) != 1) _exit(2);
        const char claim = static_cast<char>(user_files::claim_folder());
        _exit(write(answer[1], &claim, 1) == 1 ? 0 : 2);
    }
    // Claiming the folder also clears leftovers, so both files are put there first. Only the name
    // with the extra part before .tmp is removed.
    ASSERT_TRUE(user_files::write("slot.0123abcd.tmp", "left by a game that was killed"));
    ASSERT_TRUE(user_files::write("notes.tmp", "the player's own"));
    EXPECT_EQ(user_files::claim_folder(), user_files::folder_claim::held);
    EXPECT_FALSE(user_files::exists("slot.0123abcd.tmp"));
    EXPECT_TRUE(user_files::exists("notes.tmp"));
    ASSERT_EQ(write(ready[1], "!", 1), 1);
    char claim = 0;
    ASSERT_EQ(read(answer[0], &claim, 1), 1);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(static_cast<user_files::folder_claim>(claim), user_files::folder_claim::taken);
}

TEST_F(storage, names_cannot_leave_their_folder) {
    // A real file stands where "../secret.json" leads, so the refusals below cannot come from the
    // file merely being absent.
    ASSERT_TRUE(write_file(folder.path() / "secret.json", "{}"));
    ASSERT_TRUE(user_files::write("any", ""));
    set_asset_folder(user_files::folder());
    EXPECT_FALSE(user_files::read("../secret.json"));
    EXPECT_FALSE(user_files::remove("../secret.json"));
    EXPECT_FALSE(load_asset<json_file>("../secret"));
}

TEST_F(storage, the_device_identifier_is_kept_unless_given) {
    unsetenv("TALVIK_DEVICE_ID");
    const std::string made = user_files::device_id();
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(user_files::device_id(), made);
    // The environment belongs to the process and keeps this value after the test, which is why
    // tests of made identifiers unset it first.
    setenv("TALVIK_DEVICE_ID", "given", 1);
    EXPECT_EQ(user_files::device_id(), "given");
}

TEST_F(storage, a_missing_identifier_is_made_only_when_allowed) {
    unsetenv("TALVIK_DEVICE_ID");
    // With false, a missing identifier gives an empty string and no file is written.
    EXPECT_EQ(user_files::device_id(false), "");
    EXPECT_FALSE(user_files::exists("device-id"));
    ASSERT_TRUE(user_files::write("device-id", ""));
    EXPECT_EQ(user_files::device_id(), "") << "an empty one is not replaced";
}

TEST_F(storage, missing_and_broken_assets_load_as_nothing_with_one_warning) {
    ASSERT_TRUE(write_file(folder.path() / "props/bent.glb", "glTF and then nonsense"));
    // One colour fills both pixels, so the second one, at (1, 0), can be compared below.
    ASSERT_TRUE(write_file(folder.path() / "dot.png", image{2, 1, {1, 2, 3, 4}}.to_png()));
    set_asset_folder(folder.path());
    preload_asset<image>("dot");
    // The second round must add no warnings: a failed load is remembered and not reported again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(load_asset<image>("gone"));
        EXPECT_FALSE(load_mesh("props/bent#0"));
    }
    EXPECT_THAT(logged_warnings(), ElementsAre(HasSubstr("gone.png"), HasSubstr("props/bent.glb")));
    EXPECT_EQ(load_asset<image>("dot")->at(1, 0), (pixel{1, 2, 3, 4}));
}

TEST(pictures, are_measured_from_their_header_alone) {
    const std::string png = image{5, 3}.to_png();
    EXPECT_EQ(image::measure(png), std::pair(5, 3));
    // 33 bytes are the 8-byte PNG signature and the 25-byte IHDR chunk, which holds the width and
    // height.
    EXPECT_EQ(image::measure(png.substr(0, 33)), std::pair(5, 3)) << "the header is all that is read";
    EXPECT_EQ(image::measure("GIF89a and the rest"), std::pair(0, 0));
    EXPECT_EQ(image::measure(""), std::pair(0, 0));
}

TEST_F(storage, assets_preloaded_together_load_as_if_loaded_alone) {
    ASSERT_TRUE(write_file(folder.path() / "early.png", image{1, 1, {1, 1, 1, 1}}.to_png()));
    ASSERT_TRUE(write_file(folder.path() / "later.png", image{1, 1, {2, 2, 2, 2}}.to_png()));
    set_asset_folder(folder.path());
    // Loaded before the batch, to check that preloading does not replace an asset already in use.
    const auto early = load_asset<image>("early");
    preload_assets<image>({"early", "later", "absent"});
    EXPECT_EQ(load_asset<image>("early"), early);
    EXPECT_EQ(load_asset<image>("later")->at(0, 0), (pixel{2, 2, 2, 2}));
    EXPECT_FALSE(load_asset<image>("absent"));
    // The failure is reported while preloading or at the load after it, but once in all.
    EXPECT_THAT(logged_warnings(), ElementsAre(HasSubstr("absent.png")));
}

TEST_F(storage, a_preloaded_asset_is_handed_over_once_and_not_kept) {
    ASSERT_TRUE(write_file(folder.path() / "dot.png", image{1, 1, {3, 3, 3, 3}}.to_png()));
    set_asset_folder(folder.path());
    preload_assets<image>({"dot", "absent"});
    // The result has three states: no value when nothing is waiting under that name, an empty
    // asset when preloading failed, and a full one when it worked.
    const std::optional<asset<image>> dot = take_preloaded_asset<image>("dot");
    ASSERT_TRUE(dot && *dot);
    EXPECT_EQ((*dot)->at(0, 0), (pixel{3, 3, 3, 3}));
    EXPECT_EQ(take_preloaded_asset<image>("dot"), std::nullopt) << "kept after it was handed over";
    const std::optional<asset<image>> absent = take_preloaded_asset<image>("absent");
    ASSERT_TRUE(absent) << "preloaded, so not to be decoded again";
    EXPECT_FALSE(*absent);
    EXPECT_EQ(take_preloaded_asset<image>("never"), std::nullopt);
    EXPECT_THAT(logged_warnings(), ElementsAre(HasSubstr("absent.png")));
}

TEST(catalogues, find_entries_by_key_alone) {
    const auto foods = catalogue::decode("<index>\n<item><uid>1</uid><ja><name>茶</name></ja></item></index>");
    EXPECT_EQ(foods.find("1")["ja"]["name"].text, "茶");
    EXPECT_EQ(foods.find("1").line, 2);
    // A key that reads like an expression is compared as plain text. It finds nothing, and looking
    // further into the missing entry still gives an empty result.
    EXPECT_FALSE(foods.find("0 or 1")["ja"]["name"]);
    EXPECT_THAT([] { catalogue::decode("<index>\n\n</item>"); },
                testing::ThrowsMessage<data_error>(HasSubstr("line 3")));
}

TEST(cipher, matches_published_vectors) {
    EXPECT_EQ(to_base64(pbkdf2_hmac_sha1("password", "salt", 2, 20)), "6mjZIitar1wESghofa2O7LcvxMm=");  // RFC 6070
    const std::string zeros(16, '\0');
    // The text fills one 16-byte block exactly and this padding adds no second one: the expected
    // base64 decodes to 16 bytes.
    EXPECT_EQ(to_base64(*aes_cbc_encrypt(zeros, zeros, zeros, cipher_padding::zeros)), "ZulL1O+KLDuITPpZyjQrLg==");
}

TEST(cipher, refuses_what_does_not_fit) {
    const std::string key(32, 'k'), iv(16, 'i');
    const std::string secret = *aes_cbc_encrypt("rent", key, iv);
    EXPECT_EQ(aes_cbc_decrypt(secret, key, iv), "rent");
    // Without its first byte the text is no longer a whole number of 16-byte blocks.
    EXPECT_FALSE(aes_cbc_decrypt(secret.substr(1), key, iv));
    EXPECT_EQ(from_base64("YQ==\n"), "a");
    // In turn: too little padding, padding in the middle, a letter after padding, and characters
    // outside the alphabet.
    for (const char* bad : {"YQ=", "Y=Q=", "YQ=a", "!!!!"}) EXPECT_FALSE(from_base64(bad)) << bad;
}

}  // namespace
}  // namespace talvik
