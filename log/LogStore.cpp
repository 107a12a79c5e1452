#include "log/LogStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

using namespace TankLog;

constexpr const char *Schema[] = {
    "CREATE TABLE entry ("
    "id INTEGER PRIMARY KEY, "
    "time INTEGER NOT NULL, " // seconds since 1970 UTC
    "kind TEXT NOT NULL, "    // reading, dose, water-change, top-off
    "quantity TEXT, value REAL, "
    "chemical TEXT, grams REAL, "
    "volume REAL, fraction REAL, "
    "new_salinity REAL, new_alkalinity REAL, new_calcium REAL, new_magnesium REAL, "
    "note TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX entry_time ON entry (time, id)",
};

constexpr const char *Columns =
    "time, kind, quantity, value, chemical, grams, volume, fraction, new_salinity, "
    "new_alkalinity, new_calcium, new_magnesium, note";

// SQLite's primary result codes that say what went wrong with a write.
constexpr int SqliteBusy = 5;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;

QString tr(const char *text)
{
    return QCoreApplication::translate("LogStore", text);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString newConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("reefwick-log-%1").arg(++count);
}

// A big-endian 32-bit field of the SQLite header.
std::uint32_t headerField(const QByteArray &header, int offset)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(header[offset + i]);
    }
    return value;
}

QVariant number(double value)
{
    return isKnown(value) ? QVariant(value) : QVariant();
}

double numberOf(const QVariant &value)
{
    if (value.isNull()) {
        return Unknown;
    }
    bool ok = false;
    const double out = value.toDouble(&ok);
    return ok && std::isfinite(out) ? out : Unknown;
}

void bind(QSqlQuery &query, const Entry &e)
{
    query.addBindValue(static_cast<qlonglong>(e.time));
    query.addBindValue(QString::fromLatin1(kindKey(e.kind)));
    const bool reading = e.kind == Kind::Reading;
    query.addBindValue(reading ? QVariant(QString::fromLatin1(quantityKey(e.quantity))) : QVariant());
    query.addBindValue(reading ? number(e.value) : QVariant());
    const bool dose = e.kind == Kind::Dose;
    query.addBindValue(dose ? QVariant(QString::fromLatin1(chemicalKey(e.chemical))) : QVariant());
    query.addBindValue(dose ? number(e.grams) : QVariant());
    query.addBindValue(number(e.volume));
    query.addBindValue(number(e.fraction));
    query.addBindValue(number(e.newSalinity));
    query.addBindValue(number(e.newAlkalinity));
    query.addBindValue(number(e.newCalcium));
    query.addBindValue(number(e.newMagnesium));
    query.addBindValue(QString::fromStdString(e.note));
}

// False for a row this version cannot have written.
bool readRow(const QSqlQuery &query, Entry &e)
{
    e = Entry{};
    e.id = query.value(0).toLongLong();
    e.time = query.value(1).toLongLong();
    if (!kindFromKey(query.value(2).toString().toStdString(), e.kind)) {
        return false;
    }
    if (e.kind == Kind::Reading && !quantityFromKey(query.value(3).toString().toStdString(), e.quantity)) {
        return false;
    }
    e.value = numberOf(query.value(4));
    if (e.kind == Kind::Dose && !chemicalFromKey(query.value(5).toString().toStdString(), e.chemical)) {
        return false;
    }
    e.grams = numberOf(query.value(6));
    e.volume = numberOf(query.value(7));
    e.fraction = numberOf(query.value(8));
    e.newSalinity = numberOf(query.value(9));
    e.newAlkalinity = numberOf(query.value(10));
    e.newCalcium = numberOf(query.value(11));
    e.newMagnesium = numberOf(query.value(12));
    e.note = query.value(13).toString().toStdString();
    return true;
}

bool earlier(const Entry &a, const Entry &b)
{
    return a.time != b.time ? a.time < b.time : a.id < b.id;
}

} // namespace

QString LogStore::pathFor(const QString &tankPath)
{
    const QFileInfo info(tankPath);
    const QString suffix = info.suffix();
    if (suffix.isEmpty()) {
        return tankPath + QStringLiteral(".rwlog");
    }
    return tankPath.left(tankPath.size() - suffix.size()) + QStringLiteral("rwlog");
}

LogStore::LogStore(const QString &path) : m_path(path) {}

LogStore::~LogStore()
{
    if (!m_connection.isEmpty()) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool LogStore::open()
{
    return check() && (m_state == State::Missing || readEntries(m_connection));
}

bool LogStore::reload()
{
    if (m_state == State::Refused) {
        return false;
    }
    if (m_state == State::Missing) {
        return open();
    }
    return readEntries(m_connection);
}

// Reads the header with plain file reads, so that a file which is not ours
// is never handed to SQLite for writing: the application id at byte 68,
// the user version at byte 60.
bool LogStore::check()
{
    m_entries.clear();
    QFile file(m_path);
    if (!file.exists() || (QFileInfo(m_path).size() == 0)) {
        // An empty file is what SQLite itself leaves when it was killed
        // before its first commit.
        m_state = State::Missing;
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_state = State::Refused;
        m_message = tr("%1 could not be read (%2).").arg(shown(m_path), file.errorString());
        return false;
    }
    const QByteArray header = file.read(100);
    file.close();
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        m_state = State::Refused;
        m_message = tr("%1 is not a log of Reefwick. It was left as it is.").arg(shown(m_path));
        return false;
    }
    if (static_cast<std::int32_t>(headerField(header, 68)) != ApplicationId) {
        m_state = State::Refused;
        m_message = tr("%1 is not a log of Reefwick. It was left as it is.").arg(shown(m_path));
        return false;
    }
    if (headerField(header, 60) > static_cast<std::uint32_t>(SchemaVersion)) {
        m_state = State::Refused;
        m_message =
            tr("%1 was written by a newer version of Reefwick. It was left as it is.").arg(shown(m_path));
        return false;
    }
    if (!ensureWritable()) {
        m_state = State::Refused;
        return false;
    }
    QSqlQuery integrity(QSqlDatabase::database(m_connection, false));
    integrity.setForwardOnly(true);
    if (!integrity.exec(QStringLiteral("PRAGMA integrity_check(1)")) || !integrity.next() ||
        integrity.value(0).toString() != QLatin1String("ok")) {
        const QString why = integrity.lastError().isValid() ? integrity.lastError().databaseText()
                                                            : integrity.value(0).toString();
        m_state = State::Refused;
        m_message = tr("%1 is damaged (%2). It was left as it is.").arg(shown(m_path), why);
        return false;
    }
    m_state = State::Ready;
    return true;
}

// One connection for the life of the store, opened only on a file that is
// ours or on none (where the first change creates it). SQLite opens a file
// it may not write read-only; the first change then says so.
bool LogStore::ensureWritable()
{
    if (!m_connection.isEmpty()) {
        return true;
    }
    const QString name = newConnectionName();
    bool opened = false;
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        opened = db.open();
        why = db.lastError().databaseText();
        if (!db.isValid()) {
            why = tr("the SQLite driver of Qt is not installed");
        }
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(name);
        m_message = tr("%1 could not be opened (%2).").arg(shown(m_path), why);
        return false;
    }
    m_connection = name;
    return true;
}

bool LogStore::readEntries(const QString &connection)
{
    std::vector<Entry> read;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT id, %1 FROM entry ORDER BY time, id").arg(QLatin1String(Columns)))) {
        m_state = State::Refused;
        m_message = tr("%1 is damaged (%2). It was left as it is.")
                        .arg(shown(m_path), query.lastError().databaseText());
        return false;
    }
    while (query.next()) {
        Entry e;
        if (!readRow(query, e)) {
            m_state = State::Refused;
            m_message =
                tr("%1 is damaged (%2). It was left as it is.")
                    .arg(shown(m_path), tr("entry %1 cannot be read").arg(query.value(0).toLongLong()));
            return false;
        }
        read.push_back(std::move(e));
    }
    m_entries = std::move(read);
    return true;
}

QString LogStore::failure(const QString &what, const QString &driverText, const QString &nativeCode)
{
    switch (nativeCode.toInt()) {
    case SqliteFull:
        return tr("The disk that holds %1 is full: %2 was not saved.").arg(shown(m_path), what);
    case SqliteReadOnly:
    case SqliteCantOpen:
        return tr("%1 cannot be written: %2 was not saved.").arg(shown(m_path), what);
    case SqliteBusy:
        return tr("%1 is in use by another copy of Reefwick: %2 was not saved. Try again.")
            .arg(shown(m_path), what);
    default:
        return tr("%1 could not be written (%2): %3 was not saved.").arg(shown(m_path), driverText, what);
    }
}

bool LogStore::change(const std::vector<Entry> &inserts, const Entry *updated, std::int64_t removed,
                      bool keepIds)
{
    const QString what = inserts.size() > 1 ? tr("the entries") : tr("the change");
    if (m_state == State::Refused) {
        return false;
    }
    if (!ensureWritable()) {
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    auto fail = [&](const QSqlQuery &failed) {
        const QSqlError error = failed.lastError();
        m_message = failure(what, error.databaseText(), error.nativeErrorCode());
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    // The write lock from the start: two writers that both began reading
    // could otherwise deadlock on the upgrade, which no timeout resolves.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const QSqlError error = query.lastError();
        m_message = failure(what, error.databaseText(), error.nativeErrorCode());
        return false;
    }
    // Another copy may have created the file meanwhile, or something else
    // may have put a file there.
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next()) {
        return fail(query);
    }
    const auto id = static_cast<std::int32_t>(query.value(0).toLongLong());
    if (id != ApplicationId) {
        QSqlQuery count(db);
        if (!count.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !count.next()) {
            return fail(count);
        }
        if (id != 0 || count.value(0).toInt() != 0) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            m_state = State::Refused;
            m_message = tr("%1 is not a log of Reefwick. It was left as it is.").arg(shown(m_path));
            return false;
        }
        for (const char *statement : Schema) {
            if (!query.exec(QString::fromLatin1(statement))) {
                return fail(query);
            }
        }
        if (!query.exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId)) ||
            !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion))) {
            return fail(query);
        }
    }

    std::vector<Entry> added = inserts;
    if (!added.empty()) {
        const QString sql =
            keepIds ? QStringLiteral(
                          "INSERT INTO entry (id, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    : QStringLiteral("INSERT INTO entry (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (!query.prepare(sql.arg(QLatin1String(Columns)))) {
            return fail(query);
        }
        for (Entry &e : added) {
            if (keepIds) {
                query.addBindValue(static_cast<qlonglong>(e.id));
            }
            bind(query, e);
            if (!query.exec()) {
                return fail(query);
            }
            e.id = query.lastInsertId().toLongLong();
        }
    }
    if (updated) {
        if (!query.prepare(
                QStringLiteral("UPDATE entry SET (%1) = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE id = ?")
                    .arg(QLatin1String(Columns)))) {
            return fail(query);
        }
        bind(query, *updated);
        query.addBindValue(static_cast<qlonglong>(updated->id));
        if (!query.exec()) {
            return fail(query);
        }
    }
    if (removed != 0) {
        if (!query.prepare(QStringLiteral("DELETE FROM entry WHERE id = ?"))) {
            return fail(query);
        }
        query.addBindValue(static_cast<qlonglong>(removed));
        if (!query.exec()) {
            return fail(query);
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        return fail(query);
    }
    m_state = State::Ready;

    // The entries in memory follow without reading the file again.
    if (updated || removed != 0) {
        const std::int64_t gone = updated ? updated->id : removed;
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [gone](const Entry &e) { return e.id == gone; }),
                        m_entries.end());
    }
    if (updated) {
        added.push_back(*updated);
    }
    for (const Entry &e : added) {
        m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), e, earlier), e);
    }
    m_lastAdded = std::move(added);
    return true;
}

bool LogStore::add(Entry &entry)
{
    if (!change({entry}, nullptr, 0, false)) {
        return false;
    }
    entry.id = m_lastAdded.front().id;
    return true;
}

bool LogStore::addAll(std::vector<Entry> &entries)
{
    if (entries.empty()) {
        return true;
    }
    if (!change(entries, nullptr, 0, false)) {
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].id = m_lastAdded[i].id;
    }
    return true;
}

bool LogStore::update(const Entry &entry)
{
    return change({}, &entry, 0, false);
}

bool LogStore::remove(std::int64_t id)
{
    return change({}, nullptr, id, false);
}

bool LogStore::restore(const Entry &entry)
{
    return change({entry}, nullptr, 0, true);
}

bool LogStore::copyTo(const QString &path)
{
    if (m_state != State::Ready || !ensureWritable()) {
        return false;
    }
    // The name goes in as a bound value, never as SQL text.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(QStringLiteral("VACUUM INTO ?"))) {
        m_message = tr("%1 could not be copied (%2).").arg(shown(m_path), query.lastError().databaseText());
        return false;
    }
    query.addBindValue(path);
    if (!query.exec()) {
        m_message = tr("%1 could not be copied to %2 (%3).")
                        .arg(shown(m_path), shown(path), query.lastError().databaseText());
        return false;
    }
    return true;
}
