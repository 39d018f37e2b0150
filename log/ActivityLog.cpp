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
    m_openFailed = !m_file.open(flags);
    return !m_openFailed;
}

bool ActivityLog::clear(const QString &firstRecord)
{
    const QString path = m_file.fileName();
    const bool emptied = open(path, OpenMode::Empty);
    write(firstRecord);
    open(path, OpenMode::Append);
    return emptied;
}

void ActivityLog::write(const QString &text)
{
    if (!m_file.isOpen()) {
        if (m_openFailed)
            lost();
        return;
    }
    QByteArray line = m_encoder.encode(text);
    line += "\r\n";
    const qint64 before = m_file.size();
    if (m_file.write(line) != line.size()) {
        // A disk that filled up mid-record: take the partial line back so the file still ends
        // with a whole line.
        m_file.resize(before);
        lost();
        return;
    }
    // Each record goes on to the disk itself, not only to the system's cache, so even a power
    // cut right after an answer keeps it. It costs about a quarter of a millisecond per record
    // here (bench_store), well inside what a child could notice at an Enter.
    syncToDevice();
}

void ActivityLog::setLostRecordHandler(std::function<void(const QString &path)> handler)
{
    m_lostRecord = std::move(handler);
}

void ActivityLog::lost()
{
    if (m_lossReported || !m_lostRecord)
        return;
    m_lossReported = true;
    m_lostRecord(m_file.fileName());
}

bool ActivityLog::syncToDevice()
{
    return m_file.isOpen() && FileSync::syncData(m_file.handle());
}

void ActivityLog::close()
{
    m_openFailed = false;
    if (m_file.isOpen())
        m_file.close();
}

bool ActivityLog::isOpen() const
{
    return m_file.isOpen();
}
