/*
 * Follows a Round through a listener and passes ended deals and changed choices on to the store
 * and the choices file. Finished deals go through Keep, which brings the all-time list up to date,
 * judges the deal against it, writes it, appends it and only then tells onKept. That list, all_,
 * is filled on first demand by AllTime and dropped by AllTimeNow when the file has changed
 * underneath it. Without a path, off_ stops the restoring, keeping and saving.
 */
#include "RecordKeeper.h"

#include "Choices.h"

#include <chrono>
#include <cstdlib>
#include <utility>

namespace quorvel {

namespace {

Store MakeStore(const std::optional<std::string>& path, std::function<void(StoreFault)> onFault) {
    if (!path) {
        return Store::Off();
    }
    StoreOptions options;
    options.onFault = std::move(onFault);
    return Store(*path, options);
}

} // namespace

LocalDate Today() {
    // A value that ParseDate rejects falls through to the clock.
    if (const char* given = std::getenv("QUORVEL_DATE")) {
        if (const auto date = ParseDate(given)) {
            return *date;
        }
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return MachineLocalDate()(now);
}

// The store's callback looks up onFault when a fault comes, so it can be assigned after
// construction. The member is declared ahead of store_ and thus already exists, empty, while the
// store is being built.
RecordKeeper::RecordKeeper(Round& round, std::optional<std::string> path, std::string choicesFile)
    : round_(round), off_(!path), store_(MakeStore(path,
                                                   [this](StoreFault fault) {
                                                       if (onFault) {
                                                           onFault(fault);
                                                       }
                                                   })),
      choicesFile_(std::move(choicesFile)) {
    listener_ = round_.Listen([this](RoundChange change) {
        if (change == RoundChange::DealOver && round_.LastOver()) {
            Keep(*round_.LastOver());
        }
        if (!off_ && !restoring_ && (change == RoundChange::Kind || change == RoundChange::Rules)) {
            Choices choices;
            choices.kind = round_.Kind() ? DealKind::AtLevel : DealKind::Any;
            choices.level = round_.Kind();
            choices.rules = round_.NextRules();
            SaveChoices(choices, choicesFile_);
        }
    });
}

RecordKeeper::~RecordKeeper() {
    // The listener captured this object's address, so it must not outlive it.
    round_.StopListening(listener_);
}

void RecordKeeper::RestoreChoices() {
    if (off_) {
        return;
    }
    const Choices choices = LoadChoices(choicesFile_);
    restoring_ = true; // what is read back need not be written again
    round_.SetKind(choices.kind == DealKind::AtLevel ? choices.level : std::nullopt);
    round_.SetRules(choices.rules);
    restoring_ = false;
}

void RecordKeeper::Keep(const KeptDeal& deal) {
    if (off_) {
        return;
    }
    const bool loaded = all_.has_value();
    AllTimeNow(); // a best of another game running at once counts too
    if (!loaded && fromSession_ && !all_->empty()) {
        all_->pop_back(); // the session's own list holds this deal already
    }
    // Judged before the deal joins the list, or it would be compared with itself.
    const bool newBest = deal.end == DealEnd::Solved && IsNewBest(*all_, deal);
    store_.Keep(deal);
    all_->push_back(deal);
    if (onKept) {
        onKept(deal, newBest);
    }
}

void RecordKeeper::KeepOnTable() {
    const auto& deals = round_.Record().Deals();
    if (!deals.empty() && deals.back().end == DealEnd::OnTable) {
        Keep(deals.back());
    }
}

const std::vector<KeptDeal>& RecordKeeper::AllTime() {
    if (!all_) {
        all_ = store_.ReadAll();
        if (store_.Fault() && all_->empty()) {
            // Nothing can be read: this session's deals are all there is.
            fromSession_ = true;
            for (const DealEntry& deal : round_.Record().Deals()) {
                if (deal.end != DealEnd::OnTable) {
                    all_->push_back(deal);
                }
            }
        }
    }
    return *all_;
}

const std::vector<KeptDeal>& RecordKeeper::AllTimeNow() {
    // A list begun from the session is not read again. A reread replaces the vector's contents, so
    // iterators from an earlier call no longer hold.
    if (all_ && !fromSession_ && store_.ChangedElsewhere()) {
        all_.reset();
    }
    return AllTime();
}

bool RecordKeeper::Forget() {
    if (off_ || !store_.Forget()) {
        return false;
    }
    // Empty rather than reset: AllTime takes it as loaded and does not go back to the store.
    all_ = std::vector<KeptDeal>{};
    return true;
}

} // namespace quorvel
