// A student who knows the answers: takes the notebook's open test with real clicks or keys, getting a chosen number
// of its tasks right, and hands it in.
#include "activities/notebook/cs_book.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

// `answer RIGHT [keys]`: right in the first RIGHT tasks and wrong in the rest.
void answer_test(arguments& line) {
    const int right = line.number();
    const bool by_keys = line.take("keys");
    cs_book* book = cs_book::book();
    if (!book || !is_any(cs_main::gui_state, "book_test1", "book_math") || book->test_done) {
        throw data_error(fmt::format("no test to answer, but \"{}\"", cs_main::gui_state));
    }
    for (int task = book->task_current; task < cs_book::tasks_per_test; ++task) {
        const int correct = book->correct_list.at(static_cast<size_t>(task));
        const int chosen = task < right ? correct : correct % 4 + 1;
        if (by_keys) {
            run_command("key", arguments{std::to_string(chosen)});
            run_command("key", arguments{"right"});
        } else {
            run_command("click", arguments{fmt::format("gui_answer{}", chosen)});
            run_command("click", arguments{"btn_next"});
        }
    }
}

const command answering{"answer", answer_test};

}  // namespace
}  // namespace talvik::play
