#include "practice/MathForm.h"
#include "ui_MathForm.h"

#include "about/frmAbout.h"
#include "domain/Modes.h"
#include "log/ActivityLog.h"
#include "platform/Clock.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/FirstDrawing.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "platform/WindowStyle.h"
#include "practice/MathFuncs.h"
#include "practice/RandomProblems.h"
#include "practice/Records.h"
#include "practice/ReviewProblems.h"
#include "practice/Scoring.h"
#include "settings/ChildPreferences.h"
#include "settings/Options.h"
#include "settings/SettingsStore.h"
#include "settings/SetupKeys.h"
#include "sound/SoundEffects.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

using Conversions::decimalText;
using Conversions::numericValue;

namespace {

const QString title = WindowStyle::displayTitle();

QString stored(const SettingsStore &store, const SetupKeys::Key &key)
{
    return store.GetSetting(SetupKeys::readSection.toString(), key.name.toString(),
                            key.defaultValue.toString());
}

// The typed answer with its spaces at both ends removed; other blanks count as typed.
QStringView withoutSpaces(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

QString editorProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("notepad.exe");
#else
    return QStringLiteral("xdg-open");
#endif
}

} // namespace

MathForm::MathForm(Platform &platform, SettingsStore &store, ActivityLog &log, SoundEffects &sounds,
                   AnswerHistory &history, Controls controls, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_store(store), m_log(log), m_sounds(sounds),
      m_history(history,
                [this](const QString &path, const QString &reason) { historyLost(path, reason); }),
      m_reader(platform.speaker, platform.dialogs, title),
      m_problems(std::make_unique<RandomProblems>(store, platform.random))
{
    // Some twenty controls and their fonts would hold the name prompt back by several milliseconds;
    // while it waits for a name the program has time to spare.
    if (controls == Controls::AfterFirstDrawing)
        FirstDrawing::then(this, [this] { buildControls(); });
    else
        buildControls();
    // Loading a speech engine takes seconds (it lists every voice it has), which the name prompt
    // hides: by the time a name is typed, the first problem can be heard at once.
    FirstDrawing::then(this, [this] {
        if (ChildPreferences(m_store).anyReadAloud())
            m_reader.prepare();
    });
}

void MathForm::buildControls()
{
    if (m_ui)
        return;
    m_ui = std::make_unique<Ui::MathForm>();
    m_ui->setupUi(this);
    WindowStyle::applyDesignFonts(this);
    // Minimize and close, but no maximize box: the window keeps its designed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The box is sized for three large digits; the line edit's own margins would clip them.
    m_ui->TheAnswer->setTextMargins(0, 0, 0, 0);

    m_log.setLostRecordHandler([this](const QString &path) { logLost(path); });

    connect(m_ui->Check, &QPushButton::clicked, this, &MathForm::Check_Click);
    connect(m_ui->Plus, &QPushButton::clicked, this, &MathForm::Plus_Click);
    connect(m_ui->Minus, &QPushButton::clicked, this, &MathForm::Minus_Click);
    connect(m_ui->Multiply, &QPushButton::clicked, this, &MathForm::Multiply_Click);
    connect(m_ui->Division, &QPushButton::clicked, this, &MathForm::Division_Click);
    connect(m_ui->Setup, &QPushButton::clicked, this, &MathForm::Setup_Click);
    connect(m_ui->ViewLog, &QPushButton::clicked, this, &MathForm::ViewLog_Click);
    if (m_signBeforeControls) {
        m_ui->Sign->setText(*m_signBeforeControls);
        m_signBeforeControls.reset();
    }
}

QString MathForm::sign() const
{
    if (m_ui)
        return m_ui->Sign->text();
    return m_signBeforeControls.value_or(QString());
}

MathForm::~MathForm()
{
    m_log.setLostRecordHandler(nullptr);
}

void MathForm::Form_Load()
{
    m_userName.clear();
    const QString lastSign = stored(m_store, SetupKeys::lastOperation);
    if (m_ui)
        m_ui->Sign->setText(lastSign);
    else
        m_signBeforeControls = lastSign;
    // A text that is not a number at all cannot equal 1, so it turns sounds off.
    const std::optional<double> playSounds =
        Conversions::strictNumber(stored(m_store, SetupKeys::playSounds));
    m_sounds.setEnabled(playSounds == 1.0);
    OpenLogFile();
    StartTest();
}

void MathForm::resetCounters()
{
    m_ui->TheAnswer->clear();
    m_ui->Right->setText(QStringLiteral("0"));
    m_ui->Wrong->setText(QStringLiteral("0"));
}

void MathForm::OpenLogFile()
{
    m_log.open(m_platform.logFile, ActivityLog::OpenMode::Append);
}

void MathForm::writeLog(const QString &record)
{
    // After shutdown the log is closed for good and stays closed.
    if (!m_unloaded)
        m_log.write(record);
}

void MathForm::StartTest()
{
    m_problemCount =
        Conversions::toInt16(numericValue(stored(m_store, SetupKeys::numberOfProblems)));
    m_userName = Records::userName(
        m_platform.dialogs.input(tr("Please Enter Your Name:"), title, m_userName));
    emit userNameChanged(m_userName);
    m_reader.setOn(ChildPreferences(m_store).readAloud(m_userName));
    // A prompt answered before it was ever drawn left no time to build them.
    buildControls();
    QString modeName = Modes::nameForSign(m_ui->Sign->text());
    resetCounters();
    m_problemNumber = 0;
    m_testStartTime = float(m_platform.clock.secondsSinceMidnight());
    // The date before the time, so a test started at midnight is never stamped with the new
    // day's date and the old day's time.
    const QString date = m_platform.clock.dateText();
    const QString time = m_platform.clock.timeText();
    writeLog(Records::testStart(date, time, m_userName));
    writeLog(Records::currentMode(modeName));
    const bool planned = chooseProblems(modeName);
    if (planned)
        writeLog(Records::weakFactsFirst(m_userName));
    m_history.testStarted({m_userName, modeName, m_platform.clock.now(), m_problemCount, planned});
    setWindowTitle(tr("%1 - Current User: %2").arg(title, m_userName));
    NextProblem(modeName);
}

bool MathForm::chooseProblems(const QString &modeName)
{
    const std::optional<Mode> mode = Modes::fromName(modeName);
    if (!mode || !ChildPreferences(m_store).weakFactsFirst(m_userName)) {
        m_problems = std::make_unique<RandomProblems>(m_store, m_platform.random);
        return false;
    }
    // The history opens at the test's first record; the plan reads it a moment before.
    ReviewPlan plan(*mode, m_history.factMemories(m_userName, *mode),
                    m_platform.clock.now().date().toJulianDay(), m_platform.random);
    m_problems = std::make_unique<ReviewProblems>(std::move(plan), m_store, m_platform.random);
    return true;
}

void MathForm::NextProblem(QString &ProblemType)
{
    if (m_problemNumber >= m_problemCount) {
        FinishTest();
        return;
    }
    ++m_problemNumber;
    m_ui->ProblemFrame->setTitle(
        tr("Problem Number %1 Of %2")
            .arg(decimalText(m_problemNumber), decimalText(m_problemCount)));
    // An unknown sign poses nothing new: the operands stay as they are.
    if (const auto operands = m_problems->next(ProblemType)) {
        m_ui->Number1->setText(decimalText(operands->first));
        m_ui->Number2->setText(decimalText(operands->second));
    }
    // The answer box keeps the focus from one problem to the next, so it is the box that tells a
    // screen reader what the new problem is.
    m_ui->TheAnswer->setAccessibleName(
        tr("Your answer to %1 %2 %3")
            .arg(m_ui->Number1->text(), m_ui->Sign->text(), m_ui->Number2->text()));
    m_ui->TheAnswer->clear();
    m_ui->Check->setEnabled(true);
    m_reader.problemShown(m_ui->Number1->text(), m_ui->Sign->text(), m_ui->Number2->text());
    m_history.problemShown(m_platform.clock.now(), m_platform.clock.monotonicMs());
}

void MathForm::Check_Click()
{
    const QString typed = m_ui->TheAnswer->text();
    if (withoutSpaces(typed).isEmpty()) {
        m_platform.dialogs.message(tr("Please Enter An Answer!"), MessageButtons::Ok,
                                   MessageIcon::Exclamation, title);
        m_ui->TheAnswer->setFocus();
        return;
    }

    const QString number1 = m_ui->Number1->text();
    const QString sign = m_ui->Sign->text();
    const QString number2 = m_ui->Number2->text();
    const double typedValue = numericValue(typed);
    const Scoring::Expected expected =
        Scoring::expectedAnswer(sign, numericValue(number1), numericValue(number2));
    const bool correct = expected.value == typedValue;
    // Timed at the judging, before any sound or message, which are not the child's time.
    const QDateTime checkedAt = m_platform.clock.now();
    const qint64 checkedMs = m_platform.clock.monotonicMs();
    // The digit is drawn whether or not sounds are on, so a test draws the same numbers either way.
    const qint16 one = 1;
    const qint16 three = 3;
    const QString soundDigit = decimalText(RandomBetween(m_platform.random, one, three));
    const QString record = Records::answer(m_problemNumber, number1, sign, number2, typed, correct);

    AnswerJudged judged;
    judged.problemNumber = m_problemNumber;
    judged.operand1 = number1;
    judged.sign = sign;
    judged.operand2 = number2;
    judged.typed = typed;
    judged.expected = expected.value;
    judged.correct = correct;
    m_history.answerJudged(judged, checkedAt, checkedMs);
    m_problems->answered(correct);

    // Check stays disabled until NextProblem poses the next problem, so an Enter that arrives
    // while the wrong-answer message is up cannot judge the same problem twice.
    if (correct) {
        m_sounds.play(QStringLiteral("correct") + soundDigit + QStringLiteral(".wav"));
        m_ui->Right->setText(decimalText(numericValue(m_ui->Right->text()) + 1));
        m_ui->Check->setEnabled(false);
        writeLog(record);
    } else {
        m_sounds.play(QStringLiteral("doh") + soundDigit + QStringLiteral(".wav"));
        m_ui->Wrong->setText(decimalText(numericValue(m_ui->Wrong->text()) + 1));
        writeLog(record);
        m_ui->Check->setEnabled(false);
        m_reader.wrongAnswer(number1, sign, number2, expected.value);
        m_platform.dialogs.message(
            Records::wrongAnswerMessage(typed, number1, sign, number2, expected.value),
            MessageButtons::Ok, MessageIcon::Exclamation, title);
    }
    QString modeName = expected.modeName;
    NextProblem(modeName);
}

void MathForm::FinishTest()
{
    const QString right = m_ui->Right->text();
    const QString wrong = m_ui->Wrong->text();
    const float elapsed =
        Scoring::elapsedSeconds(m_testStartTime, float(m_platform.clock.secondsSinceMidnight()));
    const QString phrase = Scoring::timePhrase(elapsed);
    const double percent = Scoring::percentCorrect(numericValue(right), m_problemNumber);
    if (percent > 80)
        m_sounds.play(QStringLiteral("clap.wav"));

    writeLog(Records::testEnd(m_userName, m_problemNumber, phrase));
    writeLog(Records::score(m_userName, right, wrong));
    writeLog(Records::percentage(percent));
    m_history.testFinished({.endedAt = m_platform.clock.now(),
                            .problemsAnswered = m_problemNumber,
                            .right = int(numericValue(right)),
                            .wrong = int(numericValue(wrong)),
                            .percentage = percent,
                            .timeTaken = phrase,
                            .elapsedSeconds = elapsed});

    const MessageAnswer again = m_platform.dialogs.message(
        Records::resultsMessage(m_problemNumber, Scoring::shownTimePhrase(elapsed), right, wrong,
                                percent),
        MessageButtons::YesNo, MessageIcon::Information, tr("%1 Results").arg(title));
    if (again == MessageAnswer::Yes) {
        StartTest();
        return;
    }
    Form_Unload();
    close();
}

void MathForm::changeMode(Mode mode)
{
    const ModeInfo &row = Modes::info(mode);
    m_ui->Sign->setText(row.sign.toString());
    m_sounds.play(QStringLiteral("laser.wav"));
    writeLog(Records::modeChange(m_userName, row.name.toString()));
    StartTest();
}

void MathForm::Plus_Click()
{
    changeMode(Mode::Addition);
}

void MathForm::Minus_Click()
{
    changeMode(Mode::Subtraction);
}

void MathForm::Multiply_Click()
{
    changeMode(Mode::Multiplication);
}

void MathForm::Division_Click()
{
    changeMode(Mode::Division);
}

void MathForm::Setup_Click()
{
    writeLog(Records::setupStart(m_userName));
    if (!m_options) {
        m_options = new Options(m_platform, m_store, m_log, m_userName, this);
        // Direct connections: the settings apply, and the next problem is posed, before Save And
        // Exit closes the window, as one step of the user's.
        connect(m_options, &Options::settingsSaved, this, &MathForm::applySettings);
        connect(m_options, &Options::aboutRequested, this, &MathForm::showAbout);
        connect(this, &MathForm::userNameChanged, m_options, &Options::setUserName);
        m_options->Form_Load();
        // Centred over the practice window.
        m_options->move(frameGeometry().center() - m_options->rect().center());
    }
    m_options->show();
    m_options->raise();
    m_options->activateWindow();
}

void MathForm::applySettings(bool soundsOn, qint16 problemCount)
{
    m_sounds.setEnabled(soundsOn);
    QString modeName = Modes::nameForSign(m_ui->Sign->text());
    resetCounters();
    m_problemCount = problemCount;
    m_problemNumber = 0;
    // Not a new test: the name, the mode and the start time stay, so the next results count from
    // the last test start.
    NextProblem(modeName);
}

void MathForm::showAbout()
{
    if (!m_about) {
        m_about = new frmAbout(m_platform, m_sounds, this);
        m_about->Form_Load();
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void MathForm::ViewLog_Click()
{
    m_log.close();
    const QString path = m_platform.logFile;
    // The path goes to the editor as one argument, never through a shell, so blanks and quotes
    // in the folder's name do no harm. Whether it opened is known only once the opener has
    // ended, which may be after the log is open again and other records are written.
    QPointer<MathForm> self(this);
    m_platform.processes.start(editorProgram(), {path}, [self, path](bool opened) {
        if (!opened && self && !self->m_unloaded) {
            self->m_platform.dialogs.message(
                tr("The Log File Could Not Be Opened In A Text Editor.\r\n\r\n"
                   "It Is Kept In:\r\n%1")
                    .arg(path),
                MessageButtons::Ok, MessageIcon::Exclamation, title);
        }
    });
    OpenLogFile();
}

void MathForm::logLost(const QString &path)
{
    m_platform.dialogs.message(
        tr("The Log File Could Not Be Written.\r\n\r\nPractice Goes On, But Its Records Are "
           "Lost.\r\n\r\nThe Log Is Kept In:\r\n%1")
            .arg(path),
        MessageButtons::Ok, MessageIcon::Exclamation, title);
}

void MathForm::historyLost(const QString &path, const QString &reason)
{
    // The reason as a sentence of its own after the path, as the settings window gives the
    // reason a save failed.
    QString why = reason;
    if (!why.isEmpty()) {
        why[0] = why[0].toUpper();
        if (!why.endsWith(u'.'))
            why += u'.';
        why.prepend(QStringLiteral("\r\n\r\n"));
    }
    m_platform.dialogs.message(
        tr("The Answer History Could Not Be Written.\r\n\r\nPractice Goes On, And The Log "
           "Keeps Every Answer.\r\n\r\nThe History Is Kept In:\r\n%1")
                .arg(path) +
            why,
        MessageButtons::Ok, MessageIcon::Exclamation, title);
}

void MathForm::Form_Unload()
{
    if (m_unloaded)
        return;
    m_store.SaveSetting(SetupKeys::writeSection.toString(),
                        SetupKeys::lastOperation.name.toString(), sign());
    const QString date = m_platform.clock.dateText();
    const QString time = m_platform.clock.timeText();
    writeLog(Records::shutdown(date, time));
    m_log.close();
    m_reader.setOn(false);
    m_unloaded = true;
    // The settings and About windows have nothing to act on once the practice window is gone.
    if (m_options)
        m_options->close();
    if (m_about)
        m_about->close();
}

void MathForm::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void MathForm::keyPressEvent(QKeyEvent *event)
{
    // Enter anywhere but on another button presses Check, the window's default button; the
    // buttons handle Enter themselves, so it only arrives here from the answer box or a label.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (m_ui->Check->isEnabled())
            m_ui->Check->click();
        event->accept();
        return;
    }
    // Esc does nothing: the window has no cancel button.
    QWidget::keyPressEvent(event);
}

void MathForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    m_ui->Check->setFocus();
}

void MathForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    WindowStyle::refuseMaximized(this, event);
}
