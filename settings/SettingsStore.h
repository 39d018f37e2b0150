#pragma once

#include "settings/IniText.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The per-user settings: text values addressed by section and key under the application name
// ZizodAved, kept in an INI file a parent can find, back up and edit. Section and key names
// compare without regard to case; values come back exactly as they were saved. A missing,
// unreadable or damaged file gives every reader its default.
//
// Every read looks at the file as it is now, so a change made by hand or by another copy of the
// program is seen at once. Every save takes a lock beside the file (ZizodAved.ini.lock), reads
// the file afresh, edits what it read and replaces the file whole: two copies of the program
// saving at the same time keep each other's values, and a save interrupted at any moment, by a
// crash, a kill or a full disk, leaves either the old file or the new one.
//
// QSettings cannot be this store: its INI backend matches section and key names with their case
// (the program writes "setup" and reads "Setup"), and it rewrites the whole file in its own
// syntax, so hand edits such as a value "1,5" (read back as a list) or a leading "@" (read as
// a type tag) would not survive a save, nor would comments and line ends.
class SettingsStore
{
public:
    using Values = QList<std::pair<QString, QString>>;

    // The store backed by the file at filePath.
    explicit SettingsStore(const QString &filePath);

    // The user's own settings file: ZizodAved/ZizodAved.ini in the user's configuration folder.
    static QString userFilePath();

    // The stored text of key, or defaultValue when the key is absent (an empty stored text is
    // returned as it is).
    QString GetSetting(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;

    // The names of the file's sections, in its order.
    QStringList sections() const;

    // Stores value under key; the same as save() with that one value.
    bool SaveSetting(const QString &section, const QString &key, const QString &value);

    // Stores each value under its key of section, in one replacement of the file: the keys the
    // file does not have yet are added in the order given. The new file is on the disk, and its
    // name in the folder, before this returns. Returns whether the values were saved; when they
    // were not, the file is exactly as it was and errorString() says why.
    bool save(const QString &section, const Values &values);

    // Why the last save failed, as a sentence that names the file; empty after a save that
    // succeeded.
    QString errorString() const { return m_error; }

    QString filePath() const { return m_path; }

private:
    // Reads the file again; parses it only when its bytes changed since the last read.
    void refresh() const;
    bool replaceFile(const QByteArray &bytes);
    // Takes away the temporary files of saves that were killed before they could finish.
    void removeLeftovers() const;
    // QLockFile takes over a stale lock while it holds a second lock file, named after the first
    // with ".rmlock" added (".rmlock.rmlock" should that one be stale in turn), which it treats
    // as stale only after 30 s when it names no process. A copy killed in that moment leaves it
    // behind: no other copy could take the lock over, and nothing else would clear it. Takes
    // each such file over and lets it go, the longest name first; one a live copy holds stays.
    void releaseStaleTakeovers() const;
    bool fail(const QString &reason);

    QString m_path;
    QString m_error;
    mutable QByteArray m_readBytes;
    mutable IniText m_text;
};
