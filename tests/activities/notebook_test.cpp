/*
 * Checks the notebook's pages against rules worked out separately from the code that makes them.
 * The generated sums are read again by a small calculator, which puts the offered answer into the
 * blank and compares both sides of the equals sign. Random tasks run over fixed ranges of seeds,
 * so a failure can be repeated from the seed in its trace. The other tests feed small tables or
 * catalogues built in memory to the counting, caption and fault-finding rules, changing one detail
 * at a time.
 */
#include <gmock/gmock.h>

#include <set>

#include "activities/notebook/math_tasks.h"
#include "activities/notebook/rules.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace talvik {
namespace {

// Reads a sum such as "(3+4)*2" or "18/__" with `blank` for "__", by the usual order of operations.
class sum_reader {
public:
    // Keeps only a view of the text, which must outlive the reader.
    sum_reader(std::string_view text, int blank) : text_(text), blank_(blank) {}
    // Handles plus and minus and leaves everything that binds tighter to term(). Working from left
    // to right makes "10-3-2" come to 5 and not 9.
    int read() {
        int value = term();
        while (peek() == '+' || peek() == '-') value = take() == '+' ? value + term() : value - term();
        return value;
    }

private:
    // Takes products and quotients from left to right in whole numbers, so a divisor must not be
    // zero. With 3 for the blank, "18/__" gives 6.
    int term() {
        int value = factor();
        while (peek() == '*' || peek() == '/') value = take() == '*' ? value * factor() : value / factor();
        return value;
    }
    // Reads one operand: a signed one, a bracket, the blank or a number. A bracket starts read()
    // again, so "(3+4)*2" yields 7 here and 14 once term() goes on.
    int factor() {
        if (peek() == '-') {
            take();
            return -factor();
        }
        if (peek() == '(') {
            take();
            const int inside = read();
            // Passes the closing bracket. Left in place, it would stop the loops of the callers
            // and the "*2" behind it would never be read.
            take();
            return inside;
        }
        // Looks at the text directly, which works because the peek() calls above have already
        // moved at_ past any spaces.
        if (text_.substr(at_).starts_with("__")) {
            at_ += 2;
            return blank_;
        }
        // Without a digit the result is 0.
        int value = 0;
        while (peek() >= '0' && peek() <= '9') value = value * 10 + (take() - '0');
        return value;
    }
    // Moves past spaces for good, not just for this look. At the end it gives a zero character,
    // which is neither an operator nor a digit, so every loop stops there.
    char peek() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }
    char take() {
        const char c = peek();
        ++at_;
        return c;
    }

    std::string_view text_;
    int blank_;
    size_t at_ = 0;
};

// Whether the answer makes the task's sum come out: what stands left of "=" equals what stands right of it, or the
// answer itself when nothing does.
bool answer_fits(const math_task& task) {
    // The task must contain an equals sign. "18/__=6" with the answer 3 compares 6 with 6;
    // "(3+4)*2=" has nothing on the right, so 14 is compared with the answer.
    const size_t equals = task.text.find('=');
    const std::string_view text = task.text;
    const int left = sum_reader(text.substr(0, equals), task.answer).read();
    const std::string_view right = text.substr(equals + 1);
    return left == (right.empty() ? task.answer : sum_reader(right, task.answer).read());
}

TEST(notebook, every_math_task_is_right_and_offers_four_other_numbers) {
    bool some_negative = false;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        seed_random(seed);
        const std::vector<math_task> tasks = make_math_tasks();
        ASSERT_EQ(tasks.size(), 20u);
        for (const math_task& task : tasks) {
            SCOPED_TRACE(fmt::format("seed {}: {} answer {}", seed, task.text, task.answer));
            EXPECT_TRUE(answer_fits(task));
            // A set drops repeats, so five members mean that the four wrong numbers differ from
            // the answer and from each other.
            const std::set<int> choices{task.answer, task.wrong[0], task.wrong[1], task.wrong[2], task.wrong[3]};
            EXPECT_EQ(choices.size(), 5u);
            some_negative |= task.answer < 0;
        }
    }
    // Negative answers take their own path through the wrong answers, so the 6,000 tasks must have
    // contained at least one.
    EXPECT_TRUE(some_negative);
}

TEST(notebook, wrong_answers_from_empty_and_reversed_ranges) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        seed_random(seed);
        // The first is drawn from 0 up to twice the answer: empty for 0, which gives 0 and so moves up to 1.
        const std::array<int, 4> for_zero = wrong_answers(0);
        EXPECT_EQ(for_zero[0], 1);
        for (const int answer : {0, -1, -7, 1, 12}) {
            const std::array<int, 4> wrong = wrong_answers(answer);
            SCOPED_TRACE(fmt::format("seed {}, answer {}", seed, answer));
            EXPECT_EQ((std::set<int>{answer, wrong[0], wrong[1], wrong[2], wrong[3]}.size()), 5u);
            // For a negative answer the range runs down from 0.
            if (answer < 0) {
                EXPECT_LE(wrong[0], 1);
                // For -7 the first wrong answer may thus lie anywhere from -14 to 1, where 1
                // leaves room for a number moved up from the range.
                EXPECT_GT(wrong[0], 2 * answer - 1);
            }
            EXPECT_GE(wrong[2], answer - 10);
        }
    }
}

TEST(notebook, answers_are_counted_only_when_given) {
    // A choice of 0 means that the question was left open. In the last row four are answered, and
    // only the second and the fifth match.
    const std::array<int, 5> correct{1, 2, 3, 4, 1};
    struct row {
        std::array<int, 5> chosen;
        int answered, right;
    };
    for (const row& each : {row{{0, 0, 0, 0, 0}, 0, 0}, row{{1, 2, 3, 4, 1}, 5, 5}, row{{2, 2, 0, 1, 1}, 4, 2}}) {
        const notebook::test_count count = notebook::count_answers(each.chosen, correct);
        EXPECT_EQ(count.answered, each.answered);
        EXPECT_EQ(count.correct, each.right);
    }
}

TEST(notebook, a_caption_keeps_the_items_fields_and_drops_markup) {
    struct row {
        std::string_view held, typed, stored;
    };
    // The first three fields are kept, and a bare id gets 100 and 1 for the missing two. A slash
    // in the typed words becomes a space because it would otherwise start another field. In the
    // last row everything after the third slash is old caption and goes.
    const row rows[] = {
        {"90501", "Pass [every] exam/test", "90501/100/1/Pass every exam test"},
        {"90900/0/3", "the lake", "90900/0/3/the lake"},
        {"90502/80/2/old words", "new", "90502/80/2/new"},
        {"905", "short", "905/100/1/short"},      // a saved value cut short
        {"9x5ab/zz/?", "odd", "9x5ab/zz/?/odd"},  // and one that is not numeric at all
        {"90501/100/1/a/b/c", "again", "90501/100/1/again"},
    };
    for (const row& each : rows) EXPECT_EQ(notebook::with_caption(each.held, each.typed).text(), each.stored);
}

TEST(notebook, only_five_digits_name_a_picture) {
    for (const std::string_view id : {"90501", "00000"}) EXPECT_TRUE(notebook::is_item_id(id));
    // "../90" has five characters too, so length alone is not enough: a path must not pass as an
    // id.
    for (const std::string_view id : {"905", "9050a", "../90", "905011", ""}) EXPECT_FALSE(notebook::is_item_id(id));
}

TEST(notebook, whole_groups_of_kanji) {
    // Twenty items make a group and a remainder is left out, so 39 gives 1. By division 700 would
    // give 35, but the number stops at 32.
    for (const auto [items, groups] : {std::pair{0, 0}, {19, 0}, {39, 1}, {100, 5}, {700, 32}}) {
        EXPECT_EQ(notebook::kanji_groups(items), groups);
    }
}

// Builds a catalogue numbered from 1 without gaps; `answer` supplies the meaning for each number.
// The character is the same throughout, which shows that the checks do not object to that.
std::string kanji_items(int count, auto&& answer) {
    std::string items;
    for (int uid = 1; uid <= count; ++uid) {
        items += fmt::format("<item><uid>{}</uid><task>字</task><text>{}</text></item>", uid, answer(uid));
    }
    return "<index>" + items + "</index>";
}

TEST(notebook, a_kanji_catalogue_runs_in_whole_groups_without_gaps_or_repeats) {
    // Numbers 1 and 21 share a meaning, which is allowed because they stand in different groups of
    // twenty.
    const auto distinct = [](int uid) { return fmt::format("meaning {}", (uid - 1) % 20); };
    EXPECT_THAT(notebook::kanji_faults(catalogue::decode(kanji_items(40, distinct))), testing::IsEmpty());

    std::string gap = kanji_items(20, distinct);
    // The number 12 is the length of the replaced tag. The result has two items numbered 8 and
    // none numbered 7.
    gap.replace(gap.find("<uid>7</uid>"), 12, "<uid>8</uid>");
    EXPECT_THAT(notebook::kanji_faults(catalogue::decode(gap)),
                testing::Contains(testing::HasSubstr("should be numbered 7")));
    // Twenty of the 25 fill a group, and the five left over are reported.
    EXPECT_THAT(notebook::kanji_faults(catalogue::decode(kanji_items(25, distinct))),
                testing::Contains(testing::HasSubstr("short of 20")));
    // Number 13 repeats number 2 except for the capital letter, so the comparison must ignore
    // case.
    const auto repeated = [](int uid) { return uid == 13 ? std::string{"Meaning 2"} : fmt::format("meaning {}", uid); };
    EXPECT_THAT(notebook::kanji_faults(catalogue::decode(kanji_items(20, repeated))),
                testing::ElementsAre(testing::HasSubstr("kanji 13 repeats")));
}

std::string survey_page(int page, std::string_view choices, std::string_view effects) {
    return fmt::format("<item><uid>survey{}</uid><text>Q</text>{}{}</item>", page, choices, effects);
}

TEST(notebook, every_survey_question_has_four_choices_that_do_something) {
    const std::string four = "<choice>a</choice><choice>b</choice><choice>c</choice><choice>d</choice>";
    const std::string effects = "<effect>0</effect><effect>3</effect><effect>999</effect><effect>5</effect>";
    // Makes six pages and puts `odd` in the place of one of them. Page 0 matches none, so the
    // survey stays whole; an empty `odd` leaves that page out.
    const auto survey = [&](int odd_page, std::string_view odd) {
        std::string pages;
        for (int page = 1; page <= 6; ++page)
            pages += page == odd_page ? std::string{odd} : survey_page(page, four, effects);
        return catalogue::decode("<index>" + pages + "</index>");
    };
    EXPECT_THAT(notebook::survey_faults(survey(0, "")), testing::IsEmpty());
    struct row {
        std::string page;
        std::string_view fault;
    };
    // Each row breaks page 3 in one way. In the fifth the block for another language has one
    // choice of its own, which must be counted apart from the four above it.
    const row rows[] = {
        {survey_page(3, "<choice>a</choice><choice>b</choice><choice>c</choice>", effects),
         "survey3 needs four choices"},
        {survey_page(3, four, "<effect>0</effect><effect>1</effect><effect>2</effect>"), "survey3 needs four effects"},
        {survey_page(3, four, "<effect>0</effect><effect>1</effect><effect>2</effect><effect>12</effect>"),
         "no skill or money"},
        {survey_page(3, four + "<ja><text>Q</text><choice>a</choice></ja>", effects), "four choices in ja"},
        {"", "survey3 is missing"},
    };
    for (const row& each : rows) {
        EXPECT_THAT(notebook::survey_faults(survey(3, each.page)),
                    testing::ElementsAre(testing::HasSubstr(each.fault)));
    }
}

}  // namespace
}  // namespace talvik
