#pragma once

#include <QLocale>
#include <QMutex>
#include <QQueue>
#include <QStringList>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

// A speech engine for Qt's speech module that makes no sound and ends each sentence as the test
// scripted it: begun, or failed with a given reason. The real speaker runs over it unchanged, so
// its handling of an engine's failures can be tested without a speech server that fails on cue.
// It speaks English and German, and has no voice for any other language.
class ScriptedSpeechEngine : public QTextToSpeechEngine
{
public:
    // The name the speaker asks Qt for.
    static constexpr char name[] = "zizod-scripted";

    // What the test scripts and reads back. The engine lives on the speaker's thread, so every
    // access goes through the lock.
    struct Script
    {
        QMutex lock;
        // Engines made from now on cannot start.
        bool failsToStart = false;
        // How the coming sentences end, in order: NoError is begun; once the list is used up,
        // every sentence is begun.
        QQueue<QTextToSpeech::ErrorReason> outcomes;
        // Every sentence the engine was given, and those it began, each noted once the speaker
        // has been told how it ended.
        QStringList given;
        QStringList begun;
    };
    // Cleared for each test by reset().
    static Script &script();
    static void reset();
    // Copies of the lists, taken under the lock.
    static QStringList given();
    static QStringList begun();

    explicit ScriptedSpeechEngine(QObject *parent);

    QList<QLocale> availableLocales() const override;
    QList<QVoice> availableVoices() const override;
    void say(const QString &text) override;
    void stop(QTextToSpeech::BoundaryHint) override;
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0.0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0.0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale &locale) override;
    double volume() const override { return 1.0; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return m_voice; }
    bool setVoice(const QVoice &voice) override;
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override { return m_errorReason; }
    QString errorString() const override { return m_errorString; }

private:
    void setState(QTextToSpeech::State state);

    QLocale m_locale{QLocale::English, QLocale::UnitedStates};
    QVoice m_voice;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    QTextToSpeech::ErrorReason m_errorReason = QTextToSpeech::ErrorReason::NoError;
    QString m_errorString;
};

// Makes the scripted engine for Qt's speech module; linked into a test as a static plugin.
class ScriptedSpeechPlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE
                          "ScriptedSpeechEngine.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &parameters, QObject *parent,
                                                  QString *errorString) const override;
};
