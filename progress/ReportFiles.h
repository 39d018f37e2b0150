#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

// What the progress program's windows share in saving and printing their reports.
namespace ReportFiles {

// A path in the user's documents folder (or home): "NAME WHAT DATE.SUFFIX", with the characters
// no file name may hold replaced and a long name cut short so that the whole name fits.
QString suggestedPath(const QString &name, const QString &what, const QDateTime &now,
                      const QString &suffix);
// A4, or Letter where the locale measures in inches.
QPageSize localPageSize();
// Lays the report's HTML out on the device's pages and paints it; false when nothing was painted.
bool render(QPagedPaintDevice &device, const QString &html);

// Writes bytes to path whole or not at all: a failed save leaves any earlier file of that name as
// it was. False with the reason in *error.
bool saveBytes(const QString &path, const QByteArray &bytes, QString *error);
// Writes the report's HTML to path as a PDF file on the local page size, titled title, whole or
// not at all. False with the reason in *error.
bool savePdf(const QString &path, const QString &title, const QString &html, QString *error);

} // namespace ReportFiles
