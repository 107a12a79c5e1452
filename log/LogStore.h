#pragma once
// A tank's log on disk: an SQLite database beside the tank file, with the
// same base name ("Reef.rwk", "Reef.rwlog"), through Qt SQL's SQLite
// driver.
//
// The file carries an application id and a schema version, so a database
// of another program, or of a newer Reefwick, is recognised and refused
// before anything is written to it; such a file is checked over a
// read-only connection and never opened for writing. The file is created
// with the first entry. Every change is one transaction that takes the
// write lock at its start (BEGIN IMMEDIATE), and a busy timeout makes two
// copies of the program writing the same log take turns rather than fail.
// A change that cannot be made (the disk full, the folder read-only, the
// other copy holding the lock past the timeout) leaves the file as it was
// and says why in message().
//
// Qt Core and Qt SQL only, so that reefwick-report can read logs too.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/TankLog.h"

class LogStore {
public:
    // The log that belongs to a tank file: its suffix replaced by "rwlog"
    // (or "rwlog" appended where it has none).
    static QString pathFor(const QString &tankPath);

    // The version this build writes; a file of a higher one is refused.
    static constexpr int SchemaVersion = 1;
    // "RWLG": what marks an SQLite database as a Reefwick log.
    static constexpr std::int32_t ApplicationId = 0x52574C47;
    static constexpr int BusyTimeoutMs = 5000;

    enum class State {
        Missing, // no file yet: reads are empty, the first entry creates it
        Ready,
        Refused, // foreign, newer or damaged: left alone
    };

    explicit LogStore(const QString &path);
    ~LogStore();
    LogStore(const LogStore &) = delete;
    LogStore &operator=(const LogStore &) = delete;

    QString path() const { return m_path; }
    // Checks the file (if there is one) and reads its entries. False when
    // the file is refused or cannot be read; message() says why.
    bool open();
    State state() const { return m_state; }

    // The entries, oldest first (by time, then by the order they were
    // added), as open() or the last change left them.
    const std::vector<TankLog::Entry> &entries() const { return m_entries; }

    // Each is one transaction. add() sets the entry's id; restore() puts
    // back a removed entry under its old id. addAll() takes every entry or
    // none. False with message() when the change was not made.
    bool add(TankLog::Entry &entry);
    bool addAll(std::vector<TankLog::Entry> &entries);
    bool update(const TankLog::Entry &entry);
    bool remove(std::int64_t id);
    bool restore(const TankLog::Entry &entry);

    // A consistent copy of the whole log at `path` (which must not exist
    // yet), as one read of it: another copy of the program may be writing.
    bool copyTo(const QString &path);

    // Reads the entries again (another copy of the program may have
    // written some).
    bool reload();

    QString message() const { return m_message; }

private:
    bool check();
    bool ensureWritable();
    bool change(const std::vector<TankLog::Entry> &inserts, const TankLog::Entry *updated,
                std::int64_t removed, bool keepIds);
    bool readEntries(const QString &connection);
    QString failure(const QString &what, const QString &driverText, const QString &nativeCode);

    QString m_path;
    QString m_connection; // the read-write connection, once there is a file that is ours
    State m_state = State::Missing;
    std::vector<TankLog::Entry> m_entries;
    std::vector<TankLog::Entry> m_lastAdded; // by the last change, with their ids
    QString m_message;
};
