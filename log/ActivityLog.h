#pragma once

#include <QFile>
#include <QString>
#include <QStringEncoder>

#include <functional>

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
    // Empties the file last opened and writes firstRecord as its only record, then opens it for
    // appending again, whether or not it could be emptied. Returns whether it was emptied.
    bool clear(const QString &firstRecord);
    // Writes text followed by CR LF as one write and puts it on the storage device. Does nothing
    // while the log is closed; a write that fails leaves the file as it was before it.
    void write(const QString &text);
    // Called once, with the log's path, at the first record that is lost: written while the log
    // could not be opened, or cut short by a full disk. Records written while the log is closed
    // on purpose are not lost in that sense.
    void setLostRecordHandler(std::function<void(const QString &path)> handler);
    // Moves every record written so far from the system's cache onto the storage device, so a
    // power loss cannot take them. Returns whether the device took them; false while closed.
    bool syncToDevice();
    void close();
    bool isOpen() const;

private:
    void lost();

    QFile m_file;
    QStringEncoder m_encoder;
    bool m_openFailed = false;
    bool m_lossReported = false;
    std::function<void(const QString &path)> m_lostRecord;
};
