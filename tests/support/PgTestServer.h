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
    // Reads the description of the test run's server; isValid() says whether there was one.
    PgTestServer();
    // Reads the description of a server in stateFile.
    explicit PgTestServer(const QString &stateFile);

    // Starts a server of the caller's own, described in stateFile, and stops it (removing its
    // data) or pauses it (keeping its data, as a server that is away) and resumes it. Each is
    // true when pgserver.sh succeeded; output gets what it said.
    static bool startOwn(const QString &stateFile, QString *output = nullptr);
    // Starts a server of the caller's own whose cluster stays in folder between runs (made there
    // the first time); stopOwn stops it and leaves the folder.
    static bool startKept(const QString &stateFile, const QString &folder,
                          QString *output = nullptr);
    static bool stopOwn(const QString &stateFile);
    bool pause() const;
    bool resume() const;

    bool isValid() const { return !m_host.isEmpty(); }
    // Why there is no server, for the test's failure message.
    QString errorString() const { return m_error; }

    QString socketFolder() const { return m_host; }
    int port() const { return m_port; }
    QString caFile() const { return m_caFile; }
    // The server's programs (psql, pg_ctl).
    QString binFolder() const { return m_binFolder; }
    // A file signed by the test authority that is not an authority itself.
    QString serverCertificateFile() const;
    // The server's name and key in a certificate from the test authority that has expired.
    QString expiredCertificateFile() const;
    // Makes the running server present certificateFile (one of the two above) to the connections
    // that come from now on, and waits until it does. Only for a server of the caller's own: the
    // test run's server is shared by tests running at the same time.
    bool presentCertificate(const QString &certificateFile) const;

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
    void read(const QString &stateFile);

    QString m_stateFile;
    QString m_binFolder;
    QString m_host;
    int m_port = 0;
    QString m_superuser;
    QString m_caFile;
    QString m_error;
};
