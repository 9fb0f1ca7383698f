/*
 * Keeps typed values in one SQLite table, a row per key, where the kind column says which value
 * column counts. The constructor tries the file, then a fresh file after moving an unreadable one
 * aside, then a database in memory. The getters go through read and the setters through write, so
 * kind checks sit in the getters and SQL errors stay inside. The static forms at the end pass
 * calls to the current engine's store.
 */
#include "platform/key_value_store.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <sqlite3.h>

#include "platform/engine.h"
#include "platform/trace.h"

namespace platform {

namespace {
// Used for trace lines only. %g keeps six significant digits, so 1234567 shows as 1.23457e+06
// while the row holds the full value.
std::string formatFloat(double f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", f);
    return buf;
}

// A free name beside `path` for an unreadable file; never an existing one.
std::string asideName(const std::string& path) {
    // For "save.db" the names tried are "save.db.unreadable", then "save.db.unreadable.2", then
    // "save.db.unreadable.3".
    for (int n = 1;; ++n) {
        std::string candidate = path + ".unreadable" + (n > 1 ? "." + std::to_string(n) : "");
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}
} // namespace

KeyValueStore::KeyValueStore(const std::string& path) : path_(path) {
    if (open(path)) return;
    if (path != ":memory:") {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            std::string aside = asideName(path);
            // A failed open has already closed its database handle, so the file is not held by
            // this store when it is renamed.
            std::filesystem::rename(path, aside, ec);
            if (!ec) {
                movedAside_ = aside;
                logError("store " + path + " could not be read as a store; moved aside to " + aside +
                         ", starting empty");
                if (open(path)) return;
            } else {
                logError("store " + path + " could not be read nor moved aside; keeping progress in memory");
            }
        } else {
            logError("store " + path + " could not be opened; keeping progress in memory");
        }
    }
    // The last resort, also reached when the fresh file fails to open. path_ keeps the path that
    // was asked for, so it does not tell whether the data is on disk.
    open(":memory:");
}

KeyValueStore::~KeyValueStore() {
    if (db_) sqlite3_close(db_);
}

// On failure db_ is null again, so the caller can try another path; read, write and deleteKey test
// for that null.
bool KeyValueStore::open(const std::string& path) {
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    if (path != ":memory:") {
        std::error_code ec;
        auto dir = std::filesystem::path(path).parent_path();
        // A bare file name has no parent to create. An error here is not examined, because opening
        // the file below fails in that case.
        if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    }
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // Must come before the setup, whose journal mode and table creation would write to a file that
    // is not ours. SQLite reads the file lazily, so content that is no database shows up here
    // rather than at the open.
    if (!isStore()) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // The closing SELECT names each column: a kv table of another shape passes CREATE TABLE IF NOT
    // EXISTS untouched but fails there, so the open fails.
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                        " i INTEGER, f REAL, s TEXT);"
                        "SELECT key, kind, i, f, s FROM kv LIMIT 1;";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

// Read before anything is written: a database with tables, none of them
// ours, belongs to someone else. An empty one is a store not yet written.
bool KeyValueStore::isStore() const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) !=
        SQLITE_OK)
        return false;
    bool tables = false, ours = false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        tables = true;
        const unsigned char* name = sqlite3_column_text(st, 0);
        if (name && std::string_view(reinterpret_cast<const char*>(name)) == "kv") ours = true;
    }
    sqlite3_finalize(st);
    // The listing must have run to its end; an error partway counts as not a store, even if kv was
    // already seen.
    return rc == SQLITE_DONE && (ours || !tables);
}

std::optional<KeyValueStore::Row> KeyValueStore::read(std::string_view key) const {
    // Told before the lookup, so keys that turn out to be missing are reported too.
    if (readListener_) readListener_(key);
    if (!db_) return std::nullopt;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT kind, i, f, s FROM kv WHERE key = ?", -1, &st, nullptr) != SQLITE_OK)
        return std::nullopt;
    // The length is passed because a string_view need not end in a zero byte.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Row> row;
    if (sqlite3_step(st) == SQLITE_ROW) {
        Row r;
        // The number is not checked here. A row with an unknown kind gives the fallback from each
        // typed getter, yet hasKey is true.
        r.kind = static_cast<Kind>(sqlite3_column_int(st, 0));
        r.i = sqlite3_column_int64(st, 1);
        r.f = sqlite3_column_double(st, 2);
        const unsigned char* s = sqlite3_column_text(st, 3);
        // Copied before the finalize below, which ends the life of SQLite's text pointer. A NULL
        // column reads as empty.
        r.s = s ? reinterpret_cast<const char*>(s) : "";
        row = std::move(r);
    }
    sqlite3_finalize(st);
    return row;
}

// Replaces the whole row, so setting a key with another type drops the old value: after setFloat,
// getInt on that key returns its fallback. Columns the kind does not use get zero or empty values.
void KeyValueStore::write(std::string_view key, Kind kind, long long i, double f, std::string_view s) {
    if (!db_) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, kind, i, f, s) VALUES (?, ?, ?, ?, ?)", -1,
                           &st, nullptr) != SQLITE_OK) {
        logError("store write of " + std::string(key) + " failed: " + sqlite3_errmsg(db_));
        return;
    }
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(kind));
    sqlite3_bind_int64(st, 3, i);
    sqlite3_bind_double(st, 4, f);
    sqlite3_bind_text(st, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE)
        logError("store write of " + std::string(key) + " failed: " + sqlite3_errmsg(db_));
    sqlite3_finalize(st);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    auto r = read(key);
    // There is no conversion between kinds: a stored float 2.5 is not read as 2.
    if (!r || r->kind != Kind::Int) return fallback;
    // A row written by another program may not fit: it reads as the nearest int.
    return static_cast<int>(std::clamp<long long>(r->i, INT_MIN, INT_MAX));
}
float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    auto r = read(key);
    // A float widened to double on writing narrows back to the same value.
    return r && r->kind == Kind::Float ? static_cast<float>(r->f) : fallback;
}
std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    auto r = read(key);
    return r && r->kind == Kind::String ? r->s : std::string(fallback);
}
bool KeyValueStore::hasKey(std::string_view key) const {
    return read(key).has_value();
}

void KeyValueStore::setInt(std::string_view key, int value) {
    write(key, Kind::Int, value, 0, {});
    traceLine("store", std::string(key) + " " + std::to_string(value));
}
void KeyValueStore::setFloat(std::string_view key, float value) {
    write(key, Kind::Float, 0, value, {});
    traceLine("store", std::string(key) + " " + formatFloat(value));
}
void KeyValueStore::setString(std::string_view key, std::string_view value) {
    write(key, Kind::String, 0, 0, value);
    traceLine("store", std::string(key) + " \"" + std::string(value) + "\"");
}
// Deleting a missing key changes nothing. Unlike the setters, this writes no trace line.
void KeyValueStore::deleteKey(std::string_view key) {
    if (!db_) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?", -1, &st, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
}

int Store::getInt(std::string_view k, int d) {
    return Engine::current().store().getInt(k, d);
}
float Store::getFloat(std::string_view k, float d) {
    return Engine::current().store().getFloat(k, d);
}
std::string Store::getString(std::string_view k, std::string_view d) {
    return Engine::current().store().getString(k, d);
}
bool Store::hasKey(std::string_view k) {
    return Engine::current().store().hasKey(k);
}
void Store::setInt(std::string_view k, int v) {
    Engine::current().store().setInt(k, v);
}
void Store::setFloat(std::string_view k, float v) {
    Engine::current().store().setFloat(k, v);
}
void Store::setString(std::string_view k, std::string_view v) {
    Engine::current().store().setString(k, v);
}

} // namespace platform
