#include "Evaluator.h"

#include "EvalInternal.h"
#include "Reducer.h"

#include <string_view>

namespace quorvel {

namespace {

// The text read so far, with its closed groups replaced by their values. The
// '(' of the groups still open stay in it, so the inside of the innermost one
// is everything behind the last '('.
class GroupReducer {
  public:
    explicit GroupReducer(std::size_t capacity) { work_.reserve(capacity); }

    void Append(std::string_view bytes) { work_.append(bytes.data(), bytes.size()); }

    void Open() {
        work_ += '(';
        ++open_;
    }

    // A ')' closes the innermost open group, or is an ordinary byte.
    void Close() {
        if (open_ == 0) {
            work_ += ')';
            return;
        }
        const std::size_t a = work_.rfind('(');
        const std::int32_t value = SubCompute(std::string_view(work_).substr(a + 1));
        work_.resize(a);
        work_ += DecimalText(value);
        --open_;
    }

    std::int32_t Finish() {
        if (open_ > 0) {
            throw EvalError("'(' without ')'");
        }
        return SubCompute(work_);
    }

  private:
    std::string work_;
    std::size_t open_ = 0;
};

} // namespace

/* Groups: each ')' closes the nearest open '(' and the group is replaced by
   the decimal text of SubCompute of its inside, with no operator put in. A
   ')' with no '(' open stays in the text; a '(' never closed fails. */
std::int32_t TotalCompute(const std::string& text) {
    // Closing each ')' on the nearest open '(' pairs the same parentheses as
    // taking the last '(' with the first ')' behind it again and again, and a
    // group's value does not depend on the order the groups are taken in.
    GroupReducer groups(text.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '(' && c != ')') {
            continue;
        }
        groups.Append(std::string_view(text).substr(start, i - start));
        if (c == '(') {
            groups.Open();
        } else {
            groups.Close();
        }
        start = i + 1;
    }
    groups.Append(std::string_view(text).substr(start));
    return groups.Finish();
}

} // namespace quorvel
