#pragma once

#include <QString>

#include <optional>

// Where a teacher's class server is and who logs in to it: everything but the password, which is
// typed each time or read from a file only its user can read, and never kept here.
struct ClassServerLogin
{
    QString host;
    int port = 5432;
    QString database = QStringLiteral("zizodaved");
    QString role;
    QString authorityFile; // the certificate authority; empty for no TLS check
    QString passwordFile;  // empty when the password is typed

    // How long a connection attempt may take before it counts as failed.
    static constexpr int connectTimeoutSeconds = 10;
    // How an idle connection is probed while it waits for the server's answer: first probe after
    // keepaliveIdleSeconds, then every keepaliveIntervalSeconds, lost after keepaliveCount
    // unanswered.
    static constexpr int keepaliveIdleSeconds = 5;
    static constexpr int keepaliveIntervalSeconds = 2;
    static constexpr int keepaliveCount = 3;

    // Qt's PostgreSQL connection options for a program (the name the server's activity lists
    // show): a bounded wait for the server and for a network that goes silent and, with an
    // authority named, TLS that checks the certificate and the host name against it
    // (verify-full). Both programs connect with these.
    static QString connectOptions(const QString &program, const QString &authorityFile);

    // What is wrong with the login before a connection is tried (no server, no role, an authority
    // file that cannot be read, a semicolon in its path), in one sentence; empty when none.
    QString problem() const;

    // The password from passwordFile: its first line. Refused, with one sentence in *reason, when
    // the file can be read by other users, cannot be read or holds no password.
    std::optional<QString> readPasswordFile(QString *reason) const;
};
