#!/usr/bin/env bash
# A worklark-service of this computer's own, for running Worklark without an outside service.
#
#   bash scripts/local-service.sh start FOLDER PORT PROGRAM
#       Makes sure a service answers on 127.0.0.1:PORT, starting PROGRAM with its data
#       (SQLite database, log, mail) in FOLDER when none does, and prints its address.
#       It keeps running after the script ends; PORT 0 picks a free port.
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

start() {
    local folder="$1" port="$2" program="$3"
    umask 077
    mkdir -p "$folder"
    chmod 700 "$folder"
    # There from the start, so the mail log can be followed before the first mail.
    : >>"$folder/mail.log"
    if [ "$port" != 0 ] && answers "http://127.0.0.1:$port/"; then
        echo "http://127.0.0.1:$port/"
        return 0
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
