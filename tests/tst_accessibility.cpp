#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include "about/frmAbout.h"
#include "platform/WindowStyle.h"
#include "practice/MathForm.h"
#include "settings/Options.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// What assistive technology was told, in order.
QList<std::pair<QObject *, QAccessible::Event>> told;

void recordEvent(QAccessibleEvent *event)
{
    told.append({event->object(), event->type()});
}

QString spoken(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

bool announced(QObject *control, QAccessible::Event type = QAccessible::NameChanged)
{
    return told.contains(std::pair{control, type});
}

} // namespace

// What a screen reader hears of the windows: every label whose text is content is read as it
// shows, after every step, and every change of it is announced. Runs with assistive technology
// switched on (tests/a11y/with-atspi.sh), since Qt sends no accessibility events otherwise.
class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void practiceWindowReadsTheProblem();
    void settingsWindowReadsTheTimesTable();
    void aboutWindowReadsTheVersion();

private:
    template <typename T> T *child(const char *name) const
    {
        return ::child<T>(m_form.get(), QLatin1String(name));
    }
    QString caption(const char *name) const { return child<QLabel>(name)->text(); }
    void answer(const QString &typed)
    {
        child<QLineEdit>("TheAnswer")->setText(typed);
        child<QPushButton>("Check")->click();
    }

    std::unique_ptr<TestWorld> m_world;
    std::unique_ptr<MathForm> m_form;
};

void tst_Accessibility::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The platform turns accessibility on once it has found the accessibility bus.
    QAccessible::queryAccessibleInterface(qApp);
    QTRY_VERIFY2(QAccessible::isActive(), "assistive technology is not switched on");
    QAccessible::installUpdateHandler(recordEvent);
    WindowStyle::installWindowRoles();
}

void tst_Accessibility::init()
{
    m_world = std::make_unique<TestWorld>();
    QVERIFY(m_world->folder.isValid());
    told.clear();
}

void tst_Accessibility::cleanup()
{
    m_form.reset();
    m_world.reset();
    verifyNoWindowsLeft();
}

void tst_Accessibility::practiceWindowReadsTheProblem()
{
    m_world->store.SaveSetting("setup", "NumberOfProblems", "5");
    m_world->random.queue({18, 47});
    m_world->dialogs.queueInput("Robin");
    m_form = std::make_unique<MathForm>(m_world->platform, m_world->store, m_world->log,
                                        m_world->sounds, m_world->history);
    m_form->Form_Load();
    QVERIFY(showActive(m_form.get()));

    auto *frame = child<QGroupBox>("ProblemFrame");
    auto *answerBox = child<QLineEdit>("TheAnswer");
    const auto readAsShown = [&](const QString &answerBoxName) {
        for (const char *name : {"Number1", "Sign", "Number2", "Right", "Wrong"})
            QCOMPARE(spoken(child<QLabel>(name)), caption(name));
        QCOMPARE(spoken(frame), frame->title());
        QCOMPARE(spoken(answerBox), answerBoxName);
    };
    readAsShown("Your answer to 18 + 47");
    // The window is a window to a screen reader, so its title is announced.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Bexo's Math - Current User: Robin"));
    QCOMPARE(frame->title(), QStringLiteral("Problem Number 1 Of 5"));

    // A right answer: the count, the problem number and both numbers change, and each change is
    // announced, so a screen reader that follows the answer box hears the new problem.
    told.clear();
    m_world->random.queue({0, 3, 4});
    answer("65");
    QCOMPARE(caption("Right"), QStringLiteral("1"));
    readAsShown("Your answer to 3 + 4");
    for (const char *name : {"Number1", "Number2", "Right", "ProblemFrame", "TheAnswer"})
        QVERIFY2(announced(m_form->findChild<QObject *>(QLatin1String(name))), name);

    // A wrong answer: the other count.
    told.clear();
    m_world->random.queue({0, 5, 5});
    answer("9");
    QCOMPARE(caption("Wrong"), QStringLiteral("1"));
    readAsShown("Your answer to 5 + 5");
    QVERIFY(announced(child<QLabel>("Wrong")));

    // A mode button: the sign.
    told.clear();
    m_world->dialogs.queueInput("Robin");
    child<QPushButton>("Multiply")->click();
    QCOMPARE(caption("Sign"), QStringLiteral("X"));
    QVERIFY(announced(child<QLabel>("Sign")));
    QCOMPARE(spoken(child<QLabel>("Sign")), QStringLiteral("X"));
}

void tst_Accessibility::settingsWindowReadsTheTimesTable()
{
    Options options(m_world->platform, m_world->store, m_world->log, QStringLiteral("Robin"));
    options.Form_Load();
    QVERIFY(showActive(&options));
    QCOMPARE(QAccessible::queryAccessibleInterface(&options)->role(), QAccessible::Dialog);
    auto *level = ::child<QLineEdit>(&options, "MultiLevel");
    auto *hint = ::child<QLabel>(&options, "MultiIE");
    QCOMPARE(spoken(hint), QStringLiteral("(i.e. 12 X 12)"));
    QCOMPARE(hint->accessibleDescription(), QStringLiteral("Largest times table problem"));
    level->selectAll();
    told.clear();
    QTest::keyClicks(level, "7");
    QCOMPARE(spoken(hint), QStringLiteral("(i.e. 7 X 7)"));
    QVERIFY(announced(hint));
}

void tst_Accessibility::aboutWindowReadsTheVersion()
{
    frmAbout about(m_world->platform, m_world->sounds);
    auto *version = ::child<QLabel>(&about, "lblVersion");
    told.clear();
    about.Form_Load();
    QVERIFY(showActive(&about));
    QCOMPARE(spoken(version), QStringLiteral("Version 1.1.10"));
    QVERIFY(announced(version));
    QCOMPARE(spoken(::child<QLabel>(&about, "HTTP")),
             QStringLiteral("https://example.com/zizodaved/"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
