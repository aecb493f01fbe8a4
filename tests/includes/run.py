#!/usr/bin/env python3
"""The layer check finds every fault of the fixture tree, each where it is, and fails on them."""

import difflib
import subprocess
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
check = here.parent.parent / "scripts" / "includes.py"
result = subprocess.run([sys.executable, str(check), str(here / "tree")], capture_output=True, text=True)
expected = (here / "expected.txt").read_text()
if result.returncode == 1 and result.stdout == expected and not result.stderr:
    sys.exit(0)
print(f"the check ended with {result.returncode}, and not with 1, or told other faults:")
sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), result.stdout.splitlines(True), "expected", "told"))
print(result.stderr, end="")
sys.exit(1)
