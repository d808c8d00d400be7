#pragma once
// Another program holding an SQLite database file locked: the sqlite3 command-line program in a
// process of its own, inside an exclusive transaction (no other connection may read the file) or,
// for LockKind::Write, a transaction that writes (others may read the file, not write it), until
// the lock is released or the holder goes. The build makes the factory database with the same
// program, so it is installed. Tests that use it link Qt6::Core.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <string>

namespace testsupport {

enum class LockKind { Exclusive, Write };

class ForeignDatabaseLock {
public:
    // Starts the holder and returns once it holds the lock; `held()` tells whether it does.
    explicit ForeignDatabaseLock(const std::filesystem::path& database,
                                 LockKind kind = LockKind::Exclusive) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (program.isEmpty()) {
            ADD_FAILURE() << "the sqlite3 program is not installed";
            return;
        }
        holder_.setProcessChannelMode(QProcess::SeparateChannels);
        // -bail: a lock it could not take ends the holder before it says it holds one.
        holder_.start(program,
                      {QStringLiteral("-bail"), QString::fromStdString(database.string())});
        if (!holder_.waitForStarted(startLimitMs)) {
            ADD_FAILURE() << "the sqlite3 program did not start: "
                          << holder_.errorString().toStdString();
            return;
        }
        // The holder waits for a lock of this process's own to go, then keeps the file.
        holder_.write(kind == LockKind::Exclusive
                          ? ".timeout 10000\nBEGIN EXCLUSIVE;\nSELECT 'lock held';\n"
                          : ".timeout 10000\nBEGIN IMMEDIATE;\nSELECT 'lock held';\n");
        std::string said;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(lockLimitMs);
        while (said.find("lock held") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline &&
               holder_.state() == QProcess::Running) {
            holder_.waitForReadyRead(100);
            said += holder_.readAllStandardOutput().toStdString();
        }
        held_ = said.find("lock held") != std::string::npos;
        if (!held_)
            ADD_FAILURE() << "the sqlite3 program took no lock: "
                          << holder_.readAllStandardError().toStdString();
    }

    ~ForeignDatabaseLock() {
        release();
        if (holder_.state() != QProcess::NotRunning) {
            holder_.kill();
            holder_.waitForFinished(startLimitMs);
        }
    }

    ForeignDatabaseLock(const ForeignDatabaseLock&) = delete;
    ForeignDatabaseLock& operator=(const ForeignDatabaseLock&) = delete;

    // Whether the holder took the lock and still runs.
    bool held() const { return held_ && holder_.state() == QProcess::Running; }

    // Ends the transaction (nothing was changed) and the holder.
    void release() {
        if (holder_.state() != QProcess::Running)
            return;
        holder_.write("ROLLBACK;\n.quit\n");
        holder_.closeWriteChannel();
        if (!holder_.waitForFinished(startLimitMs))
            holder_.kill();
        holder_.waitForFinished(startLimitMs);
        held_ = false;
    }

private:
    // Generous: a loaded machine may take long to start a process.
    static constexpr int startLimitMs = 30000;
    static constexpr int lockLimitMs = 30000;
    QProcess holder_;
    bool held_ = false;
};

} // namespace testsupport
