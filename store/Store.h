// The record kept across sessions, in one SQLite file (Qt SQL's QSQLITE
// driver). The interface holds no Qt: paths are UTF-8, deals are the
// game's KeptDeal, faults are kinds that the window puts into words.
//
// The file: schema version in PRAGMA user_version (StoreSchemaVersion),
// brought up one step at a time from version 1 on; write-ahead logging with
// synchronous=NORMAL, so a commit survives the game being killed (not a
// power cut, which may take the last deals but never damages the file);
// busy_timeout and retries, so two games can write at once; one short
// transaction for each deal that ends.
//
// A file that the store cannot read (not a database, damaged or cut short,
// from a newer version of the game) is left exactly as it is, in place: the
// store never writes, truncates, renames or removes it, and keeps nothing
// this session. The first fault of any kind is reported once (onFault) and
// stays readable through Fault(); everything else goes on working.
//
// A store is used from one thread (the window's); each store has its own
// connection, so two stores, or two games, may share the file.
#pragma once

#include "KeptRecord.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

constexpr int StoreSchemaVersion = 1;

// Why the record cannot be kept.
enum class StoreFault {
    NotADatabase,       // the file holds something other than an SQLite database
    Damaged,            // an SQLite database cut short or with damaged pages
    NewerSchema,        // written by a newer version of the game
    ReadOnly,           // the folder or the file cannot be written
    CannotCreateFolder, // the folder is missing and cannot be made
    DiskFull,           // the disk (or the file's allowed size) is full
    Busy,               // another program held the file past every retry
    NoDriver,           // Qt's SQLite driver is missing (libqt6sql6-sqlite)
    Failed,             // any other error of SQLite or the file system
};

struct StoreOptions {
    int busyTimeoutMs = 2000; // how long SQLite waits for another writer, each try
    int retries = 4;          // tries after the first when the file stays busy
    // The most pages the file may grow to; 0 for no limit. Tests and the
    // benchmark use it to stand for a full disk.
    int maxPageCount = 0;
    // Called once, with the first fault.
    std::function<void(StoreFault)> onFault;
};

class Store {
  public:
    // Keeps the record in the file at path (made with its folders when
    // missing). Nothing is opened before the first Open, Keep or ReadAll,
    // so a store costs nothing at start-up.
    explicit Store(std::string path, StoreOptions options = {});
    // A store that reads and writes nothing (--no-record).
    static Store Off();

    Store(Store&&) noexcept;
    Store& operator=(Store&&) noexcept;
    ~Store();

    bool IsOff() const;
    const std::string& Path() const; // empty when off

    // Opens the file now; false when off or when the record cannot be kept.
    bool Open();

    // Writes the deal that ended (or the one on the table when the game
    // closes) in one transaction; true once it is committed.
    bool Keep(const KeptDeal& deal);

    // Every kept deal, in the order written; empty when off or unreadable.
    std::vector<KeptDeal> ReadAll();

    // Whether another connection (another game's, on the same file) has
    // changed the file since the last ReadAll: SQLite's data_version, which
    // this connection's own writes leave alone. False before the first
    // ReadAll and when the store is off or broken.
    bool ChangedElsewhere();

    // Removes every deal (the rows; the file stays); true when done.
    bool Forget();

    // The first fault, if any.
    std::optional<StoreFault> Fault() const;

  private:
    struct Impl;
    Store();
    std::unique_ptr<Impl> impl_;
};

// The file in the user's data folder: QStandardPaths::AppDataLocation
// (~/.local/share/<application name>/, or under $XDG_DATA_HOME), record.sqlite.
// Needs the application's name set (QCoreApplication).
std::string DefaultStorePath();

} // namespace quorvel
