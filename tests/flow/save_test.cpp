/*
 * Checks that saved games and settings come back whole, are repaired, or are refused without
 * touching the live game. slot_text writes the live records as plain text, changed edits one value
 * in it, and put_slot enciphers a text into savedata1.dat for f_load_game to read. Both directions
 * share the live records in cs_main, so tests alter or reset them between writing and loading;
 * otherwise a load that did nothing could pass.
 */
#include "flow/aes.h"
#include "flow/cs_save.h"
#include "flow/flow_test.h"
#include "flow/pictures.h"
#include "fuzz/player_input.h"

namespace talvik {
namespace {

class saving : public flow_test {
protected:
    static std::string slot_text() {
        return write_slot_text({cs_main::player, cs_main::storage, {cs_main::girls.begin(), cs_main::girls.end()}});
    }

    // A failed write leaves only this helper, not the test that called it. The password defaults
    // to this machine's identifier; a slot under another one must be refused.
    static void put_slot(std::string_view text, const std::string& password = user_files::device_id()) {
        ASSERT_TRUE(user_files::write("savedata1.dat", *aes::encrypt(text, password, "40718263", "t4jf4ikb5jcj1879")));
    }

    // The slot's text with one key of one line set to `value`.
    static std::string changed(int line, std::string_view key, std::string_view value) {
        std::string text;
        for (int at = 0; const std::string& each : split(slot_text(), '\n')) {
            json record = json::parse(each);
            if (at++ == line) record[key] = json::parse(value);
            text += record.dump() + '\n';
        }
        return text;
    }
};

TEST_F(saving, every_record_comes_back_equal) {
    // The name carries a line break, quotes and a backslash; unescaped, the break would split the
    // player's record and the text would have more than 13 lines.
    player.pname = "Es\nka \"ア\" \\";
    player.timecount = 8 + 1.0f / 60;
    cs_main::storage.racks[34].items[19] = "90501/100/1/a wish";
    cs_main::f_chara_build();
    girls[3].score = 149.9f;
    cs_save::f_update_names();
    const std::string before = all_records();
    ASSERT_TRUE(cs_save::f_save_game(2));
    EXPECT_THAT(split(slot_text(), '\n'), testing::AllOf(testing::SizeIs(13), testing::Contains("{}")));
    cs_main::f_newgame_reset();
    ASSERT_TRUE(cs_save::f_load_game(2));
    EXPECT_EQ(all_records(), before);
}

TEST_F(saving, a_bad_slot_changes_nothing) {
    player.money = 1;
    const std::string good = slot_text();
    // Each call of changed spoils one value in a text that otherwise loads, so a refusal can be
    // put down to that value.
    const std::string texts[] = {
        "",
        good.substr(0, good.size() - 9),
        "[]\n{}\n{}",
        changed(0, "gfref", "10"),
        changed(0, "gfref", "-1"),
        changed(0, "mode", "3"),
        changed(0, "daycount", "-4"),
        changed(0, "equip", R"(["0"])"),
        changed(0, "photo", R"(["../x"])"),
        changed(2, "inventory", "[]"),
        changed(2, "racks", "[{},{},{},{}]"),
        changed(12, "grades", "[1]"),
        changed(12, "eyes", "99"),
        changed(7, "score", R"("high")"),
    };
    player.money = 2;
    const std::string before = all_records();
    for (const std::string& text : texts) {
        put_slot(text);
        EXPECT_FALSE(cs_save::f_load_game(1)) << &text - texts;
    }
    put_slot(good, "another device");
    EXPECT_FALSE(cs_save::f_load_game(1));
    ASSERT_TRUE(user_files::write("savedata1.dat", "not Base64!"));
    EXPECT_FALSE(cs_save::f_load_game(1));
    EXPECT_EQ(all_records(), before);
}

TEST_F(saving, old_slots_are_repaired) {
    const std::string roster_hair = girls[4].hair;
    girls[2].name = "Nobody";
    girls[4].hair = "lost";
    girls[9].name = "Maren";
    cs_main::storage.racks[0].items[0] = "60001";
    // Four racks pass here because the last is null; four records are refused in
    // a_bad_slot_changes_nothing. The edit also drops 60001 from the slot, so the load has to
    // clear it from the live rack.
    put_slot(changed(2, "racks", "[{},{},{},null]"));
    girls[9].name = "Other";
    ASSERT_TRUE(cs_save::f_load_game(1));
    EXPECT_EQ(girls[4].hair, roster_hair);
    EXPECT_EQ(girls[9].name, "Maren");
    EXPECT_TRUE(cs_main::storage.racks[0].items[0].empty());

    const std::string text = slot_text();
    put_slot(text.substr(0, text.rfind('\n')));
    girls[9].name = "Kept";
    ASSERT_TRUE(cs_save::f_load_game(1));
    EXPECT_EQ(girls[9].name, "Kept");
}

TEST_F(saving, a_slot_from_before_faces_gives_each_woman_hers_and_keeps_the_rest) {
    const auto roster = girls;
    girls[3].score = 42;
    girls[9].face = "";
    std::string text;
    for (int line = 0; const std::string& each : split(slot_text(), '\n')) {
        json record = json::parse(each);
        if (line++ > 3) record.erase("face");
        text += record.dump() + '\n';
    }
    put_slot(text);
    cs_main::f_newgame_reset();
    ASSERT_TRUE(cs_save::f_load_game(1));
    for (int slot = girl_slot::first_named; slot <= girl_slot::last_named; ++slot) {
        EXPECT_FALSE(girls[slot].face.empty());
        EXPECT_EQ(girls[slot].face, roster[slot].face);
    }
    EXPECT_EQ(girls[3].score, 42);
    EXPECT_EQ(girls[9].face, "");  // the player's own companion, as she was made
}

TEST_F(saving, a_companion_saved_before_her_looks_were_kept_loads_as_the_story_makes_her) {
    cs_main::f_chara_build();
    const gstats made = girls[girl_slot::created];
    std::string text;
    for (int line = 0; const std::string& each : split(slot_text(), '\n')) {
        json record = json::parse(each);
        if (line++ == 3 + girl_slot::created) {
            for (const char* key : {"hair", "hcolor", "eyes", "ecolor", "bscale", "bequip", "equip"}) record.erase(key);
        }
        text += record.dump() + '\n';
    }
    put_slot(text);
    cs_main::f_newgame_reset();
    ASSERT_TRUE(cs_save::f_load_game(1));
    const gstats& loaded = girls[girl_slot::created];
    EXPECT_EQ(std::tie(loaded.hair, loaded.hcolor, loaded.eyes, loaded.ecolor, loaded.bscale),
              std::tie(made.hair, made.hcolor, made.eyes, made.ecolor, made.bscale));
    EXPECT_EQ(to_json(loaded.bequip).dump(), to_json(made.bequip).dump());
    EXPECT_EQ(to_json(loaded.equip).dump(), to_json(made.equip).dump());
    EXPECT_EQ(loaded.face, made.face);
}

TEST_F(saving, a_game_that_would_not_load_does_not_replace_one_that_does) {
    ASSERT_TRUE(cs_save::f_save_game(1));
    // 77 is a value that a load refuses, so the save has to find that out before it replaces the
    // file.
    player.gfref = 77;
    EXPECT_FALSE(cs_save::f_save_game(1));
    EXPECT_TRUE(cs_save::f_load_game(1));
}

TEST_F(saving, the_pillow_keeps_the_name_that_the_player_gave) {
    player.mode = game_mode::free_pillow;
    girls[girl_slot::pillow].name = "Mochi";
    cs_save::f_save_sett();
    ASSERT_TRUE(cs_save::f_save_game(1));
    cs_main::f_newgame_reset();
    ASSERT_TRUE(cs_save::f_load_game(1));
    EXPECT_EQ(girls[girl_slot::pillow].name, "Mochi");
}

TEST_F(saving, a_setting_out_of_range_takes_its_default) {
    ASSERT_TRUE(
        user_files::write("savesett.dat", R"({"vsync":2,"aa":1,"sensitivity":-3,"lang":"xx","scroll":2,"new":1})"));
    cs_save::f_load_sett();
    EXPECT_EQ(to_json(cs_main::sett), to_json(settings{.scroll = 2}));
}

TEST_F(saving, settings_that_do_not_parse_are_set_aside) {
    for (const std::string text : {R"({"achievements":["0","90010")", "second"}) {
        ASSERT_TRUE(user_files::write("savesett.dat", text));
        cs_save::f_load_sett();
        cs_save::f_save_sett();
    }
    // The first broken file keeps its name and the second goes beside it as broken2, so no round
    // overwrites what an earlier one set aside.
    EXPECT_EQ(user_files::read("savesett.dat.broken"), R"({"achievements":["0","90010")");
    EXPECT_EQ(user_files::read("savesett.dat.broken2"), "second");
    EXPECT_EQ(read_settings_text(*user_files::read("savesett.dat"))->firstrun, 1);
}

TEST_F(saving, an_undecodable_picture_counts_as_missing) {
    const std::string png = image{8, 8, {1, 2, 3, 255}}.to_png();
    ASSERT_TRUE(user_files::write(portrait_file, png));
    EXPECT_EQ(read_picture(portrait_file).at(7, 7), (pixel{1, 2, 3, 255}));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 ends seven bytes into the
    // next chunk, before any pixel data.
    ASSERT_TRUE(user_files::write(portrait_file, png.substr(0, 40)));
    EXPECT_TRUE(read_picture(portrait_file).empty());
}

TEST_F(saving, the_documented_commands_decipher_and_encipher_a_slot) {
    player.money = 4321;
    ASSERT_TRUE(cs_save::f_save_game(1));
    const std::string page = *read_file(TALVIK_SOURCE_DIR "/docs/saving.md");
    // Returns the commands from the title to the end of its code block; the title starts with #
    // and so is a comment to the shell.
    const auto steps = [&](std::string_view title) {
        const size_t first = page.find(title);
        return page.substr(first, page.find("```", first) - first);
    };
    // Each run is a new shell that remembers nothing, so the key steps come first every time; set
    // -e makes a failed command end the run with a nonzero result.
    const auto run = [&](const std::string& commands) {
        return std::system(
            fmt::format("set -e; cd '{}'\n{}{}", user_files::folder().string(), steps("# The key"), commands).c_str());
    };
    ASSERT_EQ(run(steps("# From slot 1")), 0);
    ASSERT_EQ(user_files::read("slot.txt"), slot_text());
    ASSERT_EQ(run("sed -i s/:4321,/:987654,/ slot.txt\n" + steps("# From slot.txt")), 0);
    ASSERT_TRUE(cs_save::f_load_game(2));
    EXPECT_EQ(player.money, 987654);
}

TEST(cipher, pads_only_when_it_must_and_forgives_blanks) {
    // A full block gets no extra padding block: 16 bytes stay 16, while 17 are filled up to 32.
    EXPECT_EQ(aes::encrypt_to_bytes(std::string(16, 'a'), "key")->size(), 16u);
    EXPECT_EQ(aes::encrypt_to_bytes(std::string(17, 'a'), "key")->size(), 32u);
    // 999 bytes pad to 1008, which is 1344 characters of Base64, long enough for a plus sign to
    // turn up and be swapped for a blank.
    const std::string plain(999, 'x'), secret = *aes::encrypt(plain, "key");
    ASSERT_TRUE(contains(secret, '+'));
    EXPECT_EQ(aes::decrypt(replace_all(secret, "+", " "), "key", aes::default_salt, aes::default_iv), plain);
}

TEST(fuzz_corpus, is_read_safely) {
    // EXPECT lets the loop go on, so one run names each corpus file that fails.
    for (const auto& file : std::filesystem::directory_iterator{TALVIK_SOURCE_DIR "/tests/fuzz/corpus"}) {
        EXPECT_TRUE(is_read_safely(*read_file(file))) << file.path();
    }
}

}  // namespace
}  // namespace talvik
