#include "platform/FirstDrawing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWindow>

namespace FirstDrawing {

namespace {

struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> work;
};

void queue(QObject *context, std::function<void()> work)
{
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

// Watches every event until a window is exposed. A widget window draws itself while it handles
// its expose event, so work queued from here runs after the drawing has been flushed.
class Watcher : public QObject
{
public:
    explicit Watcher(QObject *parent) : QObject(parent) {}

    bool drawn = false;
    QList<Waiting> waiting;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow *>(watched)->isExposed()) {
            drawn = true;
            QCoreApplication::instance()->removeEventFilter(this);
            for (Waiting &entry : waiting) {
                if (entry.context)
                    queue(entry.context, std::move(entry.work));
            }
            waiting.clear();
        }
        return false;
    }
};

// One for the application, which owns it.
Watcher *watcher()
{
    static QPointer<Watcher> instance;
    if (!instance) {
        QCoreApplication *app = QCoreApplication::instance();
        instance = new Watcher(app);
        app->installEventFilter(instance);
    }
    return instance;
}

} // namespace

void then(QObject *context, std::function<void()> work)
{
    Watcher *w = watcher();
    if (w->drawn)
        queue(context, std::move(work));
    else
        w->waiting.append({context, std::move(work)});
}

} // namespace FirstDrawing
