#pragma once

#include <QString>

#include <optional>

// The class server a machine delivers its answers to, as the school's administrator names it in
// a system-wide file: server, port, database, class, the role the machine logs in as, the file
// holding that role's password, the authority that signs the server's certificate, and the
// machine's name. The password itself is read from its file only when a connection is made and
// is never kept here, nor put in any text this class makes.
class ClassServerConfig
{
public:
    // $ZIZOD_CLASS_SERVER_CONFIG when set, else /etc/zizodaved/class-server.conf.
    static QString systemFilePath();

    // Reads the file at path. No file means no class server; a file that is there but cannot be
    // used is configured() with a problem().
    static ClassServerConfig read(const QString &path);

    // Whether the administrator asked for a class server (the file exists).
    bool configured() const { return m_configured; }
    // What is wrong with the file, naming it, in one sentence for whoever starts the program;
    // empty when it can be used.
    QString problem() const { return m_problem; }
    bool usable() const { return m_configured && m_problem.isEmpty(); }

    QString filePath() const { return m_filePath; }
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString database() const { return m_database; }
    QString className() const { return m_className; }
    QString role() const { return m_role; }
    QString passwordFile() const { return m_passwordFile; }
    QString authorityFile() const { return m_authorityFile; }
    QString machine() const { return m_machine; }

    // The role's password, the first line of its file; nothing (and a reason without the
    // password in it) when the file cannot be read or holds none.
    std::optional<QString> readPassword(QString *reason) const;

    // Qt's PostgreSQL connection options: a bounded wait for the server, and with an authority
    // named, TLS that checks the certificate and the host name against it (verify-full).
    QString connectOptions() const;

private:
    bool m_configured = false;
    QString m_problem;
    QString m_filePath;
    QString m_host;
    int m_port = 5432;
    QString m_database;
    QString m_className;
    QString m_role;
    QString m_passwordFile;
    QString m_authorityFile;
    QString m_machine;
};
