#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

SettingsStore::SettingsStore(const QString &filePath) : m_path(filePath) {}

QString SettingsStore::userFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("ZizodAved/ZizodAved.ini"));
}

void SettingsStore::refresh() const
{
    const QFileInfo info(m_path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (modified == m_readModified && size == m_readSize)
        return;
    m_readModified = modified;
    m_readSize = size;
    QFile file(m_path);
    m_text =
        file.open(QIODevice::ReadOnly) ? IniText(QString::fromUtf8(file.readAll())) : IniText();
}

QString SettingsStore::GetSetting(const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    refresh();
    return m_text.value(section, key).value_or(defaultValue);
}

void SettingsStore::SaveSetting(const QString &section, const QString &key, const QString &value)
{
    refresh();
    m_text.setValue(section, key, value);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes a temporary file, syncs it to disk and renames it over the old one.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_text.toString().toUtf8());
        file.commit();
    }
    // Whatever happened, the next read goes to the disk and not to this copy.
    m_readSize = -2;
}
