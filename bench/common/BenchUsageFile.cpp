#include "BenchUsageFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlError>
#include <QStringList>
#include <QTime>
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

void FillEvenly(QSqlDatabase& db, int periods) {
    const qint64 dayCount = kFirstDay.daysTo(kLastDay) + 1;
    QSqlQuery query(db);
    Exec(query, "BEGIN");
    query.prepare("INSERT INTO days VALUES (?, ?)");
    for (qint64 day = 0; day < dayCount; ++day) {
        query.addBindValue(day);
        query.addBindValue(kFirstDay.addDays(day).toString(Qt::ISODate));
        if (!query.exec())
            Fail(query.lastError().text());
    }
    QRandomGenerator random(1);
    const QStringList names{"Office", "Home ISP", "Mobile"};
    query.prepare("INSERT INTO durations VALUES (?, ?, ?, ?, ?, ?)");
    for (int id = 0; id < periods; ++id) {
        const int minutes = random.bounded(1, 180);
        const QTime from(random.bounded(0, 24), random.bounded(0, 60));
        query.addBindValue(id);
        query.addBindValue(qint64(id) * dayCount / periods);
        query.addBindValue(from.toString("HH:mm:ss"));
        query.addBindValue(from.addSecs(minutes * 60).toString("HH:mm:ss"));
        query.addBindValue(minutes);
        query.addBindValue(names.at(random.bounded(0, 3)));
        if (!query.exec())
            Fail(query.lastError().text());
    }
    Exec(query, "COMMIT");
    Exec(query, "ANALYZE");
}

} // namespace linetally::bench
