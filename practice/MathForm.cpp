#include "practice/MathForm.h"

#include "about/frmAbout.h"
#include "log/ActivityLog.h"
#include "platform/Clock.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "practice/MathFuncs.h"
#include "practice/ProblemGenerator.h"
#include "practice/Records.h"
#include "practice/Scoring.h"
#include "settings/Options.h"
#include "settings/ProgramState.h"
#include "settings/SettingsStore.h"
#include "sound/SoundEffects.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace FormBuilder;
using Conversions::decimalText;
using Conversions::numericValue;

namespace {

const QString title = displayTitle();
const QString setupSection = QStringLiteral("Setup");

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &rect,
                  const QFont &font, Qt::Alignment alignment, const QString &toolTip = QString(),
                  const QString &accessibleName = QString())
{
    QLabel *made = label(parent, name, caption, rect, alignment | Qt::AlignVCenter, accessibleName);
    made->setFont(font);
    if (!toolTip.isEmpty()) {
        made->setToolTip(toolTip);
        made->setAccessibleDescription(toolTip);
    }
    return made;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &rect, const QFont &font, const QString &toolTip,
                        const QString &accessibleName)
{
    QPushButton *made = button(parent, name, caption, rect, toolTip, accessibleName);
    made->setFont(font);
    return made;
}

void setBorder(QLabel *label)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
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

MathForm::MathForm(Platform &platform, SettingsStore &store, ActivityLog &log, ProgramState &state,
                   SoundEffects &sounds, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_store(store), m_log(log), m_state(state),
      m_sounds(sounds)
{
    setObjectName(QStringLiteral("MathForm"));
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(pixels(9990), pixels(3390));
    createControls();
}

MathForm::~MathForm() = default;

void MathForm::createControls()
{
    const QFont big = courierNew(60);
    const QFont medium = courierNew(14.25);
    const QFont small = courierNew(9.75);
    const QFont frameFont = sansSerif(8.25);

    ProblemFrame = frame(this, QStringLiteral("ProblemFrame"), QStringLiteral("Problem Number 1"),
                         twipsRect(120, 120, 9735, 1815));
    ProblemFrame->setFont(frameFont);
    Number1 = makeLabel(ProblemFrame, QStringLiteral("Number1"), QString(),
                        twipsRect(120, 240, 2415, 1455), big, Qt::AlignHCenter, QString(),
                        QStringLiteral("First number"));
    setBorder(Number1);
    Sign = makeLabel(ProblemFrame, QStringLiteral("Sign"), QStringLiteral("X"),
                     twipsRect(2520, 360, 1095, 1215), big, Qt::AlignHCenter, QString(),
                     QStringLiteral("Operation"));
    Number2 = makeLabel(ProblemFrame, QStringLiteral("Number2"), QString(),
                        twipsRect(3600, 240, 2415, 1455), big, Qt::AlignHCenter, QString(),
                        QStringLiteral("Second number"));
    setBorder(Number2);
    Equals = makeLabel(ProblemFrame, QStringLiteral("Equals"), QStringLiteral("="),
                       twipsRect(6120, 480, 1095, 1215), big, Qt::AlignHCenter, QString(),
                       QStringLiteral("Equals"));

    TheAnswer = new QLineEdit(ProblemFrame);
    place(TheAnswer, QStringLiteral("TheAnswer"), twipsRect(7200, 240, 2415, 1470),
          QStringLiteral("Type Your Answer Here, And Press Check It!"),
          QStringLiteral("Your answer"));
    TheAnswer->setFont(big);
    TheAnswer->setMaxLength(3);
    // The box is sized for three large digits; the line edit's own margins would clip them.
    TheAnswer->setTextMargins(0, 0, 0, 0);

    Check =
        makeButton(this, QStringLiteral("Check"), QStringLiteral("Check It!"),
                   twipsRect(7320, 2040, 2535, 1215), medium,
                   QStringLiteral("Press Here To Check Your Answer"), QStringLiteral("Check It!"));
    Check->setDefault(true);

    Frame2 = frame(this, QStringLiteral("Frame2"), QStringLiteral("Statistics"),
                   twipsRect(120, 2040, 3615, 1215));
    Frame2->setFont(frameFont);
    Label1 = makeLabel(Frame2, QStringLiteral("Label1"), QStringLiteral("Right:"),
                       twipsRect(120, 480, 975, 375), medium, Qt::AlignRight);
    setColours(Label1, Qt::black);
    Right = makeLabel(Frame2, QStringLiteral("Right"), QStringLiteral("0"),
                      twipsRect(1080, 480, 615, 375), medium, Qt::AlignHCenter,
                      QStringLiteral("Number of Problems You've Gotten Correct!"),
                      QStringLiteral("Right answers"));
    setBorder(Right);
    setColours(Right, QColor(0, 0, 255), Qt::white);
    Label2 = makeLabel(Frame2, QStringLiteral("Label2"), QStringLiteral("Wrong:"),
                       twipsRect(1800, 480, 1095, 375), medium, Qt::AlignRight);
    setColours(Label2, Qt::black);
    Wrong = makeLabel(Frame2, QStringLiteral("Wrong"), QStringLiteral("0"),
                      twipsRect(2880, 480, 615, 375), medium, Qt::AlignHCenter,
                      QStringLiteral("Number of Problems You've Gotten Wrong"),
                      QStringLiteral("Wrong answers"));
    setBorder(Wrong);
    setColours(Wrong, QColor(255, 0, 0), Qt::white);

    Frame1 = frame(this, QStringLiteral("Frame1"), QStringLiteral("Mode"),
                   twipsRect(3960, 2040, 1095, 1215));
    Frame1->setFont(frameFont);
    Plus = makeButton(Frame1, QStringLiteral("Plus"), QStringLiteral("+"),
                      twipsRect(120, 240, 375, 375), small, QStringLiteral("Addition Mode"),
                      QStringLiteral("Addition"));
    Minus = makeButton(Frame1, QStringLiteral("Minus"), QStringLiteral("-"),
                       twipsRect(600, 240, 375, 375), small, QStringLiteral("Subtraction Mode"),
                       QStringLiteral("Subtraction"));
    Multiply = makeButton(Frame1, QStringLiteral("Multiply"), QStringLiteral("X"),
                          twipsRect(120, 720, 375, 375), small,
                          QStringLiteral("Multiplication Mode"), QStringLiteral("Multiplication"));
    Division = makeButton(Frame1, QStringLiteral("Division"), QStringLiteral("/"),
                          twipsRect(600, 720, 375, 375), small, QStringLiteral("Division Mode"),
                          QStringLiteral("Division"));

    Setup = makeButton(this, QStringLiteral("Setup"), QStringLiteral("Setup"),
                       twipsRect(5280, 2160, 1455, 495), small,
                       QStringLiteral("Change How This Program Works"), QStringLiteral("Setup"));
    ViewLog = makeButton(this, QStringLiteral("ViewLog"), QStringLiteral("View Log"),
                         twipsRect(5280, 2760, 1455, 495), sansSerif(8.25), QString(),
                         QStringLiteral("View Log"));
    // What a screen reader says of the controls that have no tool tip to describe them.
    const std::pair<QWidget *, const char *> descriptions[] = {
        {ProblemFrame, "The problem to answer and its number in the test"},
        {Number1, "The first number of the problem"},
        {Sign, "The operation: plus, minus, times (X) or divided by (/)"},
        {Number2, "The second number of the problem"},
        {Equals, "Equals"},
        {Frame2, "How many answers of this test were right and wrong"},
        {Label1, "Caption of the count of right answers"},
        {Label2, "Caption of the count of wrong answers"},
        {Frame1, "Buttons that change the kind of problems and start a new test"},
        {ViewLog, "Open the activity log in a text editor"},
    };
    for (const auto &[widget, description] : descriptions)
        widget->setAccessibleDescription(QString::fromUtf8(description));

    // Labels never take the focus; the tab order runs over the focusable controls only.
    QWidget *const tabOrder[] = {Check, TheAnswer, Division, Plus, Minus, Multiply, Setup, ViewLog};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(Check, &QPushButton::clicked, this, &MathForm::Check_Click);
    connect(Plus, &QPushButton::clicked, this, &MathForm::Plus_Click);
    connect(Minus, &QPushButton::clicked, this, &MathForm::Minus_Click);
    connect(Multiply, &QPushButton::clicked, this, &MathForm::Multiply_Click);
    connect(Division, &QPushButton::clicked, this, &MathForm::Division_Click);
    connect(Setup, &QPushButton::clicked, this, &MathForm::Setup_Click);
    connect(ViewLog, &QPushButton::clicked, this, &MathForm::ViewLog_Click);
}

Options *MathForm::optionsWindow() const
{
    return m_options;
}

frmAbout *MathForm::aboutWindow() const
{
    return m_about;
}

void MathForm::Form_Load()
{
    m_state.userName.clear();
    Sign->setText(
        m_store.GetSetting(setupSection, QStringLiteral("LastOperation"), QStringLiteral("+")));
    // A text that is not a number at all cannot equal 1, so it turns sounds off.
    const std::optional<double> playSounds = Conversions::strictNumber(
        m_store.GetSetting(setupSection, QStringLiteral("PlaySounds"), QStringLiteral("1")));
    m_state.soundsOn = playSounds == 1.0;
    OpenLogFile();
    StartTest();
}

QString MathForm::modeSign() const
{
    return Sign->text();
}

void MathForm::resetCounters()
{
    TheAnswer->clear();
    Right->setText(QStringLiteral("0"));
    Wrong->setText(QStringLiteral("0"));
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
    m_state.problemCount = Conversions::toInt16(numericValue(m_store.GetSetting(
        setupSection, QStringLiteral("NumberOfProblems"), QStringLiteral("20"))));
    m_state.userName = m_platform.dialogs.input(QStringLiteral("Please Enter Your Name:"), title,
                                                m_state.userName);
    QString modeName = Conversions::modeNameForSign(Sign->text());
    resetCounters();
    m_state.problemNumber = 0;
    m_state.testStartTime = float(m_platform.clock.secondsSinceMidnight());
    writeLog(Records::testStart(m_platform.clock.dateText(), m_platform.clock.timeText(),
                                m_state.userName));
    writeLog(Records::currentMode(modeName));
    setWindowTitle(title + QStringLiteral(" - Current User: ") + m_state.userName);
    NextProblem(modeName);
}

void MathForm::NextProblem(QString &ProblemType)
{
    if (m_state.problemNumber >= m_state.problemCount) {
        FinishTest();
        return;
    }
    ++m_state.problemNumber;
    ProblemFrame->setTitle(QStringLiteral("Problem Number ") + decimalText(m_state.problemNumber) +
                           QStringLiteral(" Of ") + decimalText(m_state.problemCount));
    if (const auto operands = ProblemGenerator::draw(ProblemType, m_store, m_platform.random)) {
        Number1->setText(decimalText(operands->first));
        Number2->setText(decimalText(operands->second));
    }
    TheAnswer->clear();
    Check->setEnabled(true);
}

void MathForm::Check_Click()
{
    const QString typed = TheAnswer->text();
    if (withoutSpaces(typed).isEmpty()) {
        m_platform.dialogs.message(QStringLiteral("Please Enter An Answer!"), MessageButtons::Ok,
                                   MessageIcon::Exclamation, title);
        TheAnswer->setFocus();
        return;
    }

    const double typedValue = numericValue(typed);
    const Scoring::Expected expected = Scoring::expectedAnswer(
        Sign->text(), numericValue(Number1->text()), numericValue(Number2->text()));
    const bool correct = expected.value == typedValue;
    const qint16 one = 1;
    const qint16 three = 3;
    const QString soundDigit = decimalText(RandomBetween(m_platform.random, one, three));
    const QString record = Records::answer(m_state.problemNumber, Number1->text(), Sign->text(),
                                           Number2->text(), typed, correct);

    if (correct) {
        m_sounds.play(m_state.soundsOn,
                      QStringLiteral("correct") + soundDigit + QStringLiteral(".wav"));
        Right->setText(decimalText(numericValue(Right->text()) + 1));
        Check->setEnabled(false);
        writeLog(record);
    } else {
        m_sounds.play(m_state.soundsOn,
                      QStringLiteral("doh") + soundDigit + QStringLiteral(".wav"));
        Wrong->setText(decimalText(numericValue(Wrong->text()) + 1));
        writeLog(record);
        Check->setEnabled(false);
        m_platform.dialogs.message(Records::wrongAnswerMessage(typed, Number1->text(), Sign->text(),
                                                               Number2->text(), expected.value),
                                   MessageButtons::Ok, MessageIcon::Exclamation, title);
    }
    QString modeName = expected.modeName;
    NextProblem(modeName);
}

void MathForm::FinishTest()
{
    const double right = numericValue(Right->text());
    const float elapsed = Scoring::elapsedSeconds(m_state.testStartTime,
                                                  float(m_platform.clock.secondsSinceMidnight()));
    const QString phrase = Scoring::timePhrase(elapsed);
    const double percent = Scoring::percentCorrect(right, m_state.problemNumber);
    if (percent > 80)
        m_sounds.play(m_state.soundsOn, QStringLiteral("clap.wav"));

    writeLog(Records::testEnd(m_state.userName, m_state.problemNumber, phrase));
    writeLog(Records::score(m_state.userName, Right->text(), Wrong->text()));
    writeLog(Records::percentage(percent));

    const MessageAnswer again = m_platform.dialogs.message(
        Records::resultsMessage(m_state.problemNumber, phrase, Right->text(), Wrong->text(),
                                percent),
        MessageButtons::YesNo, MessageIcon::Information, title + QStringLiteral(" Results"));
    if (again == MessageAnswer::Yes) {
        StartTest();
        return;
    }
    Form_Unload();
    close();
}

void MathForm::changeMode(const QString &sign, const QString &modeName)
{
    Sign->setText(sign);
    m_sounds.play(m_state.soundsOn, QStringLiteral("laser.wav"));
    writeLog(Records::modeChange(m_state.userName, modeName));
    StartTest();
}

void MathForm::Plus_Click()
{
    changeMode(QStringLiteral("+"), QStringLiteral("Addition"));
}

void MathForm::Minus_Click()
{
    changeMode(QStringLiteral("-"), QStringLiteral("Subtraction"));
}

void MathForm::Multiply_Click()
{
    changeMode(QStringLiteral("X"), QStringLiteral("Multiplication"));
}

void MathForm::Division_Click()
{
    changeMode(QStringLiteral("/"), QStringLiteral("Division"));
}

void MathForm::Setup_Click()
{
    writeLog(Records::setupStart(m_state.userName));
    if (!m_options) {
        m_options = new Options(m_platform, m_store, m_log, m_state, *this, this);
        connect(m_options, &Options::aboutRequested, this, &MathForm::showAbout);
        m_options->Form_Load();
        // Centred over the practice window.
        m_options->move(frameGeometry().center() - m_options->rect().center());
    }
    m_options->show();
    m_options->raise();
    m_options->activateWindow();
}

void MathForm::showAbout()
{
    if (!m_about) {
        m_about = new frmAbout(m_platform, m_sounds, m_state, this);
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
    // in the folder's name do no harm.
    const bool started = m_platform.processes.startDetached(editorProgram(), {path});
    OpenLogFile();
    if (!started) {
        m_platform.dialogs.message(QStringLiteral("The Log File Could Not Be Opened In A Text "
                                                  "Editor.\r\n\r\nIt Is Kept In:\r\n") +
                                       path,
                                   MessageButtons::Ok, MessageIcon::Exclamation, title);
    }
}

void MathForm::Form_Unload()
{
    if (m_unloaded)
        return;
    m_store.SaveSetting(QStringLiteral("setup"), QStringLiteral("LastOperation"), Sign->text());
    writeLog(Records::shutdown(m_platform.clock.dateText(), m_platform.clock.timeText()));
    m_log.close();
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
        if (Check->isEnabled())
            Check->click();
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
    Check->setFocus();
}
