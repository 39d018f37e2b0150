/*
 * Reads the class server settings from an INI file, checking them one step at a time, and reads
 * the password from the file they name. read() marks the config as configured as soon as the file
 * exists. Each failed check stops the reading and leaves one translated sentence naming the file
 * in the problem, while the keys already read stay set. A missing file gives a config that is not
 * configured and has no problem. connectOptions() builds the courier's connection options from the
 * authority file.
 */
#include "history/ClassServerConfig.h"

#include "history/ClassServerLogin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>

namespace {

// How long a connection attempt waits for the server before it counts as away.
// QSettings reads "a, b" as a list; every value here is one text.
QString textOf(const QSettings &settings, const QString &key)
{
    // QSettings turns an unquoted value containing a comma into a list, and joining it with ", "
    // gives the text back: Class = 3a, 3b reads as "3a, 3b".
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).trimmed();
    return value.toString().trimmed();
}

} // namespace

QString ClassServerConfig::systemFilePath()
{
    // The environment variable, when set and not empty, takes the place of the fixed system path.
    const QString fromEnvironment = qEnvironmentVariable("ZIZOD_CLASS_SERVER_CONFIG");
    return fromEnvironment.isEmpty() ? QStringLiteral("/etc/zizodaved/class-server.conf")
                                     : fromEnvironment;
}

ClassServerConfig ClassServerConfig::read(const QString &path)
{
    ClassServerConfig config;
    config.m_filePath = path;
    // Without the file there is no class server: the config is not configured and has no problem
    // to report.
    if (!QFileInfo::exists(path))
        return config;
    config.m_configured = true;
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString &what) {
        config.m_problem = QCoreApplication::translate(
                               "ClassServerConfig",
                               "The class server settings in %1 cannot be used: %2. Answers are "
                               "kept on this computer.")
                               .arg(shown, what);
        return config;
    };

    QFile file(path);
    // The file is opened first so that an unreadable file fails with the system's reason, which
    // the message quotes.
    if (!file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("ClassServerConfig", "the file cannot be read (%1)")
                        .arg(file.errorString()));
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return fail(QCoreApplication::translate("ClassServerConfig", "it is not a settings file"));
    settings.beginGroup(QStringLiteral("ClassServer"));
    config.m_host = textOf(settings, QStringLiteral("Host"));
    config.m_database = textOf(settings, QStringLiteral("Database"));
    config.m_className = textOf(settings, QStringLiteral("Class"));
    config.m_role = textOf(settings, QStringLiteral("Role"));
    config.m_passwordFile = textOf(settings, QStringLiteral("PasswordFile"));
    config.m_authorityFile = textOf(settings, QStringLiteral("CertificateAuthority"));
    config.m_machine = textOf(settings, QStringLiteral("Machine"));
    const QString port = textOf(settings, QStringLiteral("Port"));

    QStringList missing;
    // Port, CertificateAuthority and Machine may be left out. The missing required keys are named
    // together in one message, for example "Host, Role".
    for (const auto &[key, value] :
         {std::pair{"Host", config.m_host}, std::pair{"Database", config.m_database},
          std::pair{"Class", config.m_className}, std::pair{"Role", config.m_role},
          std::pair{"PasswordFile", config.m_passwordFile}}) {
        if (value.isEmpty())
            missing.append(QString::fromLatin1(key));
    }
    if (!missing.isEmpty()) {
        //: [ClassServer] and the names of the missing keys are written as in the settings file.
        return fail(QCoreApplication::translate("ClassServerConfig", "[ClassServer] lacks %1")
                        .arg(missing.join(QStringLiteral(", "))));
    }
    // An empty port keeps the value m_port started with. Otherwise it must be a whole number from
    // 1 to 65535, so "0" and "5432x" both fail.
    if (!port.isEmpty()) {
        bool number = false;
        config.m_port = port.toInt(&number);
        if (!number || config.m_port < 1 || config.m_port > 65535)
            return fail(
                QCoreApplication::translate("ClassServerConfig", "the port %1 is not a port number")
                    .arg(port));
    }
    // Qt splits its connection options at semicolons, whatever the quoting.
    if (config.m_authorityFile.contains(u';'))
        return fail(QCoreApplication::translate(
            "ClassServerConfig", "the certificate authority's path holds a semicolon"));
    // An authority file is checked only when one is named; without one, nothing is read here.
    if (!config.m_authorityFile.isEmpty() && !QFileInfo(config.m_authorityFile).isReadable()) {
        return fail(QCoreApplication::translate("ClassServerConfig",
                                                "the certificate authority %1 cannot be read")
                        .arg(QDir::toNativeSeparators(config.m_authorityFile)));
    }
    QString reason;
    // The password is read here only to check it; read() does not keep the value returned.
    if (!config.readPassword(&reason))
        return fail(reason);
    // Without a Machine key, the computer's host name is used.
    if (config.m_machine.isEmpty())
        config.m_machine = QSysInfo::machineHostName();
    return config;
}

std::optional<QString> ClassServerConfig::readPassword(QString *reason) const
{
    QFile file(m_passwordFile);
    const QString shown = QDir::toNativeSeparators(m_passwordFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = QCoreApplication::translate("ClassServerConfig",
                                                  "the password file %1 cannot be read (%2)")
                          .arg(shown, file.errorString());
        return std::nullopt;
    }
    // Only the first line counts. Its \n or \r\n ending is stripped, so a password cannot contain
    // a line break.
    QString password = QString::fromUtf8(file.readLine());
    while (password.endsWith(u'\n') || password.endsWith(u'\r'))
        password.chop(1);
    // An empty file, or an empty first line, gives no password.
    if (password.isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate("ClassServerConfig",
                                                  "the password file %1 holds no password")
                          .arg(shown);
        return std::nullopt;
    }
    return password;
}

QString ClassServerConfig::connectOptions() const
{
    return ClassServerLogin::connectOptions(QStringLiteral("ZizodAved"), m_authorityFile);
}
