#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QStyle>

#include <optional>

// One of the style's standard icons, asked of the style only when it is first drawn or measured.
// Asking costs an icon theme lookup and a first look at every image format plugin, which the name
// prompt's OK and Cancel buttons would otherwise pay before the prompt could show.
class DeferredStandardIcon : public QIconEngine
{
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    // Not null without asking: only icons that every style has are deferred, and a button
    // measures itself by whether its icon is null before it is drawn.
    bool isNull() override { return false; }
    QString key() const override;
    QIconEngine *clone() const override;

private:
    const QIcon &icon();

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};
