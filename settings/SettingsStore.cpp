#include "settings/SettingsStore.h"

#include "platform/FileSync.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>

namespace {

// A save holds the lock for milliseconds. A copy of the program that died holding it leaves a
// lock QLockFile recognises as stale at once; one that holds it this long has hung.
constexpr int lockWaitMs = 5000;
// A lock file that names no live process is taken over at once. One that names none at all was
// left by a copy killed while it made the file; QLockFile takes it over when it is this old. A
// copy that is alive holds an flock() on its lock file, which keeps it from being taken.
constexpr int staleLockMs = 1000;
// QLockFile's own wait sleeps 100 ms and then longer between tries: far longer than the lock is
// held, so a save that meets another one would stall the window for nothing.
constexpr int lockRetryMs = 2;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// QSaveFile names its temporary file after the file and six random letters:
// ZizodAved.ini.hsrVzi. A name a person would give a backup looks the same when it is written
// in lower case, in capitals or capitalised (ZizodAved.ini.backup, .BACKUP, .Backup); a parent's
// backup is worth more than a stray temporary file, so names of those shapes are kept, and with
// them the one temporary in about twenty that QSaveFile happens to give such a name.
bool isTemporarySuffix(QStringView suffix)
{
    if (suffix.size() != 6 || !std::all_of(suffix.begin(), suffix.end(), isAsciiLetter))
        return false;
    const auto isLower = [](QChar c) {
        return c >= u'a' && c <= u'z';
    };
    const auto isUpper = [](QChar c) {
        return c >= u'A' && c <= u'Z';
    };
    const QStringView rest = suffix.sliced(1);
    return !std::all_of(rest.begin(), rest.end(), isLower) &&
           !std::all_of(suffix.begin(), suffix.end(), isUpper);
}

// A file its owner made read-only stays as it is, even for root, whom the system lets write
// anything. (A file that is writable but not by this user fails in QSaveFile::open().)
bool isReadOnly(const QFileInfo &info)
{
    constexpr QFileDevice::Permissions writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & writeBits);
}

// Where QSaveFile writes: through a symbolic link to the file it points to.
QString finalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.isSymLink() ? info.canonicalFilePath() : QString();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

SettingsStore::SettingsStore(const QString &filePath) : m_path(filePath) {}

QString SettingsStore::userFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("ZizodAved/ZizodAved.ini"));
}

void SettingsStore::refresh() const
{
    // The file is small and read whole each time: comparing bytes notices every change, where
    // size and time would miss an edit of the same size within one tick of the file system's
    // clock.
    QFile file(m_path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes == m_readBytes)
        return;
    m_text = IniText(bytes);
    m_readBytes = bytes;
}

QString SettingsStore::GetSetting(const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    refresh();
    return m_text.value(section, key).value_or(defaultValue);
}

QStringList SettingsStore::sections() const
{
    refresh();
    return m_text.sections();
}

bool SettingsStore::SaveSetting(const QString &section, const QString &key, const QString &value)
{
    return save(section, {{key, value}});
}

bool SettingsStore::fail(const QString &reason)
{
    m_error =
        QCoreApplication::translate("SettingsStore", "The settings could not be saved in %1: %2.")
            .arg(QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath()), reason);
    return false;
}

bool SettingsStore::save(const QString &section, const Values &values)
{
    m_error.clear();
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QCoreApplication::translate("SettingsStore", "its folder could not be made"));
    if (info.isDir())
        return fail(QCoreApplication::translate("SettingsStore", "a folder stands in its place"));
    if (info.exists() && isReadOnly(info))
        return fail(QCoreApplication::translate("SettingsStore", "the file is read-only"));

    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(staleLockMs);
    const QDeadlineTimer deadline(lockWaitMs);
    QDeadlineTimer nextTakeoverCheck(staleLockMs / 4);
    releaseStaleTakeovers();
    while (!lock.tryLock(0)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            break;
        case QLockFile::PermissionError:
            return fail(
                QCoreApplication::translate("SettingsStore", "its folder cannot be written to"));
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            return fail(
                QCoreApplication::translate("SettingsStore", "its lock file could not be made"));
        }
        if (deadline.hasExpired())
            return fail(QCoreApplication::translate("SettingsStore",
                                                    "another copy of the program kept it locked"));
        if (nextTakeoverCheck.hasExpired()) {
            releaseStaleTakeovers();
            nextTakeoverCheck.setRemainingTime(staleLockMs / 4);
        }
        QThread::msleep(lockRetryMs);
    }
    removeLeftovers();
    releaseStaleTakeovers();

    // Edit the file as it is now, not as this copy last read it: another copy of the program
    // may have saved in between.
    QByteArray old;
    QFile current(m_path);
    const bool existed = current.exists();
    if (existed) {
        if (!current.open(QIODevice::ReadOnly))
            return fail(QCoreApplication::translate("SettingsStore", "it could not be read (%1)")
                            .arg(current.errorString()));
        old = current.readAll();
        if (current.error() != QFileDevice::NoError)
            return fail(QCoreApplication::translate("SettingsStore", "it could not be read (%1)")
                            .arg(current.errorString()));
        current.close();
    }
    IniText text(old);
    for (const auto &[key, value] : values) {
        if (!text.setValue(section, key, value))
            return fail(QCoreApplication::translate("SettingsStore",
                                                    "\"%1\" in [%2] cannot be written as a setting")
                            .arg(key, section));
    }
    const QByteArray bytes = text.toBytes();
    if ((!existed || bytes != old) && !replaceFile(bytes))
        return false;
    m_readBytes = bytes;
    m_text = std::move(text);
    return true;
}

bool SettingsStore::replaceFile(const QByteArray &bytes)
{
    QSaveFile file(m_path);
    // Unbuffered, so that a write the disk cannot take fails here, where it is seen: Qt 6.4's
    // commit() lets a buffered write that failed pass for success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // A write that the disk takes only in part says so with a count; the next write of the rest
    // fails with the reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        written += count;
    }
    // commit() syncs too but ignores a failure; a disk that cannot keep the data fails the save.
    if (!FileSync::syncData(file.handle())) {
        const QString reason = qt_error_string(errno);
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    // The rename itself lasts through a power loss only once the folder is on the device too.
    // The new file is in place by now, so a folder that cannot be synced does not undo the save.
    FileSync::syncFolder(QFileInfo(finalPath(m_path)).absolutePath());
    return true;
}

void SettingsStore::removeLeftovers() const
{
    const QFileInfo target(finalPath(m_path));
    const QString prefix = target.fileName() + u'.';
    const QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.startsWith(prefix) && isTemporarySuffix(QStringView(name).sliced(prefix.size())))
            QFile::remove(folder.filePath(name));
    }
}

void SettingsStore::releaseStaleTakeovers() const
{
    const QFileInfo lock(m_path + QStringLiteral(".lock"));
    QStringList takeovers = lock.absoluteDir().entryList(
        {lock.fileName() + QStringLiteral(".rmlock*")}, QDir::Files | QDir::Hidden);
    std::sort(takeovers.begin(), takeovers.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &name : takeovers) {
        QLockFile leftover(lock.absoluteDir().filePath(name));
        leftover.setStaleLockTime(staleLockMs);
        if (leftover.tryLock(0))
            leftover.unlock();
    }
}
