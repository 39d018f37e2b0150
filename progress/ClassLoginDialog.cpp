/*
 * Lets a teacher enter the class server login, pre-filled from the ClassServer keys in the given
 * QSettings. accept checks it, takes the password from the typed box or from a named file, and
 * only when all is well writes every field but the password back to settings. The caller then
 * reads login() and password(); problem() keeps the text of the last refusal.
 */
#include "progress/ClassLoginDialog.h"
#include "ui_ClassLoginDialog.h"

#include <QPushButton>
#include <QSettings>

namespace {

// These keys share the ClassServer group with the keys ClassWindow stores, so a new key needs a
// name neither uses.
const QString hostSetting = QStringLiteral("ClassServer/Host");
const QString portSetting = QStringLiteral("ClassServer/Port");
const QString databaseSetting = QStringLiteral("ClassServer/Database");
const QString roleSetting = QStringLiteral("ClassServer/Role");
const QString authoritySetting = QStringLiteral("ClassServer/CertificateAuthority");
const QString passwordFileSetting = QStringLiteral("ClassServer/PasswordFile");

} // namespace

ClassLoginDialog::ClassLoginDialog(QSettings &settings, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ClassLoginDialog>()), m_settings(settings)
{
    m_ui->setupUi(this);
    m_ui->buttons->button(QDialogButtonBox::Ok)->setText(tr("Connect"));
    // The accepted signal goes to the overridden accept, so a login with a problem keeps the
    // dialog open.
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &ClassLoginDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &ClassLoginDialog::reject);
    const ClassServerLogin login = remembered(settings);
    m_ui->hostEdit->setText(login.host);
    m_ui->portSpin->setValue(login.port);
    m_ui->databaseEdit->setText(login.database);
    m_ui->roleEdit->setText(login.role);
    m_ui->authorityEdit->setText(login.authorityFile);
    m_ui->passwordFileEdit->setText(login.passwordFile);
    // A named password file wins over the box: the box is disabled while the file field holds
    // anything but spaces; it runs once now for the remembered file.
    const auto passwordFromFile = [this] {
        m_ui->passwordEdit->setEnabled(m_ui->passwordFileEdit->text().trimmed().isEmpty());
    };
    connect(m_ui->passwordFileEdit, &QLineEdit::textChanged, this, passwordFromFile);
    passwordFromFile();
    m_ui->problemLabel->hide();
    // The first box still empty has the keyboard; with all filled in, the password.
    for (QLineEdit *edit : {m_ui->hostEdit, m_ui->roleEdit, m_ui->passwordEdit}) {
        if (edit->isEnabled() && edit->text().isEmpty()) {
            edit->setFocus();
            break;
        }
    }
}

ClassLoginDialog::~ClassLoginDialog() = default;

ClassServerLogin ClassLoginDialog::remembered(QSettings &settings)
{
    ClassServerLogin login;
    login.host = settings.value(hostSetting).toString();
    // Port and database fall back to ClassServerLogin's own defaults when never stored; the other
    // fields start empty.
    login.port = settings.value(portSetting, login.port).toInt();
    login.database = settings.value(databaseSetting, login.database).toString();
    login.role = settings.value(roleSetting).toString();
    login.authorityFile = settings.value(authoritySetting).toString();
    login.passwordFile = settings.value(passwordFileSetting).toString();
    return login;
}

ClassServerLogin ClassLoginDialog::login() const
{
    ClassServerLogin login;
    // Surrounding spaces are dropped from every text field; the password is not part of the login
    // and is read only in accept.
    login.host = m_ui->hostEdit->text().trimmed();
    login.port = m_ui->portSpin->value();
    login.database = m_ui->databaseEdit->text().trimmed();
    login.role = m_ui->roleEdit->text().trimmed();
    login.authorityFile = m_ui->authorityEdit->text().trimmed();
    login.passwordFile = m_ui->passwordFileEdit->text().trimmed();
    return login;
}

QString ClassLoginDialog::problem() const
{
    return m_ui->problemLabel->text();
}

void ClassLoginDialog::accept()
{
    const ClassServerLogin entered = login();
    // The login's own check comes first and the password is looked for only when it passes, so one
    // problem at a time is shown.
    QString problem = entered.problem();
    QString password;
    if (problem.isEmpty()) {
        if (!entered.passwordFile.isEmpty()) {
            // A failed read leaves the password empty; what the read writes into problem decides
            // below whether the dialog stays open.
            password = entered.readPasswordFile(&problem).value_or(QString());
        } else {
            password = m_ui->passwordEdit->text();
            if (password.isEmpty())
                problem = tr("Type the password, or name a file that holds it.");
        }
    }
    // The label is set on every try, so an earlier problem disappears once it is put right.
    m_ui->problemLabel->setText(problem);
    m_ui->problemLabel->setVisible(!problem.isEmpty());
    if (!problem.isEmpty())
        return;
    // Settings are written only after every check passed, and sync writes them out now rather than
    // later.
    m_settings.setValue(hostSetting, entered.host);
    m_settings.setValue(portSetting, entered.port);
    m_settings.setValue(databaseSetting, entered.database);
    m_settings.setValue(roleSetting, entered.role);
    m_settings.setValue(authoritySetting, entered.authorityFile);
    m_settings.setValue(passwordFileSetting, entered.passwordFile);
    m_settings.sync();
    m_password = password;
    // The typed password stays in the box no longer than needed.
    m_ui->passwordEdit->clear();
    QDialog::accept();
}
