// A second process on a usage database, for the tests:
//
//   usage_db_helper lock exclusive|write|insert|spill PATH
//       holds the file locked (exclusive: nobody may read; write: others may read but not
//       write; insert: as write, inside a transaction that has added a period of 999 minutes
//       on the newest day; spill: as insert, with so many days added that part of the write
//       is already in the file and the journal beside it holds what it replaced), prints
//       "locked" and keeps the lock until a line or end of file arrives on its standard input;
//       changes nothing in the end.
//   usage_db_helper record PATH ROUND
//       records periods through the program's own recording code in an endless loop,
//       printing "ready" once the database is open and the number of each period as it is stored;
//       it is meant to be killed.

#include "common/AppError.h"
#include "store/Database.h"
#include "store/DurationRecording.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

int HoldLock(const QString& mode, const QString& path) {
    int result = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        db.setDatabaseName(path);
        if (!db.open())
            return 1;
        QSqlQuery query(db);
        const QString begin =
            mode == QLatin1String("exclusive") ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE");
        const auto insertPending = [&query] {
            return query.exec(QStringLiteral("INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, "
                                             "ConnectionName) SELECT (SELECT COALESCE(MAX(DurationID), -1) + 1 "
                                             "FROM durations), MAX(DayID), '01:00:00', '17:39:00', 999, 'Pending' "
                                             "FROM days"));
        };
        // A cache of one page writes every changed page to the file before the commit.
        const bool spill = mode == QLatin1String("spill");
        const auto addDays = [&query] {
            return query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                             "WHERE i < 2000) INSERT INTO days (DayID, DayDate) "
                                             "SELECT 100000 + i, '1999-01-01' FROM n"));
        };
        if ((spill && !query.exec(QStringLiteral("PRAGMA cache_size = 1"))) || !query.exec(begin) ||
            ((mode == QLatin1String("insert") || spill) && !insertPending()) || (spill && !addDays())) {
            result = 1;
        } else {
            std::printf("locked\n");
            std::fflush(stdout);
            std::string line;
            std::getline(std::cin, line);
            query.exec(QStringLiteral("ROLLBACK"));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    return result;
}

// The period recorded as number `i` of round `round`: a name that tells its own minutes,
// so that a check can see each row is whole.
int Record(const QString& path, int round) {
    using namespace linetally;
    try {
        const auto database = Database::Open(path);
        std::printf("ready\n");
        std::fflush(stdout);
        for (int i = 0;; ++i) {
            DurationRecord record;
            record.minutes = 1 + (round * 7 + i) % 500;
            record.fromTime = QTime(i % 24, (i * 7) % 60, 0);
            record.toTime = QTime((i + 1) % 24, (i * 11) % 60, 0);
            record.connectionName = QStringLiteral("r%1-i%2-m%3").arg(round).arg(i).arg(record.minutes);
            // A new day every few periods, so that day rows are added too.
            const QDate today = QDate(2024, 1, 1).addDays(round * 10 + i / 3);
            SaveDuration(*database, record, today);
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("lock"))
        return HoldLock(arguments.at(2), arguments.at(3));
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("record"))
        return Record(arguments.at(2), arguments.at(3).toInt());
    std::fprintf(stderr, "usage: usage_db_helper lock exclusive|write|insert|spill PATH | record PATH ROUND\n");
    return 2;
}
