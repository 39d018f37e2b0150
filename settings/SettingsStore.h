#pragma once

#include "settings/IniText.h"

#include <QDateTime>
#include <QString>

// The per-user settings: text values addressed by section and key under the application name
// ZizodAved, kept in an INI file a parent can find, back up and edit. Section and key names
// compare without regard to case; values come back exactly as they were saved. A missing,
// unreadable or damaged file gives every reader its default.
class SettingsStore
{
public:
    // The store backed by the file at filePath.
    explicit SettingsStore(const QString &filePath);

    // The user's own settings file: ZizodAved/ZizodAved.ini in the user's configuration folder.
    static QString userFilePath();

    // The stored text of key, or defaultValue when the key is absent (an empty stored text is
    // returned as it is).
    QString GetSetting(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;

    // Stores value under key. The file is replaced whole and flushed to disk before this
    // returns, so it is never half-written and a program killed right after keeps the value.
    void SaveSetting(const QString &section, const QString &key, const QString &value);

    QString filePath() const { return m_path; }

private:
    // Reads the file again when it changed since it was last read (an edit by hand, another run).
    void refresh() const;

    QString m_path;
    mutable IniText m_text;
    mutable QDateTime m_readModified;
    mutable qint64 m_readSize = -1;
};
