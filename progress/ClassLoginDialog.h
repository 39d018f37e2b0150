#pragma once

#include "history/ClassServerLogin.h"

#include <QDialog>

#include <memory>

class QSettings;

namespace Ui {
class ClassLoginDialog;
}

// Asks a teacher for the class server and the teacher's role on it, and for the password, typed
// or from a file only the teacher can read. What was entered is remembered in the progress
// program's settings, the password never.
class ClassLoginDialog : public QDialog
{
    Q_OBJECT
public:
    ClassLoginDialog(QSettings &settings, QWidget *parent = nullptr);
    ~ClassLoginDialog() override;

    ClassServerLogin login() const;
    // The password typed or read from the file; set once the dialog was accepted.
    QString password() const { return m_password; }
    // Why the dialog was not accepted, as it shows it; empty when nothing was wrong.
    QString problem() const;

    // Checks the login, reads the password, remembers the rest and closes, or shows what is wrong.
    void accept() override;

    // The login last remembered in settings.
    static ClassServerLogin remembered(QSettings &settings);

private:
    std::unique_ptr<Ui::ClassLoginDialog> m_ui;
    QSettings &m_settings;
    QString m_password;
};
