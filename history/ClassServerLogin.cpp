#include "history/ClassServerLogin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ClassServerLogin", text);
}

// A value of the PostgreSQL client's connection string, in single quotes with its quotes and
// backslashes escaped, so a path with blanks stays one value.
QString quoted(QString value)
{
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + value + u'\'';
}

} // namespace

QString ClassServerLogin::connectOptions(const QString &program, const QString &authorityFile)
{
    // Without the keepalives and the user timeout a network that vanishes in the middle of a
    // query leaves the connection waiting for the kernel's own give-up, many minutes later, and
    // with it the thread that owns the connection and the program's exit, which waits for that
    // thread. With them a silent network counts as lost after about connectTimeoutSeconds.
    QString options = QStringLiteral("connect_timeout=%1;application_name=%2;keepalives=1;"
                                     "keepalives_idle=%3;keepalives_interval=%4;"
                                     "keepalives_count=%5;tcp_user_timeout=%6")
                          .arg(connectTimeoutSeconds)
                          .arg(quoted(program))
                          .arg(keepaliveIdleSeconds)
                          .arg(keepaliveIntervalSeconds)
                          .arg(keepaliveCount)
                          .arg(connectTimeoutSeconds * 1000);
    if (!authorityFile.isEmpty())
        options += QStringLiteral(";sslmode=verify-full;sslrootcert=") + quoted(authorityFile);
    return options;
}

QString ClassServerLogin::problem() const
{
    if (host.trimmed().isEmpty())
        return tr("Name the class server.");
    if (role.trimmed().isEmpty())
        return tr("Name the teacher's role on the class server.");
    if (database.trimmed().isEmpty())
        return tr("Name the class server's database.");
    if (port < 1 || port > 65535)
        return tr("The port must be a number from 1 to 65535.");
    if (!authorityFile.isEmpty()) {
        // Qt splits its connection options at semicolons, whatever the quoting.
        if (authorityFile.contains(u';'))
            return tr("The certificate authority's file name must not hold a semicolon.");
        if (!QFileInfo(authorityFile).isReadable())
            return tr("The certificate authority %1 cannot be read.")
                .arg(QDir::toNativeSeparators(authorityFile));
    }
    return QString();
}

std::optional<QString> ClassServerLogin::readPasswordFile(QString *reason) const
{
    const QString shown = QDir::toNativeSeparators(passwordFile);
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    QFile file(passwordFile);
    if (!file.exists())
        return refuse(tr("The password file %1 does not exist.").arg(shown));
    // A password others can read is no longer the teacher's alone.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (file.permissions() & others)
        return refuse(tr("The password file %1 can be read by other users. Make it readable by "
                         "you alone (chmod 600) or type the password instead.")
                          .arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(
            tr("The password file %1 cannot be read: %2.").arg(shown, file.errorString()));
    QString password = QString::fromUtf8(file.readLine());
    while (password.endsWith(u'\n') || password.endsWith(u'\r'))
        password.chop(1);
    if (password.isEmpty())
        return refuse(tr("The password file %1 holds no password.").arg(shown));
    return password;
}
