#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Finds the control named name under root; a missing control ends the test program, since every
// later step would only fail less clearly.
template <typename T = QWidget> T *child(const QWidget *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

// Shows window as the active one, so it has the keyboard focus as a user's window would.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The object name of the control with the keyboard focus, or the empty text.
inline QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Fails the test when a top-level widget is left over, shown or not; for every widget test's
// cleanup(). Widgets deleted later are deleted first.
void verifyNoWindowsLeft();
