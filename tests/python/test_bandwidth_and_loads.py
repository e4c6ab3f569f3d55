"""zx.bandwidth against the bandwidth command, and the load forms of the
models' functions (ccs, calls with days, busy_percent and a holding time)
against the command line's, to the bit."""

import random

import numpy
import pytest

import zephrolantimax as zx
from conftest import agree, run_csv

# (arguments, result, expected): bytes counted by hand.
BANDWIDTH = [
    (dict(codec="g729", channels=10), "kbps", 312.0),
    (dict(codec="g729", channels=10), "packet_bytes", 78.0),
    (dict(codec="g711", channels=1), "kbps_per_call", 87.2),
    (dict(codec="g711", link="wire", channels=1), "kbps_per_call", 95.2),
    (dict(codec="g711", link="ip", channels=1), "kbps_per_call", 80.0),
    (dict(codec="g729", link="ppp", crtp=True, channels=1), "packet_bytes", 28.0),
    (dict(codec="g729", link_kbps=1000), "calls", 32.0),
    (dict(codec="opus", codec_kbps=24, channels=2), "payload_bytes", 60.0),
]


@pytest.mark.parametrize("arguments, result, expected", BANDWIDTH)
def test_bandwidth_values(arguments, result, expected):
    assert zx.bandwidth(**arguments)[result] == expected


@pytest.mark.parametrize("codec, link, flags", [
    ("g711", "ethernet", []), ("g729", "vlan", ["ipv6"]), ("g722", "wire", ["srtp"]),
    ("ilbc", "ip", []), ("g729", "ppp", ["crtp"]), ("opus", "ethernet", ["ipv6", "srtp"]),
])
@pytest.mark.parametrize("fit", [False, True])
def test_bandwidth_agrees_with_the_command_line(program, codec, link, flags, fit):
    rng = random.Random(f"27{codec}{link}{fit}")
    rows = []
    for _ in range(30):
        ptime = rng.choice([20.0, 30.0]) if codec == "ilbc" else rng.uniform(5, 200)
        count = rng.uniform(0, 1e5) if fit else float(rng.randrange(0, 5000))
        rows.append([rng.uniform(6, 510), ptime, count])
    if codec != "opus":
        rows = [row[1:] for row in rows]
    columns = (["codec_kbps"] if codec == "opus" else []) + [
        "ptime", "link_kbps" if fit else "channels"]
    options = ["bandwidth", "--codec", codec, "--link", link] + [f"--{f}" for f in flags]
    answers = run_csv(program, options, columns, rows)
    arguments = {c: numpy.array([row[k] for row in rows]) for k, c in enumerate(columns)}
    mine = zx.bandwidth(codec=codec, link=link, **{f: True for f in flags}, **arguments)
    for i, answer in enumerate(answers):
        for column in answer:
            if column in mine:
                assert agree(mine[column][i], answer[column]), (i, column)


BANDWIDTH_REFUSED = [
    (dict(codec="g7", channels=1), "codec: no codec is named g7 (the codecs are g711, g722, "
     "g726-32, g729, g723.1, g723.1-5.3, ilbc, opus)"),
    (dict(codec="g729", link="atm", channels=1),
     "link: no link is named atm (the links are ip, ethernet, vlan, wire, ppp)"),
    (dict(codec="opus", channels=1), "opus has no rate of its own: give it with codec_kbps"),
    (dict(codec="g729"), "give channels or link_kbps, one of them"),
    (dict(codec="g729", channels=1, link_kbps=100), "give channels or link_kbps, one of them"),
    (dict(codec="g729", channels=1.5),
     "channels: 1.5 is refused: must be a whole number of circuits from 0 to 1e9"),
    (dict(codec="g729", link_kbps=-1), "link_kbps: -1 is refused: must be at least 0"),
    (dict(codec="g729", ptime=0, channels=1), "ptime: 0 is refused: must be greater than 0"),
]


@pytest.mark.parametrize("arguments, message", BANDWIDTH_REFUSED)
def test_bandwidth_refusals(arguments, message):
    with pytest.raises(ValueError) as raised:
        zx.bandwidth(**arguments)
    assert str(raised.value) == message


def test_bandwidth_nan_gives_nan_in_its_element_only():
    answer = zx.bandwidth(codec="g729", ptime=[20, float("nan"), 30], channels=[[1], [10]])
    assert answer["kbps"].shape == (2, 3)
    assert numpy.isnan(answer["kbps"][:, 1]).all()
    assert not numpy.isnan(answer["kbps"][:, [0, 2]]).any()


LOAD_FORMS = [
    # (the load's columns, how each is drawn)
    (["ccs"], {"ccs": (1, 1e6)}),
    (["calls", "days", "busy_percent", "holding_minutes"],
     {"calls": (1, 1e7), "days": (1, 31), "busy_percent": (1, 100), "holding_minutes": (0.1, 30)}),
    (["calls", "days", "busy_percent", "holding_seconds"],
     {"calls": (1, 1e7), "days": (1, 31), "busy_percent": (1, 100), "holding_seconds": (5, 1800)}),
]


@pytest.mark.parametrize("load, ranges", LOAD_FORMS)
@pytest.mark.parametrize("verb", ["size", "blocking"])
def test_load_forms_agree_with_the_command_line(program, load, ranges, verb):
    rng = random.Random(f"27{load}{verb}")
    rows = []
    for _ in range(40):
        row = [rng.uniform(*ranges[c]) for c in load]
        row.append(rng.uniform(1e-4, 0.3) if verb == "size" else rng.uniform(0, 3000))
        rows.append(row)
    last = "gos" if verb == "size" else "circuits"
    columns = load + [last]
    answers = run_csv(program, [verb, "erlang-b"], columns, rows)
    arguments = {c: numpy.array([row[k] for row in rows]) for k, c in enumerate(columns)}
    mine = getattr(zx.erlang_b, verb)(**arguments)
    result = "circuits" if verb == "size" else "blocking"
    for i, answer in enumerate(answers):
        assert agree(mine[i], answer[result]), (i, mine[i], answer[result])
    one = {c: rows[0][k] for k, c in enumerate(columns)}
    assert agree(getattr(zx.erlang_b, verb)(**one), answers[0][result])


LOAD_REFUSED = [
    (dict(gos=0.01), "a load is needed: erlangs, ccs, or calls with days, busy_percent and "
     "holding_minutes or holding_seconds"),
    (dict(erlangs=10, ccs=360, gos=0.01), "erlangs and ccs are two loads: give the load one way"),
    (dict(days=1, gos=0.01), "days belongs to a load given by calls"),
    (dict(calls=100, busy_percent=10, holding_minutes=3, gos=0.01), "calls needs days"),
    (dict(calls=100, days=1, busy_percent=10, gos=0.01),
     "calls needs holding_minutes or holding_seconds"),
    (dict(calls=100, days=1, busy_percent=10, holding_minutes=3, holding_seconds=180, gos=0.01),
     "holding_minutes and holding_seconds are two holding times: give one"),
    (dict(ccs=0, gos=0.01),
     "ccs: 0 is refused: must be greater than 0 and at most 36000000000 (1e9 Erlangs)"),
    (dict(calls=100, days=1, busy_percent=120, holding_minutes=3, gos=0.01),
     "busy_percent: 120 is refused: must be greater than 0 and at most 100"),
    (dict(calls=100, days=0, busy_percent=10, holding_minutes=3, gos=0.01),
     "days: 0 is refused: must be greater than 0"),
]


@pytest.mark.parametrize("arguments, message", LOAD_REFUSED)
def test_load_refusals(arguments, message):
    with pytest.raises(ValueError) as raised:
        zx.erlang_b.size(**arguments)
    assert str(raised.value) == message
