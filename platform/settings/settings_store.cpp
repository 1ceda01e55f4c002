#include "platform/settings/settings_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"
#include "platform/settings/damaged_file.h"

namespace kelvaro {

// The open database and its prepared statements. Keys and values only ever reach SQL as bound parameters.
class SettingsConnection {
public:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const { sqlite3_close(database); }
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    std::string fileName;
    bool readOnly = false;  // opened from a folder or file that cannot be written: writes fail
    // Declared before the statements, so it is closed after they are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    Statement selectValue;
    Statement upsertValue;
    Statement deleteValue;
};

namespace {

// Resets a statement when a call is done with it: the next use starts clean, no read lock stays held,
// and bound text (bound without copying) is released while it still lives.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(SettingsStore::kMaxEntryBytes)) return SQLITE_TOOBIG;
    // An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

bool IsDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

enum class OpenOutcome { Opened, Damaged, Failed };

struct OpenAttempt {
    OpenOutcome outcome = OpenOutcome::Failed;
    std::string message;
    std::unique_ptr<SettingsConnection> connection;
};

OpenAttempt Unopened(OpenOutcome outcome, std::string message) {
    return OpenAttempt{outcome, std::move(message), nullptr};
}

OpenAttempt SqliteFailure(sqlite3* database, int resultCode, const std::string& step) {
    return Unopened(IsDamage(resultCode) ? OpenOutcome::Damaged : OpenOutcome::Failed,
                    step + ": " + sqlite3_errmsg(database));
}

// Runs one statement to completion and gives the first column of its first row ("" when it has none).
int RunForFirstText(sqlite3* database, const char* sql, std::string& firstText) {
    sqlite3_stmt* raw = nullptr;
    int resultCode = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    const SettingsConnection::Statement statement(raw);
    if (resultCode != SQLITE_OK) return resultCode;
    firstText.clear();
    bool firstRow = true;
    while ((resultCode = sqlite3_step(raw)) == SQLITE_ROW) {
        if (firstRow) {
            const unsigned char* text = sqlite3_column_text(raw, 0);
            if (text != nullptr) firstText = reinterpret_cast<const char*>(text);
            firstRow = false;
        }
    }
    return resultCode == SQLITE_DONE ? SQLITE_OK : resultCode;
}

int Run(sqlite3* database, const char* sql) {
    std::string ignored;
    return RunForFirstText(database, sql, ignored);
}

int Prepare(sqlite3* database, const char* sql, SettingsConnection::Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int resultCode = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return resultCode;
}

// "file:" URI of a path, for SQLite's URI parameters.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char kHex[] = "0123456789abcdef";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

// The store's table must have exactly the columns this class writes; any other shape is a file we
// cannot use, handled as damage.
std::optional<OpenAttempt> CheckTableShape(sqlite3* database, const std::string& where) {
    std::string columns;
    const int resultCode = RunForFirstText(
        database,
        "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('settings') ORDER BY cid)",
        columns);
    if (resultCode != SQLITE_OK)
        return SqliteFailure(database, resultCode, "cannot read the table of " + where);
    if (columns.empty() || columns == "key,value") return std::nullopt;  // a new file has no table yet
    return Unopened(OpenOutcome::Damaged,
                    where + " has a settings table with the columns (" + columns + "), not (key, value)");
}

// Read-write, creating the file; or read-only, for a file in a folder where nothing can be written: then
// SQLite may neither lock nor keep side files, so the file is opened as immutable.
OpenAttempt OpenConnection(const std::filesystem::path& file, bool readOnly) {
    auto connection = std::make_unique<SettingsConnection>();
    connection->fileName = file.string();
    connection->readOnly = readOnly;
    sqlite3* database = nullptr;
    const int opened = readOnly ? sqlite3_open_v2((FileUri(connection->fileName) + "?immutable=1").c_str(),
                                                  &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                : sqlite3_open_v2(connection->fileName.c_str(), &database,
                                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection->database.reset(database);  // a failed open still hands out a handle to close
    const std::string where = "settings file '" + connection->fileName + "'";
    if (opened != SQLITE_OK) return SqliteFailure(database, opened, "cannot open " + where);
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, SettingsStore::kMaxEntryBytes);

    std::string integrity;
    int resultCode = RunForFirstText(database, "PRAGMA integrity_check", integrity);
    if (resultCode != SQLITE_OK) return SqliteFailure(database, resultCode, "cannot check " + where);
    if (integrity != "ok")
        return Unopened(OpenOutcome::Damaged, where + " failed its integrity check: " + integrity);

    // Checked before anything is written, so a file set aside keeps its bytes.
    if (std::optional<OpenAttempt> wrongShape = CheckTableShape(database, where))
        return std::move(*wrongShape);
    // Write-ahead log with synchronous=NORMAL: a commit is an append to the log without a sync, so each Set
    // is cheap and survives a crash of the application; Save's checkpoint syncs it into the main file.
    // Where the log is unavailable SQLite keeps its rollback journal with full syncs, durable at each commit.
    if (!readOnly) {
        std::string journalMode;
        resultCode = RunForFirstText(database, "PRAGMA journal_mode=WAL", journalMode);
        if (resultCode != SQLITE_OK) return SqliteFailure(database, resultCode, "cannot read " + where);
        if (journalMode == "wal") {
            resultCode = Run(database, "PRAGMA synchronous=NORMAL");
            if (resultCode != SQLITE_OK)
                return SqliteFailure(database, resultCode, "cannot configure " + where);
        }
        // No declared type for value: SQLite keeps each value's own kind, text or integer.
        resultCode = Run(
            database, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        if (resultCode != SQLITE_OK)
            return SqliteFailure(database, resultCode, "cannot create the table in " + where);
    }

    const std::pair<const char*, SettingsConnection::Statement*> statements[] = {
        {"SELECT value FROM settings WHERE key = ?1", &connection->selectValue},
        {"INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
         "excluded.value",
         &connection->upsertValue},
        {"DELETE FROM settings WHERE key = ?1", &connection->deleteValue},
    };
    for (const auto& [sql, statement] : statements) {
        resultCode = Prepare(database, sql, *statement);
        if (resultCode != SQLITE_OK)
            return SqliteFailure(database, resultCode, "cannot prepare statements for " + where);
    }
    return OpenAttempt{OpenOutcome::Opened, {}, std::move(connection)};
}

// A store file that cannot be written where it lies: its folder (or the file itself) is read-only.
bool IsReadOnlyPlace(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return access(folder.c_str(), W_OK) != 0 || access(file.c_str(), W_OK) != 0;
}

SettingsStatus ReadOnlyError(const SettingsConnection& connection) {
    return SettingsError{"changes cannot be saved: the settings file '" + connection.fileName +
                         "' lies where it cannot be written"};
}

// Positions the select statement on `key`'s row. False when the key is missing or the read failed
// (a failure is logged).
bool FindValue(const SettingsConnection& connection, std::string_view key) {
    sqlite3_stmt* statement = connection.selectValue.get();
    int resultCode = BindText(statement, 1, key);
    if (resultCode == SQLITE_OK) resultCode = sqlite3_step(statement);
    if (resultCode == SQLITE_ROW) return true;
    if (resultCode != SQLITE_DONE) {
        LogWarning("Cannot read setting '" + std::string(key) + "' from '" + connection.fileName +
                   "': " + sqlite3_errstr(resultCode));
    }
    return false;
}

// Binds `key` (and, through bindValue, the value) to a write statement and runs it.
template <class BindValue>
SettingsStatus RunWrite(const SettingsConnection& connection, sqlite3_stmt* statement, std::string_view key,
                        BindValue bindValue) {
    const StatementUse use(statement);
    const std::string what =
        "cannot write setting '" + std::string(key) + "' to '" + connection.fileName + "': ";
    int resultCode = BindText(statement, 1, key);
    if (resultCode == SQLITE_OK) resultCode = bindValue(statement);
    if (resultCode != SQLITE_OK) return SettingsError{what + sqlite3_errstr(resultCode)};
    if (sqlite3_step(statement) != SQLITE_DONE)
        return SettingsError{what + sqlite3_errmsg(connection.database.get())};
    return {};
}

SettingsStatus NotOpen() {
    return SettingsError{"the settings store is not open"};
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&& other) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept = default;

SettingsStatus SettingsStore::Open(const std::filesystem::path& file) {
    connection_.reset();
    if (IsReadOnlyPlace(file)) {
        OpenAttempt attempt = OpenConnection(file, true);
        if (attempt.outcome != OpenOutcome::Opened) return SettingsError{attempt.message};
        LogWarning(ReadOnlyError(*attempt.connection).error().message);
        connection_ = std::move(attempt.connection);
        return {};
    }
    OpenAttempt attempt = OpenConnection(file, false);
    if (attempt.outcome == OpenOutcome::Damaged) {
        const std::filesystem::path aside = FreeDamagedFileName(file);
        if (SettingsStatus moved = MoveStoreFile(file, aside); !moved) {
            return SettingsError{attempt.message + "; it could not be moved aside: " + moved.error().message};
        }
        LogWarning("Damaged settings file kept as '" + aside.string() +
                   "', starting with empty settings: " + attempt.message);
        attempt = OpenConnection(file, false);
    }
    if (attempt.outcome != OpenOutcome::Opened) return SettingsError{attempt.message};
    connection_ = std::move(attempt.connection);
    return {};
}

bool SettingsStore::IsOpen() const {
    return connection_ != nullptr;
}

bool SettingsStore::HasKey(std::string_view key) const {
    if (!connection_) return false;
    const StatementUse use(connection_->selectValue.get());
    return FindValue(*connection_, key);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!connection_) return std::string(defaultValue);
    sqlite3_stmt* statement = connection_->selectValue.get();
    const StatementUse use(statement);
    if (!FindValue(*connection_, key) || sqlite3_column_type(statement, 0) != SQLITE_TEXT) {
        return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (text == nullptr) return std::string(defaultValue);  // out of memory while reading
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    if (!connection_) return defaultValue;
    sqlite3_stmt* statement = connection_->selectValue.get();
    const StatementUse use(statement);
    if (!FindValue(*connection_, key) || sqlite3_column_type(statement, 0) != SQLITE_INTEGER)
        return defaultValue;
    const std::int64_t value = sqlite3_column_int64(statement, 0);
    // Only this class writes integers, as int; a wider one comes from elsewhere and is not ours to narrow.
    if (value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

SettingsStatus SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!connection_) return NotOpen();
    if (connection_->readOnly) return ReadOnlyError(*connection_);
    return RunWrite(*connection_, connection_->upsertValue.get(), key,
                    [value](sqlite3_stmt* statement) { return BindText(statement, 2, value); });
}

SettingsStatus SettingsStore::SetInt(std::string_view key, int value) {
    if (!connection_) return NotOpen();
    if (connection_->readOnly) return ReadOnlyError(*connection_);
    return RunWrite(*connection_, connection_->upsertValue.get(), key,
                    [value](sqlite3_stmt* statement) { return sqlite3_bind_int(statement, 2, value); });
}

SettingsStatus SettingsStore::DeleteKey(std::string_view key) {
    if (!connection_) return NotOpen();
    if (connection_->readOnly) return ReadOnlyError(*connection_);
    return RunWrite(*connection_, connection_->deleteValue.get(), key,
                    [](sqlite3_stmt*) { return SQLITE_OK; });
}

SettingsStatus SettingsStore::Save() {
    if (!connection_) return NotOpen();
    if (connection_->readOnly) return ReadOnlyError(*connection_);
    // A truncating checkpoint copies every commit from the log into the main file, syncs it, and empties the
    // log.
    const int resultCode = sqlite3_wal_checkpoint_v2(connection_->database.get(), nullptr,
                                                     SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (resultCode != SQLITE_OK) {
        return SettingsError{"cannot save settings to '" + connection_->fileName +
                             "': " + sqlite3_errmsg(connection_->database.get())};
    }
    return {};
}

}  // namespace kelvaro
