#!/bin/bash
# The soak: long bot careers in parallel processes, Survival and Zombie City,
# each on a fresh data folder of its own, then one summary of them all.
#   tools/soak.sh ARENA OUT
# SOAK_MATCHES (10000) matches and days in all, over SOAK_JOBS processes (the
# cores); every third process plays Zombie City. Process i has seed
# SOAK_SEED + i (SOAK_SEED 1). Its lines, log and replay go to OUT/p<i>.*;
# a process that fails keeps its replay and data folder, the others' go.
# Exit 1 when any process failed, left a match unfinished or logged an error.
set -u
arena=$1
out=$2
matches=${SOAK_MATCHES:-10000}
jobs=${SOAK_JOBS:-$(nproc)}
seed=${SOAK_SEED:-1}
((jobs > matches)) && jobs=$matches
((jobs < 1)) && jobs=1

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
arena=$(cd "$(dirname "$arena")" && pwd)/$(basename "$arena")

mode_of() { if (($1 % 3 == 2)); then echo zombie; else echo survival; fi; }
count_of() { echo $((matches / jobs + ($1 < matches % jobs ? 1 : 0))); }
played_of() { grep -cE '^(match|day) [0-9]+:' "$out/p$1.out" 2>/dev/null; }

start=$(date +%s)
for ((i = 0; i < jobs; i++)); do
    data=$(mktemp -d "${TMPDIR:-/tmp}/arena-soak-$i.XXXXXX")
    echo "$data" >"$out/p$i.data"
    args=(--headless --fast --autoplay "$(count_of $i)" --seed $((seed + i))
        --data-dir "$data" --record "$out/p$i.rec")
    [ "$(mode_of $i)" = zombie ] && args+=(--mode zombie)
    (
        /usr/bin/time -f '%M' -o "$out/p$i.time" "$arena" "${args[@]}" \
            >"$out/p$i.out" 2>"$out/p$i.err" &
        echo $! >"$out/p$i.tpid"
        wait $!
        echo $? >"$out/p$i.rc"
    ) &
done

# The peak at match 100 is read from the running process as its 100th line
# shows; the peak at the end is the one /usr/bin/time reports.
while :; do
    running=0
    for ((i = 0; i < jobs; i++)); do
        [ -f "$out/p$i.rc" ] && continue
        running=1
        [ -f "$out/p$i.m100" ] || [ ! -f "$out/p$i.tpid" ] && continue
        (($(played_of $i) >= 100)) || continue
        tpid=$(cat "$out/p$i.tpid")
        pid=$(cut -d " " -f 1 "/proc/$tpid/task/$tpid/children" 2>/dev/null)
        [ -n "$pid" ] && awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" >"$out/p$i.m100" 2>/dev/null
    done
    ((running)) || break
    sleep 1
done
wait
wall=$(($(date +%s) - start))

total=0 survival=0 zombie=0 crashes=0 sanitizer=0 errors=0 unfinished=0 missing=0
failed=()
rows=()
for ((i = 0; i < jobs; i++)); do
    rc=$(cat "$out/p$i.rc")
    played=$(played_of $i)
    want=$(count_of $i)
    left=$(grep -cE '^(match|day) [0-9]+: .*unfinished' "$out/p$i.out")
    san=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out/p$i.err")
    err=$(grep -cE '^error: ' "$out/p$i.err")
    total=$((total + played))
    if [ "$(mode_of $i)" = zombie ]; then zombie=$((zombie + played)); else survival=$((survival + played)); fi
    ((rc != 0)) && crashes=$((crashes + 1))
    sanitizer=$((sanitizer + san)) errors=$((errors + err))
    unfinished=$((unfinished + left)) missing=$((missing + (want > played ? want - played : 0)))
    m100=$(cat "$out/p$i.m100" 2>/dev/null)
    mend=$(tail -n 1 "$out/p$i.time" 2>/dev/null)
    owns=$(grep -oE 'weapons [0-9]+' "$out/p$i.out" | tail -n 1)
    row=$(printf '  p%-3d %-8s seed %-5d %5d/%-5d played, peak %6s MiB at 100, %6s MiB at the end, %s, exit %d' \
        $i "$(mode_of $i)" $((seed + i)) "$played" "$want" \
        "$([ -n "$m100" ] && echo $((m100 / 1024)) || echo -)" \
        "$([[ $mend =~ ^[0-9]+$ ]] && echo $((mend / 1024)) || echo -)" "${owns:-weapons ?}" "$rc")
    rows+=("$row")
    if ((rc != 0 || left || san || err || played < want)); then
        failed+=("p$i")
    else
        rm -f "$out/p$i.rec"
        rm -rf "$(cat "$out/p$i.data")"
        rm -f "$out/p$i.data"
    fi
    rm -f "$out/p$i.tpid" "$out/p$i.rc" "$out/p$i.m100" "$out/p$i.time"
done

{
    echo "soak: $total matches ($survival Survival, $zombie Zombie City days) in $jobs processes," \
        "$wall s wall, $(awk -v m="$total" -v s="$wall" 'BEGIN {printf "%.2f", s ? m / s : 0}') matches/s"
    echo "soak: errors $((crashes + sanitizer + errors)): $crashes failed processes, $sanitizer sanitizer reports," \
        "$errors error lines"
    cat "$out"/p*.err | grep -E '^error: ' | sort | uniq -c | sort -rn | head -n 10
    echo "soak: unfinished $((unfinished + missing)): $unfinished called off, $missing never played"
    echo "soak: peak memory per process"
    printf '%s\n' "${rows[@]}"
    if ((${#failed[@]})); then
        echo "soak: FAILED: ${failed[*]}; their lines, logs and replays are in $out"
    else
        echo "soak: passed; the lines and logs are in $out"
    fi
} | tee "$out/summary.txt"
((${#failed[@]} == 0))
