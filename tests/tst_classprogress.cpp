/*
 * Checks the class view's rules with Qt Test's data-driven slots. Each _data slot fills a table,
 * and its paired slot fetches one row at a time. That slot builds a ClassProgress::ChildRow, a
 * ClassSnapshot or a ClassServerLogin by hand and compares what the static helpers or the built
 * ClassProgress return. In the snapshot cases ClassProgress does the merging, sorting, counting
 * and grid building that the asserts trace. No state is shared between slots.
 */
#include "history/ClassServerLogin.h"
#include "progress/ClassExport.h"
#include "progress/ClassProgress.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The class view's rules without a server: who needs help, the spans a class is read for, the
// class's fact grids from the children's latest tries, the CSV file, and the login's checks.
class TestClassProgress : public QObject
{
    Q_OBJECT

private slots:
    void needsHelp_data();
    void needsHelp();
    void spans();
    void fluentFactsAndShares();
    void bands_data();
    void bands();
    void childrenCsv();
    void loginProblems_data();
    void loginProblems();
    void passwordFile_data();
    void passwordFile();
    void connectOptions();
};

using Reason = ClassProgress::HelpReason;
using Reasons = ClassProgress::HelpReasons;

// Each row gives a child's fact counts and two weeks of answers. NoGrowth is expected when fluent
// is not above fluentEarlier, unless at least one fact is met and every met fact is fluent: 6, 6,
// 6 passes but 0, 0, 0 does not. PercentageFell is expected when this week's percentage is at
// least 10 points below the week before's and each week has at least 10 answers.
void TestClassProgress::needsHelp_data()
{
    QTest::addColumn<int>("factsMet");
    QTest::addColumn<int>("fluent");
    QTest::addColumn<int>("fluentEarlier");
    QTest::addColumn<int>("answersThisWeek");
    QTest::addColumn<int>("rightThisWeek");
    QTest::addColumn<int>("answersWeekBefore");
    QTest::addColumn<int>("rightWeekBefore");
    QTest::addColumn<Reasons>("expected");

    QTest::newRow("growing, steady") << 10 << 5 << 4 << 20 << 18 << 20 << 18 << Reasons();
    QTest::newRow("same fluent count")
        << 10 << 5 << 5 << 20 << 18 << 20 << 18 << Reasons(Reason::NoGrowth);
    QTest::newRow("fewer fluent than before")
        << 10 << 3 << 5 << 20 << 18 << 20 << 18 << Reasons(Reason::NoGrowth);
    QTest::newRow("nothing met at all")
        << 0 << 0 << 0 << 0 << 0 << 0 << 0 << Reasons(Reason::NoGrowth);
    QTest::newRow("every fact met is fluent") << 6 << 6 << 6 << 20 << 18 << 20 << 18 << Reasons();
    // 16 of 20 is 80 % against 18 of 20 at 90 %, a fall of exactly 10 points, which is enough; 17
    // of 20 at 85 % in the next row falls only 5 and is not flagged.
    QTest::newRow("fell by exactly 10 points")
        << 10 << 6 << 5 << 20 << 16 << 20 << 18 << Reasons(Reason::PercentageFell);
    QTest::newRow("fell by 5 points") << 10 << 6 << 5 << 20 << 17 << 20 << 18 << Reasons();
    QTest::newRow("rose") << 10 << 6 << 5 << 20 << 20 << 20 << 10 << Reasons();
    // 1 of 9 would be a large fall, but 9 answers is one short of the 10 each week needs before a
    // fall counts.
    QTest::newRow("fell but 9 answers this week")
        << 10 << 6 << 5 << 9 << 1 << 20 << 20 << Reasons();
    QTest::newRow("fell but 9 answers the week before")
        << 10 << 6 << 5 << 20 << 2 << 9 << 9 << Reasons();
    // 5 of 10 is 50 % against 10 of 10 at 100 %, and 10 answers in each week is just enough for
    // the fall to count.
    QTest::newRow("fell with 10 answers in each")
        << 10 << 6 << 5 << 10 << 5 << 10 << 10 << Reasons(Reason::PercentageFell);
    // Fluent stays at 5 of 10 met facts, and 10 of 20 at 50 % falls from 20 of 20 at 100 %, so
    // both flags are combined in one Reasons value.
    QTest::newRow("both reasons") << 10 << 5 << 5 << 20 << 10 << 20 << 20
                                  << (Reason::NoGrowth | Reason::PercentageFell);
}

// Copies one data row into an otherwise default ChildRow, so needsHelp is judged on these seven
// counts alone.
void TestClassProgress::needsHelp()
{
    ClassProgress::ChildRow row;
    QFETCH(int, factsMet);
    QFETCH(int, fluent);
    QFETCH(int, fluentEarlier);
    row.factsMet = factsMet;
    row.fluent = fluent;
    row.fluentEarlier = fluentEarlier;
    QFETCH(int, answersThisWeek);
    QFETCH(int, rightThisWeek);
    QFETCH(int, answersWeekBefore);
    QFETCH(int, rightWeekBefore);
    row.answersThisWeek = answersThisWeek;
    row.rightThisWeek = rightThisWeek;
    row.answersWeekBefore = answersWeekBefore;
    row.rightWeekBefore = rightWeekBefore;
    QFETCH(Reasons, expected);
    QCOMPARE(ClassProgress::needsHelp(row), expected);
}

void TestClassProgress::spans()
{
    // An afternoon time, so the expected spans show that each one starts at a midnight and not at
    // the hour of now.
    const QDateTime now(QDate(2026, 12, 10), QTime(17, 0));
    const auto midnight = [](int year, int month, int day) {
        return QDateTime(QDate(year, month, day), QTime(0, 0)).toMSecsSinceEpoch();
    };
    // Counting now's own day, the week starts at midnight six days back, the week before starts
    // seven days earlier still, and the 30 days start 29 days back.
    const ClassSpans month = ClassProgress::spans(Period::Last30Days, now);
    QCOMPARE(month.weekFromMs, midnight(2026, 12, 4));
    QCOMPARE(month.previousWeekFromMs, midnight(2026, 11, 27));
    QCOMPARE(month.periodFromMs, midnight(2026, 11, 11));
    // The same 30 days as they stood two weeks earlier.
    QCOMPARE(month.earlierFromMs, midnight(2026, 10, 28));
    // The earlier window ends at the midnight after now's day minus 14 days, which is also
    // previousWeekFromMs, and starts 14 days before periodFromMs.
    QCOMPARE(month.earlierToMs, midnight(2026, 11, 27));
    // With Period::All both the period and its earlier copy start at the epoch, yet the earlier
    // copy still ends at the same midnight, so the last two weeks stay out of it.
    const ClassSpans all = ClassProgress::spans(Period::All, now);
    QCOMPARE(all.periodFromMs, 0);
    QCOMPARE(all.earlierFromMs, 0);
    QCOMPARE(all.earlierToMs, midnight(2026, 11, 27));
}

namespace {

// Builds one ClassFactTries in member order: the earlier flag, the child's key, the two operand
// captions and sign, then the tries. A true earlier marks tries from the window two weeks back.
ClassFactTries tries(const QString &child, const QString &operand1, const QString &sign,
                     const QString &operand2, const QList<FactTry> &list, bool earlier = false)
{
    return {earlier, child, operand1, sign, operand2, list};
}

// A right try with 1500 in its second field against wrong's 5000. The at values set the order of a
// child's tries, so the cases pass small numbers to fix which tries come last.
FactTry quickRight(qint64 at)
{
    return {true, 1500, at, {}};
}

FactTry wrong(qint64 at)
{
    return {false, 5000, at, {}};
}

} // namespace

void TestClassProgress::fluentFactsAndShares()
{
    ClassSnapshot snapshot;
    snapshot.className = QStringLiteral("4b");
    // Fields read as key, name, tests this week, answers and right this week, then answers and
    // right the week before, as the CSV test shows. Bo has no tries at all.
    snapshot.children = {{QStringLiteral("zoe"), QStringLiteral("Zoe"), 1, 10, 9, 0, 0},
                         {QStringLiteral("ann"), QStringLiteral("ann"), 2, 4, 3, 0, 0},
                         {QStringLiteral("bo"), QStringLiteral("Bo"), 0, 0, 0, 0, 0}};
    snapshot.facts = {
        // Ann: 7 x 8 with its captions written two ways; together its last three tries are
        // right, right, wrong, so it is fluent, as it would be in her own grid.
        tries(QStringLiteral("ann"), QStringLiteral("7"), QStringLiteral("X"), QStringLiteral("8"),
              {quickRight(100), wrong(300)}),
        tries(QStringLiteral("ann"), QStringLiteral(" 7"), QStringLiteral("X"),
              QStringLiteral("8 "), {wrong(10), quickRight(200)}),
        // 56 / 7 is the fact (7, 8) of the division grid.
        tries(QStringLiteral("ann"), QStringLiteral("56"), QStringLiteral("/"), QStringLiteral("7"),
              {quickRight(1), quickRight(2)}),
        tries(QStringLiteral("ann"), QStringLiteral("7"), QStringLiteral("X"), QStringLiteral("8"),
              {wrong(1)}, true),
        // Zoe: 7 x 8 tried, not fluent; 3 x 4 fluent now and two weeks earlier.
        tries(QStringLiteral("zoe"), QStringLiteral("7"), QStringLiteral("X"), QStringLiteral("8"),
              {quickRight(1), wrong(2), wrong(3)}),
        tries(QStringLiteral("zoe"), QStringLiteral("3"), QStringLiteral("X"), QStringLiteral("4"),
              {quickRight(1), quickRight(2)}),
        tries(QStringLiteral("zoe"), QStringLiteral("3"), QStringLiteral("X"), QStringLiteral("4"),
              {quickRight(1), quickRight(2)}, true),
        // A division with a remainder is no fact at all.
        tries(QStringLiteral("zoe"), QStringLiteral("7"), QStringLiteral("/"), QStringLiteral("2"),
              {quickRight(1), quickRight(2)}),
    };
    // The constructor merges tries by child and by fact with captions trimmed, sorts the children,
    // counts their facts and builds the grids read below.
    const ClassProgress progress(snapshot);
    QCOMPARE(progress.className(), QStringLiteral("4b"));
    QCOMPARE(progress.children().size(), 3);
    // By name whatever the capitals.
    QCOMPARE(progress.children()[0].name, QStringLiteral("ann"));
    QCOMPARE(progress.children()[1].name, QStringLiteral("Bo"));
    QCOMPARE(progress.children()[2].name, QStringLiteral("Zoe"));

    // Ann's two facts are 7 x 8 and division's (7, 8), both fluent. Her only earlier try was
    // wrong, so fluentEarlier is 0, and 2 above 0 is growth.
    const ClassProgress::ChildRow &ann = progress.children()[0];
    QCOMPARE(ann.factsMet, 2);
    QCOMPARE(ann.fluent, 2);
    QCOMPARE(ann.fluentEarlier, 0);
    QCOMPARE(ann.help, Reasons());
    const ClassProgress::ChildRow &bo = progress.children()[1];
    QCOMPARE(bo.factsMet, 0);
    QCOMPARE(bo.help, Reasons(Reason::NoGrowth));
    // Zoe's 7 x 8 ends right, wrong, wrong, and 7 / 2 is no fact, so she has 2 met and 1 fluent,
    // equal to her earlier 1, which is no growth. Her 9 right of 10 give 90 %, and with no answers
    // the week before there is no percentage.
    const ClassProgress::ChildRow &zoe = progress.children()[2];
    QCOMPARE(zoe.factsMet, 2);
    QCOMPARE(zoe.fluent, 1);
    QCOMPARE(zoe.fluentEarlier, 1);
    QCOMPARE(zoe.help, Reasons(Reason::NoGrowth));
    QCOMPARE(zoe.percentageThisWeek(), 90.0);
    QCOMPARE(zoe.percentageWeekBefore(), std::nullopt);

    // Only operands that some child met become rows and columns. A grid's children counts the
    // children with any fact of its kind: Ann and Zoe for multiplication, only Ann for division.
    QCOMPARE(progress.grids().size(), 2);
    const ClassProgress::Grid &times = progress.grids()[0];
    QCOMPARE(times.kind, Mode::Multiplication);
    QCOMPARE(times.children, 2);
    QCOMPARE(times.rows, QList<int>({3, 7}));
    QCOMPARE(times.columns, QList<int>({4, 8}));
    QCOMPARE(times.share(7, 8).fluent, 1);
    QCOMPARE(times.share(7, 8).met, 2);
    QCOMPARE(times.share(3, 4).fluent, 1);
    QCOMPARE(times.share(3, 4).met, 1);
    QCOMPARE(times.share(3, 8).met, 0);
    // The share is fluent children over all of the grid's children, here 1 of 2 = 0.5, not over
    // those who met the fact. When nobody met the fact there is no share.
    QCOMPARE(ClassProgress::shareOf(times.share(7, 8), times.children), 0.5);
    QCOMPARE(ClassProgress::shareOf(times.share(3, 8), times.children), std::nullopt);
    const ClassProgress::Grid &division = progress.grids()[1];
    QCOMPARE(division.kind, Mode::Division);
    QCOMPARE(division.children, 1);
    QCOMPARE(division.share(7, 8).fluent, 1);
}

// shareOf divides fluent by the children. None met gives NotYetMet, under 40 % gives
// NeedsPractice, 40 % up to under 75 % gives Learning, and 75 % or more gives Fluent. The rows sit
// on the edges: 7 of 20 is 35 %, 8 of 20 is 40 %, 14 of 19 is about 73.7 % and 15 of 20 is 75 %.
void TestClassProgress::bands_data()
{
    QTest::addColumn<int>("fluent");
    QTest::addColumn<int>("met");
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("band");
    QTest::newRow("nobody tried") << 0 << 0 << 20 << int(FactState::NotYetMet);
    QTest::newRow("tried, none fluent") << 0 << 5 << 20 << int(FactState::NeedsPractice);
    QTest::newRow("just under 40 %") << 7 << 10 << 20 << int(FactState::NeedsPractice);
    QTest::newRow("40 %") << 8 << 10 << 20 << int(FactState::Learning);
    QTest::newRow("just under 75 %") << 14 << 14 << 19 << int(FactState::Learning);
    QTest::newRow("75 %") << 15 << 15 << 20 << int(FactState::Fluent);
    QTest::newRow("everyone") << 20 << 20 << 20 << int(FactState::Fluent);
}

void TestClassProgress::bands()
{
    QFETCH(int, fluent);
    QFETCH(int, met);
    QFETCH(int, children);
    QFETCH(int, band);
    // The band is cast to int because the data column is declared int.
    QCOMPARE(int(ClassProgress::band(ClassProgress::shareOf({fluent, met}, children))), band);
}

void TestClassProgress::childrenCsv()
{
    ClassSnapshot snapshot;
    snapshot.className = QStringLiteral("4b");
    // The first child's name begins with '=', which a spreadsheet would take as a formula; Bo has
    // no answers in either week.
    snapshot.children = {{QStringLiteral("=cmd"), QStringLiteral("=cmd"), 3, 40, 30, 20, 19},
                         {QStringLiteral("bo"), QStringLiteral("Bo"), 0, 0, 0, 0, 0}};
    const QByteArray csv = ClassExport::childrenCsv(ClassProgress(snapshot));
    const QList<QByteArray> lines = csv.split('\n');
    // Splitting on LF leaves the CR of each CR LF on its line and one empty piece after the last
    // record, hence four pieces for three records.
    QCOMPARE(lines.size(), 4); // three records, each ending in CR LF
    QCOMPARE(lines[0], QByteArray("Class,Child,Tests this week,Answers this week,Right this week,"
                                  "Percentage this week,Answers week before,Right week before,"
                                  "Percentage week before,Facts met,Fluent facts,"
                                  "Fluent facts two weeks earlier,Needs help\r"));
    // A name a spreadsheet would run is written as text; 75 % this week after 95 % fell.
    QCOMPARE(lines[1], QByteArray("4b,\"'=cmd\",3,40,30,75,20,19,95,0,0,0,"
                                  "no growth; percentage fell\r"));
    // With no answers both percentages are empty fields rather than 0, and 0 fluent against 0
    // earlier still reads as no growth.
    QCOMPARE(lines[2], QByteArray("4b,Bo,0,0,0,,0,0,,0,0,0,no growth\r"));
}

// Each row sets the four fields problem() checks and gives a piece of the expected message. A host
// of blanks is refused like an empty one. An authority path holding a semicolon is refused, since
// connectOptions separates its settings with semicolons.
void TestClassProgress::loginProblems_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("authority");
    QTest::addColumn<QString>("expected"); // part of the message; empty for none
    // Used as the authority path that problem() is expected to accept in the row with an
    // authority.
    const QString existing = QStringLiteral(ZIZOD_THIS_FILE);
    QTest::newRow("complete") << "server"
                              << "smith" << 5432 << QString() << QString();
    QTest::newRow("with an authority") << "server"
                                       << "smith" << 5432 << existing << QString();
    QTest::newRow("no server") << "  "
                               << "smith" << 5432 << QString() << "Name the class server";
    QTest::newRow("no role") << "server"
                             << "" << 5432 << QString() << "teacher's role";
    QTest::newRow("port 0") << "server"
                            << "smith" << 0 << QString() << "port";
    QTest::newRow("missing authority") << "server"
                                       << "smith" << 5432 << "/nonexistent/ca.crt"
                                       << "/nonexistent/ca.crt";
    QTest::newRow("semicolon") << "server"
                               << "smith" << 5432 << "/tmp/a;b.crt"
                               << "semicolon";
}

void TestClassProgress::loginProblems()
{
    ClassServerLogin login;
    QFETCH(QString, host);
    QFETCH(QString, role);
    QFETCH(int, port);
    QFETCH(QString, authority);
    QFETCH(QString, expected);
    login.host = host;
    login.role = role;
    login.port = port;
    login.authorityFile = authority;
    // An empty string means the login can be used. Otherwise only part of the message is compared,
    // and the whole message is printed when the check fails.
    const QString problem = login.problem();
    if (expected.isEmpty())
        QCOMPARE(problem, QString());
    else
        QVERIFY2(problem.contains(expected), qPrintable(problem));
}

// Each row writes a file with the given contents and permissions. A readable file yields its first
// line without the line end, whether that ends in LF or CR LF. A group or other read bit, or an
// empty first line, refuses the file with a reason.
void TestClassProgress::passwordFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("password"); // empty: refused
    QTest::addColumn<QString>("reason");
    const int mine = int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QTest::newRow("mine alone") << QByteArray("s3cret\n") << mine << "s3cret" << QString();
    QTest::newRow("CR LF") << QByteArray("s3cret\r\nrest\n") << mine << "s3cret" << QString();
    QTest::newRow("readable by the group")
        << QByteArray("s3cret\n") << (mine | int(QFile::ReadGroup)) << QString()
        << "can be read by other users";
    QTest::newRow("readable by everyone")
        << QByteArray("s3cret\n") << (mine | int(QFile::ReadOther)) << QString()
        << "can be read by other users";
    QTest::newRow("empty") << QByteArray("\n") << mine << QString() << "holds no password";
}

void TestClassProgress::passwordFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, permissions);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    // A fresh temporary folder for each row, removed when the row ends, so the file's permissions
    // are exactly those set below.
    QTemporaryDir folder;
    ClassServerLogin login;
    login.passwordFile = folder.filePath(QStringLiteral("teacher.password"));
    QFile file(login.passwordFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // Permissions are set after the file is written and closed, replacing whatever mode it was
    // created with.
    QVERIFY(file.setPermissions(QFileDevice::Permissions(permissions)));
    QString why;
    const std::optional<QString> read = login.readPasswordFile(&why);
    if (password.isEmpty()) {
        QVERIFY(!read);
        QVERIFY2(why.contains(reason), qPrintable(why));
        // The reason must not carry the file's password, whatever the refusal.
        QVERIFY(!why.contains(QStringLiteral("s3cret")));
    } else {
        QCOMPARE(read, password);
    }
}

// In both cases the options begin with the same timeouts, application name and keepalives. An
// authority adds verify-full and the path as one single-quoted value, with a quote inside it
// escaped by a backslash.
void TestClassProgress::connectOptions()
{
    const QString common = QStringLiteral(
        "connect_timeout=10;application_name='ZizodAvedProgress';keepalives=1;keepalives_idle=5;"
        "keepalives_interval=2;keepalives_count=3;tcp_user_timeout=10000");
    QCOMPARE(ClassServerLogin::connectOptions(QStringLiteral("ZizodAvedProgress"), QString()),
             common);
    // A path with blanks and quotes stays one value.
    QCOMPARE(ClassServerLogin::connectOptions(QStringLiteral("ZizodAvedProgress"),
                                              QStringLiteral("/etc/my ca/it's.crt")),
             common + QStringLiteral(";sslmode=verify-full;sslrootcert='/etc/my ca/it\\'s.crt'"));
}

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestClassProgress)
#include "tst_classprogress.moc"
