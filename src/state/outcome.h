// What a rule answers. The rules change the records and say what happened; the interface decides how it looks.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvik {

// Feedback that needs no answer: an item gained, or a signed change of a score, a grade or a skill. `kind` is "item"
// with an item's value in `what`, "bought" with an item's value and its price as the option, or "score", "grade" or a
// skill's name with the amount. A `line` is a message key
// for the speech box instead, with the word that its text puts in.
struct notice {
    static constexpr std::string_view line = "line";

    std::string what;
    std::string kind;
    std::string option;

    bool operator==(const notice&) const = default;
};

// Done, or refused with the message key that says why; and the notices raised on the way, in order. A refused rule
// has changed nothing, so it raises none.
class outcome {
public:
    outcome() = default;
    static outcome refused(std::string_view key, std::string_view option = {}) {
        outcome result;
        result.done_ = false;
        result.refusal_ = key;
        result.option_ = option;
        return result;
    }

    // Nothing to do, and nothing to say about it.
    static outcome passed() {
        outcome result;
        result.done_ = false;
        return result;
    }

    bool done() const { return done_; }
    explicit operator bool() const { return done(); }
    // Empty when done or passed.
    const std::string& refusal() const { return refusal_; }
    // The word that the refusal's text puts in, such as the name of the item that is needed.
    const std::string& option() const { return option_; }

    outcome& raise(notice raised) {
        notices_.push_back(std::move(raised));
        return *this;
    }
    outcome& raise(std::string_view what, std::string_view kind) {
        return raise(notice{std::string{what}, std::string{kind}});
    }
    // A line that goes with what was done, in its turn among the notices.
    outcome& say(std::string_view key, std::string_view option = {}) {
        return raise(notice{std::string{key}, std::string{notice::line}, std::string{option}});
    }
    // Those of a step that was part of this rule.
    outcome& merge(const outcome& step) {
        notices_.insert(notices_.end(), step.notices_.begin(), step.notices_.end());
        return *this;
    }
    const std::vector<notice>& notices() const { return notices_; }

private:
    bool done_ = true;
    std::string refusal_;
    std::string option_;
    std::vector<notice> notices_;
};

}  // namespace talvik
