#pragma once

#include "platform/UrlOpener.h"

// Opens addresses with QDesktopServices.
class QtUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};
