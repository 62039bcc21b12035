// The index books: a list of entries, seven to a page, each opening a page of its own. Every index is the same code;
// a book only says how its list is made, what an entry opens and what its right-hand column shows.
#include <algorithm>

#include "activities/notebook/cs_book.h"
#include "activities/notebook/rules.h"
#include "hud/cs_message.h"
#include "platform/core/text.h"
#include "platform/storage/assets.h"
#include "platform/storage/image.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"

namespace talvik {
namespace {

// One row of the table that `open_index` searches by `id`. `list` fills `entry_list`, and `choose`
// gets an index into that whole list, not a row number on the page. `column` and `greyed` may be
// null, so both are tested before they are called.
struct index_book {
    std::string_view id;
    bool notebook;  // lined paper with bare rows, rather than the book's paper with a card for each row
    void (cs_book::*list)();
    void (cs_book::*choose)(int index);
    std::string (*column)(int price) = nullptr;  // the right-hand column of a row, from its `price_list` entry
    bool (*greyed)(int index) = nullptr;         // shown as done
};

// The index of the entry is taken as the group number, so the list of tests must keep its groups
// in order from 0, with none left out.
bool test_passed(int group) {
    return contains(cs_main::player.exp0, group);
}

std::string song_level(int level) {
    return fmt::format("♫ {}", level);
}

const index_book index_books[] = {
    {"book_recipes", false, &cs_book::f_recipe_names, &cs_book::f_show_recipe},
    {"cafe_recipes", false, &cs_book::f_recipe_names, &cs_book::f_show_recipe},
    {"book_menu", false, &cs_book::f_menu_names, &cs_book::f_cafe_order, [](int price) { return money_text(price); }},
    {"book_kanji", true, &cs_book::f_test_names, &cs_book::f_book_kanji},
    {"book_test", true, &cs_book::f_test_names, &cs_book::f_book_test, nullptr, test_passed},
    {"book_piano", true, &cs_book::f_piano_names, &cs_book::f_piano_song, song_level},
};

// Null when the open book isn't in the table, as on the pages of a series such as `book_test1`, so
// callers test it before use.
const index_book* open_index() {
    const auto found = std::ranges::find(index_books, cs_main::gui_state, &index_book::id);
    return found == std::end(index_books) ? nullptr : found;
}

constexpr std::string_view missing = "...";

std::string name_or_missing(const item_value& item) {
    std::string name = cs_main::f_item_name(item);
    return name.empty() ? std::string{missing} : name;
}

}  // namespace

// Goes by `cs_main::gui_state`, which must name the book beforehand. Sorting comes before listing
// because `f_show_recipe` later uses the entry's index on `cs_main::recipes` itself, so the two
// must stay in one order. When no index is open the lists are left empty.
void cs_book::f_book_build() {
    std::ranges::sort(cs_main::recipes);
    std::ranges::sort(cs_main::recipescafe);
    entry_list.clear();
    price_list.clear();
    uid_list.clear();
    entry_total = 0;
    if (const index_book* book = open_index()) (this->*book->list)();
}

void cs_book::f_book_index() {
    const index_book* book = open_index();
    set_text(book_index.child("gui_title"), system_text(cs_main::gui_state));
    set_text(book_stats, replace_all(cs_message::f_gui_string("booktotal"), "[[]]", std::to_string(entry_total)));
    // Rounds up: 15 entries give (15 + 6) / 7 = 3 pages, 14 give 2 and an empty list gives 0.
    page_total = (entry_total + rows_per_page - 1) / rows_per_page;
    // The page is kept from an earlier opening, perhaps of a longer book, so one past the end goes
    // back to 1.
    if (page_total < page_current) page_current = 1;
    set_sprite(book_base, book && book->notebook ? spr_notebook : spr_book);
    show_only(book_index);
    f_entries_update();
}

void cs_book::f_entries_update() {
    const index_book* book = open_index();
    set_text(book_pagination, fmt::format("{}/{}", page_current, page_total));
    for (int row = 0; row < rows_per_page; ++row) {
        const object entry = book_index.child(fmt::format("book_entry{}", row + 1));
        // Page 2, row 3 gives 1 * 7 + 3 = 10, the eleventh entry, shown in `book_entry4`.
        const int index = (page_current - 1) * rows_per_page + row;
        entry.set_active(index < entry_total);
        if (index >= entry_total) continue;
        const bool done = book && book->greyed && book->greyed(index);
        const object label = entry.child("gui_text");
        set_text(label, entry_list.at(static_cast<size_t>(index)));
        set_tint(label, theme_color(done ? "soft_ink" : "ink"));
        entry.child("gui_done").set_active(done);
        set_opacity(entry, book && book->notebook ? 0 : 1);
        const object column = entry.child("gui_price");
        column.set_active(book && book->column);
        // A book with a column needs a number in `price_list` for each entry, or `at` throws here;
        // the other books can leave it empty.
        if (book && book->column)
            set_text(column.child("gui_text"), book->column(price_list.at(static_cast<size_t>(index))));
    }
    btn_prev.set_active(page_current > 1);
    btn_next.set_active(page_current < page_total);
}

object cs_book::answer_button(int position) const {
    return book_test.child(fmt::format("gui_answer{}", position));
}

bool cs_book::page_series() const {
    return is_any(cs_main::gui_state, "book_test1", "book_kanji1", "book_math", "book_survey");
}

// Turns both buttons on for any page but the writing one, whatever the position in the book.
// Callers that need one hidden must do it afterwards, as `f_entries_update` and `f_show_recipe`
// do.
void cs_book::show_only(object page) {
    book_base.set_active(page != book_write);
    for (const object each : {book_index, book_page, book_write, book_test}) each.set_active(each == page);
    btn_prev.set_active(page != book_write);
    btn_next.set_active(page != book_write);
}

void cs_book::back_to_index(std::string_view id) {
    // Set first, because both calls below look the book up by it.
    cs_main::gui_state = std::string{id};
    f_book_build();
    f_book_index();
}

void cs_book::f_book_prev() {
    // A reference, so it already reads as the new book once `back_to_index` has run.
    const std::string& state = cs_main::gui_state;
    if (state == "disable" || book_write.active()) return;
    if (page_series()) {
        if (task_current > 0) {
            --task_current;
            if (state == "book_test1") return f_test_load();
            if (state == "book_kanji1") return f_kanji_load();
            if (state == "book_math") return f_math_load();
            return f_survey_load(fmt::format("survey{}", task_current));
        }
        // Reached only at task 0. A kanji test that is still locked stays where it is, and so do
        // the math test and the survey.
        if (state == "book_test1" && !test_lock) back_to_index("book_test");
        if (state == "book_kanji1") back_to_index("book_kanji");
        return;
    }
    // From a recipe back to the page of the list it came from.
    if (book_page.active()) return f_book_index();
    if (page_current > 1) --page_current;
    f_entries_update();
}

void cs_book::f_book_next() {
    const std::string& state = cs_main::gui_state;
    if (state == "disable" || book_write.active()) return;
    if (page_series()) {
        // In a series `page_total` is the index of the last task: with 20 tasks it is 19, so the
        // step from 18 to 19 is taken and the next call goes on to the endings below.
        if (task_current < page_total) {
            ++task_current;
            if (state == "book_test1") return f_test_load();
            if (state == "book_kanji1") return f_kanji_load();
            if (state == "book_math") return f_math_load();
            return f_survey_load(fmt::format("survey{}", task_current));
        }
        if (state == "book_kanji1") return back_to_index("book_kanji");
        if (state == "book_survey") return f_survey_end();
        return f_test_score();
    }
    // The button is hidden on a recipe, but the right arrow key still comes here.
    if (book_page.active()) return f_book_index();
    if (page_current < page_total) ++page_current;
    f_entries_update();
}

// `num` is the row on the page, from 0. The range test keeps a negative or too large number from
// reaching an entry of a neighbouring page.
void cs_book::f_book_entry(int num) {
    const index_book* book = open_index();
    const int index = num + (page_current - 1) * rows_per_page;
    if (!book || num < 0 || num >= rows_per_page || index >= entry_total) return;
    if (entry_list.at(static_cast<size_t>(index)) == missing) return ui().say("cantdo");
    (this->*book->choose)(index);
}

void cs_book::f_recipe_names() {
    // Unknown recipes still get a row, since skipping one would shift the index of every recipe
    // after it.
    for (const std::string& id : cs_main::recipes) entry_list.push_back(name_or_missing(id.substr(0, 5)));
    entry_total = static_cast<int>(entry_list.size());
}

void cs_book::f_show_recipe(int num) {
    if (num < 0 || num >= std::ssize(cs_main::recipes)) return;
    const std::string id = cs_main::recipes[static_cast<size_t>(num)].substr(0, 5);
    const xml_element& recipe = cs_main::xml_recipes.find(id);
    if (!recipe) return;
    std::string lines;
    int k = 0;
    for (const xml_element& part : recipe.children) {
        if (part.name != "opt" && part.name != "req") continue;
        const std::string line = fmt::format("{}. {}", ++k, literal_text(name_or_missing(part.text.substr(0, 5))));
        const std::string_view bonus = part.attribute("attr");
        lines += bonus.empty() ? line : fmt::format("<color='#9A3D0AFF'>{} (+{}%)</color>", line, literal_text(bonus));
        lines += '\n';
    }
    show_only(book_page);
    btn_next.set_active(false);  // the way back is the previous page's button
    set_sprite(book_base, spr_book);
    set_text(book_page.child("gui_title"), name_or_missing(id));
    set_text(book_page.child("gui_text"), lines);
    set_text(book_page.child("gui_recipe_time"),
             fmt::format("{}\n{} min", system_text("cooktime"), literal_text(recipe["time"].text)));
    const object picture = book_page.child("gui_recipe_img");
    const std::string icon = "item/i" + id;
    const bool shown = notebook::is_item_id(id) && asset_exists(icon, image::ending);
    if (shown) set_sprite(picture, icon);
    // Made clear when there is no icon, because the picture may still hold the sprite of the
    // recipe shown before.
    set_opacity(picture, shown ? 1 : 0);
}

}  // namespace talvik
