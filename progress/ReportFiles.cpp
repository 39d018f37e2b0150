#include "progress/ReportFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

QString fileNamePart(QString text)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : text) {
        if (unsafe.contains(c) || c.isNull() || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return text.trimmed();
}

// Most file systems take at most 255 bytes for a file's name, and the save dialog keeps its Save
// button disabled for a longer one.
constexpr qsizetype fileNameBytes = 255;

// The longest beginning of text, cut between two characters as the reader sees them, whose name
// on the disk takes at most maxBytes.
QString shortenedTo(const QString &text, qsizetype maxBytes)
{
    if (QFile::encodeName(text).size() <= maxBytes)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (QFile::encodeName(text.left(end)).size() > maxBytes)
            break;
        fits = end;
    }
    return text.left(fits).trimmed();
}

} // namespace

namespace ReportFiles {

QString suggestedPath(const QString &name, const QString &what, const QDateTime &now,
                      const QString &suffix)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // ISO in every language: a date in the locale's form may hold a slash.
    const QString date = now.toLocalTime().date().toString(Qt::ISODate);
    const QString rest = QStringLiteral(" %1 %2.%3").arg(what, date, suffix);
    // A very long name is cut short so that the whole file name still fits.
    const QString shortName =
        shortenedTo(fileNamePart(name), fileNameBytes - QFile::encodeName(rest).size());
    return folder + QLatin1Char('/') + shortName + rest;
}

QPageSize localPageSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

bool render(QPagedPaintDevice &device, const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    // Laid out on the page's printable area in the document's own 96-per-inch units. Left to
    // itself, print() lays an unpaginated document out on about two thirds of the page width.
    constexpr int documentDpi = 96;
    document.setDocumentMargin(0);
    document.setPageSize(device.pageLayout().paintRectPixels(documentDpi).size());
    document.print(&device);
    return document.pageCount() > 0;
}

bool saveBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool savePdf(const QString &path, const QString &title, const QString &html, QString *error)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::translate("ProgressWindow", "Bexo's Math Progress"));
        writer.setPageSize(localPageSize());
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        written = render(writer, html);
    }
    if (!written || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace ReportFiles
