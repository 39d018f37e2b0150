#pragma once

#include <QUrl>

// Opens a web address with the system's default handler.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // Returns whether a handler could be started.
    virtual bool open(const QUrl &url) = 0;
};
