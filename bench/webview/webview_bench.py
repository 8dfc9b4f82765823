#!/usr/bin/python3
"""Runs the web view example several times and reports, per run and as medians:
the time from the start of its main function to the first script message (as
the example prints it), the wall time of the whole run, the peak RSS of the
example's own process, and the peak of the summed RSS of the example and the
browser processes it starts (sampled every 20 ms from /proc).

    webview_bench.py <webview_example> [runs]

Needs a display: DISPLAY set, or the runner starts an Xvfb of its own.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def descendants(root):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except OSError:
            continue
    found, pending = [], [root]
    while pending:
        pid = pending.pop()
        found.append(pid)
        pending.extend(children.get(pid, []))
    return found


def resident_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def run_once(example, output):
    started = time.monotonic()
    with tempfile.TemporaryFile(mode="w+") as printed:
        process = subprocess.Popen([example, output], stdout=printed, stderr=subprocess.DEVNULL)
        tree_peak = 0
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            tree_peak = max(tree_peak, sum(resident_kib(child) for child in descendants(process.pid)))
            time.sleep(0.02)
        wall = time.monotonic() - started
        printed.seek(0)
        text = printed.read()
    match = re.search(r"first script message after (\d+) ms", text)
    if status != 0 or not match:
        raise SystemExit(f"the example failed:\n{text}")
    return int(match.group(1)), wall * 1000, usage.ru_maxrss, tree_peak


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    example = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    xvfb = None
    if not os.environ.get("DISPLAY"):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp"],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        os.environ["DISPLAY"] = ":" + os.read(read_end, 16).decode().strip()
    os.environ.setdefault("NO_AT_BRIDGE", "1")
    try:
        results = []
        with tempfile.TemporaryDirectory() as folder:
            for run in range(runs):
                first, wall, self_peak, tree = run_once(example, os.path.join(folder, "garden.png"))
                results.append((first, wall, self_peak, tree))
                print(f"run {run + 1}: first message {first} ms, whole run {wall:.0f} ms, "
                      f"example process {self_peak / 1024:.1f} MB, with browser processes {tree / 1024:.1f} MB")
        print(f"median of {runs}: first message {statistics.median(r[0] for r in results):.0f} ms, "
              f"whole run {statistics.median(r[1] for r in results):.0f} ms, "
              f"example process {statistics.median(r[2] for r in results) / 1024:.1f} MB, "
              f"with browser processes {statistics.median(r[3] for r in results) / 1024:.1f} MB")
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
