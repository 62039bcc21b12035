#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "state/item_value.h"
#include "world/cs_screen.h"

namespace talvik {

// The tea room, and the day's job in it: while the job runs the player cooks and serves in place of the waitress,
// five guests come one by one, and what they pay is the job's pay. Outside the job guests of its own walk in one at a
// time until every table has one. The ledger that guests, tables and kitchen share is class-wide, in `cafe_ledger`.
class cs_cafe : public component, public cafe_ledger {
public:
    static constexpr int guests_per_job = 5;
    static constexpr int highest_pay = 10000;

    // The job's bag takes nothing that the player wears or holds: whatever is in it is gone when the job ends.
    static bool keeps_out_of_job_bag(bool from_worn, bool to_worn, bool worn_slot_filled);

    void f_event_start();
    void f_event_end();
    void f_cafe_clear();
    // Each element leaves its place: one cycle through all of them.
    static void f_array_shuffle(std::span<int> order);

    object cafe_storage;  // the kitchen's storage, shown only during the job
    object cafe_door;
    object npc_waitress;              // off during the job
    std::vector<std::string> pf_npc;  // guests' templates, each in clothes of her own
    object block_kitchen;             // up outside the job
    object wp_customer;  // where guests come in, and their route: one waypoint before each table, then the way out
    object return_spot;  // where the companion or the pillow waits for the player after the job
    std::array<int, tables> table_list{0, 1, 2, 3, 4, 5};  // the day's draw: the next guest's table at `npc_count`
    int npc_count = 0;                                     // guests made in this job
    std::array<item_value, 20> cafe_inventory{item_value{"99801"}, item_value{"99802"}, item_value{"99803"},
                                              item_value{"99804"}};
    std::array<item_value, 20> remember_inventory;

private:
    void on_create() override;
    void on_frame() override;
    void on_destroy() override;
    void open_door_for_player() const;
    routine f_npc_loop();
    // Outside the job: a guest at a table that nobody has, one at a time, until all six are taken.
    routine f_guest_loop();
    struct pose {
        vec3 position;
        quat rotation;
    };
    // Where the next guest may come from, unseen; none while the player would see her appear.
    std::optional<pose> arrival() const;
    bool make_guest(int table);
    // The table of the job's next guest: one that nobody holds, none while all are held.
    std::optional<int> next_job_table();
    // Which of the guests' templates to make the next one of: one that nobody in the room wears, while there is one.
    std::optional<size_t> free_look();
    bool table_taken(int table) const;
    // On an ordinary day, a free table at whose chair the player stands is left to her.
    bool kept_for_player(int table) const;
    // Guests who have not yet left their tables, of the job or not.
    int guests_at_tables() const;
    // The player's own bag back, once.
    void give_bag_back();
    void back_at_board(object point) const;
    void partner_back() const;

    bool bag_swapped = false;
    std::vector<object> wearers;  // the guest last made of each template, while she is here
};

}  // namespace talvik
