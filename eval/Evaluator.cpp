#include "Evaluator.h"

#include "Reducer.h"

#include <string_view>
#include <vector>

namespace quorvel {

namespace {

// The texts of the groups still open, outermost first; texts[0] is the
// expression outside all groups.
class GroupStack {
  public:
    std::string& Current() { return texts_[depth_]; }
    bool Nested() const { return depth_ > 0; }

    void Open() {
        ++depth_;
        if (texts_.size() <= depth_) {
            texts_.emplace_back();
        }
        texts_[depth_].clear();
    }

    // The group's inside; the caller appends its value to Current() next.
    std::string_view Close() { return texts_[depth_--]; }

  private:
    std::vector<std::string> texts_{1};
    std::size_t depth_ = 0;
};

} // namespace

std::int32_t SubCompute(const std::string& text) {
    return detail::Reducer().SubCompute(text);
}

/* Groups: each ')' closes the nearest open '(' and its inside is replaced by
   the decimal text of its value, with no operator put in. A ')' with no '('
   open stays in the text; a '(' never closed fails as an empty group. */
std::int32_t TotalCompute(const std::string& text) {
    // Matching each ')' to the nearest open '(' pairs the same parentheses as
    // reducing the last '(' with the first ')' behind it, again and again;
    // the values of the groups do not depend on the order they are taken in.
    detail::Reducer reducer;
    GroupStack groups;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t paren = text.find_first_of("()", start);
        const std::size_t end = paren == std::string::npos ? text.size() : paren;
        groups.Current().append(text, start, end - start);
        if (paren == std::string::npos) {
            break;
        }
        if (text[paren] == '(') {
            groups.Open();
        } else if (groups.Nested()) {
            const std::int32_t value = reducer.SubCompute(groups.Close());
            groups.Current() += DecimalText(value);
        } else {
            groups.Current() += ')';
        }
        start = paren + 1;
    }
    if (groups.Nested()) {
        throw EvalError("'(' without ')'");
    }
    return reducer.SubCompute(groups.Current());
}

} // namespace quorvel
