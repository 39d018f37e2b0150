// Draws the program's icon and writes every picture of it the build needs, all from one painting:
//
//   IconGenerator FOLDER THEME-NAME
//
//   FOLDER/ZizodAved.png   the 32 x 32 window icon in the 16 standard colours, fully opaque
//   FOLDER/ZizodAved.ico   the same picture for the Windows executable
//   FOLDER/hicolor/NxN/apps/THEME-NAME.png       the desktop's icons, N = 16 ... 256
//   FOLDER/hicolor/scalable/apps/THEME-NAME.svg  and the same design as a drawing
//
// The design is laid out on a grid of 32 x 32 units, one unit a pixel of the window icon; the
// other sizes scale the same drawing with smoothing.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int designSize = 32;
constexpr std::array themeSizes{16, 24, 32, 48, 64, 128, 256};

// The 16-colour palette every display adapter since VGA offers, in its usual order.
constexpr std::array<QRgb, 16> palette{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
constexpr QRgb black = palette[0];
constexpr QRgb navy = palette[4];
constexpr QRgb red = palette[9];
constexpr QRgb yellow = palette[11];
constexpr QRgb blue = palette[12];
constexpr QRgb aqua = palette[14];
constexpr QRgb white = palette[15];

// Fills whole cells of the grid, from (left, top) to (right, bottom) inclusive.
void fillCells(QPainter &painter, int left, int top, int right, int bottom, QRgb colour)
{
    painter.fillRect(QRectF(left, top, right - left + 1, bottom - top + 1), QColor(colour));
}

// One stroke of the times sign: the band of cells whose centres lie within a cell of the line
// from corner to corner, cut to the sign's box. Shapes are filled rather than clipped so that the
// drawing needs nothing an SVG reader might lack.
QPainterPath timesStroke(const QPolygonF &band)
{
    QPainterPath box;
    box.addRect(QRectF(22, 21, 6, 8));
    QPainterPath stroke;
    stroke.addPolygon(band);
    return stroke.intersected(box);
}

// A blue button-like tile with a big white plus and, in a yellow badge at the bottom right, a
// small red times sign. The painter's units are cells of the 32 x 32 grid.
void paintIcon(QPainter &painter)
{
    constexpr int last = designSize - 1;
    fillCells(painter, 0, 0, last, last, navy);
    fillCells(painter, 1, 1, last - 1, last - 1, blue);
    // Light from the top left, as on a raised button.
    fillCells(painter, 1, 1, last - 1, 1, aqua);
    fillCells(painter, 1, 1, 1, last - 1, aqua);
    fillCells(painter, 2, last - 1, last - 1, last - 1, navy);
    fillCells(painter, last - 1, 2, last - 1, last - 1, navy);

    // The plus, with a dark edge at the bottom right so it stands off the tile.
    fillCells(painter, 6, 12, 23, 16, navy);
    fillCells(painter, 12, 6, 16, 23, navy);
    fillCells(painter, 5, 11, 22, 15, white);
    fillCells(painter, 11, 5, 15, 22, white);

    // The badge: a yellow disc with a black rim. No cell centre lies on either circle, so the
    // cells that are painted do not depend on how the edge is rounded.
    const QPointF centre(25, 25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(black));
    painter.drawEllipse(centre, 6, 6);
    painter.setBrush(QColor(yellow));
    painter.drawEllipse(centre, 5, 5);

    // The times sign: two strokes two cells wide, mirrored about the badge's centre column.
    painter.setBrush(QColor(red));
    painter.drawPath(timesStroke(QPolygonF{{19.5, 20}, {21.5, 20}, {31.5, 30}, {29.5, 30}}));
    painter.drawPath(timesStroke(QPolygonF{{28.5, 20}, {30.5, 20}, {20.5, 30}, {18.5, 30}}));
}

QImage renderIcon(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(qreal(size) / designSize, qreal(size) / designSize);
    paintIcon(painter);
    return image;
}

// The window icon takes, for each of its pixels, the colour of the drawing at the pixel's
// centre, so it holds nothing but the 16 colours. Painting straight at 32 pixels without
// smoothing would not do: the rasteriser's rounding along curves moves the disc's edge by a pixel.
// Instead the drawing is rendered smoothly at an odd multiple of the size, where one rendered
// pixel sits on each centre and is far smaller than the gap between any centre and any edge.
QImage windowIcon()
{
    constexpr int scale = 33;
    const QImage fine = renderIcon(designSize * scale);
    QImage icon(designSize, designSize, QImage::Format_Indexed8);
    icon.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int y = 0; y < designSize; ++y) {
        for (int x = 0; x < designSize; ++x) {
            const QRgb colour = fine.pixel(x * scale + scale / 2, y * scale + scale / 2);
            const auto *entry = std::find(palette.begin(), palette.end(), colour);
            if (entry == palette.end()) {
                std::fprintf(stderr, "IconGenerator: pixel %d,%d is #%06x, not a palette colour\n",
                             x, y, colour & 0xffffff);
                return QImage();
            }
            icon.setPixel(x, y, uint(entry - palette.begin()));
        }
    }
    return icon;
}

bool write(const QImage &image, const QString &path, const QByteArray &format)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        std::fprintf(stderr, "IconGenerator: cannot make the folder for %s\n", qPrintable(path));
        return false;
    }
    QImageWriter writer(path, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "IconGenerator: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool writeSvg(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(designSize, designSize));
    svg.setViewBox(QRect(0, 0, designSize, designSize));
    svg.setTitle(QStringLiteral("Bexo's Math"));
    svg.setDescription(QStringLiteral("A blue tile with a white plus and a red times sign"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "IconGenerator: cannot write %s\n", qPrintable(path));
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintIcon(painter);
    return painter.end();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: IconGenerator FOLDER THEME-NAME\n");
        return EXIT_FAILURE;
    }
    const QDir folder(arguments[1]);
    const QString themeName = arguments[2];

    const QImage icon = windowIcon();
    bool ok = !icon.isNull() &&
              write(icon, folder.filePath(QStringLiteral("ZizodAved.png")), "png") &&
              write(icon, folder.filePath(QStringLiteral("ZizodAved.ico")), "ico");
    for (const int size : themeSizes) {
        const QString path = QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(themeName);
        ok =
            ok && write(size == designSize ? icon : renderIcon(size), folder.filePath(path), "png");
    }
    ok = ok &&
         writeSvg(folder.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(themeName)));
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
