#!/usr/bin/env python3
"""The guides' screenshot session counts as played when its race driver ends
after the program: the driver writes its last lines only once it has seen
the window go, which on a busy machine comes well after the program's exit.

Usage: help_session_test.py HELP_DOCUMENT
"""

import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

HELP_DOCUMENT = None

# The driver's last act: it waits until it is told that the window has gone.
SLOW_DRIVER = """
import sys
sys.stdin.read()
with open(sys.argv[1], "a") as log:
    log.write("#screen \\n#end\\n")
"""


def load(path):
    # Nothing compiled is left in the source tree.
    sys.dont_write_bytecode = True
    loader = importlib.machinery.SourceFileLoader("help_document", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("help_document", loader))
    loader.exec_module(module)
    return module


class EndedProgram:
    """A program that has exited after the close step. The driver hears of it
    only once the session has seen the exit, so the exit is seen first."""

    def __init__(self, driver):
        self.driver = driver

    def poll(self):
        if not self.driver.stdin.closed:
            self.driver.stdin.close()
        return 0


class SessionEnd(unittest.TestCase):
    def test_a_driver_that_ends_after_the_program_leaves_the_session_complete(self):
        help_document = load(HELP_DOCUMENT)
        with tempfile.TemporaryDirectory() as work:
            shots = os.path.join(work, "shots")
            os.makedirs(shots)
            go_file = os.path.join(work, "race.go")
            steps = help_document.director_steps(help_document.texts("en"), shots, go_file)
            log = os.path.join(work, "session.log")
            with open(log, "w") as f:
                f.write("".join("#step %s\n" % step for step in steps))
            for step in steps:
                if step.startswith("shot "):
                    open(os.path.join(shots, step.rsplit("\\", 1)[1]), "w").close()
            driver = subprocess.Popen([sys.executable, "-c", SLOW_DRIVER, log],
                                      stdin=subprocess.PIPE)
            try:
                stalled = help_document.run_to_end(EndedProgram(driver), driver, log,
                                                   os.path.join(work, "decoder.status"),
                                                   os.path.join(work, "com1"), go_file)
            finally:
                if driver.poll() is None:
                    driver.kill()
                driver.wait()
            self.assertFalse(stalled)
            self.assertEqual(driver.returncode, 0)
            help_document.check_played("en", steps, log, shots, stalled)


if __name__ == "__main__":
    HELP_DOCUMENT = sys.argv.pop(1)
    unittest.main()
