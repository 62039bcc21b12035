// Whatever happens while a game is being saved, the slot holds either the old game or the new one.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "flow/cs_save.h"
#include "flow/flow_test.h"
#include "flow/pictures.h"
#include "flow/save_format.h"
#include "platform/core/random.h"

namespace talvik {
namespace {

namespace fs = std::filesystem;

class save_survival : public flow_test {
protected:
    save_survival() {
        player.money = player.rent = 1;
        EXPECT_TRUE(cs_save::f_save_game(1));
    }

    // In a process of its own, which `hinder` may cripple for good.
    void expect_save_to_fail(auto hinder) {
        const pid_t game = fork();
        if (game == 0) {
            hinder();
            player.money = 2;
            _exit(cs_save::f_save_game(1) ? 1 : 0);
        }
        int status = -1;
        waitpid(game, &status, 0);
        fs::permissions(user_files::folder(), fs::perms::owner_all);
        EXPECT_EQ(status, 0);
        ASSERT_TRUE(cs_save::f_load_game(1));
        EXPECT_EQ(player.money, 1);
    }
};

TEST_F(save_survival, killed_at_random_moments) {
    int window = 20'000;  // microseconds; grows on a slow machine, until some rounds finish a save
    for (int round = 0; round < 200; ++round) {
        const int before = player.money;
        const pid_t game = fork();
        if (game == 0) {
            for (;;) {  // until it is killed
                player.money = ++player.rent;
                cs_save::f_save_game(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds{random_int(0, window)});
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        ASSERT_TRUE(cs_save::f_load_game(1)) << "round " << round;
        ASSERT_GE(player.money, before);
        window = std::clamp(player.money == before ? window * 5 / 4 : window * 4 / 5, 20'000, 1'000'000);
    }
    EXPECT_GT(player.money, 1) << "no save was ever finished";
}

// One step of a careful player's game, at random: a photo taken or thrown away, a slot saved, the settings saved.
void play_a_step(int clock) {
    pstats& player = cs_main::player;
    const int step = random_int(0, 5);
    if (step == 0) {
        const int number = cs_save::f_free_photo_number();
        const auto file = item_value{"90900"}.with(0, number).photo_file();
        const image photo{16, 9, {static_cast<uint8_t>(clock), 2, 3, 255}};
        if (file && write_picture(*file, photo)) player.photo.push_back(std::to_string(number));
    } else if (step == 1 && !player.photo.empty()) {
        const std::string number = player.photo[random_int(0, static_cast<int>(player.photo.size()))];
        std::erase(player.photo, number);
        if (!cs_save::f_photo_in_a_save(std::stoi(number))) user_files::remove(fmt::format("kv9m_scr0{}.png", number));
    } else if (step == 2) {
        cs_save::f_save_sett();
    } else {
        player.money = clock;
        static_cast<void>(cs_save::f_save_game(step - 2));
    }
}

// What a kill must never leave: a slot, or its previous version, that does not load, that went back in time, or
// that lists a photo that is gone; or settings that do not parse.
void expect_whole(std::array<int, 3>& newest, int& photos_listed) {
    const pstats& player = cs_main::player;
    for (const int slot : {1, 2}) {
        if (!cs_save::f_check_save(slot)) continue;
        ASSERT_TRUE(cs_save::f_load_game(slot)) << "slot " << slot;
        ASSERT_GE(player.money, newest[slot]) << "slot " << slot;
        newest[slot] = player.money;
        for (const bool previous : {false, true}) {
            if (previous && !cs_save::f_load_previous(slot)) continue;
            photos_listed += static_cast<int>(player.photo.size());
            for (const std::string& number : player.photo) {
                ASSERT_FALSE(read_picture(fmt::format("kv9m_scr0{}.png", number)).empty())
                    << "photo " << number << " of slot " << slot << (previous ? ", previous" : "");
            }
        }
    }
    if (user_files::exists("savesett.dat")) ASSERT_TRUE(read_settings_text(*user_files::read("savesett.dat")));
    ASSERT_FALSE(user_files::exists("savesett.dat.broken"));
}

// The short form runs in every test run; TALVIK_KILL_ROUNDS asks for more.
TEST_F(save_survival, killed_while_saving_taking_photos_and_writing_settings) {
    const char* asked = std::getenv("TALVIK_KILL_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 60;
    const auto start = std::chrono::steady_clock::now();
    const auto clock = [&] {
        const auto since = std::chrono::steady_clock::now() - start;
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) + 2;
    };
    std::array<int, 3> newest{};
    int window = 20'000;  // microseconds; grows on a slow machine, until some rounds finish a step
    int steps_seen = 0, photos_listed = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            seed_random(round);
            for (;;) play_a_step(clock());  // until it is killed
        }
        std::this_thread::sleep_for(std::chrono::microseconds{random_int(0, window)});
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        const auto before = newest;
        expect_whole(newest, photos_listed);
        if (HasFatalFailure()) return ADD_FAILURE() << "round " << round;
        const bool progressed = newest != before;
        steps_seen += progressed;
        window = std::clamp(progressed ? window * 4 / 5 : window * 5 / 4, 20'000, 1'000'000);
    }
    EXPECT_GT(steps_seen, 0) << "no save was ever finished";
    EXPECT_GT(photos_listed, 0) << "no save ever listed a photo";
}

TEST_F(save_survival, a_disk_that_fills_half_way) {
    expect_save_to_fail([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit room{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &room);
    });
}

TEST_F(save_survival, a_read_only_folder) {
    fs::permissions(user_files::folder(), fs::perms{0555});
    expect_save_to_fail([] {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && setuid(nobody) != 0) _exit(2);  // permissions do not stop the superuser
    });
}

}  // namespace
}  // namespace talvik
