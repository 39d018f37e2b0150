/*
 * Hands addresses to QDesktopServices, which starts the desktop's default handler for them.
 */
#include "platform/QtUrlOpener.h"

#include <QDesktopServices>

bool QtUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
