"""Runs one libFuzzer command until its coverage has stopped growing.

fuzz-until-quiet.py QUIET_SECONDS MIN_EXECS MAX_SECONDS -- FUZZER ARGS...

The fuzzer is interrupted once its edge coverage ("cov:") has not grown for QUIET_SECONDS of its
own CPU time and it has run at least MIN_EXECS inputs, or after MAX_SECONDS of CPU time. CPU time
rather than wall time keeps the figure honest on a loaded machine and while the run is stopped.
Prints the fuzzer's log as it comes and ends with one summary line; exits with the fuzzer's
status, or 0 when the interrupt ended a clean run.
"""
import os
import re
import selectors
import signal
import subprocess
import sys
import time

PROGRESS = re.compile(rb"^#(\d+)\s+\w+\s+cov: (\d+) .*corp: (\d+)/")
FINAL_EXECS = re.compile(rb"^stat::number_of_executed_units:\s+(\d+)")
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            fields = stat.read().rsplit(b")", 1)[1].split()
    except OSError:
        return None
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


class Progress:
    def __init__(self):
        self.execs = self.cov = self.corpus = 0
        self.grown_at = 0.0  # CPU seconds when coverage last grew

    def read(self, line, cpu):
        final = FINAL_EXECS.match(line)
        if final:
            self.execs = int(final.group(1))
        found = PROGRESS.match(line)
        if not found:
            return
        execs, cov, corpus = (int(value) for value in found.groups())
        self.execs, self.corpus = max(self.execs, execs), corpus
        if cov > self.cov:
            self.cov, self.grown_at = cov, cpu


def main(quiet, min_execs, max_seconds, command):
    started = time.monotonic()
    fuzzer = subprocess.Popen(command, stderr=subprocess.STDOUT, stdout=subprocess.PIPE)
    watch = selectors.DefaultSelector()
    watch.register(fuzzer.stdout, selectors.EVENT_READ)
    progress, cpu, interrupted, pending = Progress(), 0.0, False, b""
    while True:
        for _ in watch.select(timeout=5):
            chunk = os.read(fuzzer.stdout.fileno(), 65536)
            if not chunk:
                return finish(fuzzer, progress, cpu, started, interrupted)
            sys.stdout.buffer.write(chunk)
            sys.stdout.flush()
            *lines, pending = (pending + chunk).split(b"\n")
            for line in lines:
                progress.read(line, cpu)
        cpu = cpu_seconds(fuzzer.pid) or cpu
        quiet_enough = cpu - progress.grown_at >= quiet and progress.execs >= min_execs
        if not interrupted and (quiet_enough or cpu >= max_seconds):
            fuzzer.send_signal(signal.SIGINT)
            interrupted = True


def finish(fuzzer, progress, cpu, started, interrupted):
    status = fuzzer.wait()
    print(f"summary: {progress.execs} executions, cpu {cpu:.0f} s, wall "
          f"{time.monotonic() - started:.0f} s, corpus {progress.corpus}, cov {progress.cov}, "
          f"last grew at cpu {progress.grown_at:.0f} s", flush=True)
    clean_interrupt = interrupted and status == 72  # libFuzzer's exit status after SIGINT
    return 0 if clean_interrupt else status


if __name__ == "__main__":
    if len(sys.argv) < 6 or sys.argv[4] != "--":
        sys.exit(__doc__)
    sys.exit(main(float(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3]), sys.argv[5:]))
