#!/bin/sh
# RunSignalDuringWrite.sh <dressup-demo> <folder> <signal number>...
# A terminating signal that arrives while the graph is being written removes
# the temporary file and ends the process by that signal (a shell's status
# 128 + n), the earlier graph intact. The signal is sent as a user sends it,
# to a program that handles it as it would outside the test: the model is
# large enough that its graph takes a while, and the signal goes once the
# temporary file is seen beside the target.
set -u
demo=$1
work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

# 200000 parts below one listed assembly: some 20 MB of graph.
awk 'BEGIN {
  n = 200000
  printf "{\"instances\": [{\"name\": \"A\", \"class\": \"Assembly::Assembly\", \"subInstances\": ["
  for (i = 0; i < n; i++) printf "%s\"P%d\"", (i ? "," : ""), i
  printf "]}"
  for (i = 0; i < n; i++) printf ",\n{\"name\": \"P%d\", \"class\": \"Part::Part\", \"representations\": [\"Part::ConcentratedPartRep\"]}", i
  printf "], \"entityList\": [\"A\"]}\n"
}' > big.json
echo "the earlier graph" > g.dot

# What lies in the folder besides the test's own files.
others() { ls -A | grep -v -x -e big.json -e g.dot -e err.txt; }

fail=0
for signal in "$@"; do
  # A shell starts a background command with SIGINT ignored, which the
  # program then rightly leaves ignored; env gives it the default back.
  env --default-signal=INT,TERM,HUP "$demo" --model big.json --dot g.dot > /dev/null 2> err.txt &
  pid=$!
  seen=no
  tries=0
  # Up to 120 s for the temporary file to appear (a sanitizer build reads slowly).
  while [ $tries -lt 12000 ]; do
    if [ -n "$(others)" ]; then seen=yes; break; fi
    if ! kill -0 $pid 2> /dev/null; then break; fi
    sleep 0.01
    tries=$((tries + 1))
  done
  if [ $seen = no ]; then
    wait $pid
    echo "$signal: the run ended (status $?) before its temporary file was seen; the test shows nothing"
    fail=1
    continue
  fi
  kill -"$signal" $pid
  wait $pid
  status=$?
  expected=$((128 + signal))
  if [ $status -ne $expected ]; then
    echo "$signal: exit status $status, expected $expected"
    cat err.txt
    fail=1
  fi
  left=$(others)
  if [ -n "$left" ]; then
    echo "$signal: files left beside the target: $left"
    fail=1
    for file in $left; do rm -f "./$file"; done
  fi
  if [ "$(cat g.dot)" != "the earlier graph" ]; then
    echo "$signal: g.dot changed"
    fail=1
    echo "the earlier graph" > g.dot
  fi
done
exit $fail
