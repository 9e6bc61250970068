#!/usr/bin/env bash
# A worklark-service of this computer's own, for running Worklark without an outside service.
#
#   bash scripts/local-service.sh start FOLDER PORT PROGRAM
#       Makes sure the service of FOLDER runs, starting PROGRAM with its data (SQLite
#       database, log, mail) in FOLDER on 127.0.0.1:PORT when it doesn't, and prints its
#       address. It keeps running after the script ends; PORT 0 picks a free port. When
#       another folder's service (another home's) answers on PORT, that one is left alone
#       and this folder's starts on a free port, written to FOLDER/port for the next time.
#   bash scripts/local-service.sh mail FOLDER
#       The service's mail command: reads one message on standard input, keeps it in
#       FOLDER/outbox, adds a line to FOLDER/mail.log ("Your sign-in code: 123456 …" for
#       sign-in codes) and shows a desktop notification when notify-send is there.
#
# Everything in FOLDER is for this user alone.
set -euo pipefail

script="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")"

# Whether a worklark-service answers at the address (its own "ok" on the providers question).
answers() {
    local body
    body="$(curl -fsS --max-time 2 "${1}api/oauth?providers=1" 2>/dev/null)" || return 1
    [[ "$body" == *'"status":"ok"'* || "$body" == *'"status": "ok"'* ]]
}

# The address of FOLDER's own service when it runs and answers: the process it started, still
# on FOLDER's database, at the address it said it listens on.
own_address() {
    local folder="$1" pid address
    pid="$(cat "$folder/service.pid" 2>/dev/null)" || return 1
    [[ "$pid" =~ ^[0-9]+$ ]] || return 1
    grep -Fxq -- "$folder/service.sqlite" < <(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null) || return 1
    address="$(sed -n 's/^Listening on \(http[^ ]*\).*/\1/p' "$folder/listening" 2>/dev/null)"
    [ -n "$address" ] && answers "$address" || return 1
    echo "$address"
}

start() {
    local folder="$1" port="$2" program="$3"
    umask 077
    mkdir -p "$folder"
    chmod 700 "$folder"
    folder="$(cd "$folder" && pwd)"
    # There from the start, so the mail log can be followed before the first mail.
    : >>"$folder/mail.log"
    if own_address "$folder"; then
        return 0
    fi
    # Another home's service mails its codes into its own folder and notifies its own desktop.
    if [ "$port" != 0 ] && answers "http://127.0.0.1:$port/"; then
        echo "Another worklark-service (not the one of $folder) answers on 127.0.0.1:$port; this one starts on a free port." >&2
        port=0
    fi
    local mail
    mail="\"$(command -v bash)\" \"$script\" mail \"$folder\""
    # Emptied, not removed: the service opens it in the background, and the wait below reads it at once.
    : >"$folder/listening"
    # Its own session, so it outlives this script and the terminal it ran in.
    setsid "$program" --listen "127.0.0.1:$port" --database "$folder/service.sqlite" \
        --maintenance-file "$folder/maintenance" --outbox "$folder/outbox" --log "$folder/service.log" \
        --mail-command "$mail" --mail-from "Worklark on this computer <worklark@localhost>" \
        >"$folder/listening" 2>>"$folder/service.log" </dev/null &
    echo $! >"$folder/service.pid"
    local address="" tries=0
    while [ $tries -lt 300 ]; do
        if ! kill -0 "$(cat "$folder/service.pid")" 2>/dev/null; then
            echo "worklark-service did not start; its log: $folder/service.log" >&2
            tail -n 5 "$folder/service.log" >&2 || true
            return 1
        fi
        address="$(sed -n 's/^Listening on \(http[^ ]*\).*/\1/p' "$folder/listening")"
        if [ -n "$address" ] && answers "$address"; then
            # A signed-in account stays with this address: the next start asks for the same port.
            if [ "$port" = 0 ]; then
                printf '%s\n' "$address" | sed -n 's|^http://127\.0\.0\.1:\([0-9]*\)/$|\1|p' >"$folder/port"
            fi
            echo "$address"
            return 0
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    echo "worklark-service does not answer; its log: $folder/service.log" >&2
    return 1
}

mail() {
    local folder="$1"
    umask 077
    mkdir -p "$folder/outbox"
    local message
    message="$(cat)"
    local file
    file="$folder/outbox/$(date +%Y%m%d-%H%M%S)-$$.eml"
    printf '%s\n' "$message" >"$file"
    local to subject code line
    to="$(printf '%s\n' "$message" | sed -n 's/^To: \(.*\)\r\{0,1\}$/\1/p' | head -n 1 | tr -d '\r')"
    subject="$(printf '%s\n' "$message" | sed -n 's/^Subject: \(.*\)$/\1/p' | head -n 1 | tr -d '\r')"
    code="$(printf '%s\n' "$message" | grep -o 'sign-in code is [0-9]\{6\}' | head -n 1 | grep -o '[0-9]\{6\}' || true)"
    if [ -n "$code" ]; then
        line="Your sign-in code: $code (for $to)"
    else
        line="Mail to $to: $subject ($file)"
    fi
    printf '%s\n' "$line" >>"$folder/mail.log"
    if command -v notify-send >/dev/null 2>&1; then
        timeout 5 notify-send --app-name=Worklark "Worklark" "$line" >/dev/null 2>&1 || true
    fi
}

case "${1:-}" in
start)
    [ $# -eq 4 ] || { echo "usage: $0 start FOLDER PORT PROGRAM" >&2; exit 2; }
    start "$2" "$3" "$4"
    ;;
mail)
    [ $# -eq 2 ] || { echo "usage: $0 mail FOLDER" >&2; exit 2; }
    mail "$2"
    ;;
*)
    echo "usage: $0 start FOLDER PORT PROGRAM | mail FOLDER" >&2
    exit 2
    ;;
esac
