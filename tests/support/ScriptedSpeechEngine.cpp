/*
 * A silent engine for Qt's speech module whose behaviour comes from one process-wide Script. The
 * constructor reads failsToStart, say() takes the next queued outcome and records the text, and
 * reset() clears all of it between tests. Every read or write of the shared script takes its lock,
 * since the engine runs on the speaker's thread while the test reads given() and begun() on its
 * own.
 */
#include "ScriptedSpeechEngine.h"

#include <QMutexLocker>

namespace {

const QList<QLocale> spoken = {QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany)};

} // namespace

ScriptedSpeechEngine::Script &ScriptedSpeechEngine::script()
{
    // A function-local static, so every engine and the test share one script, built on first use.
    static Script shared;
    return shared;
}

void ScriptedSpeechEngine::reset()
{
    Script &shared = script();
    const QMutexLocker locker(&shared.lock);
    shared.failsToStart = false;
    shared.outcomes.clear();
    shared.given.clear();
    shared.begun.clear();
}

QStringList ScriptedSpeechEngine::given()
{
    const QMutexLocker locker(&script().lock);
    return script().given;
}

QStringList ScriptedSpeechEngine::begun()
{
    const QMutexLocker locker(&script().lock);
    return script().begun;
}

ScriptedSpeechEngine::ScriptedSpeechEngine(QObject *parent) : QTextToSpeechEngine(parent)
{
    const QMutexLocker locker(&script().lock);
    if (script().failsToStart) {
        m_state = QTextToSpeech::Error;
        m_errorReason = QTextToSpeech::ErrorReason::Initialization;
        m_errorString = QStringLiteral("scripted: cannot start");
    }
    // Takes the one voice of the starting English (United States) locale; value(0) on an empty
    // list would give a default voice.
    m_voice = availableVoices().value(0);
}

QList<QLocale> ScriptedSpeechEngine::availableLocales() const
{
    return spoken;
}

QList<QVoice> ScriptedSpeechEngine::availableVoices() const
{
    // Any locale other than the two listed, French for example, gets an empty list.
    if (!spoken.contains(m_locale))
        return {};
    return {createVoice(QLocale::languageToString(m_locale.language()), m_locale, QVoice::Female,
                        QVoice::Adult, QVariant())};
}

bool ScriptedSpeechEngine::setLocale(const QLocale &locale)
{
    // As a real engine does, it takes any locale, with or without voices for it.
    m_locale = locale;
    return true;
}

bool ScriptedSpeechEngine::setVoice(const QVoice &voice)
{
    m_voice = voice;
    return true;
}

void ScriptedSpeechEngine::say(const QString &text)
{
    // An empty outcome queue leaves NoError, so an unscripted sentence is begun.
    QTextToSpeech::ErrorReason outcome = QTextToSpeech::ErrorReason::NoError;
    {
        // The lock is held only inside this block and released before setState and the signal, so
        // handlers they reach can call given() or begun() without waiting on a lock held here.
        const QMutexLocker locker(&script().lock);
        if (!script().outcomes.isEmpty())
            outcome = script().outcomes.dequeue();
    }
    if (outcome == QTextToSpeech::ErrorReason::NoError) {
        setState(QTextToSpeech::Speaking);
    } else {
        m_errorReason = outcome;
        m_errorString = QStringLiteral("scripted failure of \"%1\"").arg(text);
        setState(QTextToSpeech::Error);
        emit errorOccurred(m_errorReason, m_errorString);
    }
    // Noted once the speaker has seen how the sentence ended, so a test that waits for it also
    // sees what the speaker made of it.
    const QMutexLocker locker(&script().lock);
    script().given.append(text);
    if (outcome == QTextToSpeech::ErrorReason::NoError)
        script().begun.append(text);
}

void ScriptedSpeechEngine::stop(QTextToSpeech::BoundaryHint)
{
    // Only a speaking engine goes back to Ready; stopping after an error leaves it in Error.
    if (m_state == QTextToSpeech::Speaking)
        setState(QTextToSpeech::Ready);
}

void ScriptedSpeechEngine::setState(QTextToSpeech::State state)
{
    // Emits only on a real change, so two sentences begun in a row send a single Speaking change.
    if (m_state != state) {
        m_state = state;
        emit stateChanged(state);
    }
}

QTextToSpeechEngine *ScriptedSpeechPlugin::createTextToSpeechEngine(const QVariantMap &,
                                                                    QObject *parent,
                                                                    QString *) const
{
    return new ScriptedSpeechEngine(parent);
}
