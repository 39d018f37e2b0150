/*
 * Reports every top-level widget a test left behind, by object name or else class name.
 */
#include "WidgetHelpers.h"

#include <QStringList>

void verifyNoWindowsLeft()
{
    // Pending deleteLater() calls run first, so closed windows are not counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (const QWidget *w : QApplication::topLevelWidgets())
        left.append(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("windows left: ") + left.join(u", ")));
}
