#include "settings/Options.h"

#include "log/ActivityLog.h"
#include "platform/Clock.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Platform.h"
#include "settings/PracticeHost.h"
#include "settings/ProgramState.h"
#include "settings/SettingsListing.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace FormBuilder;
using Conversions::numericValue;
using SettingsListing::SetupCheck;

namespace {

const QString title = displayTitle();
// Every read names the section one way and every write the other; the store ignores the case.
const QString readSection = QStringLiteral("Setup");
const QString writeSection = QStringLiteral("setup");

// Three digits are all a number to subtract from can have.
constexpr int subtractionHighLength = 3;

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &rect,
                  Qt::Alignment alignment = Qt::AlignLeft)
{
    return label(parent, name, caption, rect, alignment | Qt::AlignVCenter);
}

QLineEdit *makeBox(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                   const QString &toolTip, const QString &accessibleName)
{
    auto *box = new QLineEdit(text, parent);
    place(box, name, rect, toolTip, accessibleName);
    return box;
}

// The sound box from the stored PlaySounds text converted to a whole number: 1 ticks it, any
// other number clears it. A text that is no number at all clears it too, just as it turns the
// sounds off when the program starts.
bool soundBoxTicked(const QString &playSounds)
{
    const std::optional<double> number = Conversions::strictNumber(playSounds);
    return number && Conversions::toInt16(*number) == 1;
}

} // namespace

Options::Options(Platform &platform, SettingsStore &store, ActivityLog &log, ProgramState &state,
                 PracticeHost &practice, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_platform(platform), m_store(store), m_log(log), m_state(state),
      m_practice(practice)
{
    setObjectName(QStringLiteral("Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An owned dialog keeps out of the taskbar; only the close box is offered.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Bexo's Math - Setup Options"));
    setAccessibleName(windowTitle());
    setFont(sansSerif(8.25, false));
    resize(pixels(5175), pixels(4335));
    createControls();
}

void Options::createControls()
{
    Frame1 = frame(this, QStringLiteral("Frame1"), QStringLiteral("Addition"),
                   twipsRect(120, 120, 2415, 1215));
    Label1 = makeLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("Largest Answer:"),
                       twipsRect(120, 360, 1455, 255), Qt::AlignRight);
    AdditionHigh = makeBox(Frame1, QStringLiteral("AdditionHigh"), QStringLiteral("100"),
                           twipsRect(1680, 360, 495, 285),
                           QStringLiteral("Largest Answer To Allow In Addition Mode"),
                           QStringLiteral("Largest addition answer"));
    Label2 = makeLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("Smallest Answer:"),
                       twipsRect(120, 720, 1455, 255), Qt::AlignRight);
    AdditionLow = makeBox(Frame1, QStringLiteral("AdditionLow"), QStringLiteral("0"),
                          twipsRect(1680, 720, 495, 285),
                          QStringLiteral("Smallest Answer To Allow In Addition Mode"),
                          QStringLiteral("Smallest addition answer"));

    Frame2 = frame(this, QStringLiteral("Frame2"), QStringLiteral("Subtraction"),
                   twipsRect(2640, 120, 2415, 1215));
    Label3 =
        makeLabel(Frame2, QStringLiteral("Label3"), QStringLiteral("Highest Number To Subtract"),
                  twipsRect(120, 360, 2175, 255));
    Label4 = makeLabel(Frame2, QStringLiteral("Label4"), QStringLiteral("From: "),
                       twipsRect(120, 600, 615, 255));
    SubtractionHigh = makeBox(Frame2, QStringLiteral("SubtractionHigh"), QStringLiteral("100"),
                              twipsRect(840, 720, 495, 285),
                              QStringLiteral("Largest Number To Subtract From In Subtraction Mode"),
                              QStringLiteral("Highest number to subtract from"));
    SubtractionHigh->setMaxLength(subtractionHighLength);

    Frame3 = frame(this, QStringLiteral("Frame3"), QStringLiteral("Multiplication"),
                   twipsRect(120, 1440, 2415, 1215));
    Label5 = makeLabel(Frame3, QStringLiteral("Label5"), QStringLiteral("Tables Up To:"),
                       twipsRect(120, 480, 1455, 255), Qt::AlignRight);
    MultiLevel = makeBox(
        Frame3, QStringLiteral("MultiLevel"), QStringLiteral("12"), twipsRect(1680, 480, 495, 285),
        QStringLiteral("Largest Times Table Problem To Allow In Multiplication Mode"),
        QStringLiteral("Times tables up to"));
    MultiIE = makeLabel(Frame3, QStringLiteral("MultiIE"), QStringLiteral("(i.e. 12 X 12)"),
                        twipsRect(120, 840, 2055, 255), Qt::AlignHCenter);
    MultiIE->setAccessibleName(QStringLiteral("Largest times table problem"));

    Frame4 = frame(this, QStringLiteral("Frame4"), QStringLiteral("Division"),
                   twipsRect(2640, 1440, 2415, 1215));
    Label7 =
        makeLabel(Frame4, QStringLiteral("Label7"), QStringLiteral("Highest Number To Divide:"),
                  twipsRect(120, 240, 2175, 255), Qt::AlignHCenter);
    DivHigh = makeBox(Frame4, QStringLiteral("DivHigh"), QStringLiteral("10"),
                      twipsRect(960, 480, 495, 285),
                      QStringLiteral("Largest Number To Divide In Division Mode"),
                      QStringLiteral("Highest number to divide"));
    Label6 = makeLabel(Frame4, QStringLiteral("Label6"), QStringLiteral("Note: No Remainders!"),
                       twipsRect(240, 840, 2055, 255), Qt::AlignHCenter);

    Frame5 = frame(this, QStringLiteral("Frame5"), QStringLiteral("Miscellaneous"),
                   twipsRect(120, 2760, 4935, 855));
    Label8 = makeLabel(Frame5, QStringLiteral("Label8"), QStringLiteral("Problem Count:"),
                       twipsRect(120, 360, 1215, 255), Qt::AlignRight);
    NumberOfProblems =
        makeBox(Frame5, QStringLiteral("NumberOfProblems"), QStringLiteral("20"),
                twipsRect(1440, 360, 495, 285), QStringLiteral("Number Of Problems In A Test"),
                QStringLiteral("Problem count"));
    EnableSound = new QCheckBox(QStringLiteral("Play Sounds"), Frame5);
    place(EnableSound, QStringLiteral("EnableSound"), twipsRect(2160, 360, 1335, 255),
          QStringLiteral("Turn Sound Effects On Or Off"), EnableSound->text());
    EnableSound->setChecked(true);
    ClearLog = button(Frame5, QStringLiteral("ClearLog"), QStringLiteral("Clear Log"),
                      twipsRect(3600, 360, 1215, 255), QStringLiteral("Clear The Log File"));

    About = button(this, QStringLiteral("About"), QStringLiteral("About This Program"),
                   twipsRect(360, 3720, 1815, 495),
                   QStringLiteral("Information About The Author And Version Of This Software"));
    OK = button(this, QStringLiteral("OK"), QStringLiteral("Save And Exit"),
                twipsRect(3000, 3720, 1815, 495), QStringLiteral("Save Settings And Continue"));

    QWidget *const tabOrder[] = {AdditionHigh, AdditionLow, SubtractionHigh,  MultiLevel,
                                 DivHigh,      OK,          NumberOfProblems, About,
                                 EnableSound,  ClearLog};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    AdditionHigh->setFocus();

    connect(MultiLevel, &QLineEdit::textChanged, this, &Options::MultiLevel_Change);
    // A text longer than the limit (only a hand-edited store holds one) is shown whole and may be
    // shortened; once it is down to the limit, the limit holds again.
    connect(SubtractionHigh, &QLineEdit::textEdited, this, [this](const QString &text) {
        SubtractionHigh->setMaxLength(std::max(subtractionHighLength, int(text.size())));
    });
    connect(OK, &QPushButton::clicked, this, &Options::OK_Click);
    connect(About, &QPushButton::clicked, this, &Options::About_Click);
    connect(ClearLog, &QPushButton::clicked, this, &Options::ClearLog_Click);
}

void Options::setBoxText(QLineEdit *box, const QString &text)
{
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

void Options::Form_Load()
{
    const auto stored = [this](const QString &key, const QString &defaultValue) {
        return m_store.GetSetting(readSection, key, defaultValue);
    };
    setBoxText(AdditionHigh, stored(QStringLiteral("AdditionHigh"), QStringLiteral("100")));
    setBoxText(AdditionLow, stored(QStringLiteral("AdditionLow"), QStringLiteral("0")));
    setBoxText(SubtractionHigh, stored(QStringLiteral("SubtractionHigh"), QStringLiteral("100")));
    setBoxText(MultiLevel, stored(QStringLiteral("MultiplicationLevel"), QStringLiteral("12")));
    // Setting the same text as before raises no change, so the caption is built here as well.
    MultiLevel_Change();
    // The problem generator's default for the same key is 10; this window has always shown 100.
    setBoxText(DivHigh, stored(QStringLiteral("DivisionHigh"), QStringLiteral("100")));
    setBoxText(NumberOfProblems, stored(QStringLiteral("NumberOfProblems"), QStringLiteral("20")));
    EnableSound->setChecked(
        soundBoxTicked(stored(QStringLiteral("PlaySounds"), QStringLiteral("1"))));
}

void Options::MultiLevel_Change()
{
    const QString level = MultiLevel->text();
    MultiIE->setText(QStringLiteral("(i.e. ") + level + QStringLiteral(" X ") + level + u')');
}

void Options::OK_Click()
{
    const SettingsListing::SetupNumbers numbers{
        .additionHigh = numericValue(AdditionHigh->text()),
        .additionLow = numericValue(AdditionLow->text()),
        .subtractionHigh = numericValue(SubtractionHigh->text()),
        .multiplicationLevel = numericValue(MultiLevel->text()),
        .divisionHigh = numericValue(DivHigh->text())};
    if (const std::optional<SetupCheck> failed = SettingsListing::firstFailedCheck(numbers)) {
        QLineEdit *target = AdditionHigh;
        if (*failed == SetupCheck::SubtractionRange)
            target = SubtractionHigh;
        else if (*failed == SetupCheck::MultiplicationRange)
            target = MultiLevel;
        else if (*failed == SetupCheck::DivisionRange)
            target = DivHigh;
        refuse(SettingsListing::checkMessage(*failed), target);
        return;
    }

    m_store.SaveSetting(writeSection, QStringLiteral("AdditionHigh"), AdditionHigh->text());
    m_store.SaveSetting(writeSection, QStringLiteral("AdditionLow"), AdditionLow->text());
    m_store.SaveSetting(writeSection, QStringLiteral("SubtractionHigh"), SubtractionHigh->text());
    m_store.SaveSetting(writeSection, QStringLiteral("MultiplicationLevel"), MultiLevel->text());
    m_store.SaveSetting(writeSection, QStringLiteral("DivisionHigh"), DivHigh->text());
    m_store.SaveSetting(writeSection, QStringLiteral("NumberOfProblems"), NumberOfProblems->text());
    m_store.SaveSetting(writeSection, QStringLiteral("PlaySounds"),
                        EnableSound->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));

    m_state.soundsOn = EnableSound->isChecked();
    QString modeName = Conversions::modeNameForSign(m_practice.modeSign());
    m_practice.resetCounters();
    // Counts beyond the 16-bit range are held at its ends; the text is saved as typed.
    m_state.problemCount = Conversions::toInt16(numericValue(NumberOfProblems->text()));
    m_state.problemNumber = 0;

    // The listing shows what the store now holds, read back rather than taken from the boxes.
    const QStringList lines =
        SettingsListing::listing(m_state.userName, [this](const QString &key) {
            return m_store.GetSetting(readSection, key);
        });
    for (const QString &line : lines)
        m_log.write(line);

    m_practice.NextProblem(modeName);
    close();
}

void Options::refuse(const QString &message, QLineEdit *focusTarget)
{
    m_platform.dialogs.message(message, MessageButtons::Ok, MessageIcon::Exclamation, title);
    focusTarget->setFocus();
}

void Options::About_Click()
{
    emit aboutRequested();
}

void Options::ClearLog_Click()
{
    const MessageAnswer answer =
        m_platform.dialogs.message(QStringLiteral("Are You Sure You Want To Clear The Log File?"),
                                   MessageButtons::YesNo, MessageIcon::Question, title);
    bool cleared = false;
    if (answer == MessageAnswer::Yes) {
        m_log.close();
        cleared = m_log.open(m_platform.logFile, ActivityLog::OpenMode::Empty);
        const QString date = m_platform.clock.dateText();
        const QString time = m_platform.clock.timeText();
        m_log.write(SettingsListing::logClearedRecord(m_state.userName, date, time));
        m_log.close();
        // Whether or not the file could be emptied, the log goes on being appended to.
        m_practice.OpenLogFile();
    }
    // A log that could not be emptied still holds everything, so the user is told it was not.
    m_platform.dialogs.message(cleared ? QStringLiteral("The Log File Was Cleared")
                                       : QStringLiteral("The Log File Was *NOT* Cleared"),
                               MessageButtons::Ok, MessageIcon::Exclamation, title);
    OK->setFocus();
}
