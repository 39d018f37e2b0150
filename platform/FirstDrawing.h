#pragma once

#include <functional>

class QObject;

// Runs work once the program's first window has been drawn, so that what the first window does
// not need waits until the child can already see it instead of holding the window back.
namespace FirstDrawing {

// Queues work to run on this thread after the first window's first drawing, or from the event
// loop at once when a window has already been drawn. Dropped if context is destroyed first.
void then(QObject *context, std::function<void()> work);

} // namespace FirstDrawing
