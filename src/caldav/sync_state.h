// The sync's memory between runs: one SQLite file in the program folder's hidden .sync folder.
#pragma once

#include "caldav/sync_item.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace fb::caldav {

// The state file could not be opened, read or written.
class StateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Items, intents and a few named values (the collection's URL and sync token). Every change
// is committed to the disk (synchronous=FULL) before the call returns, unless a Transaction
// groups it with others.
class SyncState {
public:
    // Opens, or creates, `<folder>/caldav.sqlite`; the folder must exist.
    explicit SyncState(const std::string &syncFolder);
    ~SyncState();
    SyncState(const SyncState &) = delete;
    SyncState &operator=(const SyncState &) = delete;

    std::string meta(const std::string &key) const;
    void setMeta(const std::string &key, const std::string &value);

    // Every item without its server body, which only patching needs and which is most of
    // the state's bytes; item() gives the whole item.
    std::vector<SyncItem> items() const;
    std::vector<SyncItem> leftOutItems() const;
    std::optional<SyncItem> item(std::int64_t id) const;
    // Returns the new row's id.
    std::int64_t insertItem(const SyncItem &item);
    void updateItem(const SyncItem &item);
    void removeItem(std::int64_t id);
    // Takes the slot from any item but `keeper` that still names it: a record that was gone
    // from there (its day file deleted and written anew) has handed the slot on.
    void releaseSlot(const Slot &slot, std::int64_t keeper);

    std::vector<Intent> intents() const;
    std::int64_t addIntent(const Intent &intent);
    void removeIntent(std::int64_t id);

    // The events this side deleted at `when` or later (seconds since the epoch), newest first.
    void addRemovedEvent(const RemovedEvent &removed, std::int64_t when);
    std::vector<RemovedEvent> removedEvents(std::int64_t since) const;
    // Forgets the removed event of `uid`, and every one removed before `before`.
    void forgetRemovedEvents(const std::string &uid, std::int64_t before);

    // Each href for which `moved` gives a new one takes it: the collection moved there.
    void moveHrefs(const std::function<std::optional<std::string>(const std::string &href)> &moved);

    // Forgets every item, intent and token: the collection is met again as for the first time.
    void forgetAll();

    // Groups changes into one commit; what was not committed is rolled back with the object.
    class Transaction {
    public:
        explicit Transaction(SyncState &state);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit();

    private:
        SyncState &state_;
        bool done_ = false;
    };

private:
    // Ties an item's row and its body into one write, inside a transaction or not.
    class Savepoint {
    public:
        explicit Savepoint(SyncState &state);
        ~Savepoint();
        Savepoint(const Savepoint &) = delete;
        Savepoint &operator=(const Savepoint &) = delete;
        void release();

    private:
        SyncState &state_;
        bool released_ = false;
    };

    void exec(const char *sql);
    // Adds `column` ("name TYPE ...") to `table` unless it is there.
    void addColumn(const char *table, const char *column);
    void writeBody(std::int64_t id, const std::string &body);
    void takeHref(const std::string &href, std::int64_t keeper);

    sqlite3 *db_ = nullptr;
    std::string path_;
};

} // namespace fb::caldav
