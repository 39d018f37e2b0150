#pragma once

#include "Fakes.h"
#include "ScriptedDialogs.h"

#include "history/AnswerHistory.h"
#include "log/ActivityLog.h"
#include "platform/Platform.h"
#include "settings/SettingsStore.h"
#include "sound/SoundEffects.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// Everything the windows need, wired to fakes and a temporary program folder and settings file.
struct TestWorld
{
    TestWorld();

    // The log file's bytes.
    QByteArray logBytes() const;
    // The log file's lines, split at CR LF (an empty last piece after the final CR LF dropped).
    QStringList logLines() const;
    QString logPath() const;
    QString settingsPath() const;
    // The file names (not paths) of the sounds played so far.
    QStringList soundNames() const;

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    FakeClock clock;
    ScriptedRandom random;
    FakeProcessLauncher processes;
    FakeUrlOpener urls;
    RecordingSoundOutput soundOutput;
    ScriptedSpeaker speaker;
    Platform platform;
    SettingsStore store;
    ActivityLog log;
    AnswerHistory history;
    SoundEffects sounds;
};
