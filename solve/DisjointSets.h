// Sets of indices joined as they are found to belong together: the trees
// of one answer, in both solvers.
#pragma once

#include <cstddef>
#include <numeric>
#include <vector>

namespace quorvel::solver {

class DisjointSets {
  public:
    explicit DisjointSets(std::size_t n) : parent_(n) {
        std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    }
    std::size_t Find(std::size_t i) {
        while (parent_[i] != i) {
            i = parent_[i] = parent_[parent_[i]];
        }
        return i;
    }
    void Unite(std::size_t a, std::size_t b) { parent_[Find(a)] = Find(b); }

  private:
    std::vector<std::size_t> parent_;
};

} // namespace quorvel::solver
