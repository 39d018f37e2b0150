#pragma once

#include "platform/Speaker.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <QVoice>

#include <atomic>
#include <optional>

// Says sentences through Qt's speech engines on a thread of its own, so that neither loading the
// engine nor talking to it ever holds the window back. The thread and the engine are made at the
// first sentence, so a program that never speaks never loads them.
class QtSpeaker : public Speaker
{
public:
    // The engine by its Qt plugin name; the empty name lets Qt choose.
    explicit QtSpeaker(const QString &engine = QStringLiteral("speechd"));
    ~QtSpeaker() override;

    QtSpeaker(const QtSpeaker &) = delete;
    QtSpeaker &operator=(const QtSpeaker &) = delete;

    void prepare(const QLocale &locale) override;
    void say(const QString &text, const QLocale &locale) override;
    void stop() override;
    void setFailureHandler(FailureHandler handler) override;

    // Sentences that fail one after another, none begun in between, before the voice is taken
    // for lost. Three: one or two are a passing fault the child hardly notices; three problems in
    // a row without a voice mean the engine or its server has gone, and the parent is told while
    // the child is still at it, rather than the child waiting for a voice that will not come.
    static constexpr int lostAfterFailedSentences = 3;

    // The voice to speak locale's language in: the plainest of that language, of its country
    // if there is one. An engine may offer every voice again with variants ("English
    // (America)+Annie") and regional accents ("English (America, New York City)"), whose names
    // are longer than the main voice's; given a locale alone, it may choose any of them.
    static std::optional<QVoice> voiceFor(const QList<QVoice> &voices, const QLocale &locale);

private:
    class Engine;

    // Makes the engine and its thread at the first request.
    void start();
    // Hands the latest request to the engine's thread; older ones still queued are dropped there.
    void post(const QString &text, const QLocale &locale);
    void failed(const QString &reason);

    QString m_engineName;
    QThread m_thread;
    // Lives on m_thread from the first request on; deleted there when the thread ends.
    Engine *m_engine = nullptr;
    // Receives the engine's failure on the caller's thread.
    QObject m_receiver;
    FailureHandler m_failureHandler;
    std::atomic<quint64> m_latest{0};
    bool m_failed = false;
};
