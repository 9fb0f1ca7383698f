// The persistent store: missing keys, types, durability across a killed
// process, and an unreadable file kept aside.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// Runs the key-value store against a real file on disk, partly through an Engine and partly
// through a KeyValueStore opened straight on the path. The fixture names a directory after the
// process id and the running test, empties it before the test and removes it afterwards, so no
// test sees another's keys. Where durability or the stored form matters, a further store is opened
// on the same path, and its answer then has to come from the file rather than from the first
// store's memory.
struct StoreTest : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("store_test_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // A directory left behind by a run that was cut short, with the same process id, would
        // otherwise bring old keys into this test.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file() const { return (dir / "store.db").string(); }
};
} // namespace

TEST_F(StoreTest, MissingKeysReadZeroOrEmptyAndWritesAreTraced) {
    Engine engine({.storePath = file()});
    KeyValueStore& s = engine.store();
    EXPECT_EQ(s.getInt("level"), 0);
    EXPECT_EQ(s.getFloat("Bar"), 0.0f);
    EXPECT_EQ(s.getString("obj"), "");
    s.setInt("level", 7);
    s.setFloat("Bar", 0.5f);
    s.setString("obj", "blue");
    EXPECT_EQ(s.getInt("level"), 7);
    EXPECT_EQ(s.getFloat("Bar"), 0.5f);
    EXPECT_EQ(s.getString("obj"), "blue");
    EXPECT_EQ(s.getInt("obj"), 0); // read as another type: the fallback
    EXPECT_TRUE(engine.trace().has("store", "level 7"));
    EXPECT_TRUE(engine.trace().has("store", "obj \"blue\""));
}

TEST_F(StoreTest, AWriteSurvivesTheProcessBeingKilled) {
    // Only the child opens the store before the kill, so no SQLite connection is carried across
    // the fork, which SQLite does not allow.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            KeyValueStore s(file());
            s.setInt("Coins", 320);
            ::kill(::getpid(), SIGKILL); // no destructor, no close
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child can reach its normal exit only if the kill fails, and the store's destructor would
    // have run by then. Requiring death by signal keeps a clean close from passing as durability.
    ASSERT_TRUE(WIFSIGNALED(status));
    KeyValueStore again(file());
    EXPECT_EQ(again.getInt("Coins"), 320);
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAsideNeverOverwritten) {
    {
        // The inner scope closes the stream, so the bytes are in the file before the engine opens
        // it.
        std::ofstream junk(file(), std::ios::binary);
        junk << "this is not a store, but somebody's precious bytes";
    }
    Engine engine({.storePath = file()});
    auto errors = engine.trace().find("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]->text.find("moved aside"), std::string::npos);
    ASSERT_TRUE(engine.store().movedAside().has_value());
    std::ifstream kept(*engine.store().movedAside());
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, "this is not a store, but somebody's precious bytes");
    engine.store().setInt("level", 1); // the game goes on with a fresh store
    EXPECT_EQ(KeyValueStore(file()).getInt("level"), 1);
}

TEST_F(StoreTest, AnotherProgramsDatabaseIsNotAStoreAndIsLeftAsItWas) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        // This file is a valid SQLite database, unlike the junk text above, so only its contents
        // can show that it is not a store.
        sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('keep me');", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    // Taken after the database is closed and before the engine starts; comparing whole files would
    // reveal even one added table.
    std::string before = bytes(file());
    Engine engine({.storePath = file()});
    EXPECT_EQ(engine.trace().count("error", "moved aside"), 1u);
    ASSERT_TRUE(engine.store().movedAside().has_value());
    EXPECT_EQ(bytes(*engine.store().movedAside()), before);
    engine.store().setInt("level", 2);
    EXPECT_EQ(KeyValueStore(file()).getInt("level"), 2);
}

TEST_F(StoreTest, AStoredIntegerOutsideThirtyTwoBitsReadsAsTheNearestInt) {
    {
        KeyValueStore s(file()); // makes the table
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // SQLite integers have 64 bits, so the row can hold what an int cannot. Plain narrowing would
    // turn 999999999999 into -727379969; the read has to stop at the limit instead.
    sqlite3_exec(db,
                 "INSERT OR REPLACE INTO kv (key, kind, i, f, s) VALUES "
                 "('big', 0, 999999999999, 0, ''), ('small', 0, -999999999999, 0, ''),"
                 "('edge', 0, 2147483647, 0, '')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    KeyValueStore s(file());
    EXPECT_EQ(s.getInt("big"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // direct literal of that type.
    EXPECT_EQ(s.getInt("small"), -2147483647 - 1);
    EXPECT_EQ(s.getInt("edge"), 2147483647);
}
