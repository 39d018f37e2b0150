#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The private PostgreSQL server that tests/server/pgserver.sh starts for the test run, as the
// file it describes it in (named by ZIZOD_TEST_SERVER, which ctest sets) tells: where to reach
// it, its superuser and the authority that signed its certificate. It runs the class server's
// setup command against it and opens Qt's PostgreSQL connections to it.
class PgTestServer
{
public:
    // Reads the server's description; isValid() says whether there was one to read.
    PgTestServer();

    bool isValid() const { return !m_host.isEmpty(); }
    // Why there is no server, for the test's failure message.
    QString errorString() const { return m_error; }

    QString socketFolder() const { return m_host; }
    int port() const { return m_port; }
    QString caFile() const { return m_caFile; }
    // A file signed by the test authority that is not an authority itself.
    QString serverCertificateFile() const;

    // Runs the setup command with arguments against the server as its superuser; the command's
    // output (both streams) goes into output when given. True when it exits with 0.
    bool setup(const QStringList &arguments, QString *output = nullptr) const;
    // Runs SQL in database as the superuser with psql; the rows come back tab-separated in
    // output. True when every statement succeeded.
    bool psql(const QString &database, const QString &sql, QString *output = nullptr) const;

    // A QPSQL connection named name to database, over the socket, as role with password; not
    // opened yet. The caller removes it with QSqlDatabase::removeDatabase.
    QSqlDatabase addConnection(const QString &name, const QString &database, const QString &role,
                               const QString &password) const;

private:
    QString m_binFolder;
    QString m_host;
    int m_port = 0;
    QString m_superuser;
    QString m_caFile;
    QString m_error;
};
