// The persistent key-value store: integers, floats and strings over SQLite.
// A missing key reads 0 or empty; every write is committed at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

class KeyValueStore {
  public:
    // ":memory:" keeps nothing on disk. A file that cannot be opened or read
    // as a store is moved aside (never overwritten) and a fresh store is used.
    explicit KeyValueStore(const std::string& path = ":memory:");
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    // Called with the key of every read (gets and hasKey), for tests that
    // find which keys a scene reads.
    void onRead(std::function<void(std::string_view key)> f) { readListener_ = std::move(f); }

    const std::string& path() const { return path_; }
    // Where an unreadable file was moved, when that happened.
    const std::optional<std::string>& movedAside() const { return movedAside_; }

  private:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    struct Row {
        Kind kind;
        long long i;
        double f;
        std::string s;
    };
    bool open(const std::string& path);
    bool isStore() const;
    std::optional<Row> read(std::string_view key) const;
    void write(std::string_view key, Kind kind, long long i, double f, std::string_view s);
    sqlite3* db_ = nullptr;
    std::string path_;
    std::function<void(std::string_view)> readListener_;
    std::optional<std::string> movedAside_;
};

// Static forms for game code, on the current engine's store.
struct Store {
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static bool hasKey(std::string_view key);
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
};

} // namespace platform
