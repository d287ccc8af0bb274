// The record that outlives the program, kept as the round plays: each deal
// that ends is written to the store before the next one is drawn, the deal
// on the table when the game closes, and the deal menu's choices. Nothing of
// it is read or written when the store is off (--no-record).
#pragma once

#include "KeptRecord.h"
#include "Round.h"
#include "Store.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// Today's local date: QUORVEL_DATE (YYYY-MM-DD) when it is set, so that a
// test can play a given day's deals without touching the clock; else the
// machine's.
LocalDate Today();

class RecordKeeper {
  public:
    // path: the store's file, or none for a game that keeps nothing.
    // choicesFile: the INI file of the choices; empty for the desktop's.
    RecordKeeper(Round& round, std::optional<std::string> path, std::string choicesFile = {});
    ~RecordKeeper();
    RecordKeeper(const RecordKeeper&) = delete;
    RecordKeeper& operator=(const RecordKeeper&) = delete;

    bool Off() const { return off_; }
    const std::string& Path() const { return store_.Path(); }

    // Sets the round's deal kind and rules to the ones remembered.
    void RestoreChoices();

    // The game is closing: the deal on the table is kept as still on it.
    void KeepOnTable();

    // Every kept deal of every session, read from the store when first asked
    // for and followed in memory from then on; the session's own deals when
    // the record cannot be read.
    const std::vector<KeptDeal>& AllTime();
    // The same, read again first when another game running at once has
    // changed the file since: for the record window, which shows it.
    const std::vector<KeptDeal>& AllTimeNow();

    // Removes every kept deal (the file stays) and starts the list over.
    bool Forget();

    // The first fault of the store, once it has one.
    std::optional<StoreFault> Fault() const { return store_.Fault(); }

    // Told after each deal is kept, with whether it is a new best of its
    // level and rules; and once, with the store's first fault.
    std::function<void(const KeptDeal& deal, bool newBest)> onKept;
    std::function<void(StoreFault fault)> onFault;

  private:
    void Keep(const KeptDeal& deal);

    Round& round_;
    bool off_ = false;
    Store store_;
    std::string choicesFile_;
    int listener_ = 0;
    std::optional<std::vector<KeptDeal>> all_;
    bool fromSession_ = false; // all_ began as this session's deals
    bool restoring_ = false;
};

} // namespace quorvel
