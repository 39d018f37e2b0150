/*
 * Reads the key=value state file that describes a PostgreSQL test server, then works with that
 * server through the fields read() fills: pause and resume through the pgserver script, psql runs
 * as the superuser, the class setup script with the connection in its environment, and QPSQL
 * connections. A state file that cannot be read leaves the host empty, so isValid() is false and
 * m_error says why. Check isValid() before the other calls. startOwn, startKept and stopOwn are
 * static and take the state file path themselves, so they work without an instance.
 */
#include "support/PgTestServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

PgTestServer::PgTestServer()
{
    // When the variable is empty, no file is read, every field keeps its default and isValid() is
    // false.
    const QString stateFile = qEnvironmentVariable("ZIZOD_TEST_SERVER");
    if (stateFile.isEmpty()) {
        m_error = QStringLiteral("ZIZOD_TEST_SERVER is not set: run the test with ctest, which "
                                 "starts the private server first");
        return;
    }
    read(stateFile);
}

PgTestServer::PgTestServer(const QString &stateFile)
{
    read(stateFile);
}

void PgTestServer::read(const QString &stateFile)
{
    // Kept so pause() and resume() can hand the same file back to the script.
    m_stateFile = stateFile;
    QFile file(stateFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = QStringLiteral("%1 cannot be read: %2").arg(stateFile, file.errorString());
        return;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // The key ends at the first '=', so a value may itself hold '=': "ZIZOD_PG_HOST=/a=b"
        // gives the host "/a=b". Lines without '=' and unknown keys are skipped, and a repeated
        // key keeps its last value.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (key == QLatin1String("ZIZOD_PG_BIN"))
            m_binFolder = value;
        else if (key == QLatin1String("ZIZOD_PG_HOST"))
            m_host = value;
        else if (key == QLatin1String("ZIZOD_PG_PORT"))
            m_port = value.toInt();
        else if (key == QLatin1String("ZIZOD_PG_SUPERUSER"))
            m_superuser = value;
        else if (key == QLatin1String("ZIZOD_PG_CA"))
            m_caFile = value;
    }
    // A port that is not a number comes back from toInt() as 0 and lands here. The bin folder,
    // superuser and CA file are not checked, and a missing one stays empty.
    if (m_host.isEmpty() || m_port == 0)
        m_error = QStringLiteral("%1 does not describe a server").arg(stateFile);
}

namespace {

// Both output streams are merged into one text. Success needs a normal exit with code 0.
bool pgserver(const QStringList &arguments, QString *output, int waitMs = 120'000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"),
                  QStringList{QStringLiteral(ZIZOD_PGSERVER_SCRIPT)} + arguments);
    process.waitForFinished(waitMs);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A kept cluster holds gigabytes: starting it after a run that was cut short, or stopping it
// cleanly, may take the script minutes.
constexpr int keptWaitMs = 600'000;

} // namespace

bool PgTestServer::startOwn(const QString &stateFile, QString *output)
{
    // Uses the default two-minute wait. Starting or stopping a kept cluster gets keptWaitMs
    // instead.
    return pgserver({QStringLiteral("start"), stateFile}, output);
}

bool PgTestServer::startKept(const QString &stateFile, const QString &folder, QString *output)
{
    return pgserver({QStringLiteral("start"), stateFile, QStringLiteral("--keep"), folder}, output,
                    keptWaitMs);
}

bool PgTestServer::stopOwn(const QString &stateFile)
{
    return pgserver({QStringLiteral("stop"), stateFile}, nullptr, keptWaitMs);
}

bool PgTestServer::pause() const
{
    return pgserver({QStringLiteral("pause"), m_stateFile}, nullptr);
}

bool PgTestServer::resume() const
{
    return pgserver({QStringLiteral("resume"), m_stateFile}, nullptr);
}

QString PgTestServer::serverCertificateFile() const
{
    // Both certificates are looked up in the CA file's folder: a CA at "/run/pg/ca.crt" gives
    // "/run/pg/server.crt".
    return QFileInfo(m_caFile).absolutePath() + QStringLiteral("/server.crt");
}

QString PgTestServer::expiredCertificateFile() const
{
    return QFileInfo(m_caFile).absolutePath() + QStringLiteral("/expired.crt");
}

bool PgTestServer::presentCertificate(const QString &certificateFile) const
{
    QString quoted = certificateFile;
    // Doubling single quotes lets the path sit inside an SQL string literal, so "it's" is written
    // as 'it''s'.
    quoted.replace(u'\'', QLatin1String("''"));
    if (!psql(QStringLiteral("postgres"),
              QStringLiteral("ALTER SYSTEM SET ssl_cert_file = '%1';\nSELECT pg_reload_conf();")
                  .arg(quoted)))
        return false;
    // The server reads its files again when it gets to the signal; a connection made from then
    // on sees the new setting, and gets the new certificate.
    const QDeadlineTimer deadline(30'000);
    QString shown;
    // The loop polls every 50 ms for up to 30 s until SHOW reports the new path. If psql fails,
    // the loop ends and the comparison below returns false.
    while (psql(QStringLiteral("postgres"), QStringLiteral("SHOW ssl_cert_file"), &shown) &&
           shown.trimmed() != certificateFile) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return shown.trimmed() == certificateFile;
}

namespace {

// The input goes to standard input, and the write channel is then closed so psql sees the end of
// its script and exits instead of waiting for more. A program that never starts returns false at
// once.
bool runProcess(QProcess &process, const QString &program, const QStringList &arguments,
                const QByteArray &input, QString *output)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120'000);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

bool PgTestServer::setup(const QStringList &arguments, QString *output) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The server's bin folder comes first in PATH, so the script finds that server's programs.
    // PGHOST, PGPORT and PGUSER are the standard libpq variables, so the script's clients reach
    // this server as the superuser without flags.
    environment.insert(QStringLiteral("PATH"),
                       m_binFolder + u':' + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("PGHOST"), m_host);
    environment.insert(QStringLiteral("PGPORT"), QString::number(m_port));
    environment.insert(QStringLiteral("PGUSER"), m_superuser);
    process.setProcessEnvironment(environment);
    return runProcess(process, QStringLiteral("bash"),
                      QStringList{QStringLiteral(ZIZOD_CLASS_SETUP)} + arguments, {}, output);
}

bool PgTestServer::psql(const QString &database, const QString &sql, QString *output) const
{
    QProcess process;
    // -X skips psqlrc, and -q, -t, -A and -F\t leave bare tab-separated rows. ON_ERROR_STOP=1
    // makes psql exit non-zero at the first failing statement, which turns into false.
    return runProcess(process, m_binFolder + QStringLiteral("/psql"),
                      {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-t"),
                       QStringLiteral("-A"), QStringLiteral("-F\t"), QStringLiteral("-v"),
                       QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), m_host,
                       QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-U"),
                       m_superuser, QStringLiteral("-d"), database},
                      sql.toUtf8(), output);
}

QSqlDatabase PgTestServer::addConnection(const QString &name, const QString &database,
                                         const QString &role, const QString &password) const
{
    // The host is the same value that socketFolder() returns; when it is a folder path, libpq
    // connects through the Unix socket in it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(m_host);
    db.setPort(m_port);
    db.setDatabaseName(database);
    db.setUserName(role);
    db.setPassword(password);
    return db;
}
