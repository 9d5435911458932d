// The sums the summaries read (the minutes of `day_totals`, the traffic of
// `traffic_day_totals`) against the history's own statements run over the rows, after every
// step of a random run of changes: inserts, deletes, updates, REPLACEs and renumberings by
// another program (a plain SQLite connection, without the program's settings), recordings and
// Clear History by the program itself.

#include "OpenedTrafficFile.h"
#include "UsageDatabaseFixture.h"
#include "common/AppError.h"
#include "history/HistoryQuery.h"
#include "store/DayTotals.h"
#include "store/DialectTranslator.h"
#include "store/DurationRecording.h"
#include "store/QueryDef.h"
#include "store/QueryParameter.h"
#include "store/RowSource.h"
#include "store/UsageDatabase.h"
#include "traffic/TrafficColumns.h"
#include "traffic/TrafficDayTotals.h"
#include "traffic/TrafficTable.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <sqlite3.h>

using namespace linetally;
using namespace linetally::test;

namespace {

// Two results are compared as text, so Null gets a word of its own and cannot pass for an empty
// string.
QString Text(const QVariant& value) {
    if (value.isNull())
        return QStringLiteral("NULL");
    // Seventeen significant digits tell any two different doubles apart, so a sum off in its last
    // bit still shows. A whole double prints without a fraction: 2.0 and the integer 2 both give
    // "2".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

QString Line(const QVariantList& row) {
    QStringList values;
    for (const QVariant& value : row)
        values << Text(value);
    return values.join(u'|');
}

// Another program's connection to the usage file: SQLite's own, with its defaults.
class OtherProgram {
public:
    // Without the create flag a missing file is not made, so the usage file has to exist first.
    // The busy timeout lets a statement wait up to three seconds for a lock the program holds.
    explicit OtherProgram(const QString& path) {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_db, 3000);
    }
    // The connection is owned here, which is why copying is deleted: a copy would close it twice.
    // SQLite refuses to close while a statement is open, so rows() finalizes each one it prepares.
    ~OtherProgram() { sqlite3_close(m_db); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Runs statements as one script; a statement the file refuses (a DurationID taken) is
    // refused as it would be for that program.
    void run(const QString& sql) { sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

    // The rows of one statement with its parameters bound, or nothing when it fails.
    std::optional<QList<QVariantList>> rows(const QString& sql, const QList<QueryParameter>& parameters = {}) {
        sqlite3_stmt* statement = nullptr;
        // On failure SQLite leaves the statement null, so there is nothing to finalize on this way
        // out.
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return std::nullopt;
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            // Parameters go by name, the i-th of the list to ":p" and i, so the list has to keep
            // the order in which the translated statement declares them. Index 0 means that the
            // SQL does not mention the name.
            const int index =
                sqlite3_bind_parameter_index(statement, QStringLiteral(":p%1").arg(i).toUtf8().constData());
            const QVariant& value = parameters.at(i).Value();
            if (index == 0)
                continue;
            // Null is asked about before the type, since a null QVariant can still carry one and
            // would be bound as 0 or an empty text. The text is bound as transient because its
            // UTF-8 bytes are a temporary that ends with the call.
            if (value.isNull())
                sqlite3_bind_null(statement, index);
            else if (value.typeId() == QMetaType::Double)
                sqlite3_bind_double(statement, index, value.toDouble());
            else if (value.typeId() == QMetaType::QString)
                sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_int64(statement, index, value.toLongLong());
        }
        QList<QVariantList> result;
        int step = SQLITE_ROW;
        // The last code is kept beyond the loop: a statement can fail after giving some rows, as
        // when sum() passes 64 bits.
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            QVariantList row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // The type is asked of each value, not of the column, since SQLite may keep an
                // integer, a fraction and Null in the same column.
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    row << QVariant(qlonglong(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_FLOAT:
                    row << QVariant(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_NULL:
                    row << QVariant();
                    break;
                default:
                    row << QVariant(
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
                }
            }
            result << row;
        }
        sqlite3_finalize(statement);
        // Rows read before an error are dropped, so a caller never takes part of an answer for the
        // whole.
        if (step != SQLITE_DONE)
            return std::nullopt;
        return result;
    }

    // The first column of each row as a number. A failed statement gives an empty list, the same
    // as no rows, and Null gives 0. value_or returns a list of its own, which the loop keeps
    // alive.
    QList<qint64> numbers(const QString& sql) {
        QList<qint64> found;
        for (const QVariantList& row : rows(sql).value_or(QList<QVariantList>()))
            found << row.value(0).toLongLong();
        return found;
    }

private:
    sqlite3* m_db = nullptr;
};

// A history statement of the query dialect with the four parameters bound as the history
// query binds them.
QList<QueryParameter> Bound(const TranslatedStatement& statement, const HistoryChoices& choices,
                            const PeriodBounds& bounds) {
    // The list follows the statement's declarations one for one, as rows() binds by position.
    // Names are compared in lower case, and a name that is none of the first three gets the cost.
    QList<QueryParameter> parameters;
    for (const DeclaredParameter& declared : statement.parameters) {
        QueryParameter parameter(declared);
        const QString name = declared.name.toLower();
        if (name == u"cmpdate1")
            parameter = bounds.cmpDate1;
        else if (name == u"cmpdate2")
            parameter = bounds.cmpDate2;
        else if (name == u"cmpconnection")
            parameter = choices.cboConnectionsText;
        else
            parameter = static_cast<int>(choices.intCost);
        parameters << parameter;
    }
    return parameters;
}

// A summary with its traffic, from the history's own statements over the rows: the minutes'
// statement, each group then given the sums of the traffic's statement of the same group.
QStringList OverTheRows(OtherProgram& rows, const HistoryChoices& choices, const PeriodBounds& bounds) {
    // Both statements are read through the other program's connection, so the expected lines come
    // from the rows and not from the program's reading of its sums.
    const TranslatedStatement minutes = TranslateStatement(HistoryStatement(choices));
    const TranslatedStatement traffic = TranslateStatement(TrafficTable::SummaryStatement(choices));
    const auto minuteRows = rows.rows(minutes.sql, Bound(minutes, choices, bounds));
    const auto trafficRows = rows.rows(traffic.sql, Bound(traffic, choices, bounds));
    if (!minuteRows || !trafficRows)
        return {QStringLiteral("error")};
    // A total has no group column: its single traffic row is kept whole under an empty key.
    // Otherwise the first column is the group and mid(1) leaves the two sums.
    const bool total = choices.intSummarySelected == 2;
    QHash<QString, QVariantList> groups;
    for (const QVariantList& row : *trafficRows)
        groups.insert(total ? QString() : TrafficTable::GroupKey(row.at(0)), total ? row : row.mid(1));
    QStringList lines;
    // The minutes decide which groups appear. A group without traffic gets two Nulls, so its line
    // is as wide as the others; traffic of a group without minutes is left out. Minutes
    // (2001-05-10, 95) with traffic (2001-05-10, 3000, 100) give "2001-05-10|95|3000|100".
    for (QVariantList row : *minuteRows) {
        row << groups.value(total ? QString() : TrafficTable::GroupKey(row.at(0)),
                            QVariantList{QVariant(), QVariant()});
        lines << Line(row);
    }
    // Both sides are sorted, so the order of the rows is not part of the comparison.
    lines.sort();
    return lines;
}

// The same summary as the history window and the report get it.
QStringList AsTheProgramShowsIt(Database& database, const HistoryChoices& choices, const PeriodBounds& bounds) {
    // Reading the rows is inside the try as well as opening them, so a failure at either point
    // counts as an error of the summary.
    try {
        QueryDef query(database, QStringLiteral("Summary"), QString());
        TrafficColumns traffic;
        const std::shared_ptr<RowSource> rows = OpenHistoryRows(query, database, choices, bounds, &traffic);
        QStringList lines;
        for (const QVariantList& row : rows->ReadRows(0, static_cast<int>(rows->RowCount())))
            lines << Line(row);
        lines.sort();
        return lines;
    } catch (const AppError&) {
        // The same word as OverTheRows gives: a summary that fails over the rows must fail here
        // too, and one that fails on one side only is a difference.
        return {QStringLiteral("error")};
    }
}

const QDate kFirstDay(2001, 5, 10);
constexpr int kDays = 8; // DayIDs the other program writes, the last few without a day
constexpr int kIds = 40; // DurationIDs it writes, so that they meet often
// A fixed seed makes every ordinary run the same.
constexpr quint32 kSeed = 20240611;
// Each step compares twelve summaries, so a full run makes 1440 comparisons.
constexpr int kSteps = 120;

// A random change by the other program, as SQL.
class Changes {
public:
    // The generator is shared with the test, so adding or removing a draw anywhere changes all
    // later steps of a seed.
    Changes(QRandomGenerator& random, OtherProgram& other) : m_random(random), m_other(other) {}

    QString next() {
        // Drawn before the kind of change is chosen, so these draws are spent even by the kinds
        // that do not use them.
        const QString period =
            QStringLiteral("VALUES (%1, %2, '08:00:00', '09:00:00', %3, %4)").arg(id()).arg(day(), minutes(), name());
        switch (m_random.bounded(16)) {
        case 0:
            return QStringLiteral("INSERT INTO durations ") + period;
        case 1:
            // With SQLite's defaults a REPLACE removes the row in its way without firing delete
            // triggers, so the sums must learn of the lost minutes in another way. This and the
            // next case are two spellings of the same thing.
            return QStringLiteral("INSERT OR REPLACE INTO durations ") + period;
        case 2:
            return QStringLiteral("REPLACE INTO durations ") + period;
        case 3:
            // A period already there is changed in place: it takes the new day and minutes but
            // keeps its times and its connection.
            return QStringLiteral("INSERT INTO durations %1 ON CONFLICT (DurationID) DO UPDATE SET DayID = "
                                  "excluded.DayID, Duration = excluded.Duration")
                .arg(period);
        case 4: // onto a period that is there, mostly
            // With periods 3 and 7 there, renumbering 7 to 3 removes the old 3, whose minutes must
            // leave its day, while those of 7 stay counted once.
            return QStringLiteral("UPDATE OR REPLACE durations SET DurationID = %1 WHERE DurationID = %2")
                .arg(m_random.bounded(4) ? existing() : id())
                .arg(existing());
        case 5:
            // Without OR REPLACE, a number held by another period makes the file refuse the
            // update, and the sums must then stay as they were.
            return QStringLiteral("UPDATE durations SET DurationID = %1 WHERE DurationID = %2")
                .arg(id())
                .arg(existing());
        case 6: {
            // The rowid comes from one period and the DurationID is drawn apart from it, so a
            // single insert can run into two different rows and replace both.
            const QList<qint64> rowids = m_other.numbers(QStringLiteral("SELECT rowid FROM durations ORDER BY rowid"));
            const qint64 rowid = rowids.isEmpty() ? 1 : rowids.at(m_random.bounded(int(rowids.size())));
            return QStringLiteral("INSERT OR REPLACE INTO durations (rowid, DurationID, DayID, FromTime, ToTime, "
                                  "Duration, ConnectionName) VALUES (%1, %2, %3, '08:00:00', '09:00:00', %4, %5)")
                .arg(rowid)
                .arg(id())
                .arg(day(), minutes(), name());
        }
        case 7:
            // One time in three a whole day goes at once. When day() gives NULL the comparison
            // matches no row, and nothing is deleted.
            return m_random.bounded(3) == 0
                       ? QStringLiteral("DELETE FROM durations WHERE DayID = %1").arg(day())
                       : QStringLiteral("DELETE FROM durations WHERE DurationID = %1").arg(existing());
        case 8:
            return QStringLiteral("UPDATE durations SET Duration = %1 WHERE DurationID = %2")
                .arg(minutes())
                .arg(existing());
        case 9:
            // The minutes stay the same but move from one day and connection to another, so both
            // groups change.
            return QStringLiteral("UPDATE durations SET DayID = %1, ConnectionName = %2 WHERE DurationID = %3")
                .arg(day(), name())
                .arg(existing());
        case 10:
            // id() need not name a period, so traffic can be there before its period or without
            // one; it has to count once a period takes that number.
            return QStringLiteral("INSERT OR REPLACE INTO traffic VALUES (%1, %2, %3)").arg(id()).arg(bytes(), bytes());
        case 11:
            return QStringLiteral("DELETE FROM traffic WHERE DurationID = %1").arg(id());
        case 12:
            return QStringLiteral("UPDATE traffic SET BytesIn = %1 WHERE DurationID = %2").arg(bytes()).arg(id());
        case 13:
            return QStringLiteral("UPDATE OR REPLACE traffic SET DurationID = %1 WHERE DurationID = %2")
                .arg(id())
                .arg(id());
        case 14:
            // The rollback must undo what the triggers wrote along with the rows themselves.
            return QStringLiteral("BEGIN; REPLACE INTO durations %1; DELETE FROM durations WHERE DurationID = %2; "
                                  "ROLLBACK")
                .arg(period)
                .arg(existing());
        default:
            // Minutes no summary can take from the sums go again.
            return QStringLiteral("UPDATE durations SET Duration = %1 WHERE typeof(Duration) <> 'integer' "
                                  "OR abs(Duration) > 100000")
                .arg(m_random.bounded(300));
        }
    }

private:
    int id() { return m_random.bounded(kIds); }
    qint64 existing() {
        // The fixed order makes the same draw pick the same period when a seed is run again. An
        // empty table falls back to any number, as bounded() needs a range that is not empty.
        const QList<qint64> ids =
            m_other.numbers(QStringLiteral("SELECT DurationID FROM durations ORDER BY DurationID"));
        return ids.isEmpty() ? id() : ids.at(m_random.bounded(int(ids.size())));
    }
    QString day() {
        // One in twenty has no day; the others are 0 to 7, of which 5 to 7 have no row in `days`.
        return m_random.bounded(20) == 0 ? QStringLiteral("NULL") : QString::number(m_random.bounded(kDays));
    }
    QString name() {
        static const QStringList names = {QStringLiteral("'Home'"), QStringLiteral("'Work'"), QStringLiteral("NULL")};
        return names.at(m_random.bounded(3));
    }
    // Mostly whole minutes; now and then what only another program writes: Null, a fraction,
    // minutes past 32 bits, minutes whose sum with any other passes 64 bits.
    QString minutes() {
        // Each unusual value comes once in forty draws, so nine in ten are ordinary minutes from 0
        // to 299.
        switch (m_random.bounded(40)) {
        case 0:
            return QStringLiteral("NULL");
        case 1:
            return QStringLiteral("2.5");
        case 2:
            return QStringLiteral("3000000000");
        case 3:
            return QStringLiteral("9223372036854775807");
        default:
            return QString::number(m_random.bounded(300));
        }
    }
    QString bytes() {
        // The second case is the largest 64-bit integer: one more byte in the same sum overflows
        // it.
        switch (m_random.bounded(40)) {
        case 0:
            return QStringLiteral("NULL");
        case 1:
            return QStringLiteral("9223372036854775807");
        default:
            return QString::number(m_random.bounded(1'000'000));
        }
    }

    // Both are only referred to, so they must outlive this object.
    QRandomGenerator& m_random;
    OtherProgram& m_other;
};

} // namespace

// One slot holds the whole run, since every step builds on the file the steps before it left.
class tst_KeptSums : public QObject {
    Q_OBJECT

private slots:
    void everySummaryAsOverTheRows();
};

void tst_KeptSums::everySummaryAsOverTheRows() {
    // Setting the variable to the seed of a failure message repeats that run. A value that is not
    // a number counts as 0.
    const quint32 seed = qEnvironmentVariableIsSet("LINETALLY_SUMS_SEED")
                             ? quint32(qEnvironmentVariableIntValue("LINETALLY_SUMS_SEED"))
                             : kSeed;
    QRandomGenerator random(seed);
    // The program opens the file first, so its tables and triggers are in place before the other
    // connection writes.
    OpenedTrafficFile f;
    Database& program = f.db();
    OtherProgram other(f.file.path());
    Changes changes(random, other);
    // DayIDs 0 to 4 stand for 2001-05-10 to 2001-05-14. The script is kept because it runs again
    // after each Clear History, and OR IGNORE lets it pass over days that are there.
    QString days;
    for (int d = 0; d < kDays - 3; ++d)
        days += QStringLiteral("INSERT OR IGNORE INTO days VALUES (%1, '%2'); ")
                    .arg(d)
                    .arg(kFirstDay.addDays(d).toString(Qt::ISODate));
    other.run(days);

    QStringList done;
    int overTheSums = 0;
    for (int step = 0; step < kSteps; ++step) {
        // One to three changes before the summaries look.
        for (int change = random.bounded(1, 4); change > 0; --change) {
            // Of 24 equal draws, 0 clears the history, 1 to 3 record a period, and the other
            // twenty are changes by the other program.
            const int kind = random.bounded(24);
            if (kind == 0) {
                ClearHistory(program, &TrafficTable::Clear);
                done << QStringLiteral("Clear History");
                other.run(days);
            } else if (kind <= 3) {
                const int minutes = random.bounded(1, 200);
                // The end is worked out from the minutes, so the times and the duration agree. At
                // most 199 minutes from 10:00 end at 13:19, never past midnight.
                const DurationRecord period{QTime(10, 0), QTime(10, 0).addSecs(60 * minutes), minutes,
                                            random.bounded(2) ? QStringLiteral("Home") : QStringLiteral("Work")};
                const LinkTraffic traffic{random.bounded(100'000), random.bounded(10'000)};
                // The traffic is written under the DurationID handed to the callback, so it
                // belongs to the period being recorded.
                SaveDuration(program, period, kFirstDay.addDays(random.bounded(kDays - 3)),
                             [&](Database& database, qint32 id) { TrafficTable::Record(database, id, traffic); });
                done << QStringLiteral("recorded %1 minutes").arg(minutes);
            } else {
                // Noted whether or not the file takes it, so the list of steps holds refused
                // statements too.
                done << changes.next();
                other.run(done.last());
            }
        }

        // Every summary of the whole range, or of one day.
        HistoryChoices choices;
        PeriodBounds bounds;
        choices.intScopeSelected = 1;
        if (random.bounded(2)) {
            choices.intOptionSelected = 6;
            bounds = {QDate(2001, 1, 1), QDate(2001, 12, 31)};
        } else {
            choices.intOptionSelected = 4;
            // Only the first date is set for a single day; the second keeps its default.
            bounds.cmpDate1 = kFirstDay.addDays(random.bounded(kDays - 3));
        }
        choices.intCost = qint16(random.bounded(1, 10));
        for (qint16 summary = 0; summary <= 2; ++summary) {
            for (const bool cost : {false, true}) {
                for (const bool oneConnection : {false, true}) {
                    choices.intSummarySelected = summary;
                    choices.boolCostSelected = cost;
                    choices.intConnectionSelected = oneConnection ? 1 : 0;
                    choices.cboConnectionsText = QStringLiteral("Home");
                    // Nothing changes the file between the two readings, so any difference comes
                    // from how the summary was made.
                    const QStringList shown = AsTheProgramShowsIt(program, choices, bounds);
                    const QStringList expected = OverTheRows(other, choices, bounds);
                    // The first difference ends the run. The message shows the last eight steps,
                    // and its date tells the range: 2001-01-01 means the whole year, a date in May
                    // that single day.
                    if (shown != expected) {
                        QFAIL(qPrintable(
                            QStringLiteral("seed %1, step %2, summary %3, cost %4, one connection %5, "
                                           "on %6\nsteps:\n  %7\nshown:\n  %8\nover the rows:\n  %9")
                                .arg(seed)
                                .arg(step)
                                .arg(summary)
                                .arg(cost)
                                .arg(oneConnection)
                                .arg(bounds.cmpDate1.toString(Qt::ISODate),
                                     done.mid(std::max<qsizetype>(0, done.size() - 8)).join(QStringLiteral("\n  ")),
                                     shown.join(QStringLiteral("\n  ")), expected.join(QStringLiteral("\n  ")))));
                    }
                }
            }
        }
        // Asked after the comparisons, so that the summaries meet the sums just as the changes
        // left them and not already worked out by these calls.
        if (DayTotals::Usable(program) && TrafficDayTotals::Refresh(program))
            ++overTheSums;
    }
    // The run is of use only while the sums serve most summaries.
    QVERIFY2(overTheSums > kSteps / 2,
             qPrintable(QStringLiteral("seed %1: %2 of %3").arg(seed).arg(overTheSums).arg(kSteps)));
}

// No window is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_KeptSums)
#include "tst_KeptSums.moc"
