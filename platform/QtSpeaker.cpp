#include "platform/QtSpeaker.h"

#include <QTextToSpeech>
#include <QVoice>

#include <optional>
#include <tuple>

// The speech engine and what it was last set to; lives on the speaker's thread.
class QtSpeaker::Engine : public QObject
{
public:
    Engine(const QString &name, const std::atomic<quint64> &latest,
           std::function<void(const QString &)> onFailure)
        : m_name(name), m_latest(latest), m_onFailure(std::move(onFailure))
    {}

    void prepare(const QLocale &locale) { readyFor(locale); }

    void speak(quint64 request, const QString &text, const QLocale &locale)
    {
        // A newer request is already queued behind this one: this sentence would be cut off
        // before its first sound.
        if (request != m_latest.load())
            return;
        if (text.isEmpty()) {
            if (m_speech)
                m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
            return;
        }
        if (!readyFor(locale))
            return;
        // Cancels what is still being said, also a sentence the engine has taken but not yet
        // reported as started.
        m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
        ++m_sentence;
        m_speech->say(text);
    }

private:
    bool readyFor(const QLocale &locale)
    {
        if (m_failed)
            return false;
        if (!m_speech) {
            m_speech = new QTextToSpeech(m_name, this);
            if (m_speech->state() == QTextToSpeech::Error) {
                const QString reason = m_speech->errorString();
                return fail(QStringLiteral("the speech engine \"%1\" cannot be used%2")
                                .arg(m_name, reason.isEmpty() ? QString() : ": " + reason));
            }
            connect(m_speech, &QTextToSpeech::errorOccurred, this, &Engine::engineFailed);
            connect(m_speech, &QTextToSpeech::stateChanged, this,
                    [this](QTextToSpeech::State state) {
                        if (state == QTextToSpeech::Speaking)
                            m_failedInARow = 0;
                    });
        }
        if (m_locale != locale) {
            // A locale alone lets an engine fall back to any voice it likes, one of another
            // language included: the voice is chosen here, of the language asked for.
            m_speech->setLocale(locale);
            const std::optional<QVoice> voice = voiceFor(m_speech->availableVoices(), locale);
            if (!voice) {
                return fail(QStringLiteral("the speech engine has no voice for %1")
                                .arg(QLocale::languageToString(locale.language())));
            }
            m_speech->setVoice(*voice);
            m_locale = locale;
        }
        return true;
    }

    // An engine that cannot start, or whose settings no longer work, will not recover: the voice
    // is lost. A sentence it could not take or play may be a passing fault (the sound server busy
    // for a moment, a text the synthesiser chokes on): it is noted once, and the next problem is
    // spoken as usual. Only when sentence after sentence fails is the voice taken for lost.
    void engineFailed(QTextToSpeech::ErrorReason reason, const QString &text)
    {
        if (m_failed)
            return;
        const QString detail = text.isEmpty() ? QStringLiteral("no reason given") : text;
        if (reason == QTextToSpeech::ErrorReason::Initialization ||
            reason == QTextToSpeech::ErrorReason::Configuration) {
            fail(QStringLiteral("the speech engine failed: ") + detail);
            return;
        }
        // An engine may report one sentence's failure more than once.
        if (m_countedSentence == m_sentence)
            return;
        m_countedSentence = m_sentence;
        if (++m_failedInARow >= lostAfterFailedSentences) {
            fail(QStringLiteral("the speech engine failed %1 sentences in a row, the last: %2")
                     .arg(m_failedInARow)
                     .arg(detail));
            return;
        }
        if (!m_sentenceFailureNoted) {
            m_sentenceFailureNoted = true;
            qWarning("A problem could not be read aloud (%s); the voice goes on with the next. "
                     "Later sentences that fail alone are not noted.",
                     qUtf8Printable(detail));
        }
    }

    bool fail(const QString &reason)
    {
        if (!m_failed) {
            m_failed = true;
            if (m_speech)
                m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
            m_onFailure(reason);
        }
        return false;
    }

    const QString m_name;
    const std::atomic<quint64> &m_latest;
    const std::function<void(const QString &)> m_onFailure;
    QTextToSpeech *m_speech = nullptr;
    std::optional<QLocale> m_locale;
    bool m_failed = false;
    // Sentences handed to the engine so far, and the last of them counted as failed.
    quint64 m_sentence = 0;
    quint64 m_countedSentence = 0;
    // Failed sentences since the last one the engine began to say.
    int m_failedInARow = 0;
    bool m_sentenceFailureNoted = false;
};

std::optional<QVoice> QtSpeaker::voiceFor(const QList<QVoice> &voices, const QLocale &locale)
{
    std::optional<QVoice> best;
    const auto rank = [&locale](const QVoice &voice) {
        return std::make_tuple(voice.locale().territory() != locale.territory(),
                               voice.name().contains(u'+'), voice.name().size());
    };
    for (const QVoice &voice : voices) {
        if (voice.locale().language() == locale.language() && (!best || rank(voice) < rank(*best)))
            best = voice;
    }
    return best;
}

QtSpeaker::QtSpeaker(const QString &engine) : m_engineName(engine)
{
    m_thread.setObjectName(QStringLiteral("speaker"));
}

QtSpeaker::~QtSpeaker()
{
    if (m_engine) {
        // Deleted on its own thread, with the speech engine it owns, before the thread ends.
        QObject::connect(&m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
        m_thread.quit();
        m_thread.wait();
    }
}

void QtSpeaker::prepare(const QLocale &locale)
{
    if (m_failed)
        return;
    start();
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine, locale] { engine->prepare(locale); }, Qt::QueuedConnection);
}

void QtSpeaker::say(const QString &text, const QLocale &locale)
{
    post(text, locale);
}

void QtSpeaker::stop()
{
    // Only once something was said can there be anything to cut off.
    if (m_engine)
        post(QString(), QLocale());
}

void QtSpeaker::setFailureHandler(FailureHandler handler)
{
    m_failureHandler = std::move(handler);
}

void QtSpeaker::start()
{
    if (!m_engine) {
        m_engine = new Engine(m_engineName, m_latest, [this](const QString &reason) {
            QMetaObject::invokeMethod(
                &m_receiver, [this, reason] { failed(reason); }, Qt::QueuedConnection);
        });
        m_engine->moveToThread(&m_thread);
        m_thread.start();
    }
}

void QtSpeaker::post(const QString &text, const QLocale &locale)
{
    if (m_failed)
        return;
    start();
    const quint64 request = ++m_latest;
    QMetaObject::invokeMethod(
        m_engine,
        [engine = m_engine, request, text, locale] { engine->speak(request, text, locale); },
        Qt::QueuedConnection);
}

void QtSpeaker::failed(const QString &reason)
{
    if (m_failed)
        return;
    m_failed = true;
    if (m_failureHandler)
        m_failureHandler(reason);
}
