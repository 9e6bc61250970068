#!/usr/bin/env bash
# Runs a command with a private PostgreSQL server: initdb in a temporary folder, the
# server on a unix socket there (no TCP port), WORKLARK_TEST_POSTGRES pointing at it;
# the server is stopped and the folder removed afterwards, whatever the command did.
set -euo pipefail

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ]; then
    echo "PostgreSQL is not installed (run scripts/setup.sh)" >&2
    exit 1
fi

folder=$(mktemp -d /tmp/worklark-pg.XXXXXX)
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    # The server refuses to run as root.
    chown postgres "$folder"
    as_owner=(runuser -u postgres --)
fi

stop() {
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$folder"
}
trap stop EXIT

"${as_owner[@]}" "$bindir/initdb" -D "$folder/data" -A trust -U worklark --no-sync >/dev/null
"${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
    -o "-k $folder -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off" start >/dev/null

export WORKLARK_TEST_POSTGRES="postgresql:///postgres?host=$folder&user=worklark"
"$@"
