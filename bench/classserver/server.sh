#!/usr/bin/env bash
# The benchmark's own PostgreSQL server, kept between runs: a cluster made once with initdb in
# FOLDER (under the build folder), started for a run and stopped after it with its data left in
# place, so the school history generated into it the first time (minutes) is there the next time.
# It listens on a socket in FOLDER only; the server's settings are PostgreSQL's defaults, as a
# school's server starts with, but for the disk flushes a benchmark's data can do without.
#
#   bash bench/classserver/server.sh start FOLDER   start it (making it first when missing) and
#                                                   describe it in FOLDER/state
#   bash bench/classserver/server.sh stop FOLDER    stop it, keeping its data
#
# FOLDER/state has the form tests/server/pgserver.sh writes, so the test support reads it.
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: bash bench/classserver/server.sh start|stop FOLDER" >&2; exit 2; }
action=$1
dir=$2
bin=$(find /usr/lib/postgresql -mindepth 2 -maxdepth 2 -name bin -type d 2>/dev/null |
    sort -V | tail -n 1)
[[ -n $bin && -x $bin/initdb ]] || { echo "server.sh: no PostgreSQL under /usr/lib/postgresql" >&2; exit 1; }

as_owner() {
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

case $action in
stop)
    if [[ -f $dir/data/postmaster.pid ]]; then
        as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w -t 120 stop >/dev/null
    fi
    exit 0
    ;;
start) ;;
*) echo "usage: bash bench/classserver/server.sh start|stop FOLDER" >&2; exit 2 ;;
esac

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
if [[ ! -f $dir/data/PG_VERSION ]]; then
    rm -rf -- "$dir/data" "$dir/socket"
    mkdir -p "$dir/socket"
    [[ $(id -u) -eq 0 ]] && chown postgres: "$dir" "$dir/socket"
    as_owner "$bin/initdb" -D "$dir/data" -U postgres -E UTF8 --locale=C.UTF-8 --no-sync \
        --auth=scram-sha-256 --auth-local=trust >"$dir/initdb.log" 2>&1 || {
        cat "$dir/initdb.log" >&2
        exit 1
    }
    cat >"$dir/data/pg_hba.conf" <<HBA
local   all postgres              peer map=bench
local   all all                   scram-sha-256
HBA
    cat >"$dir/data/pg_ident.conf" <<IDENT
bench $(id -un) postgres
bench postgres postgres
IDENT
    cat >>"$dir/data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$dir/socket'
unix_socket_permissions = 0777
# Generated data: a crash means generating it again, not a loss.
fsync = off
synchronous_commit = off
full_page_writes = off
max_wal_size = 4GB
CONF
fi
# A server left running by a run that was cut short is used as it is.
if ! as_owner "$bin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 300 start >/dev/null
fi
cat >"$dir/state" <<STATE
ZIZOD_PG_BIN=$bin
ZIZOD_PG_HOST=$dir/socket
ZIZOD_PG_PORT=5432
ZIZOD_PG_SUPERUSER=postgres
STATE
