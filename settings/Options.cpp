#include "settings/Options.h"
#include "ui_Options.h"

#include "domain/Modes.h"
#include "log/ActivityLog.h"
#include "platform/Clock.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/WindowStyle.h"
#include "settings/SettingsListing.h"
#include "settings/SettingsStore.h"
#include "settings/SetupKeys.h"

#include <algorithm>

using Conversions::numericValue;
using SettingsListing::SetupCheck;

namespace {

const QString title = WindowStyle::displayTitle();

// Three digits are all a number to subtract from can have.
constexpr int subtractionHighLength = 3;

// The sound box from the stored PlaySounds text converted to a whole number: 1 ticks it, any
// other number clears it. A text that is no number at all clears it too, just as it turns the
// sounds off when the program starts.
bool soundBoxTicked(const QString &playSounds)
{
    const std::optional<double> number = Conversions::strictNumber(playSounds);
    return number && Conversions::toInt16(*number) == 1;
}

} // namespace

Options::Options(Platform &platform, SettingsStore &store, ActivityLog &log,
                 const QString &userName, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_ui(std::make_unique<Ui::Options>()), m_platform(platform),
      m_store(store), m_log(log), m_userName(userName)
{
    m_ui->setupUi(this);
    WindowStyle::applyDesignFonts(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // An owned dialog keeps out of the taskbar; only the close box is offered.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_ui->AdditionHigh->setFocus();

    connect(m_ui->MultiLevel, &QLineEdit::textChanged, this, &Options::MultiLevel_Change);
    // A text longer than the limit (only a hand-edited store holds one) is shown whole and may be
    // shortened; once it is down to the limit, the limit holds again.
    connect(m_ui->SubtractionHigh, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_ui->SubtractionHigh->setMaxLength(std::max(subtractionHighLength, int(text.size())));
    });
    connect(m_ui->OK, &QPushButton::clicked, this, &Options::OK_Click);
    connect(m_ui->About, &QPushButton::clicked, this, &Options::About_Click);
    connect(m_ui->ClearLog, &QPushButton::clicked, this, &Options::ClearLog_Click);
}

Options::~Options() = default;

void Options::setUserName(const QString &userName)
{
    m_userName = userName;
}

void Options::setBoxText(QLineEdit *box, const QString &text)
{
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

void Options::Form_Load()
{
    const auto stored = [this](QStringView key, QStringView defaultValue) {
        return m_store.GetSetting(SetupKeys::readSection.toString(), key.toString(),
                                  defaultValue.toString());
    };
    const auto storedRange = [&stored](const RangeKey &range) {
        return stored(range.key, range.windowDefault);
    };
    setBoxText(m_ui->AdditionHigh, storedRange(Modes::info(Mode::Addition).high));
    setBoxText(m_ui->AdditionLow, storedRange(Modes::info(Mode::Addition).low));
    setBoxText(m_ui->SubtractionHigh, storedRange(Modes::info(Mode::Subtraction).high));
    setBoxText(m_ui->MultiLevel, storedRange(Modes::info(Mode::Multiplication).high));
    // Setting the same text as before raises no change, so the caption is built here as well.
    MultiLevel_Change();
    setBoxText(m_ui->DivHigh, storedRange(Modes::info(Mode::Division).high));
    setBoxText(m_ui->NumberOfProblems,
               stored(SetupKeys::numberOfProblems.name, SetupKeys::numberOfProblems.defaultValue));
    m_ui->EnableSound->setChecked(
        soundBoxTicked(stored(SetupKeys::playSounds.name, SetupKeys::playSounds.defaultValue)));
}

void Options::MultiLevel_Change()
{
    const QString level = m_ui->MultiLevel->text();
    m_ui->MultiIE->setText(tr("(i.e. %1 X %1)").arg(level));
}

void Options::OK_Click()
{
    const SettingsListing::SetupNumbers numbers{
        .additionHigh = numericValue(m_ui->AdditionHigh->text()),
        .additionLow = numericValue(m_ui->AdditionLow->text()),
        .subtractionHigh = numericValue(m_ui->SubtractionHigh->text()),
        .multiplicationLevel = numericValue(m_ui->MultiLevel->text()),
        .divisionHigh = numericValue(m_ui->DivHigh->text()),
        .numberOfProblems = numericValue(m_ui->NumberOfProblems->text())};
    if (const std::optional<SetupCheck> failed = SettingsListing::firstFailedCheck(numbers)) {
        QLineEdit *target = m_ui->AdditionHigh;
        if (*failed == SetupCheck::SubtractionRange)
            target = m_ui->SubtractionHigh;
        else if (*failed == SetupCheck::MultiplicationRange)
            target = m_ui->MultiLevel;
        else if (*failed == SetupCheck::DivisionRange)
            target = m_ui->DivHigh;
        else if (*failed == SetupCheck::ProblemCount)
            target = m_ui->NumberOfProblems;
        refuse(SettingsListing::checkMessage(*failed), target);
        return;
    }

    const bool soundsOn = m_ui->EnableSound->isChecked();
    // All seven in one replacement of the file, so a crash in the middle leaves all the old
    // values or all the new ones, never a pair the checks above would refuse.
    const SettingsStore::Values values = {
        {Modes::info(Mode::Addition).high.key.toString(), m_ui->AdditionHigh->text()},
        {Modes::info(Mode::Addition).low.key.toString(), m_ui->AdditionLow->text()},
        {Modes::info(Mode::Subtraction).high.key.toString(), m_ui->SubtractionHigh->text()},
        {Modes::info(Mode::Multiplication).high.key.toString(), m_ui->MultiLevel->text()},
        {Modes::info(Mode::Division).high.key.toString(), m_ui->DivHigh->text()},
        {SetupKeys::numberOfProblems.name.toString(), m_ui->NumberOfProblems->text()},
        {SetupKeys::playSounds.name.toString(),
         soundsOn ? QStringLiteral("1") : QStringLiteral("0")},
    };
    if (!m_store.save(SetupKeys::writeSection.toString(), values)) {
        // Nothing changed, so nothing is listed or applied, and the window keeps the typed values
        // for another try.
        m_platform.dialogs.message(
            tr("The Settings Were *NOT* Saved.\r\n\r\n%1").arg(m_store.errorString()),
            MessageButtons::Ok, MessageIcon::Exclamation, title);
        return;
    }

    // The listing shows what the store now holds, read back rather than taken from the boxes.
    const QStringList lines = SettingsListing::listing(m_userName, [this](const QString &key) {
        return m_store.GetSetting(SetupKeys::readSection.toString(), key);
    });
    for (const QString &line : lines)
        m_log.write(line);

    // Applying the settings writes nothing to the log until the next problem's own records, so
    // the listing comes first, as it always has. The count passed the checks above; the text is
    // saved as typed.
    emit settingsSaved(soundsOn,
                       Conversions::toInt16(numericValue(m_ui->NumberOfProblems->text())));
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
        m_platform.dialogs.message(tr("Are You Sure You Want To Clear The Log File?"),
                                   MessageButtons::YesNo, MessageIcon::Question, title);
    bool cleared = false;
    if (answer == MessageAnswer::Yes) {
        const QString date = m_platform.clock.dateText();
        const QString time = m_platform.clock.timeText();
        cleared = m_log.clear(SettingsListing::logClearedRecord(m_userName, date, time));
    }
    // A log that could not be emptied still holds everything, so the user is told it was not.
    m_platform.dialogs.message(cleared ? tr("The Log File Was Cleared")
                                       : tr("The Log File Was *NOT* Cleared"),
                               MessageButtons::Ok, MessageIcon::Exclamation, title);
    m_ui->OK->setFocus();
}

void Options::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    WindowStyle::refuseMaximized(this, event);
}
