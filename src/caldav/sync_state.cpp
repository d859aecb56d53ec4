// The sync's state in SQLite: every statement prepared with bound parameters.
#include "sync_state.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <utility>

namespace fb::caldav {
namespace {

// Every statement is IF NOT EXISTS and schema_version goes in with OR IGNORE, so running this on
// each open keeps the rows already there. Because href is UNIQUE, a write must clear other rows
// naming the same href first. UNIQUE(month, day, recno) still lets many rows have no slot, since
// SQLite counts NULLs as distinct.
constexpr const char *kSchema = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS item(
    id INTEGER PRIMARY KEY,
    month INTEGER, day INTEGER, recno INTEGER,
    local_bytes BLOB,
    href TEXT NOT NULL UNIQUE,
    uid TEXT NOT NULL,
    etag TEXT NOT NULL,
    kind TEXT NOT NULL CHECK(kind IN ('linked', 'left_out')),
    summary TEXT NOT NULL DEFAULT '',
    reason TEXT NOT NULL DEFAULT '',
    UNIQUE(month, day, recno));
-- The report lists the left-out events at the end of every run, the idle one included.
CREATE INDEX IF NOT EXISTS item_kind ON item(kind);
-- Apart from the items, which every run reads whole: the bodies are most of the bytes, and
-- only patching and settling read them, one at a time.
CREATE TABLE IF NOT EXISTS body(item_id INTEGER PRIMARY KEY, server_body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS intent(
    id INTEGER PRIMARY KEY,
    item_id INTEGER NOT NULL,
    op TEXT NOT NULL,
    href TEXT NOT NULL, if_match TEXT NOT NULL,
    month INTEGER, day INTEGER, recno INTEGER,
    bytes BLOB, old_bytes BLOB,
    uid TEXT NOT NULL, etag TEXT NOT NULL, body TEXT NOT NULL);
-- Events this side deleted, kept for a while: a reminder put back (Undo) goes up as the
-- event it was.
CREATE TABLE IF NOT EXISTS removed_event(
    id INTEGER PRIMARY KEY,
    month INTEGER NOT NULL, day INTEGER NOT NULL, recno INTEGER NOT NULL,
    local_bytes BLOB NOT NULL, uid TEXT NOT NULL, body TEXT NOT NULL,
    removed_at INTEGER NOT NULL);
INSERT OR IGNORE INTO meta(key, value) VALUES('schema_version', '1');
)sql";

// Columns added after the first release, each to a table that may already be there.
constexpr std::pair<const char *, const char *> kAddedColumns[] = {
    {"item", "file_name TEXT NOT NULL DEFAULT ''"},
    {"intent", "file_name TEXT NOT NULL DEFAULT ''"},
};

// The trailing space lets a WHERE clause be appended directly. coalesce turns an item with no body
// row into an empty body. The columns follow the indices itemFrom reads, 0 to 12.
constexpr const char *kItemColumns =
    "SELECT id, month, day, recno, local_bytes, href, uid, etag, "
    "coalesce(server_body, ''), kind, summary, reason, file_name FROM item "
    "LEFT JOIN body ON item_id = id ";
// The order must match the indices intents() reads, 0 to 13.
constexpr const char *kIntentColumns = "id, item_id, op, href, if_match, month, day, recno, bytes, "
                                       "old_bytes, uid, etag, body, file_name";

// These names are what the op column stores. IntentOp::remove is stored as "delete", so the text
// does not match the enum name.
constexpr std::pair<IntentOp, const char *> kOps[] = {
    {IntentOp::putNew, "put_new"},         {IntentOp::put, "put"},
    {IntentOp::remove, "delete"},          {IntentOp::writeSlot, "write_slot"},
    {IntentOp::blankSlot, "blank_slot"},   {IntentOp::append, "append"},
    {IntentOp::conflict, "conflict"},      {IntentOp::writeFile, "write_file"},
    {IntentOp::removeFile, "remove_file"}, {IntentOp::putFile, "put_file"},
};

// An op missing from kOps is stored as "", and opNamed rejects that when it reads the row back.
const char *opName(IntentOp op) {
    for (const auto &[value, name] : kOps)
        if (value == op)
            return name;
    return "";
}

// An unknown name throws, so intents() fails as a whole instead of skipping the row.
IntentOp opNamed(const std::string &name) {
    for (const auto &[value, known] : kOps)
        if (name == known)
            return value;
    throw StateError("The sync state holds an unknown step \"" + name + "\".");
}

// One prepared statement; values are bound from 1 in the order given.
class Statement {
public:
    Statement(sqlite3 *db, const std::string &sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            fail();
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as
    // std::string(kindName(...)) can be bound and die before the step.
    Statement &bind(const std::string &text) {
        check(sqlite3_bind_text(stmt_, next_++, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    Statement &bind(const Bytes &blob) {
        check(sqlite3_bind_blob(stmt_, next_++, blob.data(), static_cast<int>(blob.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    Statement &bind(std::int64_t value) {
        check(sqlite3_bind_int64(stmt_, next_++, value));
        return *this;
    }
    Statement &bindNull() {
        check(sqlite3_bind_null(stmt_, next_++));
        return *this;
    }
    // A slot always takes three parameters in a row (month, day, recno). A missing slot binds
    // three NULLs, so each statement using this needs three consecutive placeholders at that
    // point.
    Statement &bind(const std::optional<Slot> &slot) {
        if (!slot)
            return bindNull().bindNull().bindNull();
        return bind(std::int64_t{slot->month})
            .bind(std::int64_t{slot->day})
            .bind(static_cast<std::int64_t>(slot->recno));
    }

    // True while a row is there to read.
    bool step() {
        // Anything other than a row or done throws. That includes SQLITE_BUSY once the busy
        // timeout set in the constructor runs out.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    // For INSERT, UPDATE and DELETE, one step finishes the statement.
    void run() { step(); }

    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    // The length comes from sqlite3_column_bytes, called after the text pointer as SQLite
    // requires, so embedded NUL bytes are kept. A NULL column reads as an empty string.
    std::string text(int column) const {
        const auto *at = sqlite3_column_text(stmt_, column);
        return at ? std::string(reinterpret_cast<const char *>(at),
                                static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                  : std::string();
    }
    // Both a NULL blob and a zero-length one read as empty Bytes.
    Bytes blob(int column) const {
        const auto *at = static_cast<const unsigned char *>(sqlite3_column_blob(stmt_, column));
        return at ? Bytes(at, at + sqlite3_column_bytes(stmt_, column)) : Bytes();
    }
    // Only the month column is checked for NULL. Day and recno are read from the next two columns.
    std::optional<Slot> slot(int column) const {
        if (isNull(column))
            return std::nullopt;
        return Slot{static_cast<int>(integer(column)), static_cast<int>(integer(column + 1)),
                    static_cast<std::uint64_t>(integer(column + 2))};
    }

private:
    void check(int rc) {
        if (rc != SQLITE_OK)
            fail();
    }
    [[noreturn]] void fail() {
        throw StateError(std::string("The sync state could not be used: ") + sqlite3_errmsg(db_));
    }

    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
    // Each bind takes the next parameter index and nothing resets it, so binds must come in
    // placeholder order and a Statement is bound only once.
    int next_ = 1;
};

// The indices follow kItemColumns. items() puts '' at index 8, so items read through it carry no
// server body.
SyncItem itemFrom(const Statement &s) {
    SyncItem item;
    item.id = s.integer(0);
    item.slot = s.slot(1);
    item.localBytes = s.blob(4);
    item.href = s.text(5);
    item.uid = s.text(6);
    item.etag = s.text(7);
    item.serverBody = s.text(8);
    item.summary = s.text(10);
    item.reason = s.text(11);
    item.fileName = s.text(12);
    // A kept file is stored as linked with its file's name: the kind column's check
    // predates it.
    if (s.text(9) == "left_out")
        item.kind = ItemKind::leftOut;
    else
        item.kind = item.fileName.empty() ? ItemKind::linked : ItemKind::file;
    return item;
}

// ItemKind::file is written as "linked", which the CHECK on kind accepts; itemFrom tells it apart
// again by its file name.
const char *kindName(ItemKind kind) {
    return kind == ItemKind::leftOut ? "left_out" : "linked";
}

} // namespace

// One run uses its state from one thread: no locking inside SQLite.
SyncState::SyncState(const std::string &syncFolder) : path_(syncFolder + "/caldav.sqlite") {
    // SQLite makes the file as the umask allows and its journal files after it: made here
    // first, they are the user's alone; files made looser before are tightened.
    if (const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        fd >= 0)
        ::close(fd);
    // lstat together with S_ISREG means a symbolic link or a non-regular file is never chmodded.
    // Only a file with a group or other bit set changes, for example 0644 to 0600. A failed chmod
    // is ignored.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string file = path_ + suffix;
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077))
            (void)::chmod(file.c_str(), 0600);
    }
    // SQLITE_OPEN_NOFOLLOW refuses a path that is a symbolic link. SQLITE_OPEN_NOMUTEX relies on
    // the one-thread use stated above.
    if (sqlite3_open_v2(path_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW |
                            SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite leaves db_ null only when it could not allocate the handle, and
        // sqlite3_close(nullptr) does nothing.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StateError("The sync state " + path_ + " could not be opened: " + why);
    }
    // A constructor that throws never runs the destructor, so the handle is closed here before the
    // exception is rethrown.
    try {
        // A connection that meets a lock retries for up to 5000 ms before the statement fails with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db_, 5000);
        // One fsync a commit instead of several, and still whole after a crash.
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        // The base tables must exist before addColumn probes them.
        exec(kSchema);
        for (const auto &[table, column] : kAddedColumns)
            addColumn(table, column);
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SyncState::~SyncState() {
    sqlite3_close(db_);
}

void SyncState::addColumn(const char *table, const char *column) {
    // The name is the text up to the first space, for example "file_name TEXT NOT NULL DEFAULT ''"
    // gives "file_name".
    const std::string name(column, std::string_view(column).find(' '));
    Statement probe(db_,
                    std::string("SELECT 1 FROM pragma_table_info('") + table + "') WHERE name = ?");
    probe.bind(name);
    // The column is added only when missing, so later opens change nothing. SQLite can only add a
    // NOT NULL column if it has a non-null default, which each entry gives.
    if (!probe.step())
        exec((std::string("ALTER TABLE ") + table + " ADD COLUMN " + column).c_str());
}

// sqlite3_exec runs every statement in a text separated by semicolons, as kSchema and forgetAll
// rely on.
void SyncState::exec(const char *sql) {
    char *error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw StateError("The sync state " + path_ + " could not be used: " + why);
    }
}

// A missing key and a key stored as "" both read as "", and callers cannot tell them apart.
std::string SyncState::meta(const std::string &key) const {
    Statement s(db_, "SELECT value FROM meta WHERE key = ?");
    s.bind(key);
    return s.step() ? s.text(0) : std::string();
}

void SyncState::setMeta(const std::string &key, const std::string &value) {
    Statement(db_, "INSERT INTO meta(key, value) VALUES(?, ?) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .bind(key)
        .bind(value)
        .run();
}

// The body table is left out here and '' stands at index 8, so itemFrom's column positions still
// hold.
std::vector<SyncItem> SyncState::items() const {
    std::vector<SyncItem> all;
    Statement s(db_, "SELECT id, month, day, recno, local_bytes, href, uid, etag, '', kind, "
                     "summary, reason, file_name FROM item ORDER BY id");
    while (s.step())
        all.push_back(itemFrom(s));
    return all;
}

std::vector<SyncItem> SyncState::leftOutItems() const {
    std::vector<SyncItem> all;
    Statement s(db_, std::string(kItemColumns) + "WHERE kind = 'left_out' ORDER BY id");
    while (s.step())
        all.push_back(itemFrom(s));
    return all;
}

std::optional<SyncItem> SyncState::item(std::int64_t id) const {
    Statement s(db_, std::string(kItemColumns) + "WHERE id = ?");
    s.bind(id);
    if (!s.step())
        return std::nullopt;
    return itemFrom(s);
}

// An item written at an href takes the resource over from any other row still naming it
// (a file met again under another name, a stale row of a run cut short): one resource is one
// item, and a second row would stop every later run at the href's unique key.
void SyncState::takeHref(const std::string &href, std::int64_t keeper) {
    if (href.empty())
        return;
    // The bodies go first, while the item rows that the subquery finds them by still exist.
    Statement(db_, "DELETE FROM body WHERE item_id IN (SELECT id FROM item WHERE href = ? AND "
                   "id != ?)")
        .bind(href)
        .bind(keeper)
        .run();
    Statement(db_, "DELETE FROM item WHERE href = ? AND id != ?").bind(href).bind(keeper).run();
}

std::int64_t SyncState::insertItem(const SyncItem &item) {
    // The savepoint makes clearing the href, inserting the row and writing the body one unit; an
    // exception partway rolls all three back.
    Savepoint both(*this);
    // Keeper 0 matches no row, since SQLite assigns rowids from 1, so every row naming this href
    // is removed.
    takeHref(item.href, 0);
    Statement(db_, "INSERT INTO item(month, day, recno, local_bytes, href, uid, etag, kind, "
                   "summary, reason, file_name) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(item.slot)
        .bind(item.localBytes)
        .bind(item.href)
        .bind(item.uid)
        .bind(item.etag)
        .bind(std::string(kindName(item.kind)))
        .bind(item.summary)
        .bind(item.reason)
        .bind(item.fileName)
        .run();
    // Read before writeBody, whose insert would change the last rowid.
    const std::int64_t id = sqlite3_last_insert_rowid(db_);
    writeBody(id, item.serverBody);
    both.release();
    return id;
}

void SyncState::updateItem(const SyncItem &item) {
    Savepoint both(*this);
    takeHref(item.href, item.id);
    Statement(db_, "UPDATE item SET month = ?, day = ?, recno = ?, local_bytes = ?, href = ?, "
                   "uid = ?, etag = ?, kind = ?, summary = ?, reason = ?, file_name = ? "
                   "WHERE id = ?")
        .bind(item.slot)
        .bind(item.localBytes)
        .bind(item.href)
        .bind(item.uid)
        .bind(item.etag)
        .bind(std::string(kindName(item.kind)))
        .bind(item.summary)
        .bind(item.reason)
        .bind(item.fileName)
        .bind(item.id)
        .run();
    writeBody(item.id, item.serverBody);
    both.release();
}

// After every insert and update an item has a body row, even when the body is "".
void SyncState::writeBody(std::int64_t id, const std::string &body) {
    Statement(db_, "INSERT INTO body(item_id, server_body) VALUES(?, ?) "
                   "ON CONFLICT(item_id) DO UPDATE SET server_body = excluded.server_body")
        .bind(id)
        .bind(body)
        .run();
}

SyncState::Savepoint::Savepoint(SyncState &state) : state_(state) {
    // A savepoint opened outside a transaction starts one, and releasing it commits. Inside a
    // Transaction it only nests.
    state_.exec("SAVEPOINT item_write");
}

SyncState::Savepoint::~Savepoint() {
    if (!released_) {
        try {
            // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE follows to
            // close it.
            state_.exec("ROLLBACK TO item_write; RELEASE item_write");
        } catch (...) {
            // An unfinished write is rolled back when the file is next opened.
        }
    }
}

void SyncState::Savepoint::release() {
    state_.exec("RELEASE item_write");
    released_ = true;
}

// Clears this slot from every other row, so keeper can take it without breaking UNIQUE(month, day,
// recno). The three slot values bind before keeper.
void SyncState::releaseSlot(const Slot &slot, std::int64_t keeper) {
    Statement(db_, "UPDATE item SET month = NULL, day = NULL, recno = NULL "
                   "WHERE month = ? AND day = ? AND recno = ? AND id != ?")
        .bind(std::optional<Slot>(slot))
        .bind(keeper)
        .run();
}

void SyncState::removeItem(std::int64_t id) {
    // The savepoint keeps an item from being deleted while its body stays behind, or the other way
    // round.
    Savepoint both(*this);
    Statement(db_, "DELETE FROM item WHERE id = ?").bind(id).run();
    Statement(db_, "DELETE FROM body WHERE item_id = ?").bind(id).run();
    both.release();
}

// Ordered by id, which is the order in which the intents were added.
std::vector<Intent> SyncState::intents() const {
    std::vector<Intent> all;
    Statement s(db_, std::string("SELECT ") + kIntentColumns + " FROM intent ORDER BY id");
    while (s.step()) {
        Intent i;
        i.id = s.integer(0);
        i.itemId = s.integer(1);
        i.op = opNamed(s.text(2));
        i.href = s.text(3);
        i.ifMatch = s.text(4);
        i.slot = s.slot(5);
        // Columns 6 and 7 were already read by slot(5).
        i.bytes = s.blob(8);
        i.oldBytes = s.blob(9);
        i.uid = s.text(10);
        i.etag = s.text(11);
        i.body = s.text(12);
        i.fileName = s.text(13);
        all.push_back(std::move(i));
    }
    return all;
}

std::int64_t SyncState::addIntent(const Intent &i) {
    Statement(db_, "INSERT INTO intent(item_id, op, href, if_match, month, day, recno, bytes, "
                   "old_bytes, uid, etag, body, file_name) "
                   "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(i.itemId)
        .bind(std::string(opName(i.op)))
        .bind(i.href)
        .bind(i.ifMatch)
        .bind(i.slot)
        .bind(i.bytes)
        .bind(i.oldBytes)
        .bind(i.uid)
        .bind(i.etag)
        .bind(i.body)
        .bind(i.fileName)
        .run();
    return sqlite3_last_insert_rowid(db_);
}

void SyncState::removeIntent(std::int64_t id) {
    Statement(db_, "DELETE FROM intent WHERE id = ?").bind(id).run();
}

void SyncState::addRemovedEvent(const RemovedEvent &removed, std::int64_t when) {
    // The optional wrapper always binds three values here, as the NOT NULL columns require.
    Statement(db_, "INSERT INTO removed_event(month, day, recno, local_bytes, uid, body, "
                   "removed_at) VALUES(?, ?, ?, ?, ?, ?, ?)")
        .bind(std::optional<Slot>(removed.slot))
        .bind(removed.localBytes)
        .bind(removed.uid)
        .bind(removed.body)
        .bind(when)
        .run();
}

// Returns events removed at or after `since`, newest first. Dereferencing the slot holds because
// its columns are NOT NULL.
std::vector<RemovedEvent> SyncState::removedEvents(std::int64_t since) const {
    std::vector<RemovedEvent> all;
    Statement s(db_, "SELECT month, day, recno, local_bytes, uid, body FROM removed_event "
                     "WHERE removed_at >= ? ORDER BY id DESC");
    s.bind(since);
    while (s.step())
        all.push_back({*s.slot(0), s.blob(3), s.text(4), s.text(5)});
    return all;
}

// One statement drops both this uid's rows and every row older than `before`, whatever its uid.
void SyncState::forgetRemovedEvents(const std::string &uid, std::int64_t before) {
    Statement(db_, "DELETE FROM removed_event WHERE uid = ? OR removed_at < ?")
        .bind(uid)
        .bind(before)
        .run();
}

void SyncState::moveHrefs(
    const std::function<std::optional<std::string>(const std::string &href)> &moved) {
    for (const std::string table : {"item", "intent"}) {
        // Changes are gathered first and applied after the SELECT has finished stepping, so the
        // scan never meets rows it has already changed. A nullopt from `moved` leaves that href as
        // it is.
        std::vector<std::pair<std::int64_t, std::string>> changes;
        Statement s(db_, "SELECT id, href FROM " + table);
        while (s.step())
            if (auto to = moved(s.text(1)))
                changes.emplace_back(s.integer(0), std::move(*to));
        for (const auto &[id, href] : changes)
            Statement(db_, "UPDATE " + table + " SET href = ? WHERE id = ?")
                .bind(href)
                .bind(id)
                .run();
    }
}

// Only the token, the ctag and the fingerprint leave meta; schema_version and every other key
// stay.
void SyncState::forgetAll() {
    Transaction t(*this);
    exec("DELETE FROM item; DELETE FROM body; DELETE FROM intent; DELETE FROM removed_event; "
         "DELETE FROM meta WHERE key IN ('sync_token', 'ctag', 'local_fingerprint')");
    t.commit();
}

SyncState::Transaction::Transaction(SyncState &state) : state_(state) {
    // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not
    // midway through the transaction.
    state_.exec("BEGIN IMMEDIATE");
}

SyncState::Transaction::~Transaction() {
    if (!done_) {
        try {
            state_.exec("ROLLBACK");
        } catch (...) {
            // SQLite rolls back an unfinished transaction itself when the file is next opened.
        }
    }
}

// done_ is set only after COMMIT succeeds; if COMMIT throws, the destructor still tries to roll
// back.
void SyncState::Transaction::commit() {
    state_.exec("COMMIT");
    done_ = true;
}

} // namespace fb::caldav
