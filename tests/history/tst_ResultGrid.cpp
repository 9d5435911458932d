// The history window's result grid: formatting, fetching as it scrolls, copying and export.

#include "common/TranslationFixture.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakeRowSource.h"
#include "history/ResultGrid.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// Rows as a details query gives them: the day and times as text, Duration and Minutes as whole
// numbers, Hours as a double. The second row's null name covers a cell that shows as empty text.
// Each call makes a new source, so one test's reads don't show up in another's.
std::shared_ptr<FakeRowSource> DetailRows() {
    return std::make_shared<FakeRowSource>(
        QStringList{"Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"},
        QList<QVariantList>{
            {QStringLiteral("2001-07-05"), QStringLiteral("09:05:00"), QStringLiteral("10:35:07"), qlonglong(91), 2.0,
             qlonglong(31), QStringLiteral("Home")},
            {QStringLiteral("2001-07-06"), QStringLiteral("23:00:00"), QStringLiteral("23:59:00"), qlonglong(60), 1.0,
             qlonglong(0), QVariant()},
        });
}

// Goes through data() with its default display role, so the cells come back as the user sees them
// and not as the source holds them. The row is not checked here, so callers pass one the source
// has.
QStringList ModelRow(const ResultGridModel& model, int row) {
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells.append(model.data(model.index(row, c)).toString());
    return cells;
}

// Takes the display text of the headers, so with a translation installed these are the translated
// names and not the source's own column names.
QStringList Headers(const ResultGridModel& model) {
    QStringList names;
    for (int c = 0; c < model.columnCount(); ++c)
        names.append(model.headerData(c, Qt::Horizontal).toString());
    return names;
}

} // namespace

// Qt Test runs a slot once for each row of the slot that shares its name plus "_data". Each test
// builds its own model or grid, message box and row source, so no state passes between them except
// the clipboard, which belongs to the whole application.
class tst_ResultGrid : public QObject {
    Q_OBJECT

private slots:
    void formatsValues_data();
    void formatsValues();
    void onlyTheDateColumnShowsDays_data();
    void onlyTheDateColumnShowsDays();
    void showsEveryColumnReadOnly();
    void fetchesRowsAsTheGridScrolls();
    void keepsOnlyAFewPages();
    void readsOnThroughAResultStillBeingRead();
    void unreadableRowsReportOnce();
    void copiesSelectedCells();
    void exportsEveryRowAsCsv_data();
    void exportsEveryRowAsCsv();
    void failedExportLeavesNoFile_data();
    void failedExportLeavesNoFile();
    void cancelledExportWritesNothing();
};

// The column name is part of the input because the format depends on it as well as on the value.
// The date column is spelled with a trailing space, "Date ", and the last row shows that "Date"
// without it is treated as an ordinary column.
void tst_ResultGrid::formatsValues_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("null") << "Date " << QVariant() << QString();
    // A variant with a number type but no value. Converted directly it would give 0, so null has
    // to be recognised before the number is formatted.
    QTest::newRow("null number") << "Duration" << QVariant(QMetaType::fromType<qlonglong>()) << QString();
    QTest::newRow("day") << "Date " << QVariant(QStringLiteral("2001-07-05")) << "05/07/2001";
    // Days may arrive as real dates as well as ISO text, and both come out as day/month/year.
    QTest::newRow("day as date") << "Date " << QVariant(QDate(2024, 2, 29)) << "29/02/2024";
    QTest::newRow("time of day") << "From " << QVariant(QStringLiteral("09:05:07")) << "09:05:07";
    QTest::newRow("time as time") << "To " << QVariant(QTime(23, 4, 5)) << "23:04:05";
    QTest::newRow("whole number") << "Duration" << QVariant(qlonglong(1234567)) << "1234567";
    // A double without a fraction loses its decimal point, so 2.0 reads like a whole number, while
    // 2.5 further down keeps its fraction.
    QTest::newRow("whole double") << "Hours" << QVariant(2.0) << "2";
    QTest::newRow("negative whole double") << "Total Cost" << QVariant(-15.0) << "-15";
    QTest::newRow("fraction") << "Total Cost" << QVariant(2.5) << "2.5";
    QTest::newRow("name") << "Connection Name" << QVariant(QStringLiteral("My ISP, 2")) << "My ISP, 2";
    // Month 13 makes this no valid day, so the text is passed through unchanged rather than
    // blanked.
    QTest::newRow("not a day") << "Date " << QVariant(QStringLiteral("2001-13-05")) << "2001-13-05";
    QTest::newRow("empty text") << "Connection Name" << QVariant(QString(QLatin1String(""))) << QString();
    // Only a date column's texts are days.
    QTest::newRow("a name that reads as a day")
        << "Connection Name" << QVariant(QStringLiteral("2023-12-31")) << "2023-12-31";
    QTest::newRow("a day in a column of another name")
        << "Date" << QVariant(QStringLiteral("2023-12-31")) << "2023-12-31";
}

// FormatValue is called on the class itself, so these cases need neither a source nor a grid.
void tst_ResultGrid::formatsValues() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(ResultGridModel::FormatValue(column, value), shown);
}

// A connection named like a day: a name on screen, in Copy and in the CSV export alike.
void tst_ResultGrid::onlyTheDateColumnShowsDays_data() {
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("by connection") << QStringList{"Connection Name", "Total Duration"}
                                   << QVariantList{QStringLiteral("2023-12-31"), qlonglong(60)}
                                   << QStringList{"2023-12-31", "60"};
    // The same text stands in the first and the last column. Only the first becomes 31/12/2023, so
    // a format chosen from the look of the value alone would fail here.
    QTest::newRow("details") << QStringList{"Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"}
                             << QVariantList{QStringLiteral("2023-12-31"),
                                             QStringLiteral("23:00:00"),
                                             QStringLiteral("23:59:00"),
                                             qlonglong(59),
                                             qlonglong(0),
                                             qlonglong(59),
                                             QStringLiteral("2023-12-31")}
                             << QStringList{"31/12/2023", "23:00:00", "23:59:00", "59", "0", "59", "2023-12-31"};
}

// The one list of expected texts is checked against three outputs in turn: the model's cells, the
// clipboard and the CSV file. A change that formats one of them differently from the others fails
// here.
void tst_ResultGrid::onlyTheDateColumnShowsDays() {
    QFETCH(QStringList, columns);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, shown);
    FakeMessageBox messages;
    ResultGrid grid(messages);
    grid.rows().setSource(std::make_shared<FakeRowSource>(columns, QList<QVariantList>{values}));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(ModelRow(grid.rows(), 0), shown);

    grid.selectAll();
    // Emptied first, so that text left by an earlier copy can't pass for this one.
    QGuiApplication::clipboard()->clear();
    grid.copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), shown.join(u'\t'));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.csv"));
    // Called on the model directly, without the save dialog that the export action goes through.
    grid.rows().WriteCsv(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Plain joining is enough for the expected text because no value here holds a comma, a quote
    // or a line break. The header keeps the trailing spaces of the column names.
    QCOMPARE(QString::fromUtf8(file.readAll()), columns.join(u',') + "\r\n" + shown.join(u',') + "\r\n");
    QVERIFY(messages.shown.isEmpty());
}

void tst_ResultGrid::showsEveryColumnReadOnly() {
    FakeMessageBox messages;
    ResultGrid grid(messages);
    grid.rows().setSource(DetailRows());

    QCOMPARE(Headers(grid.rows()),
             (QStringList{"Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"}));
    QCOMPARE(ModelRow(grid.rows(), 0), (QStringList{"05/07/2001", "09:05:00", "10:35:07", "91", "2", "31", "Home"}));
    QCOMPARE(ModelRow(grid.rows(), 1), (QStringList{"06/07/2001", "23:00:00", "23:59:00", "60", "1", "0", ""}));

    // Nothing can be edited, added or removed.
    const QModelIndex cell = grid.rows().index(0, 6);
    QVERIFY(!(grid.rows().flags(cell) & Qt::ItemIsEditable));
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    // The model refuses the change by returning false. The cell is read again below to show that
    // the value stayed as it was.
    QVERIFY(!grid.rows().setData(cell, QStringLiteral("Other")));
    QVERIFY(!grid.rows().insertRows(0, 1));
    QVERIFY(!grid.rows().removeRows(0, 1));
    QCOMPARE(grid.rows().data(cell).toString(), QStringLiteral("Home"));

    // A result with no rows still shows its column headers; no result shows nothing.
    grid.rows().setSource(std::make_shared<FakeRowSource>(QStringList{"Total Duration"}, QList<QVariantList>{}));
    QCOMPARE(Headers(grid.rows()), QStringList{"Total Duration"});
    QCOMPARE(grid.rows().rowCount(), 0);
    // Taking the source away is allowed and leaves the model without columns, unlike a source with
    // no rows, which keeps its headers.
    grid.rows().setSource(nullptr);
    QCOMPARE(grid.rows().columnCount(), 0);
}

void tst_ResultGrid::fetchesRowsAsTheGridScrolls() {
    FakeMessageBox messages;
    ResultGrid grid(messages);
    // Small on purpose, so that the rows run past the bottom and the scroll bar has a range to
    // move through.
    grid.resize(400, 200);
    const auto rows = std::make_shared<FakeRowSource>(QStringList{"a", "b"}, FakeRowSource::NumberedRows(10000, 2));
    grid.rows().setSource(rows);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // On screen: the first page only, read once however often it is painted.
    QCOMPARE(grid.rows().rowCount(), ResultGridModel::PageRows);
    // Rows are read when cells are painted, which may happen after the window is exposed, hence
    // the wait.
    QTRY_VERIFY(!rows->reads.isEmpty());
    // repaint() paints before it returns, so a second read of the same page would already be in
    // the list on the next line.
    grid.viewport()->repaint();
    QCOMPARE(rows->reads, (QList<QPair<qsizetype, int>>{{0, ResultGridModel::PageRows}}));

    // Scrolling to the end of what is there brings the next page in.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QTRY_COMPARE(grid.rows().rowCount(), 2 * ResultGridModel::PageRows);
    // Bringing in the next page only raises the row count. Its cells are not read until they are
    // painted, so there is still just the first read.
    QCOMPARE(rows->reads.size(), 1);
    grid.scrollToBottom();
    QTRY_VERIFY(rows->reads.contains({ResultGridModel::PageRows, ResultGridModel::PageRows}));
    // The row number comes from the current count and not from two pages, since scrolling to the
    // bottom may have brought in further rows by now.
    const QModelIndex last = grid.rows().index(grid.rows().rowCount() - 1, 1);
    QCOMPARE(grid.rows().data(last).toString(), QStringLiteral("r%1c1").arg(grid.rows().rowCount() - 1));
    QVERIFY(grid.rows().rowCount() < 10000);

    // Every row can be reached.
    while (grid.rows().canFetchMore(QModelIndex()))
        grid.rows().fetchMore(QModelIndex());
    QCOMPARE(grid.rows().rowCount(), 10000);
    QCOMPARE(grid.rows().data(grid.rows().index(9999, 0)).toString(), QStringLiteral("r9999c0"));
}

// A result whose first rows are there and whose rest is still being read: the grid shows
// those rows at once, and reading on to the end brings every row, however many there are.
void tst_ResultGrid::readsOnThroughAResultStillBeingRead() {
    ResultGridModel model;
    // The 17 extra rows make the last page a partial one, so the end of the result doesn't fall on
    // a page boundary.
    const qsizetype total = 5 * ResultGridModel::PageRows + 17;
    const auto rows = std::make_shared<FakeRowSource>(QStringList{"a", "b"}, FakeRowSource::NumberedRows(total, 2));
    // Three rows more than a page are ready. The model still starts with exactly one page, and the
    // fetches that follow have to go past what has been read so far.
    rows->readSoFar = ResultGridModel::PageRows + 3;
    model.setSource(rows);
    QCOMPARE(model.rowCount(), ResultGridModel::PageRows);
    // Setting a source counts rows but fetches no cells.
    QVERIFY(rows->reads.isEmpty());
    QVERIFY(model.canFetchMore(QModelIndex()));

    int fetches = 0;
    // One page is there already, so four pages and 17 rows remain, which takes at least five
    // fetches at no more than a page each. The limit of 100 ends the loop if the model keeps
    // promising more.
    while (model.canFetchMore(QModelIndex()) && fetches < 100) {
        const int before = model.rowCount();
        model.fetchMore(QModelIndex());
        // Each fetch must add rows while the model says there are more, or a view that keeps
        // asking would never reach the end.
        QVERIFY(model.rowCount() > before);
        QVERIFY(model.rowCount() - before <= ResultGridModel::PageRows);
        ++fetches;
    }
    QCOMPARE(model.rowCount(), total);
    QVERIFY(rows->IsReadToTheEnd());
    QCOMPARE(model.CellText(total - 1, 1), QStringLiteral("r%1c1").arg(total - 1));
    // One row past the end gives empty text.
    QCOMPARE(model.CellText(total, 0), QString());
}

void tst_ResultGrid::keepsOnlyAFewPages() {
    ResultGridModel model;
    // Two pages more than the model holds, so that exactly pages 0 and 1 have been dropped after
    // one pass through them all.
    const int pages = ResultGridModel::CachedPages + 2;
    const auto rows = std::make_shared<FakeRowSource>(
        QStringList{"a"}, FakeRowSource::NumberedRows(pages * ResultGridModel::PageRows, 1));
    model.setSource(rows);
    QVERIFY(rows->reads.isEmpty());

    // CellText reaches rows beyond the model's present row count, so no fetchMore is needed.
    // Asking for the second row of each page shows that a read starts at the page boundary and not
    // at the row asked for.
    for (int page = 0; page < pages; ++page)
        QCOMPARE(model.CellText(page * ResultGridModel::PageRows + 1, 0),
                 QStringLiteral("r%1c0").arg(page * ResultGridModel::PageRows + 1));
    QCOMPARE(rows->reads.size(), pages);

    // The latest pages are still held; the first ones were let go and are read again.
    model.CellText((pages - 1) * ResultGridModel::PageRows, 0);
    // Page number pages - CachedPages, which is 2, is the oldest one still held. Neither this call
    // nor the one before it may add a read.
    model.CellText((pages - ResultGridModel::CachedPages) * ResultGridModel::PageRows, 0);
    QCOMPARE(rows->reads.size(), pages);
    QCOMPARE(model.CellText(0, 0), QStringLiteral("r0c0"));
    // Page 0 had been let go, so asking for it costs one more read, again of the whole page.
    QCOMPARE(rows->reads.size(), pages + 1);
    QCOMPARE(rows->reads.last(), (QPair<qsizetype, int>{0, ResultGridModel::PageRows}));
}

// Two cells fail but one message is expected, since a box for each painted cell would bury the
// user in them. The failing cells themselves read as empty text.
void tst_ResultGrid::unreadableRowsReportOnce() {
    FakeMessageBox messages;
    ResultGrid grid(messages);
    const auto rows = std::make_shared<FakeRowSource>(QStringList{"a"}, FakeRowSource::NumberedRows(10, 1));
    rows->failFrom = 0;
    grid.rows().setSource(rows);

    QCOMPARE(grid.rows().data(grid.rows().index(0, 0)).toString(), QString());
    QCOMPARE(grid.rows().data(grid.rows().index(1, 0)).toString(), QString());
    // The message may arrive from the event loop after data() has returned, so the test waits for
    // it.
    QTRY_COMPARE(messages.texts(), QStringList{"Error number: 3021\r\nDescription: No current record."});
    QCOMPARE(messages.shown.first().caption, QStringLiteral("Linetally 1.0"));
}

void tst_ResultGrid::copiesSelectedCells() {
    FakeMessageBox messages;
    ResultGrid grid(messages);
    grid.rows().setSource(DetailRows());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The context menu policy checked below builds the menu from the widget's own actions, so an
    // action that was not added to the grid would be missing from it.
    QVERIFY(grid.actions().contains(grid.copyAction()));
    QCOMPARE(grid.copyAction()->text(), QStringLiteral("Copy"));
    QCOMPARE(grid.exportAction()->text(), QStringLiteral("Export to CSV..."));
    QCOMPARE(grid.contextMenuPolicy(), Qt::ActionsContextMenu);

    // A block of cells: the rows as lines, the cells joined by tabs, as shown.
    const QItemSelection block(grid.rows().index(0, 0), grid.rows().index(1, 3));
    grid.selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
    QGuiApplication::clipboard()->clear();
    grid.copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("05/07/2001\t09:05:00\t10:35:07\t91\n06/07/2001\t23:00:00\t23:59:00\t60"));

    // Ctrl+C on the grid, with cells apart: the gaps stay empty.
    grid.selectionModel()->select(grid.rows().index(0, 1), QItemSelectionModel::ClearAndSelect);
    grid.selectionModel()->select(grid.rows().index(1, 3), QItemSelectionModel::Select);
    QGuiApplication::clipboard()->clear();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("09:05:00\t\t\n\t\t60"));
    QVERIFY(messages.shown.isEmpty());
}

// In any language: the grid's headers are the language's, the CSV's header row the output names.
void tst_ResultGrid::exportsEveryRowAsCsv_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("longer texts") << Longer;
}

void tst_ResultGrid::exportsEveryRowAsCsv() {
    QFETCH(QString, language);
    // Installed before the grid is built, and as a local declared first it is destroyed after the
    // grid.
    const InstalledTranslation translation(language);
    FakeMessageBox messages;
    ResultGrid grid(messages);
    // The first three rows carry the awkward cases: a comma with quotes, a line break next to a
    // null, and characters outside ASCII with a fraction.
    QList<QVariantList> values = {
        {QStringLiteral("2001-07-05"), QStringLiteral("Dial, \"fast\""), qlonglong(91)},
        {QStringLiteral("2001-07-06"), QStringLiteral("line\nbreak"), QVariant()},
        {QStringLiteral("2001-07-07"), QStringLiteral("Café ☎"), 1.5},
    };
    // More rows than a page, none of them fetched by the grid yet.
    for (int i = 0; i < ResultGridModel::PageRows; ++i)
        values.append({QStringLiteral("2002-01-01"), QStringLiteral("Home"), qlonglong(i)});
    const auto rows = std::make_shared<FakeRowSource>(QStringList{"Date ", "Connection Name", "Total Cost"}, values);
    grid.rows().setSource(rows);
    QStringList headers;
    // The expected headers are looked up under the model's translation context, with the output
    // names as keys.
    for (const char* name : {"Date ", "Connection Name", "Total Cost"})
        headers.append(language.isEmpty() ? QString::fromLatin1(name)
                                          : LongerTexts().translate("ResultGridModel", name));
    QCOMPARE(Headers(grid.rows()), headers);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.csv"));
    QWidget* askedFor = nullptr;
    // Stands in for the real save dialog, which would block the test, and notes the parent it was
    // given.
    grid.setSavePathDialog([&](QWidget* parent) {
        askedFor = parent;
        return path;
    });

    grid.exportAction()->trigger();

    QCOMPARE(askedFor, grid.window());
    QVERIFY(messages.shown.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Fields with a comma, quote or line break are wrapped in quotes, and inner quotes are
    // doubled. The break inside a field stays a bare line feed while rows end in CR LF, and the
    // null leaves nothing after the last comma.
    QString expected = QStringLiteral("Date ,Connection Name,Total Cost\r\n"
                                      "05/07/2001,\"Dial, \"\"fast\"\"\",91\r\n"
                                      "06/07/2001,\"line\nbreak\",\r\n"
                                      "07/07/2001,Café ☎,1.5\r\n");
    for (int i = 0; i < ResultGridModel::PageRows; ++i)
        expected += QStringLiteral("01/01/2002,Home,%1\r\n").arg(i);
    // Compared as bytes, so the encoding counts too: UTF-8 with no byte order mark in front.
    QCOMPARE(text, expected.toUtf8());
    // The export may leave nothing beside the file itself, such as a temporary one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.csv"});
}

void tst_ResultGrid::failedExportLeavesNoFile_data() {
    QTest::addColumn<bool>("unwritableFolder");
    QTest::addColumn<bool>("rowsFailHalfWay");
    QTest::addColumn<int>("errorNumber");
    QTest::newRow("folder missing") << true << false << 75;
    QTest::newRow("rows unreadable half way") << false << true << 3021;
}

// Covers a failure before anything can be written and one after part of the rows could be read. In
// both cases the user gets a single message and no partial file stays behind.
void tst_ResultGrid::failedExportLeavesNoFile() {
    QFETCH(bool, unwritableFolder);
    QFETCH(bool, rowsFailHalfWay);
    QFETCH(int, errorNumber);
    FakeMessageBox messages;
    ResultGrid grid(messages);
    const auto rows = std::make_shared<FakeRowSource>(QStringList{"a"},
                                                      FakeRowSource::NumberedRows(3 * ResultGridModel::PageRows, 1));
    if (rowsFailHalfWay)
        rows->failFrom = 2 * ResultGridModel::PageRows;
    grid.rows().setSource(rows);
    QTemporaryDir dir;
    // The subfolder is never created, so the file can't be opened for writing.
    const QString folder = unwritableFolder ? dir.filePath(QStringLiteral("missing")) : dir.path();
    const QString path = folder + QStringLiteral("/history.csv");
    grid.setSavePathDialog([&](QWidget*) { return path; });

    grid.exportAction()->trigger();

    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(
        messages.shown.first().text.startsWith(QStringLiteral("Error number: %1\r\nDescription: ").arg(errorNumber)),
        qPrintable(messages.shown.first().text));
    QCOMPARE(messages.shown.first().caption, QStringLiteral("Linetally 1.0"));
    QVERIFY(!QFile::exists(path));
    // Hidden files are listed too, so a partly written file under a hidden name would also be
    // found.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void tst_ResultGrid::cancelledExportWritesNothing() {
    FakeMessageBox messages;
    ResultGrid grid(messages);
    const auto rows = DetailRows();
    grid.rows().setSource(rows);
    // An empty path is how the dialog reports that the user cancelled.
    grid.setSavePathDialog([](QWidget*) { return QString(); });
    grid.exportAction()->trigger();
    // The grid is never shown, so painting can't cause reads. An empty list therefore means that
    // the export stopped before it touched the rows.
    QVERIFY(rows->reads.isEmpty());
    QVERIFY(messages.shown.isEmpty());
}

// Supplies main() with the application object that the grid, the clipboard and the event loop
// need.
QTEST_MAIN(tst_ResultGrid)
#include "tst_ResultGrid.moc"
