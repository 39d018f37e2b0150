#pragma once

#include <QFile>
#include <QString>
#include <QStringEncoder>

// The activity log file: the one open file of the program, a plain-text diary that records are
// appended to one line at a time. Each record reaches the file as it is written; a log that cannot
// be opened or written loses its records and nothing else.
class ActivityLog
{
public:
    enum class OpenMode {
        Append, // create when absent, keep the content, write at the end
        Empty,  // create when absent, cut to length zero
    };

    ActivityLog();
    ~ActivityLog();

    ActivityLog(const ActivityLog &) = delete;
    ActivityLog &operator=(const ActivityLog &) = delete;

    // The log's path in the program's folder.
    static QString pathIn(const QString &programFolder);

    // Opens the file at path; an open log is closed first. Returns whether it could be opened.
    bool open(const QString &path, OpenMode mode);
    // Writes text followed by CR LF as one write. Does nothing while the log is closed; a write
    // that fails leaves the file as it was before it.
    void write(const QString &text);
    // Moves every record written so far from the system's cache onto the storage device, so a
    // power loss cannot take them. Returns whether the device took them; false while closed.
    // It costs a wait for the device, so it is for the ends of things (a test, the program), not
    // for every record.
    bool syncToDevice();
    void close();
    bool isOpen() const;

private:
    QFile m_file;
    QStringEncoder m_encoder;
};
