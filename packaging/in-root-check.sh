#!/bin/sh
# Runs inside the throw-away root of check-deb-install.sh, after the package is installed:
# a user starts the program from the menu entry's Exec line while a stand-in pppd line is
# up, lets it count a minute, and ends it with SIGTERM, which records the period.
set -eu
desktop=/usr/share/applications/linetally.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n1)
[ -n "$exec_line" ] || { echo "no Exec line in $desktop" >&2; exit 1; }

id tester >/dev/null 2>&1 || useradd --create-home tester
check=/home/tester/check
mkdir -p "$check/peers" "$check/run" /home/tester/.config/Brisko
printf 'noauth\n' >"$check/peers/Provider"
cat >/home/tester/.config/Brisko/Linetally.conf <<'CONF'
[Settings]
AllConnections=1
CheckIntervalIndex=0
EnableMonitorOnStart=1
HideOnStart=0
CONF
cp /opt/check/fake_pppd "$check/pppd"
chown -R tester:tester /home/tester

# A plain command, not a function, so that each process started in the background is the
# command itself and $! names it.
as_tester="setpriv --reuid=tester --regid=tester --init-groups env -i HOME=/home/tester PATH=/usr/bin:/bin
    QT_QPA_PLATFORM=offscreen LINETALLY_DIALUP=pppd LINETALLY_PPP_PEERS=$check/peers
    LINETALLY_PPP_RUN=$check/run FAKE_PPPD_RUN=$check/run FAKE_PPPD_UNIT=0"

# pppd as the program knows it: the command line "pppd call NAME".
$as_tester bash -c 'exec -a pppd "$0" call Provider' "$check/pppd" &
line=$!
for _ in $(seq 50); do [ -f "$check/run/ppp0.pid" ] && break; sleep 0.2; done
[ -f "$check/run/ppp0.pid" ] || { echo "the stand-in line did not come up" >&2; exit 1; }

$as_tester sh -c "exec $exec_line" >/tmp/linetally.log 2>&1 &
program=$!
# One poll a second: the first whole minute is counted 60 s after the line is found.
sleep 70
kill -0 "$program" 2>/dev/null || { echo "the program ended early:" >&2; cat /tmp/linetally.log >&2; exit 1; }
[ -f /home/tester/.local/share/Linetally/db2.mdb ] || { echo "no per-user database" >&2; exit 1; }
kill -TERM "$program"
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$program" 2>/dev/null; then
    echo "the program did not end within 20 s of SIGTERM:" >&2
    cat /tmp/linetally.log >&2
    exit 1
fi
status=0
wait "$program" || status=$?
kill -TERM "$line" 2>/dev/null || true
cat /tmp/linetally.log
[ "$status" -eq 0 ] || { echo "the program ended with status $status" >&2; exit 1; }
echo "the program started from '$exec_line' and ended cleanly"
