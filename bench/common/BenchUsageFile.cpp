/*
 * Creates a benchmark's usage file and fills it with repeatable rows. BenchUsageFile makes the
 * empty file; the caller then opens a connection and hands it to FillSpread or FillEvenly, which
 * pick a day number for each period and leave the inserting to FillPeriods. takeSmokeArgument must
 * run before the constructor, which reads the smoke flag and takes FOLDER and PERIODS by position.
 */
#include "BenchUsageFile.h"

#include "BenchMeasure.h"
#include "NewUsageDatabase.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace linetally::bench {

void Fail(const QString& what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(what));
    std::exit(1);
}

void Exec(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql))
        Fail(sql + ": " + query.lastError().text());
}

BenchUsageFile::BenchUsageFile(int argc, char* argv[])
    : m_folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/bench-XXXXXX" : QString()),
      m_periods(isSmokeRun() ? 3'000 : 1'000'000) {
    // An explicit PERIODS wins over the smoke size; atoi gives 0 for text that is no number, which
    // becomes 1 period.
    if (argc > 2)
        m_periods = std::max(1, std::atoi(argv[2]));
    if (!m_folder.isValid())
        Fail("cannot make a folder");
    m_path = m_folder.filePath("db2.mdb");
    QString error;
    if (!CreateUsageDatabase(m_path, &error))
        Fail(error);
}

void FillPeriods(QSqlDatabase& db, const std::vector<qint64>& dayOfPeriod, QRandomGenerator& random) {
    const qint64 dayCount = kFirstDay.daysTo(kLastDay) + 1;
    QSqlQuery query(db);
    // One transaction spans both loops; without it SQLite would commit after each insert, far
    // slower for a million rows.
    Exec(query, "BEGIN");
    query.prepare("INSERT INTO days VALUES (?, ?)");
    for (qint64 day = 0; day < dayCount; ++day) {
        query.addBindValue(day);
        query.addBindValue(kFirstDay.addDays(day).toString(Qt::ISODate));
        if (!query.exec())
            Fail(query.lastError().text());
    }
    const QStringList names{"Office", "Home ISP", "Mobile"};
    query.prepare("INSERT INTO durations VALUES (?, ?, ?, ?, ?, ?)");
    for (qsizetype id = 0; id < qsizetype(dayOfPeriod.size()); ++id) {
        const int minutes = random.bounded(1, 180);
        const QTime from(random.bounded(0, 24), random.bounded(0, 60));
        query.addBindValue(id);
        query.addBindValue(dayOfPeriod[id]);
        query.addBindValue(from.toString("HH:mm:ss"));
        // The time wraps at midnight: 23:30 plus 60 minutes is stored as 00:30, still with the day
        // the period began and a duration of 60.
        query.addBindValue(from.addSecs(minutes * 60).toString("HH:mm:ss"));
        query.addBindValue(minutes);
        query.addBindValue(names.at(random.bounded(0, 3)));
        if (!query.exec())
            Fail(query.lastError().text());
    }
    Exec(query, "COMMIT");
    Exec(query, "ANALYZE");
}

Spread SpreadArgument(int argc, char* argv[]) {
    if (argc <= 3 || qstrcmp(argv[3], "heavy") == 0)
        return Spread::HeavyYear;
    if (qstrcmp(argv[3], "one-year") == 0)
        return Spread::OneYear;
    Fail(QStringLiteral("the spread is \"heavy\" or \"one-year\", not \"%1\"").arg(QString::fromLocal8Bit(argv[3])));
}

const char* SpreadName(Spread spread) {
    return spread == Spread::HeavyYear ? "a tenth of them in 2010 on top of an even spread" : "all of them in 2010";
}

void FillSpread(QSqlDatabase& db, int periods, Spread spread) {
    const qint64 dayCount = kFirstDay.daysTo(kLastDay) + 1;
    const qint64 heavyFirst = kFirstDay.daysTo(QDate(kHeavyYear, 1, 1));
    const qint64 heavyDays = QDate(kHeavyYear, 1, 1).daysInYear();
    QRandomGenerator random(1);
    std::vector<qint64> dayOfPeriod(periods);
    for (int i = 0; i < periods; ++i) {
        const bool inHeavyYear = spread == Spread::OneYear || i % 10 == 0;
        // 2010 begins 5,479 days after kFirstDay, so it takes days 5,479 to 5,843. Of 1,000,000
        // periods in a heavy spread, 100,000 land there by choice and about 30,000 of the rest by
        // chance.
        dayOfPeriod[i] = inHeavyYear ? heavyFirst + random.bounded(heavyDays) : random.bounded(dayCount);
    }
    std::sort(dayOfPeriod.begin(), dayOfPeriod.end());
    FillPeriods(db, dayOfPeriod, random);
}

void FillEvenly(QSqlDatabase& db, int periods) {
    const qint64 dayCount = kFirstDay.daysTo(kLastDay) + 1;
    std::vector<qint64> dayOfPeriod(periods);
    // The product needs 64 bits: 999,999 * 10,958 overflows an int. Divided by 1,000,000 it gives
    // 10,957, the last day. Days rise with the ids, so no sort is needed.
    for (int id = 0; id < periods; ++id)
        dayOfPeriod[id] = qint64(id) * dayCount / periods;
    QRandomGenerator random(1);
    FillPeriods(db, dayOfPeriod, random);
}

} // namespace linetally::bench
