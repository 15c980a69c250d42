#!/usr/bin/env python3
"""Runs the built name-search as a user would and checks its bytes, its
standard error and its exit status.

Usage: end_to_end.py COMMAND...   (the program, after any runner such as Wine)
"""

import fcntl
import os
import pty
import re
import select
import signal
import struct
import subprocess
import sys
import termios
import time
import unittest

COMMAND: list[str] = []

EXPECTED = (
    'Поиск значения "Makefile" в срезе ["Test.conf" "util.go" "Makefile" "misc.go" "main.go"]\n'
    'Результат поиска: "Makefile" в срезе files на позиции [3]\n'
).encode("utf-8")

TIMEOUT = 120  # seconds; a first run under Wine makes its prefix


def run(args=(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, env=None, close_fds=(), given=None):
    """Runs the program, with `given` bytes waiting on its input if any;
    returns (exit status, standard output, standard error)."""

    def close_in_child():
        for fd in close_fds:
            os.close(fd)

    result = subprocess.run(
        COMMAND + list(args),
        stdin=None if given is not None else stdin,
        input=given,
        stdout=stdout,
        stderr=subprocess.PIPE,
        env=os.environ.copy() if env is None else env,
        preexec_fn=close_in_child if close_fds else None,
        timeout=TIMEOUT,
        check=False,
    )
    return result.returncode, result.stdout, result.stderr


class Output(unittest.TestCase):
    def test_prints_the_two_lines_exactly(self):
        status, out, err = run()
        self.assertEqual(out, EXPECTED)
        self.assertEqual(len(out), 196)
        self.assertNotIn(b"\r", out)
        self.assertEqual(err, b"")
        self.assertEqual(status, 0)

    def test_reads_no_argument_environment_or_input(self):
        odd_environment = {
            "LANG": "C",
            "LC_ALL": "POSIX",
            "NAME_SEARCH_TARGET": "main.go",
            "LONG": "x" * 65536,
        }
        cases = {
            "arguments": dict(args=["main.go", "--help", "-v", "*", "", "Поиск"]),
            "an odd environment": dict(env={**os.environ, **odd_environment}),
            "an empty environment": dict(env={}),
            "input waiting": dict(given=b"Makefile\nmain.go\n"),
            "input closed": dict(stdin=None, close_fds=[0]),
        }
        for name, options in cases.items():
            with self.subTest(name):
                self.assertEqual(run(**options), (0, EXPECTED, b""))

    def test_writes_the_same_bytes_to_a_file(self):
        path = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"name-search-{os.getpid()}.out")
        try:
            with open(path, "wb") as file:
                status, _, err = run(stdout=file)
            with open(path, "rb") as file:
                self.assertEqual(file.read(), EXPECTED)
        finally:
            os.unlink(path)
        self.assertEqual((status, err), (0, b""))


class FailedWrites(unittest.TestCase):
    """A lost line is reported by exit status 1, never by a message."""

    def test_a_full_device(self):
        with open("/dev/full", "wb") as full:
            status, _, err = run(stdout=full)
        self.assertEqual((status, err), (1, b""))

    def test_a_closed_standard_output(self):
        status, _, err = run(stdout=None, close_fds=[1])
        self.assertEqual((status, err), (1, b""))

    def test_a_reader_that_went_away(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            status, _, err = run(stdout=write_end)
        finally:
            os.close(write_end)
        # Not killed by SIGPIPE, which would show as a negative status.
        self.assertEqual((status, err), (1, b""))


class Console(unittest.TestCase):
    CONTROL = re.compile(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b\][^\x07]*\x07|\r")

    def test_shows_the_cyrillic_lines_on_a_terminal(self):
        pid, terminal = pty.fork()
        if pid == 0:
            try:
                os.execvp(COMMAND[0], COMMAND)
            finally:
                os._exit(127)
        # Wide enough that no line wraps.
        fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 200, 0, 0))
        shown = b""
        deadline = time.monotonic() + TIMEOUT
        while True:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([terminal], [], [], left)[0]:
                os.kill(pid, signal.SIGKILL)
                self.fail(f"no end of output within {TIMEOUT} seconds: {shown!r}")
            try:
                chunk = os.read(terminal, 4096)
            except OSError:  # the terminal closed with the program's end
                break
            if not chunk:
                break
            shown += chunk
        os.close(terminal)
        _, wait_status = os.waitpid(pid, 0)
        # What a reader sees: the text without cursor controls and carriage
        # returns, which the terminal itself adds.
        self.assertEqual(self.CONTROL.sub(b"", shown).decode("utf-8"), EXPECTED.decode("utf-8"))
        self.assertEqual(os.waitstatus_to_exitcode(wait_status), 0)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    COMMAND = sys.argv[1:]
    unittest.main(argv=[sys.argv[0], "-v"])
