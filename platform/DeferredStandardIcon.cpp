#include "platform/DeferredStandardIcon.h"

#include <QPainter>

DeferredStandardIcon::DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which)
    : m_style(style), m_which(which)
{}

const QIcon &DeferredStandardIcon::icon()
{
    // A style already gone (the program on its way out) has no icons left to give.
    if (!m_icon)
        m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
    return *m_icon;
}

void DeferredStandardIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                                 QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredStandardIcon::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, 1.0, mode, state);
}

QPixmap DeferredStandardIcon::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                           qreal scale)
{
    // size is in device pixels already; the icon wants it in its own.
    return icon().pixmap(size / scale, scale, mode, state);
}

QSize DeferredStandardIcon::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QList<QSize> DeferredStandardIcon::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

QString DeferredStandardIcon::iconName()
{
    return icon().name();
}

QString DeferredStandardIcon::key() const
{
    return QStringLiteral("DeferredStandardIcon");
}

QIconEngine *DeferredStandardIcon::clone() const
{
    return new DeferredStandardIcon(*this);
}
