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


def cell(value):
    """A csv cell of a case: a number in its round-trip text, a text as it is."""
    return value if isinstance(value, str) else repr(float(value))


def run_csv(program, arguments, columns, rows):
    """The program's csv answers to rows of cases (lists in the order of
    columns) read from standard input, one dict of text cells per case."""
    cases = io.StringIO()
    writer = csv.writer(cases, lineterminator="\n")
    writer.writerow(columns)
    for row in rows:
        writer.writerow([cell(v) for v in row])
    done = subprocess.run([program, *arguments, "--input", "-", "--format", "csv"],
                          input=cases.getvalue(), capture_output=True, text=True, check=False)
    assert done.returncode == 0, done.stderr + done.stdout
    return list(csv.DictReader(io.StringIO(done.stdout)))


def run_cases(program, verb, model, columns, rows, *options):
    """The program's csv answers to rows of cases of a model."""
    return run_csv(program, [verb, model, *options], columns, rows)


def agree(value, text):
    """Whether an answer is the csv cell to the bit: an empty cell NaN,
    true and false the truths."""
    if text in ("true", "false"):
        return bool(value) == (text == "true")
    if text == "":
        return value != value  # NaN
    return float(value) == float(text)
