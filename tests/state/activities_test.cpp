/*
 * Checks the table that activities() returns: no two entries claim the same thing, and the lookup
 * functions find an entry by its screen, event, point, confirmation or offer and come back empty
 * for unknown names. The last test covers which screen names leave the input free.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "state/activity.h"

namespace talvik {
namespace {

// Two activities that both claimed a screen, a point or a key would leave one of them dead, silently.
TEST(activities, each_screen_event_point_and_confirmation_has_one_owner) {
    std::map<std::string, std::string> owners;
    // emplace keeps the first entry on a clash, so the message can name both owners. The word in
    // front of each claim keeps the kinds apart: a screen and a point may share a name.
    const auto claim = [&](std::string what, std::string_view by) {
        const auto [at, fresh] = owners.emplace(what, by);
        EXPECT_TRUE(fresh) << what << " is declared by " << at->second << " and by " << by;
    };
    for (const activity& each : activities()) {
        for (const std::string_view screen : each.screens) claim("screen " + std::string{screen}, each.name);
        for (const activity::use& use : each.uses) claim("point " + std::string{use.kind}, each.name);
        for (const auto& confirmation : each.confirmations) claim("key " + std::string{confirmation.key}, each.name);
        for (const activity::offer& offer : each.offers) claim("offer " + std::string{offer.action}, each.name);
        // The value none marks an activity without an event, so several may carry it without a
        // clash.
        if (each.event != event_game::none) claim("event " + std::to_string(static_cast<int>(each.event)), each.name);
    }
}

TEST(activities, are_found_by_what_they_declare) {
    ASSERT_NE(activity_of_screen("kiss"), nullptr);
    EXPECT_EQ(activity_of_screen("kiss")->name, "kiss");
    EXPECT_EQ(activity_of_screen("no such screen"), nullptr);
    EXPECT_EQ(activity_of_event(event_game::tennis)->score_display, activity::scores::two_sides);
    EXPECT_EQ(activity_of_event(event_game::none), nullptr);
    EXPECT_TRUE(use_of("simkiss"));
    EXPECT_FALSE(use_of("no such point"));
    EXPECT_TRUE(confirmation_of("bedreq"));
    EXPECT_FALSE(confirmation_of("none"));
    ASSERT_TRUE(offer_of("mgr"));
    EXPECT_EQ(offer_of("mgr")->request, "mgrreq");
    // An offer's request is itself the key of a confirmation: mgr leads to mgrreq, which must be
    // found in turn.
    EXPECT_TRUE(confirmation_of(offer_of("mgr")->request));
    EXPECT_FALSE(offer_of("no such ride"));
}

TEST(activities, leave_the_player_free_only_where_they_say) {
    EXPECT_TRUE(input_is_free("none"));
    EXPECT_TRUE(input_is_free("message"));
    EXPECT_TRUE(input_is_free("nogui"));
    EXPECT_FALSE(input_is_free("kiss"));
    EXPECT_FALSE(input_is_free("gui_btns"));
    EXPECT_FALSE(input_is_free("disable"));
}

}  // namespace
}  // namespace talvik
