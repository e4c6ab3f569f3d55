"""What the Python module's tests share: the built program, run on a csv of
cases, and its answers read back."""

import csv
import io
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def program():
    path = os.environ.get("ZX_PROGRAM", "build/release/zephrolantimax")
    if not os.access(path, os.X_OK):
        pytest.fail(f"no program at {path}: set ZX_PROGRAM")
    return path


def run_cases(program, verb, model, columns, rows, *options):
    """The program's csv answers to rows of cases (lists in the order of
    columns), one dict of text cells per case."""
    cases = io.StringIO()
    writer = csv.writer(cases, lineterminator="\n")
    writer.writerow(columns)
    for row in rows:
        writer.writerow([repr(float(v)) for v in row])
    done = subprocess.run([program, verb, model, "--input", "-", "--format", "csv", *options],
                          input=cases.getvalue(), capture_output=True, text=True, check=False)
    assert done.returncode == 0, done.stderr + done.stdout
    return list(csv.DictReader(io.StringIO(done.stdout)))
