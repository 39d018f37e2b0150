#pragma once

#include <QString>
#include <QStringView>

class SettingsStore;

// What a parent chose for one child, kept in the settings file through its store (its lock and
// its whole-file replacement): a section per child, named after the child key, holding "1" or
// "0" for each choice. Any typed name, or its child key, reaches the child's section; the key is
// written percent-encoded, so whatever it holds ("]", "=", blanks, letters of any script, an
// empty name) stays one plain-ASCII section name a parent can find in the file.
class ChildPreferences
{
public:
    explicit ChildPreferences(SettingsStore &store);

    // The settings section of a child, e.g. "Child/robin" or "Child/ana%20mar%C3%ADa".
    static QString sectionOf(const QString &childName);

    // Whether the child's tests put the facts that need practice first (the review plan) rather
    // than drawing every problem at random from Setup's ranges. Off unless a parent turned it on.
    bool weakFactsFirst(const QString &childName) const;
    bool setWeakFactsFirst(const QString &childName, bool on);

    // Whether each problem is read aloud to the child. Off unless turned on.
    bool readAloud(const QString &childName) const;
    bool setReadAloud(const QString &childName, bool on);

    // Whether the problems are read aloud to any child: before a child has typed their name, the
    // voice may be wanted or not.
    bool anyReadAloud() const;

    // Why the last change could not be saved, naming the file; empty after a change that was.
    QString errorString() const;

private:
    bool value(const QString &childName, QStringView key) const;
    bool setValue(const QString &childName, QStringView key, bool on);

    SettingsStore &m_store;
};
