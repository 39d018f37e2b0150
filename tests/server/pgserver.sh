#!/usr/bin/env bash
# A private PostgreSQL server for the tests that need a class server: a cluster made with initdb
# in a temporary folder, owned by an unprivileged user, listening on a socket in that folder and
# on a free loopback port with TLS, and removed when it stops. Nothing of the machine's own
# PostgreSQL (its clusters, its port, its configuration) is used or touched.
#
#   bash tests/server/pgserver.sh start STATE-FILE   start one and describe it in STATE-FILE
#   bash tests/server/pgserver.sh stop STATE-FILE    stop it and remove its folder
#   bash tests/server/pgserver.sh pause STATE-FILE   stop it, keeping its data (a server away)
#   bash tests/server/pgserver.sh resume STATE-FILE  start it again on the same port
#
# STATE-FILE holds shell assignments the tests read: ZIZOD_PG_HOST (the socket's folder),
# ZIZOD_PG_PORT, ZIZOD_PG_SUPERUSER (who may do anything, without a password, over the socket
# only), ZIZOD_PG_CA (the certificate authority that signed the server's certificate, made for
# "localhost") and ZIZOD_PG_BIN (the server's programs: psql, pg_ctl).
#
# As root the server runs as the postgres system user (initdb refuses root); otherwise as the
# caller.
set -euo pipefail

usage() {
    echo "usage: bash tests/server/pgserver.sh start|stop|pause|resume STATE-FILE" >&2
    exit 2
}
[[ $# -eq 2 ]] || usage
action=$1
state=$2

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

stop() {
    [[ -f $state ]] || return 0
    local ZIZOD_PG_DIR=
    # shellcheck disable=SC1090
    source "$state"
    if [[ -n $ZIZOD_PG_DIR && -d $ZIZOD_PG_DIR ]]; then
        if [[ -f $ZIZOD_PG_DIR/data/postmaster.pid ]]; then
            as_owner "$bin/pg_ctl" -D "$ZIZOD_PG_DIR/data" -m immediate -w -t 60 stop \
                >/dev/null || true
        fi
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
    # shellcheck disable=SC1090
    source "$state"
    if [[ $action == pause ]]; then
        as_owner "$bin/pg_ctl" -D "$ZIZOD_PG_DIR/data" -m fast -w -t 60 stop >/dev/null
    else
        as_owner "$bin/pg_ctl" -D "$ZIZOD_PG_DIR/data" -l "$ZIZOD_PG_DIR/server.log" -w -t 60 \
            start >/dev/null
    fi
    exit 0
    ;;
start) ;;
*) usage ;;
esac

# A server left by a run that was cut short goes first.
stop

if [[ $(id -u) -eq 0 ]] && ! id -u postgres >/dev/null 2>&1; then
    echo "pgserver: running as root needs the postgres system user the postgresql package makes" >&2
    exit 1
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-pg.XXXXXX")
chmod 700 "$dir"
started=false
cleanup() {
    if ! $started; then
        [[ -f $dir/server.log ]] && tail -n 30 "$dir/server.log" >&2
        rm -rf -- "$dir"
    fi
}
trap cleanup EXIT

mkdir "$dir/socket" "$dir/tls"
# A certificate authority and a server certificate it signed, for localhost alone, so that a
# client checking the name (verify-full) accepts "localhost" and refuses "127.0.0.1".
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=ZizodAved test CA" \
    -keyout "$dir/tls/ca.key" -out "$dir/tls/ca.crt" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
    -keyout "$dir/tls/server.key" -out "$dir/tls/server.csr" 2>/dev/null
printf 'subjectAltName=DNS:localhost\n' >"$dir/tls/san.ext"
openssl x509 -req -in "$dir/tls/server.csr" -CA "$dir/tls/ca.crt" -CAkey "$dir/tls/ca.key" \
    -CAcreateserial -days 2 -extfile "$dir/tls/san.ext" -out "$dir/tls/server.crt" 2>/dev/null
# The same name and key in a certificate from the same authority that is no longer valid (two
# days ago until yesterday), for the tests of a server whose certificate has expired: they switch
# the server to it (ssl_cert_file). Only the authority's own command sets dates in the past.
mkdir "$dir/tls/ca"
: >"$dir/tls/ca/index.txt"
cat >"$dir/tls/ca/ca.cnf" <<CNF
[ca]
default_ca = test
[test]
database = $dir/tls/ca/index.txt
new_certs_dir = $dir/tls/ca
serial = $dir/tls/ca/serial
default_md = sha256
policy = any
[any]
commonName = supplied
CNF
openssl ca -batch -notext -config "$dir/tls/ca/ca.cnf" -rand_serial -cert "$dir/tls/ca.crt" \
    -keyfile "$dir/tls/ca.key" -in "$dir/tls/server.csr" -extfile "$dir/tls/san.ext" \
    -startdate "$(date -u -d '2 days ago' +%y%m%d%H%M%SZ)" \
    -enddate "$(date -u -d '1 day ago' +%y%m%d%H%M%SZ)" -out "$dir/tls/expired.crt" 2>/dev/null
chmod 600 "$dir/tls/server.key"
chmod 644 "$dir/tls/ca.crt"
if [[ $(id -u) -eq 0 ]]; then
    chown -R postgres: "$dir"
fi

# A loopback port nobody listens on now.
port=$(python3 -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])')

as_owner "$bin/initdb" -D "$dir/data" -U postgres -E UTF8 --locale=C.UTF-8 --no-sync \
    --auth=scram-sha-256 --auth-local=trust >"$dir/initdb.log" 2>&1 || {
    cat "$dir/initdb.log" >&2
    exit 1
}
# The superuser comes in over the private socket without a password (the folder is the owner's
# alone); every other role gives its password, over the socket or over TLS on the loopback port.
cat >"$dir/data/pg_hba.conf" <<HBA
local   all postgres              peer map=tests
local   all all                   scram-sha-256
hostssl all all 127.0.0.1/32      scram-sha-256
hostssl all all ::1/128           scram-sha-256
HBA
# The system user running the server and root (who runs the tests in CI) may be the superuser.
cat >"$dir/data/pg_ident.conf" <<IDENT
tests $(id -un) postgres
tests postgres postgres
IDENT
cat >>"$dir/data/postgresql.conf" <<CONF
listen_addresses = 'localhost'
port = $port
unix_socket_directories = '$dir/socket'
unix_socket_permissions = 0777
ssl = on
ssl_cert_file = '$dir/tls/server.crt'
ssl_key_file = '$dir/tls/server.key'
ssl_ca_file = '$dir/tls/ca.crt'
max_connections = 100
shared_buffers = 32MB
# A test server: its data goes with it, so nothing need reach the disk before a commit returns.
fsync = off
synchronous_commit = off
full_page_writes = off
CONF

as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null

cat >"$state" <<STATE
ZIZOD_PG_DIR=$dir
ZIZOD_PG_BIN=$bin
ZIZOD_PG_HOST=$dir/socket
ZIZOD_PG_PORT=$port
ZIZOD_PG_SUPERUSER=postgres
ZIZOD_PG_CA=$dir/tls/ca.crt
STATE
started=true
echo "pgserver: PostgreSQL $("$bin/postgres" --version | grep -o '[0-9][0-9.]*' | head -n 1) on $dir/socket and localhost:$port"
