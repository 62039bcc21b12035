/*
 * Chooses what a date talks about and turns each name into one exchange. plan_date filters the
 * talks by game mode and the partner's topics and may add a food guess; draw later loads the named
 * file and builds the exchange through read_talk or f_food_guess. Both read the current partner
 * from cs_main when called, so the partner should stay the same between them. An empty result from
 * draw tells the caller to pass that talk over.
 */
#include "hud/date_talk.h"

#include "platform/core/random.h"
#include "platform/storage/assets.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/talks.h"

namespace talvik {
namespace {

bool has_trait(const std::string& trait) {
    return contains(cs_main::partner().topics, trait);
}

// Outside story mode a two-sided talk suits any partner, since side_in finds a side for her;
// otherwise one of its two traits must be among her topics.
bool comes_up(const talk_file& talk) {
    const bool in_free_play = cs_main::player.mode != game_mode::story;
    return (talk.two_sided && in_free_play) || has_trait(talk.first) || has_trait(talk.second);
}

bool ends_with_guess() {
    switch (cs_main::player.mode) {
        case game_mode::free_companion: return cs_main::girls[girl_slot::created].score > cs_main::well_known;
        case game_mode::story: return cs_main::player.gfref != girl_slot::pillow;
        default: return false;
    }
}

// The child that holds her side's replies, in a talk that has two.
std::string_view side_in(const talk_file& talk) {
    // A talk with no second trait takes "no" plus the first as its opposite: "cats" gives
    // "nocats". She gets "b" only if she lacks the first trait and has the opposite; with both or
    // neither she gets "a".
    const std::string opposite = talk.second.empty() ? "no" + talk.first : talk.second;
    return talk.two_sided && !has_trait(talk.first) && has_trait(opposite) ? "b" : "a";
}

// A reaction is "expression/score".
void read_reactions(date_talk& talk, const xml_element& holder) {
    const auto reactions = holder.all("reaction");
    // With too few reactions none is read, and both answers keep "std" and 0. Otherwise "smile/2"
    // gives the expression "smile" and a score of 2, and a score that is no number counts as 0.
    if (reactions.size() < talk.answers.size()) return log_warning("XML error : REACTION");
    for (size_t i = 0; i < talk.answers.size(); ++i) {
        const auto parts = split(reactions[i]->text, '/');
        if (parts.size() < 2) continue;
        talk.answers[i].emotion = parts[0];
        talk.answers[i].score = parse_int(trim(parts[1])).value_or(0);
    }
}

date_talk read_talk(const xml_element& item, std::string_view side) {
    date_talk talk;
    if (const word_list lines = localized_texts(item, "text"); !lines.empty()) talk.line = random_pick(lines);
    if (item["emotion"]) talk.emotion = item["emotion"].text;
    const word_list choices = localized_texts(item, "choice", 2);
    talk.has_answers = choices.size() >= 2;
    if (!talk.has_answers) return talk;

    const bool two_sided = static_cast<bool>(item["a"]["reply"]);
    const xml_element& english = two_sided ? item[side] : item;
    const auto translated = (two_sided ? translation(item)[side] : translation(item)).all("reply");
    // Translated replies are used only when there are at least two, so that one exchange never
    // mixes languages between its replies. Reactions come from the untranslated element in either
    // case.
    const auto replies = translated.size() >= 2 ? translated : english.all("reply");
    for (size_t i = 0; i < talk.answers.size(); ++i) {
        talk.answers[i].text = choices[i];
        if (i < replies.size()) talk.answers[i].reply = replies[i]->text;
    }
    read_reactions(talk, english);
    return talk;
}

struct food_question {
    std::string_view uid;
    category kind;
    bool ice_cream;
    std::vector<std::pair<int, int>> decoys;  // ranges of ids, both ends included
};

const food_question food_questions[] = {
    {"favoritesnack", category::snack, false, {{31003, 31016}, {31021, 31023}, {31025, 31028}, {31046, 31047}}},
    {"favoritedrink", category::drink, false, {{30001, 30015}}},
    {"favoritefood", category::dish, false, {{33011, 33013}, {33016, 33025}, {33031, 33036}, {33041, 33046}}},
    {"favoriteicecream", category::snack, true, {{31031, 31038}}},
};

std::optional<date_talk> f_food_guess(const catalogue& file) {
    const food_question& question = random_pick(food_questions);
    const word_list& favourites = cs_main::partner().favfood;
    word_list right = favourites, wrong;
    // Ice cream shares the snack category, so the category alone would let it answer the snack
    // question; the flag keeps the two apart.
    std::erase_if(right, [&](const item_value& food) {
        return food.category() != question.kind || food.listed_in(cs_main::icecream_array) != question.ice_cream;
    });
    for (const auto& [first, last] : question.decoys) {
        for (int id = first; id <= last; ++id) {
            if (!contains(favourites, std::to_string(id))) wrong.push_back(std::to_string(id));
        }
    }
    // One question is picked and no other is tried, so a partner without a favourite of that kind
    // gets no guess this time.
    if (right.empty() || wrong.empty()) return {};

    // Slot 0 must hold the right food here, because the file's first reply and reaction belong to
    // it. The swap below moves whole answers, so each food keeps its own reply and score.
    date_talk talk = read_talk(file.find(question.uid), "a");
    talk.answers[0].text = cs_main::f_item_name(random_pick(right));
    talk.answers[1].text = cs_main::f_item_name(random_pick(wrong));
    if (random_int(0, 2) == 0) std::swap(talk.answers[0], talk.answers[1]);
    return talk;
}

}  // namespace

word_list date_talk::plan_date() {
    constexpr int most_talks = 10;
    word_list names;
    for (const talk_file& talk : talk_file::all()) {
        if (comes_up(talk)) names.push_back(talk.name);
    }
    cs_main::f_array_shuffle(names);
    while (std::ssize(names) > most_talks) {
        names.erase(names.begin() + random_int(0, static_cast<int>(names.size()) - 1));
    }
    // Added after the shuffle and the cut, the guess stays last and is never dropped: 14 fitting
    // talks are cut to 10, and the date has 11.
    if (ends_with_guess()) names.emplace_back(food_guess);
    return names;
}

std::optional<date_talk> date_talk::draw(const std::string& name) {
    const auto file = load_asset<catalogue>("talks/" + name);
    if (!file || file->entries().empty()) return {};
    if (name == food_guess) return f_food_guess(*file);
    const auto items = file->entries();
    return read_talk(*random_pick(items), side_in(talk_file::named(name)));
}

}  // namespace talvik
