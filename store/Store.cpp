#include "Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <thread>
#include <utility>

namespace quorvel {

namespace {

// SQLite's primary result codes that the store tells apart.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

// The first 16 bytes of every SQLite database.
constexpr char SqliteHeader[] = "SQLite format 3";
constexpr int HeaderBytes = 100;

// Each step brings the file from version i to version i + 1, in the
// transaction that sets user_version; step 0 makes a new file. A later
// version adds its step at the end, and every file is brought up from
// whatever version it holds.
const char* const SchemaSteps[] = {
    // Version 1. Codes, fixed here whatever the game's enums become:
    //   rules: 0 the game's, 1 the usual; kind: 0 any, 1 a level, 2 chosen
    //   cards, 3 daily; level: 0 easy, 1 medium, 2 hard, NULL none; ending:
    //   0 solved, 1 dealt again, 2 on the table when the game closed;
    //   dealt_at: UTC seconds since 1970; daily_date: YYYYMMDD, with
    //   daily_index 0 to 4, both NULL for other kinds.
    "CREATE TABLE deal ("
    " id INTEGER PRIMARY KEY,"
    " dealt_at INTEGER NOT NULL,"
    " rules INTEGER NOT NULL CHECK (rules BETWEEN 0 AND 1),"
    " kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 3),"
    " card1 INTEGER NOT NULL CHECK (card1 BETWEEN 1 AND 13),"
    " card2 INTEGER NOT NULL CHECK (card2 BETWEEN 1 AND 13),"
    " card3 INTEGER NOT NULL CHECK (card3 BETWEEN 1 AND 13),"
    " card4 INTEGER NOT NULL CHECK (card4 BETWEEN 1 AND 13),"
    " level INTEGER CHECK (level BETWEEN 0 AND 2),"
    " ending INTEGER NOT NULL CHECK (ending BETWEEN 0 AND 2),"
    " seconds INTEGER NOT NULL CHECK (seconds BETWEEN 0 AND 2147483647),"
    " wrong_answers INTEGER NOT NULL CHECK (wrong_answers BETWEEN 0 AND 2147483647),"
    " hints INTEGER NOT NULL CHECK (hints BETWEEN 0 AND 2147483647),"
    " daily_date INTEGER,"
    " daily_index INTEGER CHECK (daily_index BETWEEN 0 AND 4))",
};
static_assert(std::size(SchemaSteps) == StoreSchemaVersion, "one step per version");

std::atomic<int> connectionCount{0};

int RulesCode(RuleSet rules) {
    return rules == RuleSet::Usual ? 1 : 0;
}

int KindCode(DealKind kind) {
    switch (kind) {
    case DealKind::Any:
        return 0;
    case DealKind::AtLevel:
        return 1;
    case DealKind::Chosen:
        return 2;
    case DealKind::Daily:
        break;
    }
    return 3;
}

int LevelCode(Level level) {
    switch (level) {
    case Level::Easy:
        return 0;
    case Level::Medium:
        return 1;
    case Level::Hard:
        break;
    }
    return 2;
}

int EndingCode(DealEnd end) {
    switch (end) {
    case DealEnd::Solved:
        return 0;
    case DealEnd::DealtAgain:
        return 1;
    case DealEnd::OnTable:
        break;
    }
    return 2;
}

int PrimaryCode(const QSqlError& error) {
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number ? code & 0xff : -1;
}

// What the header says of a file that exists: nullopt when SQLite may open
// it, else why not. A file cut short is caught here, before SQLite could
// write into it: the header's page count (trusted when its change counter
// matches the version-valid-for number) is more than the file holds, and no
// write-ahead log holds the rest.
std::optional<StoreFault> CheckHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return StoreFault::ReadOnly;
    }
    const qint64 size = file.size();
    if (size == 0) {
        return std::nullopt; // SQLite takes an empty file as an empty database
    }
    const QByteArray header = file.read(HeaderBytes);
    if (header.size() < HeaderBytes || !header.startsWith(QByteArray(SqliteHeader, 16))) {
        return StoreFault::NotADatabase;
    }
    const auto byte = [&](int at) { return static_cast<quint32>(static_cast<uchar>(header[at])); };
    const auto word = [&](int at) {
        return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    };
    quint32 pageSize = byte(16) << 8 | byte(17);
    if (pageSize == 1) {
        pageSize = 65536;
    }
    const quint32 pages = word(28);
    const bool pagesValid = pages != 0 && word(24) == word(92);
    const QFileInfo log(path + QStringLiteral("-wal"));
    if (pagesValid && static_cast<qint64>(pages) * pageSize > size &&
        (!log.exists() || log.size() == 0)) {
        return StoreFault::Damaged;
    }
    return std::nullopt;
}

} // namespace

struct Store::Impl {
    std::string path;
    StoreOptions options;
    QString connection;
    bool opened = false;
    bool usable = false; // open, readable, and not given up on
    std::optional<StoreFault> fault;
    std::optional<qlonglong> readVersion; // data_version at the last ReadAll

    ~Impl() { Close(); }

    std::optional<qlonglong> DataVersion() const {
        QSqlQuery query(Database());
        if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) {
            return std::nullopt;
        }
        return query.value(0).toLongLong();
    }

    QSqlDatabase Database() const { return QSqlDatabase::database(connection, false); }

    void Report(StoreFault kind) {
        if (fault) {
            return;
        }
        fault = kind;
        if (options.onFault) {
            options.onFault(kind);
        }
    }

    // A fault from SQLite; a file found unreadable is never written again.
    void ReportError(const QSqlError& error) { ReportCode(PrimaryCode(error)); }

    // code: SQLite's result code, extended or not.
    void ReportCode(int code) {
        switch (code & 0xff) {
        case SqliteBusy:
        case SqliteLocked:
            Report(StoreFault::Busy);
            return;
        case SqliteFull:
            Report(StoreFault::DiskFull);
            return;
        case SqliteReadOnly:
            Report(StoreFault::ReadOnly);
            return;
        case SqliteCorrupt:
            usable = false;
            Report(StoreFault::Damaged);
            return;
        case SqliteNotADatabase:
            usable = false;
            Report(StoreFault::NotADatabase);
            return;
        case SqliteCantOpen:
            Report(QFileInfo(QFileInfo(QString::fromStdString(path)).absolutePath()).isWritable()
                       ? StoreFault::Failed
                       : StoreFault::ReadOnly);
            return;
        default:
            Report(StoreFault::Failed);
            return;
        }
    }

    void Close() {
        if (connection.isEmpty()) {
            return;
        }
        {
            QSqlDatabase db = Database();
            if (db.isOpen()) {
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        connection.clear();
        usable = false;
    }

    // Runs one statement; false (and the fault reported) on an error.
    bool Exec(QSqlQuery& query, const QString& statement) {
        if (query.exec(statement)) {
            return true;
        }
        ReportError(query.lastError());
        return false;
    }

    // BEGIN IMMEDIATE takes the write lock at once, so a busy file shows here
    // and not halfway through; SQLite waits busy_timeout each time.
    bool Begin(QSqlQuery& query) {
        for (int attempt = 0;; ++attempt) {
            if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                return true;
            }
            const int code = PrimaryCode(query.lastError());
            if ((code != SqliteBusy && code != SqliteLocked) || attempt >= options.retries) {
                ReportError(query.lastError());
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5 + 10 * attempt));
        }
    }

    bool Commit(QSqlQuery& query) {
        for (int attempt = 0;; ++attempt) {
            if (query.exec(QStringLiteral("COMMIT"))) {
                return true;
            }
            const int code = PrimaryCode(query.lastError());
            if ((code != SqliteBusy && code != SqliteLocked) || attempt >= options.retries) {
                ReportError(query.lastError());
                query.exec(QStringLiteral("ROLLBACK"));
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5 + 10 * attempt));
        }
    }

    bool Migrate() {
        QSqlQuery query(Database());
        if (!Begin(query)) {
            return false;
        }
        // Read again inside the transaction: another game may have made the
        // file in between.
        if (!Exec(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
            query.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
        const int version = query.value(0).toInt();
        query.finish();
        if (version > StoreSchemaVersion) {
            query.exec(QStringLiteral("ROLLBACK"));
            Report(StoreFault::NewerSchema);
            return false;
        }
        for (int step = version; step < StoreSchemaVersion; ++step) {
            if (!Exec(query, QString::fromUtf8(SchemaSteps[step]))) {
                query.exec(QStringLiteral("ROLLBACK"));
                return false;
            }
        }
        if (version < StoreSchemaVersion &&
            !Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(StoreSchemaVersion))) {
            query.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
        return Commit(query);
    }

    bool Open() {
        if (opened) {
            return usable;
        }
        opened = true;
        const QString file = QString::fromStdString(path);
        const QFileInfo info(file);
        const QString folder = info.absolutePath();
        if (!QFileInfo::exists(folder) && !QDir().mkpath(folder)) {
            Report(StoreFault::CannotCreateFolder);
            return false;
        }
        if (!QFileInfo(folder).isWritable() || (info.exists() && !info.isWritable())) {
            Report(StoreFault::ReadOnly);
            return false;
        }
        if (info.exists()) {
            if (const auto bad = CheckHeader(file)) {
                Report(*bad);
                return false;
            }
        }
        connection = QStringLiteral("quorvel-store-%1").arg(++connectionCount);
        if (!Connect() || !Migrate()) {
            Close();
            return false;
        }
        return usable;
    }

    // Opens the connection and checks the file before anything is written
    // to it; Close() is the caller's, once no handle of the connection is left.
    bool Connect() {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        if (!db.isValid()) {
            Report(StoreFault::NoDriver);
            return false;
        }
        db.setDatabaseName(QString::fromStdString(path));
        if (!db.open()) {
            ReportError(db.lastError());
            return false;
        }
        usable = true;
        QSqlQuery query(db);
        // user_version reads the header, and the count of the schema's rows
        // the first page: a file that is no database, or whose first page is
        // damaged, fails here, before anything is written.
        if (!Exec(query, QStringLiteral("PRAGMA busy_timeout = %1").arg(options.busyTimeoutMs)) ||
            !Exec(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
            return false;
        }
        const int version = query.value(0).toInt();
        query.finish();
        if (version > StoreSchemaVersion) {
            Report(StoreFault::NewerSchema);
            return false;
        }
        if (!Exec(query, QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
            return false;
        }
        query.finish();
        return Exec(query, QStringLiteral("PRAGMA journal_mode = WAL")) &&
               Exec(query, QStringLiteral("PRAGMA synchronous = NORMAL")) &&
               (options.maxPageCount <= 0 ||
                Exec(query,
                     QStringLiteral("PRAGMA max_page_count = %1").arg(options.maxPageCount)));
    }
};

Store::Store() = default;

Store::Store(std::string path, StoreOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    impl_->options = std::move(options);
}

Store Store::Off() {
    return Store();
}

Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&&) noexcept = default;
Store::~Store() = default;

bool Store::IsOff() const {
    return !impl_;
}

const std::string& Store::Path() const {
    static const std::string None;
    return impl_ ? impl_->path : None;
}

bool Store::Open() {
    return impl_ && impl_->Open();
}

std::optional<StoreFault> Store::Fault() const {
    return impl_ ? impl_->fault : std::nullopt;
}

bool Store::Keep(const KeptDeal& deal) {
    if (!Open()) {
        return false;
    }
    Impl& impl = *impl_;
    QSqlQuery query(impl.Database());
    if (!impl.Begin(query)) {
        return false;
    }
    QSqlQuery insert(impl.Database());
    insert.prepare(QStringLiteral(
        "INSERT INTO deal (dealt_at, rules, kind, card1, card2, card3, card4, level, ending,"
        " seconds, wrong_answers, hints, daily_date, daily_index)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(static_cast<qlonglong>(deal.dealtAt));
    insert.addBindValue(RulesCode(deal.rules));
    insert.addBindValue(KindCode(deal.kind));
    for (const std::int32_t card : deal.cards) {
        insert.addBindValue(card);
    }
    insert.addBindValue(deal.level ? QVariant(LevelCode(*deal.level)) : QVariant());
    insert.addBindValue(EndingCode(deal.end));
    insert.addBindValue(deal.seconds);
    insert.addBindValue(deal.wrongAnswers);
    insert.addBindValue(deal.hints);
    insert.addBindValue(deal.daily ? QVariant(DateNumber(deal.daily->date)) : QVariant());
    insert.addBindValue(deal.daily ? QVariant(deal.daily->index) : QVariant());
    if (!insert.exec()) {
        impl.ReportError(insert.lastError());
        insert.finish();
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    insert.finish();
    return impl.Commit(query);
}

std::vector<KeptDeal> Store::ReadAll() {
    std::vector<KeptDeal> deals;
    if (!Open()) {
        return deals;
    }
    // Taken before the rows: a change made while they are read is seen as a
    // change afterwards.
    impl_->readVersion = impl_->DataVersion();
    // Qt hands over one value at a time, each a QVariant, which for a long
    // record costs several times SQLite's own reading: the rows are read
    // with SQLite's own calls on the connection that Qt's driver opened.
    const QVariant handle = impl_->Database().driver()->handle();
    sqlite3* const connection = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                                    ? *static_cast<sqlite3* const*>(handle.constData())
                                    : nullptr;
    // The small codes of a row come packed into one number (SQLite's | and
    // << bind alike, hence the parentheses; 4 bits a card, then 2 bits each
    // for rules, kind, level and ending, 3 for the daily index; 3 and 7 stand
    // for none): five values a row instead of fourteen.
    sqlite3_stmt* rows = nullptr;
    if (!connection ||
        sqlite3_prepare_v2(connection,
                           "SELECT dealt_at,"
                           " card1 | (card2 << 4) | (card3 << 8) | (card4 << 12) | (rules << 16)"
                           " | (kind << 18) | (coalesce(level, 3) << 20) | (ending << 22)"
                           " | (coalesce(daily_index, 7) << 24),"
                           " seconds, (wrong_answers << 32) | hints, coalesce(daily_date, 0)"
                           " FROM deal ORDER BY id",
                           -1, &rows, nullptr) != SQLITE_OK) {
        impl_->Report(StoreFault::Failed);
        return deals;
    }
    {
        // The highest id bounds the count of rows: one allocation for all.
        sqlite3_stmt* highest = nullptr;
        if (sqlite3_prepare_v2(connection, "SELECT max(id) FROM deal", -1, &highest, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(highest) == SQLITE_ROW) {
            deals.reserve(static_cast<std::size_t>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(highest, 0), 0, 1 << 24)));
        }
        sqlite3_finalize(highest);
    }
    constexpr RuleSet RulesOf[] = {RuleSet::Game, RuleSet::Usual};
    constexpr DealKind KindOf[] = {DealKind::Any, DealKind::AtLevel, DealKind::Chosen,
                                   DealKind::Daily};
    constexpr Level LevelOf[] = {Level::Easy, Level::Medium, Level::Hard};
    constexpr DealEnd EndingOf[] = {DealEnd::Solved, DealEnd::DealtAgain, DealEnd::OnTable};
    // The table's checks keep the codes in range; a row written past them is
    // left out when a code is out of range, and never yields a value outside
    // the game's.
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
        const sqlite3_int64 codes = sqlite3_column_int64(rows, 1);
        const auto field = [codes](int shift, int bits) {
            return static_cast<int>((codes >> shift) & ((1 << bits) - 1));
        };
        KeptDeal deal;
        bool inRange = field(16, 2) <= 1 && field(22, 2) <= 2 &&
                       (field(24, 3) < DailyDealCount || field(24, 3) == 7);
        for (std::size_t i = 0; i < deal.cards.size(); ++i) {
            deal.cards[i] = field(4 * static_cast<int>(i), 4);
            inRange = inRange && deal.cards[i] >= LowestCard && deal.cards[i] <= HighestCard;
        }
        if (!inRange) {
            continue;
        }
        deal.dealtAt = sqlite3_column_int64(rows, 0);
        deal.rules = RulesOf[field(16, 2)];
        deal.kind = KindOf[field(18, 2)];
        if (field(20, 2) != 3) {
            deal.level = LevelOf[field(20, 2)];
        }
        deal.end = EndingOf[field(22, 2)];
        deal.seconds = sqlite3_column_int(rows, 2);
        const sqlite3_int64 answers = sqlite3_column_int64(rows, 3);
        deal.wrongAnswers = static_cast<int>(answers >> 32);
        deal.hints = static_cast<int>(answers & 0xffffffff);
        if (field(24, 3) != 7) {
            if (const auto day = FromDateNumber(sqlite3_column_int(rows, 4))) {
                deal.daily = DailyPlace{*day, field(24, 3)};
            }
        }
        deals.push_back(deal);
    }
    sqlite3_finalize(rows);
    if (step != SQLITE_DONE) {
        impl_->ReportCode(sqlite3_extended_errcode(connection));
    }
    return deals;
}

bool Store::ChangedElsewhere() {
    if (!impl_->readVersion || !impl_->usable) {
        return false;
    }
    const std::optional<qlonglong> now = impl_->DataVersion();
    return now && *now != *impl_->readVersion;
}

bool Store::Forget() {
    if (!Open()) {
        return false;
    }
    QSqlQuery query(impl_->Database());
    if (!impl_->Begin(query)) {
        return false;
    }
    if (!impl_->Exec(query, QStringLiteral("DELETE FROM deal"))) {
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return impl_->Commit(query);
}

std::string DefaultStorePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("record.sqlite")).toStdString();
}

} // namespace quorvel
