/*
 * Opens the server's database under bad conditions and checks that it names the trouble and leaves
 * the file alone. Some tests damage or protect real files; others stand in for a full disk, either
 * by a limit on file size or by a layer put between SQLite and the system. Those helpers change
 * the state of the process or thread and restore it when destroyed, so their scope decides what is
 * affected. The last test covers password hashes.
 */
#include "server/storage/Database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/storage/Secrets.h"
#include "tests/support/engine/TempFolder.h"

using namespace server;

namespace {

/// Stands between SQLite and the disk while it lives: while `m_bFull` is set, the database's own file takes no writes,
/// as on a full disk, though the log beside it still does.
class FullDisk {
public:
    // The shim starts as a copy of the default VFS, so whatever is not replaced below goes to the
    // system's own functions.
    FullDisk() : m_Real(*sqlite3_vfs_find(nullptr)), m_Shim(m_Real) {
        m_Shim.zName = "full-disk";
        // SQLite allocates this many bytes for each open file: our File first, the real VFS's file
        // right behind it.
        m_Shim.szOsFile = static_cast<int>(sizeof(File)) + m_Real.szOsFile;
        m_Shim.pAppData = this;
        m_Shim.xOpen = &Open;
        // The 1 makes the shim the default, so a database opened from now on uses it without
        // naming it. The object therefore has to be created before the database and outlive it.
        sqlite3_vfs_register(&m_Shim, 1);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { sqlite3_vfs_unregister(&m_Shim); }

    // Atomic because the database may write from another thread. The two counters cover the main
    // file only: writes refused while full, and writes let through.
    std::atomic<bool> m_bFull = false;
    std::atomic<int> m_nRefused = 0;
    std::atomic<int> m_nWritten = 0;

private:
    struct File {
        // Has to stay the first member, since SQLite's pointer to it is cast to the whole File and
        // back.
        sqlite3_file base;
        FullDisk* disk;
        bool isDatabase;

        static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
        // One File further on begins the part of the allocation that belongs to the real VFS.
        static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(&Of(file) + 1); }
    };

    // Forwards one call unchanged, except that the real file takes the place of the shim. `Method`
    // names the entry in the real file's table, so one template serves nearly all of kMethods.
    template <auto Method, class... Args>
    static int Pass(sqlite3_file* file, Args... args) {
        sqlite3_file* real = File::Real(file);
        return (real->pMethods->*Method)(real, args...);
    }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        File& shim = File::Of(file);
        // Only the main file is refused. Writes to the log pass, so commits still succeed while
        // moving them into the database fails.
        if (shim.isDatabase && shim.disk->m_bFull) {
            ++shim.disk->m_nRefused;
            return SQLITE_FULL;
        }
        if (shim.isDatabase) ++shim.disk->m_nWritten;
        return Pass<&sqlite3_io_methods::xWrite>(file, data, amount, offset);
    }

    static int Close(sqlite3_file* file) { return Pass<&sqlite3_io_methods::xClose>(file); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<FullDisk*>(vfs->pAppData);
        File& shim = File::Of(file);
        shim.disk = disk;
        // SQLite states the kind of file when opening it, which tells the database from its log
        // without looking at names.
        shim.isDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        sqlite3_file* real = File::Real(file);
        // The real xOpen must get m_Real and not the shim, whose pAppData now points to this
        // object instead of what the system's VFS keeps there.
        const int result = disk->m_Real.xOpen(&disk->m_Real, name, real, flags, outFlags);
        // SQLite calls xClose whenever pMethods is set, even after a failed open. It must
        // therefore be null exactly when the real file has nothing to close.
        file->pMethods = real->pMethods ? &kMethods : nullptr;
        return result;
    }

    // Pass returns an int, which this entry, being void, does not have.
    static void PassBarrier(sqlite3_file* file) {
        sqlite3_file* real = File::Real(file);
        real->pMethods->xShmBarrier(real);
    }

    // Version 3 tells SQLite that the shared-memory and xFetch entries are present; a log shared
    // between connections needs the former.
    static constexpr sqlite3_io_methods kMethods = {
        .iVersion = 3,
        .xClose = &Close,
        .xRead = &Pass<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        .xWrite = &Write,
        .xTruncate = &Pass<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        .xSync = &Pass<&sqlite3_io_methods::xSync, int>,
        .xFileSize = &Pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        .xLock = &Pass<&sqlite3_io_methods::xLock, int>,
        .xUnlock = &Pass<&sqlite3_io_methods::xUnlock, int>,
        .xCheckReservedLock = &Pass<&sqlite3_io_methods::xCheckReservedLock, int*>,
        .xFileControl = &Pass<&sqlite3_io_methods::xFileControl, int, void*>,
        .xSectorSize = &Pass<&sqlite3_io_methods::xSectorSize>,
        .xDeviceCharacteristics = &Pass<&sqlite3_io_methods::xDeviceCharacteristics>,
        .xShmMap = &Pass<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
        .xShmLock = &Pass<&sqlite3_io_methods::xShmLock, int, int, int>,
        .xShmBarrier = &PassBarrier,
        .xShmUnmap = &Pass<&sqlite3_io_methods::xShmUnmap, int>,
        .xFetch = &Pass<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        .xUnfetch = &Pass<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };

    // Declared before m_Shim, which is initialised from it.
    sqlite3_vfs m_Real;
    sqlite3_vfs m_Shim;
};

/// Waits a few seconds at most for something that another thread brings about.
bool Eventually(const std::function<bool()>& done) {
    // The steady clock keeps the limit right even if the system's time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Asks first and looks at the time afterwards, so a condition that already holds succeeds
    // without waiting.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// The superuser may write anything; while this lives, this thread is held to a file's permissions like anyone else.
class HeldToPermissions {
public:
    // Takes the capabilities that pass over file permissions out of the effective set only. They
    // stay in the permitted set, which is what allows the destructor to raise them again. Without
    // this, a test run as root could write to the protected files and would see no refusal.
    HeldToPermissions() {
        syscall(SYS_capget, &m_Header, m_Saved);
        __user_cap_data_struct held[2] = {m_Saved[0], m_Saved[1]};
        held[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER));
        syscall(SYS_capset, &m_Header, held);
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    ~HeldToPermissions() { syscall(SYS_capset, &m_Header, m_Saved); }

private:
    // Version 3 splits the capabilities over two 32-bit words, hence the arrays of two. The pid 0
    // means the calling thread.
    __user_cap_header_struct m_Header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct m_Saved[2] = {};
};

/// While it lives, no file of this process may grow, as on a full disk: a write past a file's end fails with EFBIG.
class NoRoomToGrow {
public:
    // Growing a file beyond the limit raises SIGXFSZ, which ends the process by default. Once it
    // is ignored, the write merely fails, so this comes before the limit is set.
    NoRoomToGrow() : m_OldSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Saved);
        // Lowers only the soft limit. An ordinary process could not raise the hard one again, and
        // the destructor has to.
        const rlimit none{.rlim_cur = 0, .rlim_max = m_Saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    NoRoomToGrow(const NoRoomToGrow&) = delete;
    ~NoRoomToGrow() {
        // In the reverse order, a write by another thread between the two calls could still end
        // the process.
        setrlimit(RLIMIT_FSIZE, &m_Saved);
        std::signal(SIGXFSZ, m_OldSignal);
    }

private:
    rlimit m_Saved{};
    void (*m_OldSignal)(int);
};

class DatabaseTest : public testing::Test {
protected:
    // Tries to open the file, expects an error that contains `complaint`, and compares every byte
    // with what was there before.
    void ExpectRefusedAndUntouched(const char* complaint) {
        const std::string before = *Files::Read(m_strPath);
        // The braces matter: with parentheses the statement would declare a local variable named
        // m_strPath instead of opening that path.
        EXPECT_THAT([this] { Database{m_strPath}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
        // Compared inside EXPECT_TRUE, so a failure does not print the whole binary file.
        EXPECT_TRUE(Files::Read(m_strPath) == before);
    }

    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, and callers compare two lists.
        std::ranges::sort(names);
        return names;
    }

    // Declared before m_strPath, which is built from its path.
    TempFolder m_Folder;
    const std::string m_strPath = m_Folder.Path() + "/server.db";
};

TEST_F(DatabaseTest, RefusesANewerSchemaAndAnotherProgramsFile) {
    Database(m_strPath).Execute("PRAGMA user_version = 99");
    ExpectRefusedAndUntouched("newer");
    // Goes past our own class, which would refuse the file. The version is still 99 afterwards,
    // yet the complaint is about the other program, so the file's owner is checked before its
    // version.
    SQLite::Database(m_strPath, SQLite::OPEN_READWRITE).exec("PRAGMA application_id = 0");
    ExpectRefusedAndUntouched("not a Rollcall database");
}

TEST_F(DatabaseTest, RefusesADamagedFile) {
    {
        // Makes a whole file, and closes it.
        const Database made{m_strPath};
    }
    const std::string whole = *Files::Read(m_strPath);
    const size_t half = whole.size() / 2;
    // A file cut off in the middle, one whose second half is overwritten, and one that is no
    // database from its first byte.
    for (const std::string& damaged :
         {whole.substr(0, half), whole.substr(0, half) + std::string(half, 'x'), std::string(5000, 'x')}) {
        Files::Write(m_strPath, damaged);
        ExpectRefusedAndUntouched("damaged");
    }
}

TEST_F(DatabaseTest, AFileOfTheFirstSchemaIsBroughtUpToDate) {
    {
        // What the first schema made: no numbers to the stored replies, and those not signed in under member 0.
        Database made(m_strPath);
        made.Connection().exec(
            "ALTER TABLE replies DROP COLUMN sequence; DROP TABLE device_tokens; PRAGMA user_version = 1");
        made.Execute("INSERT INTO replies (member, fingerprint, body) VALUES (0, 'registered', 'x'), (7, 'kept', 'y')");
    }
    Database upgraded(m_strPath);
    EXPECT_EQ(upgraded.Connection().execAndGet("PRAGMA user_version").getInt(), Database::kSchemaVersion);
    // Works only if the upgrade has put the sequence column back.
    upgraded.Execute("INSERT INTO replies (member, fingerprint, body, sequence) VALUES (7, 'new', 'z', 3)");
    auto members = upgraded.Query("SELECT group_concat(member || fingerprint) FROM replies");
    ASSERT_TRUE(members.executeStep());
    // The reply of member 0 is gone, while that of member 7 has survived the upgrade.
    EXPECT_EQ(members.getColumn(0).getString(), "7kept,7new");
}

// A refusal leaves nothing behind, so the server starts as soon as the file can be written again.
TEST_F(DatabaseTest, RefusesToStartOnWhatItCannotWriteAndSaysWhy) {
    Database(m_strPath).Execute("INSERT INTO documents (name, key, body) VALUES ('kept', 1, '{}')");
    struct Case {
        const char* m_strWhat;
        std::string m_strProtected;
        std::string m_strComplaint;
    };
    const std::string log = m_strPath + "-wal";
    const std::string marks = m_strPath + "-shm";
    for (const Case& unwritable : {Case{"a write-protected file", m_strPath, "is write-protected"},
                                   Case{"a write-protected folder", m_Folder.Path(), "its folder"},
                                   Case{"a write-protected log", log, "its log " + log + " is write-protected"},
                                   Case{"write-protected marks", marks, "its readers' marks " + marks}}) {
        SCOPED_TRACE(unwritable.m_strWhat);
        // An empty log or set of marks is what a server that ended without closing the file leaves.
        if (!std::filesystem::exists(unwritable.m_strProtected)) Files::Write(unwritable.m_strProtected, "");
        const std::vector<std::string> files = FilesInFolder();
        // The four cases protect different things, a folder among them, so each gets back the mode
        // it had.
        const auto mode = std::filesystem::status(unwritable.m_strProtected).permissions();
        std::filesystem::permissions(unwritable.m_strProtected, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        // Has to be in place before the attempt to open. Reading is still allowed, which the
        // comparison of contents needs.
        const HeldToPermissions held;
        ExpectRefusedAndUntouched(unwritable.m_strComplaint.c_str());
        EXPECT_EQ(FilesInFolder(), files);

        // Works although the capabilities are still dropped, because the owner of a file may
        // change its mode. The reopening below then shows that one attempt has not spoilt the
        // next.
        std::filesystem::permissions(unwritable.m_strProtected, mode);
        Database reopened(m_strPath);
        auto kept = reopened.Query("SELECT count(*) FROM documents");
        ASSERT_TRUE(kept.executeStep());
        EXPECT_EQ(kept.getColumn(0).getInt(), 1);
    }
}

// Whether the file is new or old, it is the disk's room that is missing, not the file that is damaged; and the attempt
// leaves no log, readers' marks or empty file behind.
TEST_F(DatabaseTest, AFullDiskIsCalledByItsName) {
    // The new file has to come first: reopening it at the end of that pass creates the file that
    // the second pass finds.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing file" : "a new file");
        if (existing) Database(m_strPath).Execute("INSERT INTO documents (name, key, body) VALUES ('kept', 1, '{}')");
        const std::vector<std::string> files = FilesInFolder();
        // Stays empty if nothing is thrown, and then the check for the message fails.
        std::string complaint;
        {
            // Lives in a block of its own, so that the database can grow again when it is
            // reopened.
            const NoRoomToGrow full;
            try {
                Database database(m_strPath);
            } catch (const std::runtime_error& error) {
                complaint = error.what();
            }
        }
        EXPECT_THAT(complaint, testing::AllOf(testing::HasSubstr(m_strPath), testing::HasSubstr("no room")));
        EXPECT_EQ(FilesInFolder(), files);
        Database reopened(m_strPath);
        auto kept = reopened.Query("SELECT count(*) FROM documents");
        ASSERT_TRUE(kept.executeStep());
        // The existing file still has its row, and the new one is a usable, empty database.
        EXPECT_EQ(kept.getColumn(0).getInt(), existing ? 1 : 0);
    }
}

// A folder is neither damaged nor unreadable: it is not a file.
TEST_F(DatabaseTest, AFolderIsCalledSo) {
    EXPECT_THAT([this] { Database{m_Folder.Path()}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(m_Folder.Path() + " is a folder")));
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{});
}

TEST_F(DatabaseTest, TheLogIsFlushedIntoTheFileAgainOnceTheDiskHasRoom) {
    // Comes before the database, which thus opens through the shim and is closed before the shim
    // is unregistered.
    FullDisk disk;
    Database database(m_strPath);
    int key = 0;
    const auto commit = [&] {
        // A new key each time, so that every call adds a row and with it something to flush.
        database.Execute("INSERT INTO documents (name, key, body) VALUES ('x', ?, '{}')", ++key);
    };

    disk.m_bFull = true;
    commit();
    // The commit itself went into the log; what is waited for is the attempt to move it into the
    // full file.
    ASSERT_TRUE(Eventually([&] { return disk.m_nRefused > 0; }));
    commit();
    // Keeps the shortage going with a second commit in the log, so that recovery is not tried
    // after one brief refusal only.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    disk.m_bFull = false;
    // Only writes beyond this count show that the file is being filled again.
    const int written = disk.m_nWritten;
    commit();
    EXPECT_TRUE(Eventually([&] { return disk.m_nWritten > written; }));
}

TEST(SecretsTest, APasswordIsSaltedAndMatchesOnlyItself) {
    const std::string stored = HashPassword("swordfish", 3);
    // The same password gives another text each time, so stored hashes cannot be compared with
    // each other; MatchesPassword has to do it.
    EXPECT_NE(HashPassword("swordfish", 3), stored);
    EXPECT_TRUE(MatchesPassword("swordfish", stored));
    EXPECT_FALSE(MatchesPassword("swordfisH", stored));
    EXPECT_FALSE(MatchesPassword("", ""));
}

}  // namespace
