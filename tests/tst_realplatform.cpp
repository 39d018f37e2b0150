/*
 * Runs the real dialog, process, URL, random and clock implementations once each against Qt and
 * the operating system. Each dialog test starts a ModalAnswerer before calling the blocking
 * QtDialogs method, so the answer comes from a timer inside the dialog's own event loop. What the
 * dialog showed is captured there and checked after the call returns. The process test launches a
 * shell script it has written and reads back the argument that script recorded. The URL test
 * routes a private scheme to a UrlCatcher through QDesktopServices.
 */
#include "platform/QtDialogs.h"
#include "platform/QtProcessLauncher.h"
#include "platform/QtUrlOpener.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <functional>

namespace {

// Acts on the next modal dialog once it is open: the real dialogs block in their own event loop,
// so the answer has to come from a timer running inside it. A dialog the action does not take
// (it returns false) is closed, so a wrong dialog fails the test instead of hanging it. Gives up
// waiting after five seconds.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(std::function<bool(QWidget *)> act) : m_act(std::move(act))
    {
        // Polls every 10 ms; with the 500-tick limit below, that gives the five-second wait (10 ms
        // × 500 = 5000 ms).
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // activeModalWidget is null until the dialog under test has opened, so each tick
            // before then only counts toward the limit.
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // Stopped before acting, so the action runs once, on the first modal widget seen.
                m_timer.stop();
                answered = m_act(modal);
                // Closing a dialog the action rejected lets the blocking call return with answered
                // still false, so the test's QVERIFY fails instead of waiting.
                if (!answered)
                    modal->close();
            } else if (++m_ticks > 500) {
                // After 500 empty ticks polling stops without acting, and answered stays false.
                m_timer.stop();
            }
        });
        m_timer.start();
    }
    // Holds the action's return value; tests check it after the blocking call to prove the action
    // ran on the dialog type it expected.
    bool answered = false;

private:
    std::function<bool(QWidget *)> m_act;
    QTimer m_timer;
    int m_ticks = 0;
};

// Receives the addresses of a private scheme in place of the system's handler.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every address delivered to the handler, in order of arrival.
    QList<QUrl> caught;
public slots:
    // QDesktopServices::setUrlHandler names this slot by string, so it has to stay a slot under
    // this exact name.
    void catchUrl(const QUrl &url) { caught.append(url); }
};

} // namespace

// The real implementations of the machine seams, each run once against the real thing.
class tst_RealPlatform : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs cleanup after each test function, so a window left open by one function fails
    // that function.
    void cleanup() { verifyNoWindowsLeft(); }
    void message_data();
    void message();
    void messageKeys_data();
    void messageKeys();
    void input_data();
    void input();
    void processLauncher_data();
    void processLauncher();
    void urlOpener();
    void random();
    void clock();
};

void tst_RealPlatform::message_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<int>("press");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QMessageBox::Icon>("qtIcon");
    // The Qt standard button to click is stored as an int and cast back to
    // QMessageBox::StandardButton inside the answer.
    QTest::newRow("yes") << MessageButtons::YesNo << MessageIcon::Question << int(QMessageBox::Yes)
                         << MessageAnswer::Yes << QMessageBox::Question;
    QTest::newRow("no") << MessageButtons::YesNo << MessageIcon::Information << int(QMessageBox::No)
                        << MessageAnswer::No << QMessageBox::Information;
    // MessageIcon::Exclamation is expected to appear as Qt's Warning icon.
    QTest::newRow("ok") << MessageButtons::Ok << MessageIcon::Exclamation << int(QMessageBox::Ok)
                        << MessageAnswer::Ok << QMessageBox::Warning;
}

void tst_RealPlatform::message()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageIcon, icon);
    QFETCH(int, press);
    QFETCH(MessageAnswer, answer);
    QFETCH(QMessageBox::Icon, qtIcon);

    QString title;
    QString text;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons offered;
    // Captures what the box showed, then clicks the row's button; any dialog that is not a
    // QMessageBox returns false and is closed.
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        title = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        offered = box->standardButtons();
        // Clicking the real button lets the box produce its own result, so the mapping from Qt
        // button to MessageAnswer is tested as well.
        box->button(QMessageBox::StandardButton(press))->click();
        return true;
    });
    QtDialogs dialogs;
    // The text is passed with CR LF breaks and must reach the box with plain LF breaks, the blank
    // line included.
    const MessageAnswer result =
        dialogs.message("First line\r\nSecond line\r\n\r\nLast", buttons, icon, "Bexo's Math");
    QVERIFY(answerer.answered);
    QCOMPARE(result, answer);
    QCOMPARE(title, QStringLiteral("Bexo's Math"));
    QCOMPARE(text, QStringLiteral("First line\nSecond line\n\nLast"));
    QCOMPARE(shownIcon, qtIcon);
    // A question offers exactly Yes and No; a message offers only Ok.
    QCOMPARE(offered, buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                       : QMessageBox::Ok);
}

void tst_RealPlatform::messageKeys_data()
{
    // 0 for the key closes the box through its close box instead.
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<MessageAnswer>("answer");
    // Return and keypad Enter both give Yes on a question, while Esc and the close box give No; on
    // an Ok box every way out gives Ok.
    QTest::newRow("Enter on a question: Yes")
        << MessageButtons::YesNo << int(Qt::Key_Return) << MessageAnswer::Yes;
    QTest::newRow("keypad Enter on a question: Yes")
        << MessageButtons::YesNo << int(Qt::Key_Enter) << MessageAnswer::Yes;
    QTest::newRow("Esc on a question: No")
        << MessageButtons::YesNo << int(Qt::Key_Escape) << MessageAnswer::No;
    QTest::newRow("close box on a question: No") << MessageButtons::YesNo << 0 << MessageAnswer::No;
    QTest::newRow("Enter on a message")
        << MessageButtons::Ok << int(Qt::Key_Return) << MessageAnswer::Ok;
    QTest::newRow("Esc on a message")
        << MessageButtons::Ok << int(Qt::Key_Escape) << MessageAnswer::Ok;
    QTest::newRow("close box on a message") << MessageButtons::Ok << 0 << MessageAnswer::Ok;
}

void tst_RealPlatform::messageKeys()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(int, key);
    QFETCH(MessageAnswer, answer);

    ModalAnswerer answerer([key](QWidget *modal) {
        if (!qobject_cast<QMessageBox *>(modal))
            return false;
        // Key 0 closes the box with close(), as the window's close box would.
        if (key == 0)
            modal->close();
        else
            QTest::keyClick(modal, Qt::Key(key));
        return true;
    });
    QtDialogs dialogs;
    const MessageAnswer result =
        dialogs.message("Are You Sure?", buttons, MessageIcon::Question, "Bexo's Math");
    QVERIFY(answerer.answered);
    QCOMPARE(result, answer);
}

void tst_RealPlatform::input_data()
{
    // A null typed value means nothing is typed, so the prefilled default is what gets accepted.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("result");
    QTest::newRow("typed and OK") << "Bexo" << true << "Bexo";
    QTest::newRow("default kept") << QString() << true << "Daddy";
    // Cancel is expected to give an empty string even though text was typed.
    QTest::newRow("cancel") << "Bexo" << false << "";
}

void tst_RealPlatform::input()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, result);

    QString title;
    QString prompt;
    QString prefilled;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        if (!dialog)
            return false;
        title = dialog->windowTitle();
        prompt = dialog->labelText();
        // The dialog's line edit is found as a child, and its prefilled text is read before any
        // typing.
        auto *edit = dialog->findChild<QLineEdit *>();
        prefilled = edit->text();
        // isNull rather than isEmpty: only the null row leaves the default untouched.
        if (!typed.isNull()) {
            // Selecting all first makes the typed text replace the default instead of being added
            // to it.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return true;
    });
    QtDialogs dialogs;
    // The prompt is passed with CR LF and is expected in the label with LF only.
    const QString answer = dialogs.input("Please Enter\r\nYour Name:", "Bexo's Math", "Daddy");
    QVERIFY(answerer.answered);
    QCOMPARE(answer, result);
    QCOMPARE(title, QStringLiteral("Bexo's Math"));
    QCOMPARE(prompt, QStringLiteral("Please Enter\nYour Name:"));
    QCOMPARE(prefilled, QStringLiteral("Daddy"));
}

void tst_RealPlatform::processLauncher_data()
{
    // A null script means no opener file is written, so the launcher is given a path where no
    // program exists.
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("succeeded");
    // Only exit status 0 counts as success; any other exit status, or death by a signal, must be
    // reported as failure.
    QTest::newRow("ends well") << "exit 0" << true;
    QTest::newRow("no handler for the file") << "exit 3" << false;
    QTest::newRow("handler cannot start") << "exit 4" << false;
    // kill -9 $$ kills the shell running the script, so the process ends by a signal and not by
    // exiting.
    QTest::newRow("killed") << "kill -9 $$" << false;
    QTest::newRow("no such program") << QString() << false;
}

void tst_RealPlatform::processLauncher()
{
    QFETCH(QString, script);
    QFETCH(bool, succeeded);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The opener stands in for xdg-open: it leaves its one argument where the test can read it,
    // then ends as the row says.
    const QString opener = folder.filePath("opener");
    if (!script.isNull()) {
        QFile file(opener);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // printf '%s' writes the first argument with no added newline into a file named argument,
        // in the script's own folder; then the row's line runs.
        file.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/argument\"\n" +
                   script.toUtf8() + "\n");
        file.close();
        // Without the owner execute bit the script could not be started as a program.
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    // One argument with blanks and both kinds of quote reaches the program whole.
    const QString path = folder.filePath("a log \"with\" 'quotes'.log");
    // Collects each report from the launcher; exactly one is expected.
    QList<bool> reports;
    QtProcessLauncher launcher;
    launcher.start(opener, {path}, [&reports](bool ok) { reports.append(ok); });
    // start returns before the process ends, so QTRY_COMPARE keeps the event loop running until
    // the callback arrives.
    QTRY_COMPARE(reports.size(), 1);
    QCOMPARE(reports.front(), succeeded);
    // Only a script that exists can have written the argument file.
    if (!script.isNull()) {
        QFile argument(folder.filePath("argument"));
        QVERIFY(argument.open(QIODevice::ReadOnly));
        // The file must hold the whole path unchanged, blanks and both kinds of quote included.
        QCOMPARE(QString::fromUtf8(argument.readAll()), path);
    }
}

void tst_RealPlatform::urlOpener()
{
    // A private scheme with a handler of our own, so no browser starts.
    UrlCatcher catcher;
    // Routes the scheme to the catcher's slot; the handler is unset before any check, so a failing
    // check cannot leave it installed.
    QDesktopServices::setUrlHandler("zizodtest", &catcher, "catchUrl");
    const QUrl url("zizodtest://example.com/zizodaved/?page=about");
    QtUrlOpener opener;
    const bool opened = opener.open(url);
    QDesktopServices::unsetUrlHandler("zizodtest");
    QVERIFY(opened);
    // Exactly one address must arrive, equal to the one opened.
    QCOMPARE(catcher.caught, QList<QUrl>{url});
}

void tst_RealPlatform::random()
{
    SystemRandom random;
    // One counter for each of the three possible values.
    QList<int> seen(3, 0);
    for (int i = 0; i < 600; ++i) {
        const quint32 value = random.below(3);
        QVERIFY(value < 3);
        ++seen[int(value)];
    }
    for (int count : seen)
        QVERIFY2(count > 100, "every value turns up about a third of the time");
    // With a count of 1, the only value in range is 0.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(random.below(1), 0u);
}

void tst_RealPlatform::clock()
{
    SystemClock clock;
    // The hour is read both before and after, so the checks still pass if the hour changes during
    // the calls.
    const int hourBefore = QTime::currentTime().hour();
    const double seconds = clock.secondsSinceMidnight();
    const QString time = clock.timeText();
    const int hourAfter = QTime::currentTime().hour();
    // A day has 86400 seconds, so a valid result lies in [0, 86400).
    QVERIFY(seconds >= 0.0 && seconds < 86400.0);
    // A short numeric date that carries this year, in whatever locale the test runs.
    const QString date = clock.dateText();
    QVERIFY2(!date.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(date));
    const QString year = QString::number(QDate::currentDate().year());
    // Accepts either the full year or its last two digits.
    QVERIFY2(date.contains(year) || date.contains(year.right(2)), qPrintable(date));
    QVERIFY(!time.isEmpty());
    // The hour shows in the time text, on a 24- or a 12-hour clock.
    const auto showsHour = [&time](int hour) {
        // On a 12-hour clock hours 0 and 12 show as 12, 13 as 1 and 23 as 11.
        const int twelve = hour % 12 == 0 ? 12 : hour % 12;
        return time.contains(QString::number(hour)) || time.contains(QString::number(twelve));
    };
    QVERIFY2(showsHour(hourBefore) || showsHour(hourAfter), qPrintable(time));
    // seconds / 3600 is the hour of the day as a fraction; at 14:30 it is 14.5, within 1 of hour
    // 14.
    QVERIFY(qAbs(seconds / 3600.0 - hourBefore) < 1.0 || qAbs(seconds / 3600.0 - hourAfter) < 1.0);
}

// QTEST_MAIN creates a QApplication, which the real dialogs need.
QTEST_MAIN(tst_RealPlatform)
#include "tst_realplatform.moc"
