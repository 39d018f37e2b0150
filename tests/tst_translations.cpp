/*
 * Runs each window of the practice program and the progress program in English and in every
 * translated language, and checks three things. The language is chosen from the desktop's ordered
 * list, the captions are the translated ones, and no label, button, check box, group box title or
 * tab bar is cut off at the window's own size. InLanguage sets the translation catalogue and the
 * default locale for one row and undoes both when it is destroyed, so one row does not leak into
 * the next. clippedTexts measures each kind of control against the room its style gives it, while
 * log records and CSV files are still expected in English.
 */
#include "about/frmAbout.h"
#include "platform/Translations.h"
#include "practice/MathForm.h"
#include "progress/ChildProgress.h"
#include "progress/ClassLoginDialog.h"
#include "progress/ClassWindow.h"
#include "progress/ProgressExport.h"
#include "progress/ProgressWindow.h"
#include "settings/Options.h"

#include "support/HistoryFixture.h"
#include "support/ProgressFakes.h"
#include "support/SampleHistory.h"
#include "support/TestWorld.h"
#include "support/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

namespace {

// What each language shows for a few captions, to tell that its translation is the one in use.
struct Captions
{
    // The order of these fields matters: captionsOf fills them by brace initialisation, so its ten
    // strings must follow this order.
    QString check;
    QString firstProblem;
    QString saveAndExit;
    QString aboutOk;
    QString version;
    QString testsTab;
    QString summary;
    QString wrongAnswer;
    QString seconds;
    QString tryAgain;
};

// The captions of a language this test knows; all empty for a language added since.
Captions captionsOf(const QString &language)
{
    // The comparison is exact, so only a bare language code matches; addLanguageRows passes codes
    // such as es, never a code with a region.
    if (language == u"es")
        return {
            QStringLiteral("¡Comprobar!"),     QStringLiteral("Problema 1 de 20"),
            QStringLiteral("Guardar y salir"), QStringLiteral("Aceptar"),
            QStringLiteral("Versión 1.1.10"),  QStringLiteral("&Pruebas"),
            QStringLiteral("Resumen"),         QStringLiteral("¡La respuesta 99 no es correcta!"),
            QStringLiteral("0 segundo(s)."),   QStringLiteral("¿Otra vez?")};
    // The French captions put a no-break space before ! and ?, so they compare equal only with
    // that character and not with an ordinary space.
    if (language == u"fr")
        return {QStringLiteral("Vérifier\u00a0!"),
                QStringLiteral("Calcul 1 sur 20"),
                QStringLiteral("Enregistrer et fermer"),
                QStringLiteral("OK"),
                QStringLiteral("Version 1.1.10"),
                QStringLiteral("&Séries"),
                QStringLiteral("Résumé"),
                QStringLiteral("La réponse 99 n'est pas juste\u00a0!"),
                QStringLiteral("0 seconde(s)."),
                QStringLiteral("On recommence\u00a0?")};
    if (language == u"de")
        return {QStringLiteral("Prüfen!"),
                QStringLiteral("Aufgabe 1 von 20"),
                QStringLiteral("Sichern und schließen"),
                QStringLiteral("OK"),
                QStringLiteral("Version 1.1.10"),
                QStringLiteral("&Tests"),
                QStringLiteral("Übersicht"),
                QStringLiteral("Die Antwort 99 stimmt nicht!"),
                QStringLiteral("0 Sekunde(n)."),
                QStringLiteral("Noch einmal?")};
    // Any other language gets default-constructed Captions, whose strings are all empty;
    // COMPARE_CAPTION and the summary check then skip their comparisons for it.
    if (language != u"en")
        return {};
    // English is reached only for an exact en, the row addLanguageRows adds by hand.
    return {QStringLiteral("Check It!"),      QStringLiteral("Problem Number 1 Of 20"),
            QStringLiteral("Save And Exit"),  QStringLiteral("OK"),
            QStringLiteral("Version 1.1.10"), QStringLiteral("&Tests"),
            QStringLiteral("Summary"),        QStringLiteral("The Answer 99 Is Not Correct!"),
            QStringLiteral("0 Second(s)."),   QStringLiteral("Try Again?")};
}

// Builds one line of the failure report from the control's object name, its text, and the size
// needed against the size available. For buttons, check boxes and plain labels the needed height
// is a line count rather than pixels, for example "needs 70 x 1, has 60 x 20".
QString describe(const QWidget *widget, const QString &text, QSize needed, QSize room)
{
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(widget->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The width the ink of a line of text takes: the advances of its characters, less the blank
// the last one leaves on its right (a colon's, a full stop's).
int inkWidth(const QFontMetrics &metrics, const QString &line)
{
    // An empty line has no last character to pass to rightBearing, so it returns before back() is
    // called.
    if (line.isEmpty())
        return 0;
    // A negative right bearing means the glyph runs past its advance, so it is clamped to zero and
    // never adds width. For example, an advance of 50 with a bearing of 3 gives 47, and with a
    // bearing of -2 it stays 50.
    return metrics.horizontalAdvance(line) - qMax(0, metrics.rightBearing(line.back()));
}

// Whether lines of text fit height: every line's capitals and the last line's descenders may
// run into the space between lines the font asks for, which no control shows.
bool linesFit(const QFontMetrics &metrics, int lines, int height)
{
    // Every line but the last takes a full line spacing, and the last takes only its ascent. With
    // a lineSpacing of 17 and an ascent of 13, two lines need 17 + 13 = 30 pixels, so a room 29
    // high fails.
    return height >= (lines - 1) * metrics.lineSpacing() + metrics.ascent();
}

// The texts of the visible labels, buttons, check boxes, group boxes and tabs under window that
// do not fit the room their control gives them, each described with the two sizes.
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // isVisibleTo(window) also treats a label as hidden when an ancestor below the window is
        // hidden, such as the page of a tab that is not current. Callers therefore make each tab
        // current in turn.
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const int margin = label->margin();
        // The label's margin is taken off each side of its contents rectangle, leaving the area
        // where the text is drawn.
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        QSize needed;
        // Qt::mightBeRichText only guesses from the text, so a label forced to plain text takes
        // the plain branches even when its text looks like markup.
        if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setHtml(label->text());
            if (label->wordWrap())
                document.setTextWidth(room.width());
            // idealWidth and size both include the document margin on each side, which the label
            // does not draw, so twice the margin comes off each dimension.
            needed = QSize(qCeil(document.idealWidth()) - 2 * qCeil(document.documentMargin()),
                           qCeil(document.size().height()) - 2 * qCeil(document.documentMargin()));
        } else if (label->wordWrap()) {
            const QFontMetrics metrics = label->fontMetrics();
            // With TextWordWrap, boundingRect lays the text out in the room's width. Only a single
            // word longer than that width makes the reported width larger than the room.
            const QRect bounds = metrics.boundingRect(
                room, int(label->alignment()) | Qt::TextWordWrap, label->text());
            // The line count is the wrapped height divided by the line spacing, rounded and at
            // least one. A height of 51 with a spacing of 17 gives 3 lines.
            const int lines = qMax(1, qRound(double(bounds.height()) / metrics.lineSpacing()));
            if (bounds.width() > room.width() || !linesFit(metrics, lines, room.height()))
                clipped.append(describe(label, label->text(), bounds.size(), room.size()));
            // The wrapped and plain branches report for themselves and continue, so the shared
            // check after the branches applies only to rich text.
            continue;
        } else {
            const QFontMetrics metrics = label->fontMetrics();
            QString text = label->text();
            // With a buddy, an ampersand marks a mnemonic and is not drawn, so it is removed
            // before measuring; without a buddy it is drawn and keeps its width.
            if (label->buddy())
                text.remove(QLatin1Char('&'));
            // Plain text breaks only at newlines: the widest line sets the width, and the number
            // of lines decides the height check.
            const QStringList lines = text.split(u'\n');
            int width = 0;
            for (const QString &line : lines)
                width = qMax(width, inkWidth(metrics, line));
            if (width > room.width() || !linesFit(metrics, int(lines.size()), room.height()))
                clipped.append(
                    describe(label, label->text(), {width, int(lines.size())}, room.size()));
            continue;
        }
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped.append(describe(label, label->text(), needed, room.size()));
    }
    // Every ampersand is removed from button captions, since a button underlines the next letter
    // instead of drawing the ampersand.
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // The style is asked for the contents rectangle of a button carrying this text, which is
        // the room left inside its frame and padding.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        const QSize needed(inkWidth(button->fontMetrics(), text), 1);
        // A button is checked as a single line, both for its height and in the size it reports.
        if (needed.width() > room.width() || !linesFit(button->fontMetrics(), 1, room.height()))
            clipped.append(describe(button, button->text(), needed, room.size()));
    }
    for (const QCheckBox *box : window->findChildren<QCheckBox *>()) {
        // Unlike the other controls, an empty text is not skipped here; its ink width is zero, so
        // only a contents area shorter than one line would report it.
        if (!box->isVisibleTo(window))
            continue;
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        // SE_CheckBoxContents is the area beside the indicator, so the indicator's own width is
        // not counted as room for the text.
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const QString text = QString(box->text()).remove(QLatin1Char('&'));
        const QSize needed(inkWidth(box->fontMetrics(), text), 1);
        if (needed.width() > room.width() || !linesFit(box->fontMetrics(), 1, room.height()))
            clipped.append(describe(box, box->text(), needed, room.size()));
    }
    for (const QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!box->isVisibleTo(window) || box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        // Only the label sub-control is requested, so subControlRect gives the rectangle where the
        // title is drawn.
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // Titles are measured by their full advance, not by inkWidth, so the blank after a
        // trailing colon counts against the room.
        const int needed = box->fontMetrics().horizontalAdvance(box->title());
        // A title fails if its rectangle runs past the box's right edge, or if it is wider than
        // that rectangle; the report gives the whole box size as the room.
        if (label.right() > box->rect().right() || needed > label.width())
            clipped.append(describe(box, box->title(), {needed, label.height()}, box->size()));
    }
    for (const QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const QTabBar *bar = tabs->tabBar();
        // The tab bar is judged as a whole. If its preferred width is larger than the tab widget,
        // some tab text is shortened, and the first tab's text only labels the report.
        if (bar->sizeHint().width() > tabs->width())
            clipped.append(describe(tabs, bar->tabText(0), bar->sizeHint(), tabs->size()));
    }
    return clipped;
}

void verifyNothingClipped(const QWidget *window)
{
    const QStringList clipped = clippedTexts(window);
    // All cut-off texts are joined into one failure message, so a single run lists every clipped
    // control in the window instead of stopping at the first.
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("cut off:\n") + clipped.join(u'\n')));
}

// Saves a picture of window for the README when ZIZOD_SCREENSHOT_DIR names a folder.
void keepScreenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZIZOD_SCREENSHOT_DIR");
    // Without the variable nothing is written, so ordinary runs leave no files behind.
    if (folder.isEmpty())
        return;
    // The folder is created when it does not exist yet, and a failed save is recorded as a test
    // failure.
    QDir().mkpath(folder);
    QVERIFY(window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// English, and every language the programs are translated into: a language added later is
// checked for cut-off texts and an English log without a change here.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    // Translations::available lists only translated languages (de, es, fr, as
    // everyLanguageForBothPrograms checks), so English is added as a row of its own first.
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : Translations::available(QStringLiteral("zizodaved")))
        QTest::newRow(qPrintable(language)) << language;
}

// Compares a caption with what the language is known to show, when the test knows it.
#define COMPARE_CAPTION(actual, expected)                                                          \
    do {                                                                                           \
        if (!(expected).isEmpty())                                                                 \
            QCOMPARE(actual, expected);                                                            \
    } while (false)

// The program's texts and dates in language for the life of the object, as a desktop in that
// language would have them.
struct InLanguage
{
    explicit InLanguage(const QString &language, const QString &catalogue)
        : translations(catalogue, {language})
    {
        // The default locale is set along with the catalogue, so numbers such as the progress
        // percentages take the language's form.
        QLocale::setDefault(QLocale(language));
    }
    // The destructor restores the C locale that initTestCase starts from. The translations member
    // is destroyed after this body runs, which brings the English texts back, as languageChosen
    // checks.
    ~InLanguage() { QLocale::setDefault(QLocale::c()); }
    Translations translations;
};

} // namespace

// Each program in each of its languages: the desktop's language chosen, the captions translated
// and whole in the windows' own sizes, and what is a file format (the log, the CSV files) still
// in English.
class tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    // Each row gives a desktop's ordered language list with the language, the practice caption and
    // Qt's own Cancel text it should produce.
    void languageChosen_data();
    void languageChosen();
    void everyLanguageForBothPrograms();

    // Each window test takes one row per language from addLanguageRows.
    void practiceWindow_data();
    void practiceWindow();
    void settingsWindow_data();
    void settingsWindow();
    void aboutWindow_data();
    void aboutWindow();
    void progressWindow_data();
    void progressWindow();
    void classWindow_data();
    void classWindow();
};

void tst_Translations::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so settings and files the windows write
    // stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Starting from the C locale makes results the same whatever the language of the desktop
    // running the tests.
    QLocale::setDefault(QLocale::c());
}

void tst_Translations::cleanup()
{
    // QtTest runs cleanup after every row of every test, so a window one language leaves open
    // fails that row.
    verifyNoWindowsLeft();
}

void tst_Translations::languageChosen_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("cancel");

    const QString english = QStringLiteral("Check It!");
    QTest::newRow("none") << QStringList() << "en" << english << "Cancel";
    // A C entry names no language, so it falls back to English just as an empty list does.
    QTest::newRow("C") << QStringList{QStringLiteral("C")} << "en" << english << "Cancel";
    QTest::newRow("English") << QStringList{QStringLiteral("en-US")} << "en" << english << "Cancel";
    QTest::newRow("Spanish") << QStringList{QStringLiteral("es-ES")} << "es"
                             << QStringLiteral("¡Comprobar!") << "Cancelar";
    // A regional variant with no catalogue of its own uses its base language: fr-CA chooses fr.
    QTest::newRow("Canadian French") << QStringList{QStringLiteral("fr-CA")} << "fr"
                                     << QStringLiteral("Vérifier\u00a0!") << "Annuler";
    // An underscore between language and region is accepted as well as a hyphen.
    QTest::newRow("German, underscore")
        << QStringList{QStringLiteral("de_AT")} << "de" << QStringLiteral("Prüfen!") << "Abbrechen";
    // Untranslated entries are passed over in order until a translated one is found, here the
    // third.
    QTest::newRow("untranslated, then German")
        << QStringList{QStringLiteral("pt-BR"), QStringLiteral("ja"), QStringLiteral("de")} << "de"
        << QStringLiteral("Prüfen!") << "Abbrechen";
    // English before a translated language is a choice of English, not a language to skip.
    QTest::newRow("English, then French")
        << QStringList{QStringLiteral("en-GB"), QStringLiteral("fr-FR")} << "en" << english
        << "Cancel";
    // When no entry has a translation, English is chosen.
    QTest::newRow("untranslated only") << QStringList{QStringLiteral("ja-JP"), QStringLiteral("pt")}
                                       << "en" << english << "Cancel";
}

void tst_Translations::languageChosen()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QString, check);
    QFETCH(QString, cancel);
    {
        // The object lives in its own block so that the texts can be checked again after it is
        // destroyed.
        const Translations translations(QStringLiteral("zizodaved"), uiLanguages);
        QCOMPARE(translations.language(), language);
        QCOMPARE(QCoreApplication::translate("MathForm", "Check It!"), check);
        // Qt's own texts in the same language: the name prompt's Cancel button.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
    // Gone with the object: the texts are English again.
    QCOMPARE(QCoreApplication::translate("MathForm", "Check It!"), QStringLiteral("Check It!"));
}

void tst_Translations::everyLanguageForBothPrograms()
{
    const QStringList translated{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
    // Both programs must offer the same languages in this sorted order, so a language added to
    // only one of them fails here.
    QCOMPARE(Translations::available(QStringLiteral("zizodaved")), translated);
    QCOMPARE(Translations::available(QStringLiteral("zizodavedprogress")), translated);
}

void tst_Translations::practiceWindow_data()
{
    addLanguageRows();
}

void tst_Translations::practiceWindow()
{
    QFETCH(QString, language);
    // in is declared before world and form, so it is destroyed after them and the language stays
    // in force while the form closes.
    const InLanguage in(language, QStringLiteral("zizodaved"));
    const Captions captions = captionsOf(language);
    TestWorld world;
    QVERIFY(world.folder.isValid());
    // Twenty problems make the frame title the "1 of 20" caption that captionsOf lists.
    world.store.SaveSetting(QStringLiteral("Setup"), QStringLiteral("NumberOfProblems"),
                            QStringLiteral("20"));
    world.dialogs.queueInput(QStringLiteral("Student"));
    MathForm form(world.platform, world.store, world.log, world.sounds, world.history);
    form.Form_Load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    COMPARE_CAPTION(child<QPushButton>(&form, QStringLiteral("Check"))->text(), captions.check);
    COMPARE_CAPTION(child<QGroupBox>(&form, QStringLiteral("ProblemFrame"))->title(),
                    captions.firstProblem);
    verifyNothingClipped(&form);
    // Fixed numbers replace the random ones, so the screenshot and the later message are the same
    // on every run: 47 + 38 = 85.
    child<QLabel>(&form, QStringLiteral("Number1"))->setText(QStringLiteral("47"));
    child<QLabel>(&form, QStringLiteral("Number2"))->setText(QStringLiteral("38"));
    child<QLineEdit>(&form, QStringLiteral("TheAnswer"))->setText(QStringLiteral("85"));
    keepScreenshot(&form, QStringLiteral("practice-") + language);

    // A wrong answer: the message in the language, the record in English.
    child<QLineEdit>(&form, QStringLiteral("TheAnswer"))->setText(QStringLiteral("99"));
    // 99 is wrong, so in every language the message ends with the right sum after two CRLF pairs.
    child<QPushButton>(&form, QStringLiteral("Check"))->click();
    QVERIFY(
        world.dialogs.messages().constLast().text.endsWith(QStringLiteral("\r\n\r\n47 + 38 = 85")));
    COMPARE_CAPTION(world.dialogs.messages().constLast().text,
                    captions.wrongAnswer + QStringLiteral("\r\n\r\n47 + 38 = 85"));

    // The last problem of a test: the results box in the language, the records in English.
    world.store.SaveSetting(QStringLiteral("Setup"), QStringLiteral("NumberOfProblems"),
                            QStringLiteral("1"));
    world.dialogs.queueInput(QStringLiteral("Student"));
    child<QPushButton>(&form, QStringLiteral("Minus"))->click();
    // No answers the try-again question in the results box, and the form then unloads, as
    // isUnloaded checks.
    world.dialogs.queueAnswer(MessageAnswer::No);
    // -1 is recorded as the one wrong answer of this one-problem test, as the log records below
    // show.
    child<QLineEdit>(&form, QStringLiteral("TheAnswer"))->setText(QStringLiteral("-1"));
    child<QPushButton>(&form, QStringLiteral("Check"))->click();
    QVERIFY(form.isUnloaded());
    const QString results = world.dialogs.messages().constLast().text;
    QVERIFY2(results.endsWith(captions.tryAgain), qPrintable(results));
    QVERIFY2(results.contains(captions.seconds), qPrintable(results));

    // The log lines are joined so that each record can be found as a substring wherever it sits.
    const QString log = world.logLines().join(u'\n');
    // The records are English text for every language row, so the log stays one format whatever
    // the desktop shows.
    for (const QString &record :
         {QStringLiteral("Test Started: 12/12/2026 : 10:00:00 (User: Student)"),
          QStringLiteral("Currently in: Addition Mode."),
          QStringLiteral("1.  47 + 38 = 99 - *** Wrong Answer***"),
          QStringLiteral("Student Changed The Mode To Subtraction"),
          QStringLiteral("Currently in: Subtraction Mode."),
          QStringLiteral("Student Finished 1 Problems In 0 Second(s)."),
          QStringLiteral("Student Got 0 Problem(s) Correct and 1 Wrong."),
          QStringLiteral("That Comes Out To 0% Correct."),
          QStringLiteral("Application Shutdown: 12/12/2026 : 10:00:00")}) {
        QVERIFY2(log.contains(record), qPrintable(record + QStringLiteral(" not in:\n") + log));
    }
}

void tst_Translations::settingsWindow_data()
{
    addLanguageRows();
}

void tst_Translations::settingsWindow()
{
    QFETCH(QString, language);
    const InLanguage in(language, QStringLiteral("zizodaved"));
    TestWorld world;
    QVERIFY(world.folder.isValid());
    // The log is opened for appending, so the listing written when the options are saved can be
    // read back from the file.
    world.log.open(world.logPath(), ActivityLog::OpenMode::Append);
    // The QPointer becomes null when the window deletes itself on a successful save. The scope
    // guard deletes it only if it is still alive, because deleting a null pointer does nothing.
    QPointer<Options> window{
        new Options(world.platform, world.store, world.log, QStringLiteral("Student"))};
    const auto deleteWindow = qScopeGuard([&window] { delete window; });
    window->Form_Load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    COMPARE_CAPTION(child<QPushButton>(window, QStringLiteral("OK"))->text(),
                    captionsOf(language).saveAndExit);
    verifyNothingClipped(window);
    keepScreenshot(window, QStringLiteral("options-") + language);

    // A refused value: the message in the language, nothing in the log.
    child<QLineEdit>(window, QStringLiteral("AdditionLow"))->setText(QStringLiteral("200"));
    child<QPushButton>(window, QStringLiteral("OK"))->click();
    QCOMPARE(world.dialogs.messages().size(), 1);
    QCOMPARE(world.dialogs.messages().constFirst().text.startsWith(
                 QStringLiteral("The Smallest Addtion Answer Cannot Be Equal To \r\n")),
             language == u"en");
    QVERIFY(world.logLines().isEmpty());

    // Saved: the listing in the log is in English.
    child<QLineEdit>(window, QStringLiteral("AdditionLow"))->setText(QStringLiteral("0"));
    child<QPushButton>(window, QStringLiteral("OK"))->click();
    // Saving closes and deletes the window, which may happen later from the event loop, so the
    // test waits for the pointer to become null.
    QTRY_VERIFY(window.isNull());
    const QStringList log = world.logLines();
    for (const QString &record : {QStringLiteral("Student Set The Program Options To:"),
                                  QStringLiteral("Program Sounds Are Turned On."),
                                  QStringLiteral("** End Of Setup Listing**")}) {
        QVERIFY2(log.contains(record),
                 qPrintable(record + QStringLiteral(" not in:\n") + log.join(u'\n')));
    }
}

void tst_Translations::aboutWindow_data()
{
    addLanguageRows();
}

void tst_Translations::aboutWindow()
{
    QFETCH(QString, language);
    const InLanguage in(language, QStringLiteral("zizodaved"));
    const Captions captions = captionsOf(language);
    TestWorld world;
    // The same QPointer and guard pattern as the options window lets the close below delete the
    // window without a double delete.
    QPointer<frmAbout> window{new frmAbout(world.platform, world.sounds)};
    const auto deleteWindow = qScopeGuard([&window] { delete window; });
    window->Form_Load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    COMPARE_CAPTION(child<QPushButton>(window, QStringLiteral("cmdOK"))->text(), captions.aboutOk);
    COMPARE_CAPTION(child<QLabel>(window, QStringLiteral("lblVersion"))->text(), captions.version);
    verifyNothingClipped(window);
    keepScreenshot(window, QStringLiteral("about-") + language);
    window->close();
    QTRY_VERIFY(window.isNull());
}

void tst_Translations::progressWindow_data()
{
    addLanguageRows();
}

void tst_Translations::progressWindow()
{
    QFETCH(QString, language);
    const InLanguage in(language, QStringLiteral("zizodavedprogress"));
    const Captions captions = captionsOf(language);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString historyPath = folder.filePath(QStringLiteral("history.sqlite"));
    {
        // The fixture is in a block, so it is destroyed after writing and before ProgressWindow
        // opens the same history file.
        HistoryFixture fixture(historyPath);
        SampleHistory::write(fixture);
    }
    // The fake platform's settings file sits in the temporary folder, and SampleHistory::now()
    // gives it the clock the sample history was written against.
    FakeProgressPlatform fakes(folder.filePath(QStringLiteral("ZizodAvedProgress.ini")), QString(),
                               SampleHistory::now());
    ProgressWindow window(fakes.platform, historyPath);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The child with the most tests, for the picture.
    auto *children = child<QComboBox>(&window, QStringLiteral("childChooser"));
    // MatchFixedString compares without regard to case, so robin finds the entry however it is
    // capitalised.
    children->setCurrentIndex(children->findText(QStringLiteral("robin"), Qt::MatchFixedString));
    QVERIFY(children->currentIndex() >= 0);
    // The columns take the width of the first child's tests; a parent widens them as needed.
    child<QTableView>(&window, QStringLiteral("testsTable"))->resizeColumnsToContents();
    auto *views = child<QTabWidget>(&window, QStringLiteral("views"));
    COMPARE_CAPTION(views->tabText(0), captions.testsTab);
    verifyNothingClipped(&window);
    // Tab 0 is made current again for the screenshot. The loop after it then makes each later tab
    // current, because clippedTexts skips controls on hidden pages.
    views->setCurrentIndex(0);
    keepScreenshot(&window, QStringLiteral("progress-") + language);
    for (int view = 1; view < views->count(); ++view) {
        views->setCurrentIndex(view);
        verifyNothingClipped(&window);
    }

    // Numbers in the locale's form: "66.7 %" in English, "66,7 %" in the other three.
    const QAbstractItemModel *tests =
        child<QTableView>(&window, QStringLiteral("testsTable"))->model();
    // The pattern must match a whole cell: digits, the locale's decimal separator, one decimal
    // digit, a space and a percent sign.
    const QRegularExpression percent(language == u"en" ? QStringLiteral("^\\d+\\.\\d %$")
                                                       : QStringLiteral("^\\d+,\\d %$"));
    bool percentSeen = false;
    // One matching cell anywhere in the table is enough to show the locale's number form.
    for (int row = 0; row < tests->rowCount(); ++row) {
        for (int column = 0; column < tests->columnCount(); ++column) {
            if (percent.match(tests->index(row, column).data().toString()).hasMatch())
                percentSeen = true;
        }
    }
    QVERIFY(percentSeen);

    // The CSV files keep their English column names and values; the report is translated.
    const QString csvPath = folder.filePath(QStringLiteral("answers.csv"));
    // The fake save dialog answers with this path, so the export writes there without a real
    // dialog.
    fakes.saveDialog.answers.enqueue(csvPath);
    window.findChild<QAction *>(QStringLiteral("actionExportAnswersCsv"))->trigger();
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The header line names its columns in English and ends in CRLF, whatever the language.
    QVERIFY(bytes.startsWith("Child,Test started,Mode,Problem,First number,Sign,Second number,"
                             "Typed,Expected,Result,Shown,Checked,Response ms\r\n"));
    // Results are written as the English words right or wrong.
    QVERIFY(bytes.contains(",right,") || bytes.contains(",wrong,"));
    // An empty ChildProgress is enough here, because only the report's translated heading is
    // checked, and only for languages whose summary caption is known.
    const QString report =
        ProgressExport::reportHtml(QStringLiteral("Robin"), QString(), ChildProgress());
    if (!captions.summary.isEmpty())
        QVERIFY(
            report.contains(QStringLiteral("<h2>") + captions.summary + QStringLiteral("</h2>")));
}

void tst_Translations::classWindow_data()
{
    addLanguageRows();
}

void tst_Translations::classWindow()
{
    QFETCH(QString, language);
    const InLanguage in(language, QStringLiteral("zizodavedprogress"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsPath = folder.filePath(QStringLiteral("ZizodAvedProgress.ini"));
    FakeProgressPlatform fakes(settingsPath, QString(), SampleHistory::now());
    // With no server configured the window shows its first page. The content page is then forced
    // so that every view's captions are measured too.
    ClassWindow window(fakes.platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    verifyNothingClipped(&window);
    // Every view as a class fills it, without a server: the captions are the same.
    child<QStackedWidget>(&window, QStringLiteral("pages"))
        ->setCurrentWidget(child<QWidget>(&window, QStringLiteral("contentPage")));
    auto *views = child<QTabWidget>(&window, QStringLiteral("views"));
    auto *childViews = child<QTabWidget>(&window, QStringLiteral("childViews"));
    // The class views and then the per-child views are made current one at a time, because
    // controls on hidden pages are skipped.
    for (int view = 0; view < views->count(); ++view) {
        views->setCurrentIndex(view);
        verifyNothingClipped(&window);
    }
    for (int view = 0; view < childViews->count(); ++view) {
        childViews->setCurrentIndex(view);
        verifyNothingClipped(&window);
    }

    QSettings settings(settingsPath, QSettings::IniFormat);
    // The dialog uses the same settings file as the window's fake platform.
    ClassLoginDialog dialog(settings, &window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    verifyNothingClipped(&dialog);
    // A problem as long as any the dialog tells.
    child<QLineEdit>(&dialog, QStringLiteral("hostEdit"))->setText(QStringLiteral("server"));
    child<QLineEdit>(&dialog, QStringLiteral("roleEdit"))->setText(QStringLiteral("smith"));
    child<QLineEdit>(&dialog, QStringLiteral("passwordFileEdit"))
        ->setText(folder.filePath(QStringLiteral("missing.password")));
    dialog.accept();
    QVERIFY(!dialog.problem().isEmpty());
    // QTRY_VERIFY retries until the layout has grown to fit the problem text, because the dialog
    // settles only after events run.
    QTRY_VERIFY(clippedTexts(&dialog).isEmpty());
    keepScreenshot(&dialog, QStringLiteral("class-login-") + language);
}

// QTEST_MAIN creates the application object that the widgets, fonts and styles used above need
// before any test runs.
QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
