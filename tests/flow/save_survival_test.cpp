// Whatever happens while a game is being saved, the slot holds either the old game or the new one.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "flow/cs_save.h"
#include "flow/flow_test.h"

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
