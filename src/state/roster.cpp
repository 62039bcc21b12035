/*
 * Fills the list of partners and draws the created companion's tastes and traits. A reset loads
 * the students from the catalogue, gives the companion her default record and then turns name keys
 * into shown names. The story build works on the record already in her place: it sets her look,
 * clears her scores and draws her foods and traits anew. The pillow's record takes copies of both
 * draws.
 */
#include "platform/core/random.h"
#include "platform/storage/assets.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/talks.h"

namespace talvik {
namespace {

// With the keys of their names in place of the names.
std::vector<gstats> named_students() {
    const auto file = load_asset<json_file>("catalogues/roster");
    auto students = file ? from_json<std::vector<gstats>>(file->root) : std::vector<gstats>{};
    // A missing catalogue gives an empty list and a short one too few students; default records,
    // named "Nobody", fill the rest.
    students.resize(girl_slot::last_named);
    return students;
}

constexpr std::string_view unnamed_companion = "Yumi";

// Fields that are not set here keep the defaults of gstats, such as eyes 3.
gstats default_companion() {
    gstats her;
    her.name = person_name(unnamed_companion);
    her.hair = "yuu";
    her.hcolor = "yellow";
    her.face = "bright";
    her.bscale = 0.02f;
    her.message = "randtalk";
    // A tea dress and a sun hat: a grown woman's summer clothes, where a checked pinafore read as a child's.
    her.equip = her.bequip = {"11008", "10007", "0", "72007", "80201", "62002", "0", "51012"};
    return her;
}

// About half of all that can be eaten, with at least one drink, one food and one ice cream for her to ask for.
word_list draw_favourite_foods() {
    constexpr cs_main::table<8> never_liked{"33001", "33002", "31029", "31041", "31042", "31043", "31044", "31045"};
    word_list foods;
    for (const xml_element* entry : cs_main::xml_food.entries()) {
        const item_value food = (*entry)["uid"].text;
        if (!is_any(food.category(), category::drink, category::snack, category::dish)) continue;
        if (random_int(0, 2) == 1 && !food.listed_in(never_liked)) foods.push_back(food.id());
    }
    // The shuffle comes before the fallbacks are added, so those stand at the end of the list.
    cs_main::f_array_shuffle(foods);

    // Reads foods by reference, so each test below also sees what the one before it added.
    const auto lacks = [&](std::span<const std::string_view> kinds) {
        return std::ranges::none_of(foods, [&](const item_value& food) { return food.listed_in(kinds); });
    };
    if (lacks(cs_main::table<1>{"300"})) foods.emplace_back("30007");
    if (lacks(cs_main::table<2>{"310", "330"})) foods.emplace_back("31001");
    if (lacks(cs_main::icecream_array)) foods.emplace_back("31036");
    return foods;
}

// Takes one side of every two-sided talk, then every other topic that did not lose.
class trait_draw {
public:
    word_list run() {
        const auto talks = talk_file::all();
        for (const talk_file& talk : talks) {
            // With no second name both sides are the same word, so the talk's trait is adopted
            // whichever side wins.
            if (talk.two_sided) decide(talk.first, talk.second.empty() ? talk.first : talk.second);
        }
        // A second pass, because rejected_ is complete only once the two-sided talks are all
        // decided.
        for (const talk_file& talk : talks) {
            if (!talk.two_sided && !contains(rejected_, talk.first)) adopt(talk.first);
        }
        return traits_;
    }

private:
    // Several talks may name the same trait; it is kept once.
    void adopt(const std::string& trait) {
        if (!contains(traits_, trait)) traits_.push_back(trait);
    }

    void choose(const std::string& chosen, const std::string& loser) {
        adopt(chosen);
        rejected_.push_back(loser);
    }

    // Whether she lacks `trait` and has one that goes with it.
    bool follows(const std::string& trait, const cs_main::table<2>& kin) const {
        const bool has_kin = contains(traits_, kin[0]) || contains(traits_, kin[1]);
        return has_kin && contains(kin, trait) && !contains(traits_, trait);
    }

    // A side that goes with a trait she already has wins without a draw. If she has "money", then
    // "shopping" against "noshopping" gives "shopping", and "noshopping" is rejected. The order of
    // the talks matters, as only traits adopted so far count.
    void decide(const std::string& first, const std::string& second) {
        constexpr cs_main::table<2> go_together[] = {{"money", "shopping"}, {"nomoney", "noshopping"}};
        const size_t known = traits_.size();
        for (const auto& kin : go_together) {
            if (follows(first, kin)) {
                choose(first, second);
            } else if (follows(second, kin)) {
                choose(second, first);
            }
        }
        // follows() asks that the trait be absent, so a side chosen above has made the list
        // longer; an unchanged length means that neither pair applied and chance decides.
        if (traits_.size() > known) return;
        random_int(0, 2) == 1 ? choose(first, second) : choose(second, first);
    }

    word_list traits_;
    word_list rejected_;
};

}  // namespace

void cs_main::f_girls_clear() {
    girls.fill({});
    std::ranges::copy(named_students(), girls.begin() + girl_slot::first_named);
    // The catalogue's bequip is what counts: whatever equip it gives is overwritten. The companion
    // comes after this loop with both outfits set alike.
    for (gstats& her : girls) her.equip = her.bequip;
    girls[girl_slot::created] = default_companion();
    // Last, because until now the students carry the keys of their names.
    name_roster();
}

// Can run again on a filled list: the keys are read afresh from the catalogue, since the records
// hold only the resulting text.
void cs_main::name_roster() {
    size_t place = girl_slot::first_named;
    for (const gstats& student : named_students()) girls[place++].name = system_text(student.name);
    girls[girl_slot::pillow].name = system_text("dakimakura");
    std::string& companion = girls[girl_slot::created].name;
    // A name that does not match the default one is left as it is.
    if (is_person_name(unnamed_companion, companion)) companion = person_name(unnamed_companion);
}

// Leaves her name, bscale aside from its reset to 0, and the pillow's look and scores out of the
// draw: only foods, traits and the eaten list are passed on to the pillow.
void cs_main::f_chara_build() {
    gstats& her = girls[girl_slot::created];
    her.favfood = draw_favourite_foods();
    her.topics = trait_draw{}.run();
    her.remfood.clear();
    her.reqfood.clear();
    her.message = "randtalk";
    her.hair = "braid";
    her.hcolor = "black";
    her.eyes = 3;  // gentle, to go with her soft face
    her.face = "soft";
    her.ecolor = "blue";
    her.bscale = 0;
    her.equip = her.bequip = {"11008", "10007", "70001", "72007", "80001", "60010"};
    her.food = her.drink = 45;
    her.score = her.dayscore = 0;
    her.kissready = her.kisses = 0;

    gstats& pillow = girls[girl_slot::pillow];
    pillow.favfood = her.favfood;
    pillow.topics = her.topics;
    pillow.remfood.clear();
}

word_list& cs_main::f_array_shuffle(word_list& list) {
    // The size becomes an int before 1 is taken off, so an empty list starts at -1 and skips the
    // loop instead of wrapping round.
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::iter_swap(list.begin() + last, list.begin() + random_int(0, last));
    }
    return list;
}

}  // namespace talvik
