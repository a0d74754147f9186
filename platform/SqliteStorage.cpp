#include "platform/SqliteStorage.h"

#include <sqlite3.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int kBusyTimeoutMs = 2000;

// Settings and schema, fixed text; every value the game supplies goes through bound parameters.
constexpr const char* kSetup =
    "PRAGMA journal_mode=DELETE;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS records("
    "  record TEXT NOT NULL, property TEXT NOT NULL, text TEXT NOT NULL,"
    "  PRIMARY KEY(record, property));";
// The records table's columns as `PRAGMA table_info` lists them: name and place in the key.
constexpr std::array<std::pair<std::string_view, int>, 3> kColumns{
    {{"record", 1}, {"property", 2}, {"text", 0}}};
constexpr const char* kFileName = "records.sqlite";
constexpr std::string_view kDamagedStem = "records-damaged";
// The files SQLite keeps beside a database, named after it: its rollback journal, and in WAL
// mode its log and the log's index.
constexpr std::array<const char*, 3> kCompanionSuffixes{"-journal", "-wal", "-shm"};
constexpr const char* kReadProperty =
    "SELECT text FROM records WHERE record = ?1 AND property = ?2";
constexpr const char* kWriteProperty =
    "INSERT INTO records(record, property, text) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(record, property) DO UPDATE SET text = excluded.text";

// A prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool valid() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }

  // The text must outlive the step that reads it (SQLITE_STATIC: no copy is made).
  bool bind(int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
    return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

bool execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// How a statement ended: SQLite's extended result code and, when it failed, its message.
struct Outcome {
  int code = SQLITE_OK;
  std::string message;
};

Outcome failure(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db);
  // A failure of our own (a text too long to bind) leaves SQLite's last code at OK.
  return {code == SQLITE_OK ? SQLITE_TOOBIG : code, sqlite3_errmsg(db)};
}

// Damage to the pages SQLite read.
bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A failure that comes of what the file holds (damage, another database, a format this SQLite
// does not read), rather than of access, a lock, a full disk or a rule of the file's own.
bool comesOfTheFile(int code) {
  const int primary = code & 0xff;
  return isDamage(code) || primary == SQLITE_ERROR || primary == SQLITE_SCHEMA ||
         primary == SQLITE_FORMAT || primary == SQLITE_MISMATCH || primary == SQLITE_RANGE;
}

// What a file's first reads say of it.
enum class Verdict { Ours, NotOurs, Unusable };

struct Inspection {
  Verdict verdict = Verdict::Ours;
  std::string reason;
};

// A read that failed: because of what the file holds, it is not ours; else it cannot be used.
Inspection failedRead(sqlite3* db) {
  Outcome outcome = failure(db);
  return {comesOfTheFile(outcome.code) ? Verdict::NotOurs : Verdict::Unusable,
          std::move(outcome.message)};
}

// How many pages the file holds, as SQLite sees it once it has read the file (and rolled back
// what an interrupted transaction left); -1 when that cannot be read.
int pageCount(sqlite3* db) {
  Statement count(db, "PRAGMA page_count");
  if (!count.valid() || sqlite3_step(count.get()) != SQLITE_ROW) return -1;
  return sqlite3_column_int(count.get(), 0);
}

// SQLite's full check: every page, and every index against its table (a damaged index finds no
// records where the table holds them). Cheap for a file this small.
Inspection checkPages(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check(1)");
  if (!check.valid() || sqlite3_step(check.get()) != SQLITE_ROW) return failedRead(db);
  const auto* finding = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (finding == nullptr || std::string_view(finding) == "ok") return {};
  // The finding's last line names the page; the lines before it only the database.
  std::string_view page(finding);
  page.remove_prefix(page.find_last_of('\n') + 1);
  return {Verdict::NotOurs, "it is damaged: " + std::string(page)};
}

// Reads the records table's shape: none (a file without pages: a new one, or one whose first
// creation was cut short), ours, or another (no records of ours).
Inspection checkTable(sqlite3* db) {
  Statement table(db, "PRAGMA table_info(records)");
  if (!table.valid()) return failedRead(db);
  std::size_t columns = 0;
  bool shaped = true;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(table.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(table.get(), 1));
    const int key = sqlite3_column_int(table.get(), 5);
    shaped = shaped && columns < kColumns.size() && name != nullptr &&
             kColumns.at(columns).first == name && kColumns.at(columns).second == key;
    ++columns;
  }
  if (step != SQLITE_DONE) return failedRead(db);
  if (columns == 0) {
    const int pages = pageCount(db);
    if (pages < 0) return failedRead(db);
    if (pages == 0) return {};
    return {Verdict::NotOurs, "it holds no records table"};
  }
  if (!shaped || columns != kColumns.size()) {
    return {Verdict::NotOurs, "its records table is of another shape"};
  }
  return {};
}

// Whether the file holds our records, on a connection that has read nothing yet: the table's
// shape, a file that SQLite would only read (it says so in its header), and every page.
Inspection inspect(sqlite3* db) {
  const bool writable = sqlite3_db_readonly(db, "main") == 0;
  Inspection table = checkTable(db);
  if (table.verdict != Verdict::Ours) return table;
  if (writable && sqlite3_db_readonly(db, "main") == 1) {
    return {Verdict::NotOurs, "its header says it may only be read"};
  }
  return checkPages(db);
}

// What stands at a path when it is neither nothing nor a regular file (nor a link to one).
std::optional<std::string> notARegularFile(const std::filesystem::path& path) {
  std::error_code unknown;
  const std::filesystem::file_type own = std::filesystem::symlink_status(path, unknown).type();
  // A path that cannot be looked at is left to SQLite, which says why it cannot open it.
  if (own == std::filesystem::file_type::not_found || own == std::filesystem::file_type::none) {
    return std::nullopt;
  }
  const std::filesystem::file_type target = std::filesystem::status(path, unknown).type();
  if (target == std::filesystem::file_type::regular) return std::nullopt;
  const auto kind = [](std::filesystem::file_type type) -> std::string {
    switch (type) {
      case std::filesystem::file_type::directory:
        return "a folder";
      case std::filesystem::file_type::fifo:
        return "a named pipe";
      case std::filesystem::file_type::socket:
        return "a socket";
      case std::filesystem::file_type::block:
      case std::filesystem::file_type::character:
        return "a device";
      default:
        return "no file";
    }
  };
  return own == std::filesystem::file_type::symlink ? "a link to " + kind(target) : kind(own);
}

// The records file and the companions SQLite would open beside it (a link's beside the file it
// leads to) must be regular files: SQLite blocks on a named pipe and writes through a link to a
// device (making "/dev/null-journal"), and a link that leads nowhere would make a file wherever
// it points.
bool onlyRegularFiles(const std::filesystem::path& file, std::string& error) {
  std::error_code unresolved;
  std::filesystem::path resolved = std::filesystem::canonical(file, unresolved);
  if (unresolved) resolved = file;
  std::vector<std::filesystem::path> paths{file};
  for (const char* suffix : kCompanionSuffixes) paths.emplace_back(resolved.string() + suffix);
  for (const std::filesystem::path& path : paths) {
    if (const std::optional<std::string> kind = notARegularFile(path)) {
      error = path.string() + " is " + *kind + ", not a regular file";
      return false;
    }
  }
  return true;
}

// The first free name for a damaged copy: records-damaged.sqlite, records-damaged-2.sqlite, ...,
// with none of its companions' names taken either.
std::filesystem::path freeDamagedName(const std::filesystem::path& dataDir) {
  const auto taken = [](const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::symlink_status(path, unknown).type() !=
           std::filesystem::file_type::not_found;
  };
  for (int number = 1;; ++number) {
    std::string name(kDamagedStem);
    // Appended piece by piece: GCC's Release build misreads `"-" + std::to_string(...)` as an
    // overlapping copy (-Wrestrict).
    if (number > 1) name.append("-").append(std::to_string(number));
    std::filesystem::path candidate = dataDir / (name + ".sqlite");
    bool free = !taken(candidate);
    for (const char* suffix : kCompanionSuffixes) {
      free = free && !taken(candidate.string() + suffix);
    }
    if (free) return candidate;
  }
}

sqlite3* openFile(const std::filesystem::path& file, std::string& error) {
  if (!onlyRegularFiles(file, error)) return nullptr;
  sqlite3* db = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    error = "cannot open " + file.string() + ": " +
            (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(opened));
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return db;
}

// Settings and schema on a newly opened file; null (the file closed, `error` set) when they fail.
sqlite3* setUp(sqlite3* db, const std::filesystem::path& file, std::string& error) {
  if (execute(db, kSetup)) return db;
  error = "cannot use " + file.string() + ": " + sqlite3_errmsg(db);
  sqlite3_close(db);
  return nullptr;
}

// Moves a file that holds no records of ours aside, tells the player and opens fresh records in
// its place; null, with `error`, when either step fails.
sqlite3* replaceDamaged(const std::filesystem::path& dataDir, const std::string& reason,
                        const NoticeSink& notices, std::string& error) {
  const std::filesystem::path file = dataDir / kFileName;
  // A regular file takes its companions along, so no stale journal meets the fresh file; a link's
  // companions stay beside the file it leads to, which stays too.
  std::error_code moveError;
  const bool link = std::filesystem::is_symlink(file, moveError);
  const std::filesystem::path aside = freeDamagedName(dataDir);
  std::filesystem::rename(file, aside, moveError);
  if (moveError) {
    error = "cannot move the unreadable " + file.string() + " aside: " + moveError.message();
    return nullptr;
  }
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = file.string() + suffix;
    if (!link && std::filesystem::exists(companion, moveError)) {
      std::filesystem::rename(companion, aside.string() + suffix, moveError);
    }
  }
  if (notices) {
    notices("the saved records in " + file.string() + " cannot be used (" + reason +
            "); they are kept as " + aside.string() + " and fresh records take their place");
  }
  sqlite3* db = openFile(file, error);
  return db != nullptr ? setUp(db, file, error) : nullptr;
}

// Reads one property into `text`, which stays empty when there is none.
Outcome lookUp(sqlite3* db, std::string_view record, std::string_view property,
               std::optional<std::string>& text) {
  Statement statement(db, kReadProperty);
  if (!statement.valid() || !statement.bind(1, record) || !statement.bind(2, property)) {
    return failure(db);
  }
  const int step = sqlite3_step(statement.get());
  if (step == SQLITE_DONE) return {};
  if (step != SQLITE_ROW) return failure(db);
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), 0));
  const int size = sqlite3_column_bytes(statement.get(), 0);
  text = bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
  return {};
}

bool writeProperty(Statement& statement, const PropertyWrite& write) {
  sqlite3_reset(statement.get());
  return statement.bind(1, write.record) && statement.bind(2, write.property) &&
         statement.bind(3, write.text) && sqlite3_step(statement.get()) == SQLITE_DONE;
}

// Writes the batch as one transaction; on a failure nothing of it stays written.
Outcome writeBatch(sqlite3* db, std::span<const PropertyWrite> writes) {
  // IMMEDIATE takes the write lock up front, so a busy database fails before anything is written.
  if (!execute(db, "BEGIN IMMEDIATE")) return failure(db);
  Outcome outcome;
  {
    Statement statement(db, kWriteProperty);
    if (!statement.valid()) outcome = failure(db);
    for (const PropertyWrite& write : writes) {
      if (outcome.code != SQLITE_OK) break;
      if (!writeProperty(statement, write)) outcome = failure(db);
    }
  }
  if (outcome.code == SQLITE_OK) {
    if (execute(db, "COMMIT")) return {};
    outcome = failure(db);
  }
  // A failed COMMIT may already have ended the transaction itself.
  if (sqlite3_get_autocommit(db) == 0) execute(db, "ROLLBACK");
  return outcome;
}

}  // namespace

std::unique_ptr<SqliteStorage> SqliteStorage::open(const std::filesystem::path& dataDir,
                                                   std::string& error, NoticeSink notices) {
  std::error_code folderError;
  std::filesystem::create_directories(dataDir, folderError);
  if (folderError) {
    error = "cannot create the data folder " + dataDir.string() + ": " + folderError.message();
    return nullptr;
  }
  const std::filesystem::path file = dataDir / kFileName;
  sqlite3* db = openFile(file, error);
  if (db == nullptr) return nullptr;
  const Inspection inspection = inspect(db);
  if (inspection.verdict == Verdict::Unusable) {
    error = "cannot use " + file.string() + ": " + inspection.reason;
    sqlite3_close(db);
    return nullptr;
  }
  if (inspection.verdict == Verdict::NotOurs) {
    sqlite3_close(db);
    db = replaceDamaged(dataDir, inspection.reason, notices, error);
  } else {
    db = setUp(db, file, error);
  }
  if (db == nullptr) return nullptr;
  return std::unique_ptr<SqliteStorage>(new SqliteStorage(db, dataDir, std::move(notices)));
}

SqliteStorage::SqliteStorage(sqlite3* db, std::filesystem::path dataDir, NoticeSink notices)
    : db_(db), dataDir_(std::move(dataDir)), notices_(std::move(notices)) {}

SqliteStorage::~SqliteStorage() {
  sqlite3_close(db_);
}

std::optional<std::string> SqliteStorage::read(std::string_view record, std::string_view property) {
  if (db_ == nullptr) return std::nullopt;
  std::optional<std::string> text;
  const Outcome outcome = lookUp(db_, record, property, text);
  if (isDamage(outcome.code)) startAfresh(outcome.message);
  return text;
}

bool SqliteStorage::save(std::span<const PropertyWrite> writes) {
  if (writes.empty()) return true;
  if (db_ == nullptr) return false;
  const Outcome outcome = writeBatch(db_, writes);
  if (outcome.code == SQLITE_OK) return true;
  // The batch goes into the fresh records, so nothing of this save is lost.
  return isDamage(outcome.code) && startAfresh(outcome.message) &&
         writeBatch(db_, writes).code == SQLITE_OK;
}

bool SqliteStorage::startAfresh(const std::string& reason) {
  // Every statement is finalized by now, so the file is really closed before it moves.
  sqlite3_close(db_);
  std::string error;
  db_ = replaceDamaged(dataDir_, reason, notices_, error);
  if (db_ == nullptr && notices_) {
    notices_("the saved records in " + (dataDir_ / kFileName).string() +
             " are damaged and no fresh ones can be started (" + error +
             "); nothing more is kept in this run");
  }
  return db_ != nullptr;
}

std::filesystem::path defaultDataDir(const std::string& gameName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / gameName;
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / gameName;
  }
  return std::filesystem::path(".") / (gameName + "-data");
}

}  // namespace platform
