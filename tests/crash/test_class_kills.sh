#!/usr/bin/env bash
# Kills the real program with SIGKILL at random moments, ROUNDS times, while a child answers as
# fast as keys can be pressed and its courier delivers every record to a class server; then
# starts it once more and lets it deliver what is left. Every answer the machine recorded must
# then be on the server exactly once, and nothing else.
#
# Usage: bash test_class_kills.sh PATH-TO-ZizodAved SERVER-STATE-FILE SETUP-COMMAND [ROUNDS]
#   SERVER-STATE-FILE   a server that tests/server/pgserver.sh started
#   SETUP-COMMAND       packaging/server/zizodaved-class-setup

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

usage="usage: bash test_class_kills.sh PATH-TO-ZizodAved SERVER-STATE-FILE SETUP-COMMAND [ROUNDS]"
e2e_setup "${1:?$usage}"
state=${2:?$usage}
setup=${3:?$usage}
rounds=${4:-10}
[[ $rounds =~ ^[0-9]+$ ]] || e2e_fail "ROUNDS must be a number"
# shellcheck disable=SC1090
source "$state"

database=class_kills
machine=kills
server_psql()
{
    PGHOST=$ZIZOD_PG_HOST PGPORT=$ZIZOD_PG_PORT PGUSER=$ZIZOD_PG_SUPERUSER \
        "$ZIZOD_PG_BIN/psql" -X -q -t -A -v ON_ERROR_STOP=1 "$@"
}
server_setup()
{
    PATH=$ZIZOD_PG_BIN:$PATH PGHOST=$ZIZOD_PG_HOST PGPORT=$ZIZOD_PG_PORT \
        PGUSER=$ZIZOD_PG_SUPERUSER bash "$setup" --database "$database" "$@" >/dev/null
}
server_psql -d postgres -c "DROP DATABASE IF EXISTS $database" || e2e_fail "no server"
server_setup create || e2e_fail "the setup command could not make the database"
server_setup add-class 5c kills_5c "$E2E_TMP/5c.password" ||
    e2e_fail "the setup command could not add the class"

export ZIZOD_CLASS_SERVER_CONFIG="$E2E_TMP/class-server.conf"
cat >"$ZIZOD_CLASS_SERVER_CONFIG" <<CONF
[ClassServer]
Host=$ZIZOD_PG_HOST
Port=$ZIZOD_PG_PORT
Database=$database
Class=5c
Role=kills_5c
PasswordFile=$E2E_TMP/5c.password
Machine=$machine
CONF
history="$HOME/.local/share/ZizodAved/history.sqlite"

# What the machine's history holds: its answers' ids, or how many records wait in the outbox.
local_answers()
{
    python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for (uuid,) in db.execute("SELECT answer_uuid FROM answers ORDER BY answer_uuid"):
    print(uuid)' "$history"
}
waiting()
{
    python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT count(*) FROM outbox").fetchone()[0])' "$history"
}

name='Kid'
main_title="^Bexo's Math - Current User: $name\$"
box_title="^Bexo's Math\$"

killed_waiting=0
e2e_note "killing the program $rounds times while it answers and delivers"
for ((round = 1; round <= rounds; round++)); do
    e2e_start_with_name "$name" "$box_title" "$main_title"
    e2e_kill_while_answering "$E2E_WINDOW" 800
    [[ -f $history ]] && (($(waiting) > 0)) && killed_waiting=$((killed_waiting + 1))
done
# How many kills left records in the outbox is reported, not required: the courier delivers each
# record within milliseconds, so most kills land between deliveries (tst_classcourier's kills
# land in the middle of them every time).

# Started once more, the program delivers what the kills left in the outbox.
e2e_start_with_name "$name" "$box_title" "$main_title"
deadline=$((SECONDS + 60))
until (($(waiting) == 0)); do
    ((SECONDS < deadline)) || e2e_fail "records still waiting a minute after the last start"
    sleep 0.2
done
kill -TERM "$E2E_APP_PID" 2>/dev/null || true
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""

local_answers >"$E2E_TMP/local"
server_psql -d "$database" -c "SELECT answer_uuid FROM zizodaved.answers WHERE machine = '$machine' ORDER BY answer_uuid" >"$E2E_TMP/server"
recorded=$(wc -l <"$E2E_TMP/local")
((recorded > 0)) || e2e_fail "no answer was recorded"
cmp -s "$E2E_TMP/local" "$E2E_TMP/server" ||
    e2e_fail "the server's answers differ from the machine's: $(diff "$E2E_TMP/local" "$E2E_TMP/server" | head -n 5)"
e2e_note "$rounds kills ($killed_waiting with records waiting): all $recorded answers on the server once"
e2e_note "passed"
