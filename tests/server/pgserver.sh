#!/usr/bin/env bash
# A private PostgreSQL server: a cluster made with initdb, owned by an unprivileged user,
# listening on a socket in its folder and on a free loopback port with TLS. Nothing of the
# machine's own PostgreSQL (its clusters, its port, its configuration) is used or touched.
#
# By default it is the tests' server, in a temporary folder removed when it stops. With --keep
# FOLDER it is a benchmark's: its cluster is made in FOLDER the first time and kept there between
# runs, so data generated into it once (which can take many minutes) is there the next time.
#
#   bash tests/server/pgserver.sh start STATE-FILE   start one and describe it in STATE-FILE
#   bash tests/server/pgserver.sh start STATE-FILE --keep FOLDER
#                                                    the same with the cluster in FOLDER: made
#                                                    there when FOLDER has none, started when it
#                                                    is not running, used as it is when it is
#   bash tests/server/pgserver.sh stop STATE-FILE    stop it and remove its folder; a kept one
#                                                    stops cleanly and its folder stays
#   bash tests/server/pgserver.sh pause STATE-FILE   stop it, keeping its data (a server away)
#   bash tests/server/pgserver.sh resume STATE-FILE  start it again on the same port
#
# STATE-FILE holds shell assignments the tests read: ZIZOD_PG_HOST (the socket's folder),
# ZIZOD_PG_PORT, ZIZOD_PG_SUPERUSER (who may do anything, without a password, over the socket
# only), ZIZOD_PG_CA (the certificate authority that signed the server's certificate, made for
# "localhost" each time the server starts) and ZIZOD_PG_BIN (the server's programs: psql,
# pg_ctl).
#
# As root the server runs as the postgres system user (initdb refuses root); otherwise as the
# caller.
set -euo pipefail

usage() {
    echo "usage: bash tests/server/pgserver.sh start|stop|pause|resume STATE-FILE" >&2
    echo "       bash tests/server/pgserver.sh start STATE-FILE --keep FOLDER" >&2
    exit 2
}
action=${1:-}
state=${2:-}
keep=
case $# in
2) ;;
4)
    [[ $action == start && $3 == --keep && -n $4 ]] || usage
    keep=$4
    ;;
*) usage ;;
esac

# Debian keeps the server's programs out of PATH, one folder per major version.
bin=$(find /usr/lib/postgresql -mindepth 2 -maxdepth 2 -name bin -type d 2>/dev/null |
    sort -V | tail -n 1)
if [[ -z $bin || ! -x $bin/initdb ]]; then
    echo "pgserver: no PostgreSQL server programs under /usr/lib/postgresql" >&2
    echo "pgserver: install the postgresql package (bash scripts/install-deps.sh)" >&2
    exit 1
fi

as_owner() {
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

# How long pg_ctl waits for the server: a kept cluster holds gigabytes, and its first start after
# a run that was cut short replays up to its max_wal_size of log.
wait_seconds() {
    if [[ $1 == yes ]]; then echo 300; else echo 60; fi
}

# Starts the cluster in $1 on port $2; the port is given at each start, not written in the
# cluster's configuration, so a kept cluster takes whichever port is free at the time.
start_server() {
    as_owner "$bin/pg_ctl" -D "$1/data" -l "$1/server.log" -o "-p $2" -w \
        -t "$(wait_seconds "$3")" start >/dev/null
}

stop() {
    [[ -f $state ]] || return 0
    local ZIZOD_PG_DIR='' ZIZOD_PG_KEPT=no
    # shellcheck disable=SC1090
    source "$state"
    if [[ -n $ZIZOD_PG_DIR && -f $ZIZOD_PG_DIR/data/postmaster.pid ]]; then
        if [[ $ZIZOD_PG_KEPT == yes ]]; then
            # A clean stop, so the next start need not replay the log; a server that is gone
            # already (its pid file left by a crash) is left to the next start to recover.
            if as_owner "$bin/pg_ctl" -D "$ZIZOD_PG_DIR/data" status >/dev/null 2>&1; then
                as_owner "$bin/pg_ctl" -D "$ZIZOD_PG_DIR/data" -m fast -w \
                    -t "$(wait_seconds yes)" stop >/dev/null
            fi
        else
            as_owner "$bin/pg_ctl" -D "$ZIZOD_PG_DIR/data" -m immediate -w -t 60 stop \
                >/dev/null || true
        fi
    fi
    if [[ $ZIZOD_PG_KEPT != yes && -n $ZIZOD_PG_DIR && -d $ZIZOD_PG_DIR ]]; then
        rm -rf -- "$ZIZOD_PG_DIR"
    fi
    rm -f -- "$state"
}

case $action in
stop)
    stop
    exit 0
    ;;
pause | resume)
    ZIZOD_PG_KEPT=no
    # shellcheck disable=SC1090
    source "$state"
    if [[ $action == pause ]]; then
        as_owner "$bin/pg_ctl" -D "$ZIZOD_PG_DIR/data" -m fast -w \
            -t "$(wait_seconds "$ZIZOD_PG_KEPT")" stop >/dev/null
    else
        start_server "$ZIZOD_PG_DIR" "$ZIZOD_PG_PORT" "$ZIZOD_PG_KEPT"
    fi
    exit 0
    ;;
start) ;;
*) usage ;;
esac

if [[ $(id -u) -eq 0 ]] && ! id -u postgres >/dev/null 2>&1; then
    echo "pgserver: running as root needs the postgres system user the postgresql package makes" >&2
    exit 1
fi

if [[ -n $keep ]]; then
    kept=yes
    mkdir -p -- "$keep"
    dir=$(cd -- "$keep" && pwd)
    # A server this file describes goes first, unless it is this one.
    described=$(
        ZIZOD_PG_DIR=''
        # shellcheck disable=SC1090
        [[ -f $state ]] && source "$state"
        echo "$ZIZOD_PG_DIR"
    )
    [[ $described == "$dir" ]] || stop
else
    kept=no
    # A server left by a run that was cut short goes first.
    stop
    dir=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-pg.XXXXXX")
fi
chmod 700 "$dir"

started=false
cleanup() {
    $started && return
    [[ -f $dir/server.log ]] && tail -n 30 "$dir/server.log" >&2
    if [[ $kept == yes ]]; then
        rm -rf -- "$dir/data.new"
    else
        rm -rf -- "$dir"
    fi
}
trap cleanup EXIT

# A certificate authority and a server certificate it signed, for localhost alone, so that a
# client checking the name (verify-full) accepts "localhost" and refuses "127.0.0.1". Made anew
# at each start, so a kept cluster's are never out of date.
make_tls() {
    local tls=$dir/tls
    rm -rf -- "$tls"
    mkdir "$tls"
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=ZizodAved test CA" \
        -keyout "$tls/ca.key" -out "$tls/ca.crt" 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
        -keyout "$tls/server.key" -out "$tls/server.csr" 2>/dev/null
    printf 'subjectAltName=DNS:localhost\n' >"$tls/san.ext"
    openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.crt" -CAkey "$tls/ca.key" \
        -CAcreateserial -days 2 -extfile "$tls/san.ext" -out "$tls/server.crt" 2>/dev/null
    # The same name and key in a certificate from the same authority that is no longer valid (two
    # days ago until yesterday), for the tests of a server whose certificate has expired: they
    # switch the server to it (ssl_cert_file). Only the authority's own command sets dates in the
    # past.
    mkdir "$tls/ca"
    : >"$tls/ca/index.txt"
    cat >"$tls/ca/ca.cnf" <<CNF
[ca]
default_ca = test
[test]
database = $tls/ca/index.txt
new_certs_dir = $tls/ca
serial = $tls/ca/serial
default_md = sha256
policy = any
[any]
commonName = supplied
CNF
    openssl ca -batch -notext -config "$tls/ca/ca.cnf" -rand_serial -cert "$tls/ca.crt" \
        -keyfile "$tls/ca.key" -in "$tls/server.csr" -extfile "$tls/san.ext" \
        -startdate "$(date -u -d '2 days ago' +%y%m%d%H%M%SZ)" \
        -enddate "$(date -u -d '1 day ago' +%y%m%d%H%M%SZ)" -out "$tls/expired.crt" 2>/dev/null
    chmod 600 "$tls/server.key"
    chmod 644 "$tls/ca.crt"
    if [[ $(id -u) -eq 0 ]]; then
        chown -R postgres: "$tls"
    fi
}

# Makes the cluster in data.new and names it data only once it is configured, so a run cut short
# while making it leaves no half-made cluster to be taken for a kept one.
make_cluster() {
    local new=$dir/data.new
    rm -rf -- "$new"
    as_owner "$bin/initdb" -D "$new" -U postgres -E UTF8 --locale=C.UTF-8 --no-sync \
        --auth=scram-sha-256 --auth-local=trust >"$dir/initdb.log" 2>&1 || {
        cat "$dir/initdb.log" >&2
        exit 1
    }
    # The superuser comes in over the private socket without a password (the folder is the
    # owner's alone); every other role gives its password, over the socket or over TLS on the
    # loopback port.
    cat >"$new/pg_hba.conf" <<HBA
local   all postgres              peer map=tests
local   all all                   scram-sha-256
hostssl all all 127.0.0.1/32      scram-sha-256
hostssl all all ::1/128           scram-sha-256
HBA
    # The system user running the server and root (who runs the tests in CI) may be the
    # superuser.
    cat >"$new/pg_ident.conf" <<IDENT
tests $(id -un) postgres
tests postgres postgres
IDENT
    cat >>"$new/postgresql.conf" <<CONF
listen_addresses = 'localhost'
unix_socket_directories = '$dir/socket'
unix_socket_permissions = 0777
ssl = on
ssl_cert_file = '$dir/tls/server.crt'
ssl_key_file = '$dir/tls/server.key'
ssl_ca_file = '$dir/tls/ca.crt'
max_connections = 100
# Test data or generated data: a crash means making it again, not a loss, so nothing need reach
# the disk before a commit returns.
fsync = off
synchronous_commit = off
full_page_writes = off
CONF
    if [[ $kept == yes ]]; then
        # PostgreSQL's own memory settings, as a school's server starts with; generating millions
        # of answers writes gigabytes of log, which checkpoints at every default 1GB would slow.
        echo "max_wal_size = 4GB" >>"$new/postgresql.conf"
    else
        echo "shared_buffers = 32MB" >>"$new/postgresql.conf"
    fi
    # What is there without a PG_VERSION is no cluster: one whose making was cut short.
    rm -rf -- "$dir/data"
    mv -- "$new" "$dir/data"
}

mkdir -p "$dir/socket"
if [[ $(id -u) -eq 0 ]]; then
    chown postgres: "$dir" "$dir/socket"
    runuser -u postgres -- test -x "$dir" || {
        echo "pgserver: the postgres system user cannot reach $dir: a folder above it is closed" >&2
        exit 1
    }
fi
[[ -f $dir/data/PG_VERSION ]] || make_cluster

if [[ $kept == yes ]] && as_owner "$bin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
    # Left running by a run that was cut short: used as it is, on the port it has.
    port=$(sed -n 4p "$dir/data/postmaster.pid")
    [[ $port =~ ^[0-9]+$ ]] || {
        echo "pgserver: the server running in $dir does not say its port" >&2
        exit 1
    }
else
    make_tls
    # A loopback port nobody listens on now.
    port=$(python3 -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])')
    start_server "$dir" "$port" "$kept"
fi

cat >"$state" <<STATE
ZIZOD_PG_DIR=$dir
ZIZOD_PG_KEPT=$kept
ZIZOD_PG_BIN=$bin
ZIZOD_PG_HOST=$dir/socket
ZIZOD_PG_PORT=$port
ZIZOD_PG_SUPERUSER=postgres
ZIZOD_PG_CA=$dir/tls/ca.crt
STATE
started=true
echo "pgserver: PostgreSQL $("$bin/postgres" --version | grep -o '[0-9][0-9.]*' | head -n 1) on $dir/socket and localhost:$port"
