#include "log/ActivityLog.h"

#include "platform/FileSync.h"

#include <QDir>

ActivityLog::ActivityLog() : m_encoder(QStringConverter::System) {}

ActivityLog::~ActivityLog() = default;

QString ActivityLog::pathIn(const QString &programFolder)
{
    return programFolder + QStringLiteral("/zizodaved.log");
}

bool ActivityLog::open(const QString &path, OpenMode mode)
{
    close();
    m_file.setFileName(path);
    // Unbuffered: every record goes to the operating system in the write that makes it, so a
    // program killed afterwards loses nothing.
    QIODevice::OpenMode flags = QIODevice::WriteOnly | QIODevice::Unbuffered;
    flags |= mode == OpenMode::Append ? QIODevice::Append : QIODevice::Truncate;
    return m_file.open(flags);
}

void ActivityLog::write(const QString &text)
{
    if (!m_file.isOpen())
        return;
    QByteArray line = m_encoder.encode(text);
    line += "\r\n";
    const qint64 before = m_file.size();
    if (m_file.write(line) != line.size()) {
        // A disk that filled up mid-record: take the partial line back so the file still ends
        // with a whole line.
        m_file.resize(before);
    }
}

bool ActivityLog::syncToDevice()
{
    return m_file.isOpen() && FileSync::syncData(m_file.handle());
}

void ActivityLog::close()
{
    if (m_file.isOpen())
        m_file.close();
}

bool ActivityLog::isOpen() const
{
    return m_file.isOpen();
}
