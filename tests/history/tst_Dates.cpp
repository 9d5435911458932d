// Period dates: the checks of typed texts, date texts, the far ends of periods, and the
// period step that turns the chosen period into the two date parameters.

#include "common/AppError.h"
#include "common/AppInfo.h"
#include "fakes/FakeMessageBox.h"
#include "history/Dates.h"
#include "history/PeriodStep.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// What the period step gives for one choice: both bounds, "Unknown Date!!", or the error of
// a date text that names no date.
enum class Outcome { Bounds, UnknownDate, Raises };

// The dates stay null unless the outcome is Bounds, and the error number stays 0 unless it is
// Raises, so a test reads just the members that belong to its outcome.
struct StepResult {
    Outcome outcome = Outcome::Bounds;
    QDate cmpDate1;
    QDate cmpDate2;
    int errorNumber = 0;
    QList<FakeMessageBox::Shown> messages;
};

// Folds the three ways the step can end into one value. Just AppError is caught: an exception of
// another type leaves this function and fails the test.
StepResult RunStep(const HistoryChoices& choices, const QDate& today) {
    StepResult result;
    FakeMessageBox box;
    try {
        const std::optional<PeriodBounds> bounds = RunPeriodStep(choices, today, box);
        if (bounds) {
            result.cmpDate1 = bounds->cmpDate1;
            result.cmpDate2 = bounds->cmpDate2;
        } else {
            // An empty optional is how the step reports a date it refuses; the text shown to the
            // user is in the box, not in the return value.
            result.outcome = Outcome::UnknownDate;
        }
    } catch (const AppError& error) {
        result.outcome = Outcome::Raises;
        result.errorNumber = error.number();
    }
    // The box is declared outside the try block, so messages shown before an error was raised are
    // still copied here.
    result.messages = box.shown;
    return result;
}

// Choice 4 with its three boxes in the order day, month, year. The texts go in unaltered, so a row
// can pass blanks, signs or placeholders.
HistoryChoices OnDay(const QString& day, const QString& month, const QString& year) {
    HistoryChoices choices;
    choices.intOptionSelected = 4;
    choices.txtDayMonthYear = {day, month, year};
    return choices;
}

// Choice 5, whose two boxes are month and then year.
HistoryChoices OnMonth(const QString& month, const QString& year) {
    HistoryChoices choices;
    choices.intOptionSelected = 5;
    choices.txtMonthYear = {month, year};
    return choices;
}

// Choice 6, whose single box holds the year.
HistoryChoices OnYear(const QString& year) {
    HistoryChoices choices;
    choices.intOptionSelected = 6;
    choices.txtYear = year;
    return choices;
}

// Sets the choice and leaves every text box at its default. It serves choices 0 to 3, which take
// their dates from today.
HistoryChoices Option(qint16 index) {
    HistoryChoices choices;
    choices.intOptionSelected = index;
    return choices;
}

// Expected as the second date whenever the choice is a single day, where just the first date
// carries a value.
const QDate kZero(1899, 12, 30);
// Passed as today in rows whose expected result comes from the typed texts alone.
const QDate kAnyDay(2001, 5, 10);

} // namespace

// QFETCH and addColumn need both types known to the meta-type system. The macro has to stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(linetally::HistoryChoices)
Q_DECLARE_METATYPE(Outcome)

class tst_Dates : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by the _data suffix and runs the slot once for each row,
    // so both names must change together.
    void periodStep_data();
    void periodStep();
    void checksConvertTextsToWholeNumbers_data();
    void checksConvertTextsToWholeNumbers();
    void dateTexts_data();
    void dateTexts();
    void periodEnds();
};

// Each row must stream its values in the order and with the types of these columns. The three
// helpers below see to that, one for each outcome.
void tst_Dates::periodStep_data() {
    QTest::addColumn<HistoryChoices>("choices");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QDate>("cmpDate1");
    QTest::addColumn<QDate>("cmpDate2");

    // Takes a QByteArray because the loop over the years builds its names at run time; the literal
    // names convert to it.
    const auto bounds = [](const QByteArray& name, const HistoryChoices& choices, QDate today, QDate date1,
                           QDate date2) {
        QTest::newRow(name.constData()) << choices << today << Outcome::Bounds << date1 << date2;
    };
    // The two null dates just fill the columns, since periodStep compares dates for the Bounds
    // outcome alone.
    const auto unknown = [](const char* name, const HistoryChoices& choices) {
        QTest::newRow(name) << choices << kAnyDay << Outcome::UnknownDate << QDate() << QDate();
    };
    // Stands for texts that pass the separate checks of day, month and year but together make no
    // date.
    const auto raises = [](const char* name, const HistoryChoices& choices, QDate today = kAnyDay) {
        QTest::newRow(name) << choices << today << Outcome::Raises << QDate() << QDate();
    };

    // Today and this week: the seven days ending today, the later date first.
    bounds("today", Option(0), QDate(2001, 5, 10), QDate(2001, 5, 10), kZero);
    // Six days back from today makes seven days with both ends counted: 10 May less 6 is 4 May.
    bounds("week 10 May", Option(1), QDate(2001, 5, 10), QDate(2001, 5, 10), QDate(2001, 5, 4));
    bounds("week 7 May stays in May", Option(1), QDate(2001, 5, 7), QDate(2001, 5, 7), QDate(2001, 5, 1));
    bounds("week 3 May reaches April", Option(1), QDate(2001, 5, 3), QDate(2001, 5, 3), QDate(2001, 4, 27));
    // Shows the leap day by a difference of one: 2 March less 6 days is 25 February in 2000 and,
    // in the next row, 24 February in 2001.
    bounds("week 2 Mar 2000 counts 29 Feb", Option(1), QDate(2000, 3, 2), QDate(2000, 3, 2), QDate(2000, 2, 25));
    bounds("week 2 Mar 2001 counts 28 Feb", Option(1), QDate(2001, 3, 2), QDate(2001, 3, 2), QDate(2001, 2, 24));
    bounds("week 6 Mar 2004 starts 29 Feb", Option(1), QDate(2004, 3, 6), QDate(2004, 3, 6), QDate(2004, 2, 29));
    bounds("week 4 Jan 2002 across New Year", Option(1), QDate(2002, 1, 4), QDate(2002, 1, 4), QDate(2001, 12, 29));
    bounds("week 1 Jan 2002 across New Year", Option(1), QDate(2002, 1, 1), QDate(2002, 1, 1), QDate(2001, 12, 26));
    bounds("week 5 Mar 2100", Option(1), QDate(2100, 3, 5), QDate(2100, 3, 5), QDate(2100, 2, 27));

    // This month and this year.
    bounds("this month May", Option(2), QDate(2001, 5, 10), QDate(2001, 5, 1), QDate(2001, 5, 31));
    // Today is itself the last day of the month here, and the bounds must not move on into May.
    bounds("this month April", Option(2), QDate(2001, 4, 30), QDate(2001, 4, 1), QDate(2001, 4, 30));
    bounds("this month Feb 2000", Option(2), QDate(2000, 2, 3), QDate(2000, 2, 1), QDate(2000, 2, 29));
    bounds("this month Feb 2001", Option(2), QDate(2001, 2, 3), QDate(2001, 2, 1), QDate(2001, 2, 28));
    bounds("this year", Option(3), QDate(2001, 5, 10), QDate(2001, 1, 1), QDate(2001, 12, 31));

    // February as long as the calendar makes it: 29 days in 2000, 2004 and 2400, 28 in 1900
    // and 2100. "This week" on 1 to 6 March reaches back into it.
    for (const auto& [year, february] : {std::pair{1900, 28}, {2000, 29}, {2004, 29}, {2100, 28}, {2400, 29}}) {
        // Puts the year into the row name, so that the five passes of the loop give names that can
        // be told apart.
        const auto name = [year](const char* what) { return QByteArray(what) + ' ' + QByteArray::number(year); };
        bounds(name("this month Feb"), Option(2), QDate(year, 2, 3), QDate(year, 2, 1), QDate(year, 2, february));
        bounds("on month 2/" + QByteArray::number(year), OnMonth("2", QString::number(year)), kAnyDay,
               QDate(year, 2, 1), QDate(year, 2, february));
        // 1 March less 6 days lies 5 days before the end of February: the 24th when it has 29
        // days, the 23rd when it has 28.
        bounds(name("week 1 Mar"), Option(1), QDate(year, 3, 1), QDate(year, 3, 1), QDate(year, 2, february - 5));
        // 6 March less 6 days is the last day of February itself, so a wrong leap year shows at
        // once.
        bounds(name("week 6 Mar"), Option(1), QDate(year, 3, 6), QDate(year, 3, 6), QDate(year, 2, february));
    }

    // On day/month/year: typed parts go in as typed, read day first.
    bounds("on day 05/07/2001 is 5 July", OnDay("05", "07", "2001"), kAnyDay, QDate(2001, 7, 5), kZero);
    bounds("on day 1/5/2001", OnDay("1", "5", "2001"), kAnyDay, QDate(2001, 5, 1), kZero);
    // Blanks on either side of a part change neither the check nor the date.
    bounds("on day with spaces", OnDay(" 9", "12 ", " 1999"), kAnyDay, QDate(1999, 12, 9), kZero);
    bounds("on day 29/2/2000", OnDay("29", "2", "2000"), kAnyDay, QDate(2000, 2, 29), kZero);
    // Year 100 is the lowest that the year check lets through; four typed digits keep it from
    // being read as a short year.
    bounds("on day year 0100", OnDay("1", "1", "0100"), kAnyDay, QDate(100, 1, 1), kZero);
    unknown("on day placeholders", OnDay("dd", "mm", "yyyy"));
    unknown("on day empty boxes", OnDay("", "", ""));
    unknown("on day empty day", OnDay("", "5", "2001"));
    unknown("on day 0", OnDay("0", "5", "2001"));
    unknown("on day 32", OnDay("32", "5", "2001"));
    unknown("on day month 13", OnDay("1", "13", "2001"));
    // The year check refuses 99 before a date is made, although the date text 31/12/99 on its own
    // is read as 1999 in dateTexts_data.
    unknown("on day year 99", OnDay("1", "5", "99"));
    // 31 is a possible day and 4 a possible month, so both checks pass; the conversion of the
    // whole text then raises, and no message is shown.
    raises("on day 31 with month 4", OnDay("31", "4", "2001"));
    raises("on day 29/2/2001", OnDay("29", "2", "2001"));
    raises("on day 29/2/2100", OnDay("29", "2", "2100"));
    // The checks round, the date text keeps the typed fraction and names no date.
    raises("on day 1.5 passes as 2", OnDay("1.5", "5", "2001"));
    unknown("on day 0.5 rounds to 0", OnDay("0.5", "5", "2001"));
    unknown("on day 31.5 rounds to 32", OnDay("31.5", "5", "2001"));
    // A half goes to the even neighbour, so 30.5 counts as 30 and passes, where 31.5 counts as 32
    // and fails. The conversion then refuses the fraction that is still in the text.
    raises("on day 30.5 rounds to even 30", OnDay("30.5", "5", "2001"));
    unknown("on day sign and digits then text", OnDay("+1x", "5", "2001"));
    // The check reads +1 as 1, but the conversion to a date accepts no sign, so this ends as an
    // error and not as an unknown date.
    raises("on day signed day passes the check", OnDay("+1", "5", "2001"));

    // On month/year.
    bounds("on month 2/2000", OnMonth("2", "2000"), kAnyDay, QDate(2000, 2, 1), QDate(2000, 2, 29));
    bounds("on month 2/2001", OnMonth("2", "2001"), kAnyDay, QDate(2001, 2, 1), QDate(2001, 2, 28));
    bounds("on month 4/2001", OnMonth("4", "2001"), kAnyDay, QDate(2001, 4, 1), QDate(2001, 4, 30));
    // The last month that the year check allows; its end is still found within year 9999.
    bounds("on month 12/9999", OnMonth("12", "9999"), kAnyDay, QDate(9999, 12, 1), QDate(9999, 12, 31));
    bounds("on month 07/0100", OnMonth("07", "0100"), kAnyDay, QDate(100, 7, 1), QDate(100, 7, 31));
    unknown("on month placeholders", OnMonth("mm", "yyyy"));
    unknown("on month empty", OnMonth("", ""));
    unknown("on month 0", OnMonth("0", "2001"));
    unknown("on month 13", OnMonth("13", "2001"));
    unknown("on month 12.51 rounds up to 13", OnMonth("12.51", "2001"));
    // 12.5 counts as 12 and passes the month check, while 12.51 in the row above counts as 13 and
    // is stopped there.
    raises("on month 12.5 rounds to even 12", OnMonth("12.5", "2001"));
    unknown("on month 0.5 rounds to even 0", OnMonth("0.5", "2001"));
    unknown("on month year 99", OnMonth("5", "99"));

    // On year.
    bounds("on year 2001", OnYear("2001"), kAnyDay, QDate(2001, 1, 1), QDate(2001, 12, 31));
    bounds("on year 0100", OnYear("0100"), kAnyDay, QDate(100, 1, 1), QDate(100, 12, 31));
    bounds("on year 100", OnYear("100"), kAnyDay, QDate(100, 1, 1), QDate(100, 12, 31));
    bounds("on year spaces around", OnYear("  2001 "), kAnyDay, QDate(2001, 1, 1), QDate(2001, 12, 31));
    unknown("on year placeholder", OnYear("yyyy"));
    unknown("on year empty", OnYear(""));
    unknown("on year 99", OnYear("99"));
    unknown("on year 10000", OnYear("10000"));
    // 40000 does not fit a qint16, so there is no number to check, whereas 10000 fits and fails on
    // the range.
    unknown("on year overflow", OnYear("40000"));
    unknown("on year 99.49 rounds to 99", OnYear("99.49"));
    // 99.5 counts as 100, the even neighbour, and passes the year check; the text with its
    // fraction then names no date. 9999.5 goes the other way, up to 10000 and out of range.
    raises("on year 99.5 rounds to 100", OnYear("99.5"));
    unknown("on year 9999.5 rounds to 10000", OnYear("9999.5"));
    unknown("on year inner space", OnYear("20 01"));
    unknown("on year minus", OnYear("-2001"));
}

// Compares the kind of outcome first. A failed QCOMPARE leaves the function, so below it the
// expected outcome is also the actual one.
void tst_Dates::periodStep() {
    QFETCH(HistoryChoices, choices);
    QFETCH(QDate, today);
    QFETCH(Outcome, outcome);
    QFETCH(QDate, cmpDate1);
    QFETCH(QDate, cmpDate2);

    const StepResult result = RunStep(choices, today);

    QCOMPARE(result.outcome, outcome);
    switch (outcome) {
    case Outcome::Bounds:
        QCOMPARE(result.cmpDate1, cmpDate1);
        QCOMPARE(result.cmpDate2, cmpDate2);
        QVERIFY(result.messages.isEmpty());
        break;
    case Outcome::UnknownDate:
        // The count comes before the two calls of front(), which need a message to be there.
        QCOMPARE(result.messages.size(), 1);
        QCOMPARE(result.messages.front().text, QStringLiteral("Unknown Date!!"));
        QCOMPARE(result.messages.front().caption, AppTitle());
        break;
    case Outcome::Raises:
        // A date that cannot be converted goes to the caller as an error, with nothing shown by
        // the step itself.
        QCOMPARE(result.errorNumber, ErrorNumber::TypeMismatch);
        QVERIFY(result.messages.isEmpty());
        break;
    }
}

void tst_Dates::checksConvertTextsToWholeNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number"); // -99999: no number

    // Lies outside the range of qint16, so it cannot be mistaken for a converted number. The same
    // value is written out in the test function and must change with it.
    constexpr int kNone = -99999;
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4. Rounding comes before
    // the range check, so 32767.5 becomes 32768 and is no number, while -32768.5 becomes -32768
    // and fits.
    const std::pair<const char*, int> cases[] = {
        {"7", 7},           {"07", 7},
        {"+7", 7},          {"-7", -7},
        {" 7 ", 7},         {"\t7", 7},
        {"7.", 7},          {".5", 0},
        {"0.5", 0},         {"1.5", 2},
        {"2.5", 2},         {"3.5", 4},
        {"-2.5", -2},       {"-3.5", -4},
        {"2.50001", 3},     {"2.4999", 2},
        {"0000000012", 12}, {"32767", 32767},
        {"32767.5", kNone}, {"32766.5", 32766},
        {"-32768", -32768}, {"-32768.5", -32768},
        {"-32769", kNone},  {"99999999999", kNone},
        {"", kNone},        {" ", kNone},
        {".", kNone},       {"+", kNone},
        {"-.", kNone},      {"1e2", kNone},
        {"1,5", kNone},     {"1 2", kNone},
        {"0x10", kNone},    {"&H10", kNone},
        {"1..2", kNone},    {"--1", kNone},
        {"+ 1", kNone},     {"dd", kNone},
        {"\u0661", kNone},
    };
    // The brackets make empty and blank texts visible in the row names.
    for (const auto& [text, number] : cases)
        QTest::addRow("[%s]", text) << QString::fromUtf8(text) << number;
}

// Tests the conversion first and then derives from its result what the three checks must answer,
// so the table needs no columns for them.
void tst_Dates::checksConvertTextsToWholeNumbers() {
    QFETCH(QString, text);
    QFETCH(int, number);
    const std::optional<qint16> converted = Dates::TextToInteger(text);
    if (number == -99999) {
        QVERIFY(!converted);
    } else {
        QVERIFY(converted);
        // Widened to int so that both sides of the comparison have one type.
        QCOMPARE(int(*converted), number);
    }
    // Each check looks at its own number only.
    QCOMPARE(Dates::CheckDay(text), converted && *converted >= 1 && *converted <= 31);
    // An empty optional ends the expression before it is dereferenced. The text 12 passes as a day
    // and a month but not as a year.
    QCOMPARE(Dates::CheckMonth(text), converted && *converted >= 1 && *converted <= 12);
    QCOMPARE(Dates::CheckYear(text), converted && *converted >= 100 && *converted <= 9999);
}

// Calls the conversion without the checks before it, so texts that the checks would stop, such as
// two-digit years, get through to it here.
void tst_Dates::dateTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: Type mismatch

    QTest::newRow("day first") << "05/07/2001" << QDate(2001, 7, 5);
    QTest::newRow("no leading zeros") << "1/5/2001" << QDate(2001, 5, 1);
    QTest::newRow("blanks around parts") << " 1 / 5 / 2001 " << QDate(2001, 5, 1);
    // The two-digit window turns between this row and the next: 29 is read as 2029 and 30 as 1930.
    QTest::newRow("two-digit year 29") << "1/1/29" << QDate(2029, 1, 1);
    QTest::newRow("two-digit year 30") << "1/1/30" << QDate(1930, 1, 1);
    QTest::newRow("two-digit year 99") << "31/12/99" << QDate(1999, 12, 31);
    QTest::newRow("one-digit year") << "1/1/5" << QDate(2005, 1, 1);
    QTest::newRow("year 0100") << "1/1/0100" << QDate(100, 1, 1);
    // Four digits are taken as written, so this is year 99, below the lowest year 100, and not
    // 1999.
    QTest::newRow("year 0099") << "1/1/0099" << QDate();
    QTest::newRow("year 9999") << "31/12/9999" << QDate(9999, 12, 31);
    QTest::newRow("year 10000") << "1/1/10000" << QDate();
    QTest::newRow("29 Feb 2000") << "29/2/2000" << QDate(2000, 2, 29);
    QTest::newRow("29 Feb 1900") << "29/2/1900" << QDate();
    QTest::newRow("29 Feb 2100") << "29/2/2100" << QDate();
    QTest::newRow("31 April") << "31/4/2001" << QDate();
    QTest::newRow("day 0") << "0/4/2001" << QDate();
    QTest::newRow("month 13") << "1/13/2001" << QDate();
    QTest::newRow("fraction") << "1.5/4/2001" << QDate();
    QTest::newRow("sign") << "+1/4/2001" << QDate();
    QTest::newRow("two parts") << "1/2001" << QDate();
    QTest::newRow("four parts") << "1/1/1/2001" << QDate();
    QTest::newRow("empty part") << "/5/2001" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("placeholders") << "dd/mm/yyyy" << QDate();
    // Too long for any integer type in use here; it must end as a type mismatch and not wrap round
    // to some valid day.
    QTest::newRow("huge day") << "99999999999999999999/1/2001" << QDate();
}

// An invalid expected date means the conversion has to raise. Each branch first checks that it is
// the right one to be in.
void tst_Dates::dateTexts() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QDate converted;
    try {
        converted = Dates::ConvertDateText(text);
        // Reached when nothing was raised; if an error was expected, the failure prints the date
        // that came back instead.
        QVERIFY2(date.isValid(), qPrintable(converted.toString(Qt::ISODate)));
        QCOMPARE(converted, date);
    } catch (const AppError& error) {
        QVERIFY2(!date.isValid(), qPrintable(error.description()));
        QCOMPARE(error.number(), ErrorNumber::TypeMismatch);
        QCOMPARE(error.description(), QStringLiteral("Type mismatch"));
    }
}

void tst_Dates::periodEnds() {
    // The three functions on their own, from any day of the period.
    QCOMPARE(Dates::GetMonthEnd(QDate(2001, 2, 14)), QDate(2001, 2, 28));
    QCOMPARE(Dates::GetMonthEnd(QDate(1996, 2, 1)), QDate(1996, 2, 29));
    // The last day of a month gives itself, also in December, where the next month belongs to
    // another year.
    QCOMPARE(Dates::GetMonthEnd(QDate(2001, 12, 31)), QDate(2001, 12, 31));
    QCOMPARE(Dates::GetMonthEnd(QDate(2001, 9, 30)), QDate(2001, 9, 30));
    QCOMPARE(Dates::GetYearEnd(QDate(2001, 2, 14)), QDate(2001, 12, 31));
    QCOMPARE(Dates::GetWeekStart(QDate(2001, 5, 10)), QDate(2001, 5, 4));
    // 6 March less 6 days is 28 February in 2001, a year without a leap day.
    QCOMPARE(Dates::GetWeekStart(QDate(2001, 3, 6)), QDate(2001, 2, 28));
    QCOMPARE(Dates::GetMonthEnd(QDate(1900, 2, 1)), QDate(1900, 2, 28));
    QCOMPARE(Dates::GetMonthEnd(QDate(2100, 2, 28)), QDate(2100, 2, 28));
    QCOMPARE(Dates::GetWeekStart(QDate(2100, 3, 6)), QDate(2100, 2, 28));
}

// Runs without a window system, which is enough because the message box is a fake.
QTEST_GUILESS_MAIN(tst_Dates)
#include "tst_Dates.moc"
