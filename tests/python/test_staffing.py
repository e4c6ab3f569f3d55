"""zx.staff: the reference values of Erlang C and Erlang A staffing,
agreement to the bit with the staff command's csv on random cases,
broadcasting, refusals, NaN elements and a pandas round trip."""

import math
import random
import threading

import numpy
import pytest

import zephrolantimax as zx
from conftest import agree, run_csv

FORTY_ERLANGS = dict(calls=300, interval=30, aht=240)

# (arguments, result, expected, relative tolerance): the worked examples of
# the models' reference, computed in 60-digit arithmetic.
REFERENCE = [
    (dict(sl="80/20"), "agents", 46, 0),
    (dict(sl="80/20"), "load", 40, 0),
    (dict(sl="80/20"), "service_level", 0.838789806060434, 1e-14),
    (dict(sl="80/20"), "asa", 10.6316270320742, 1e-14),
    (dict(sl="80/20"), "p_wait", 0.265790675801855, 1e-14),
    (dict(sl="80/20"), "occupancy", 40 / 46, 1e-15),
    (dict(sl=(80, 20)), "agents", 46, 0),
    (dict(sl="80/20", agents=45), "service_level", None, None),
    (dict(agents=46, sl="80/20"), "meets_targets", True, None),
    (dict(agents=45, sl="80/20"), "meets_targets", False, None),
    (dict(agents=46, sl="80/20", patience=120), "p_wait", 0.164752300891083, 1e-13),
    (dict(agents=46, sl="80/20", patience=120), "abandon", 0.0206422824351459, 1e-13),
    (dict(agents=46, sl="80/20", patience=120), "mean_wait", 2.47707389221751, 1e-13),
    (dict(agents=46, sl="80/20", patience=120), "service_level", 0.937940976370497, 1e-13),
    (dict(agents=46, sl="80/20", patience=120), "asa", 2.25242176722188, 1e-13),
    (dict(agents=46, sl="80/20", patience=120), "abandoned_within", 0.0160067712280363, 1e-13),
    (dict(agents=46, sl="80/20", patience=120, sl_basis="answered"), "service_level",
     0.957710302934725, 1e-13),
    (dict(agents=46, sl="80/20", patience=120, sl_basis="excluding-short-abandons"),
     "service_level", 0.953198608430527, 1e-13),
    (dict(agents=46, sl="80/20", patience=120, sl_basis="short_abandons_met"), "service_level",
     0.953947747598533, 1e-13),
]


@pytest.mark.parametrize("arguments, result, expected, tolerance", REFERENCE)
def test_reference_values(arguments, result, expected, tolerance):
    answer = zx.staff(**FORTY_ERLANGS, **arguments)
    if expected is None:  # 45 agents miss 80/20
        assert answer[result] < 0.8
    elif isinstance(expected, bool):
        assert answer[result] is expected
    else:
        assert isinstance(answer[result], float)
        assert answer[result] == pytest.approx(expected, rel=tolerance, abs=0)

# On finite lines: 46 agents, patience 120 s.
LINES = [
    (dict(lines=50), "blocking", 0.0154601166526791),
    (dict(lines=50), "p_wait", 0.122618050201561),
    (dict(lines=50), "abandon", 0.0106317289705893),
    (dict(lines=50), "service_level", 0.958458095585656),
    (dict(lines=50), "asa", 1.21377489078075),
    (dict(lines=50, redial_percent=50), "total_offered", 40.6140572025242),
    (dict(lines=50, redial_percent=50), "blocking", 0.0181694140646333),
    (dict(lines=50, redial_percent=50), "lost_share", 0.0153514300631061),
    (dict(lines=46), "blocking", 0.0450895509459069),
]


@pytest.mark.parametrize("arguments, result, expected", LINES)
def test_finite_lines_reference_values(arguments, result, expected):
    answer = zx.staff(**FORTY_ERLANGS, sl="80/20", patience=120, agents=46, **arguments)
    assert "lines" not in answer  # given, not an answer
    assert answer[result] == pytest.approx(expected, rel=1e-13, abs=0)


@pytest.mark.parametrize("redial_percent, blocking, total_offered, lost_share", [
    (None, 0.0450895509459069, None, None),
    (50, 0.0556773482698055, 41.1454343386939, 0.0286358584673485),
])
def test_lines_without_patience_are_extended_erlang_b(redial_percent, blocking, total_offered,
                                                      lost_share):
    answer = zx.staff(**FORTY_ERLANGS, sl="80/20", agents=46, lines=46,
                      redial_percent=redial_percent)
    assert answer["blocking"] == pytest.approx(blocking, rel=1e-13, abs=0)
    assert ("total_offered" in answer) == (redial_percent is not None)
    if redial_percent is not None:
        assert answer["total_offered"] == pytest.approx(total_offered, rel=1e-13, abs=0)
        assert answer["lost_share"] == pytest.approx(lost_share, rel=1e-13, abs=0)


def test_a_blocking_cap_sizes_agents_and_lines():
    answer = zx.staff(**FORTY_ERLANGS, sl="80/20", patience=120, max_blocking_percent=1)
    assert answer["blocking"] <= 0.01 and answer["service_level"] >= 0.8
    fewer = zx.staff(**FORTY_ERLANGS, sl="80/20", patience=120, agents=answer["agents"],
                     lines=answer["lines"] - 1)
    assert fewer["blocking"] > 0.01


def test_no_agent_count_on_the_lines_given_is_refused():
    with pytest.raises(ValueError, match="no agent count meets every target on 45 lines"):
        zx.staff(**FORTY_ERLANGS, sl="80/20", lines=45, max_blocking_percent=1)


def _level(rng):
    return f"{rng.choice([50, 70, 80, 80.5, 90, 95])}/{rng.choice([5, 10, 20, 30.5, 60])}"


def _staff_cases(seed, patience, evaluate, count=40):
    rng = random.Random(seed)
    rows = []
    for _ in range(count):
        row = dict(calls=float(round(math.exp(rng.uniform(0, math.log(20000))))),
                   interval=rng.choice([15.0, 30.0, 60.0]),
                   aht=rng.uniform(30, 900), sl=_level(rng),
                   shrinkage_percent=rng.choice([0.0, 12.5, 30.0]))
        row["max_asa"] = rng.uniform(5, 120)
        row["max_occupancy_percent"] = rng.uniform(70, 99)
        if patience:
            row["patience"] = rng.uniform(20, 600)
        if evaluate:
            load = row["calls"] * row["aht"] / (row["interval"] * 60)
            row["agents"] = float(max(0, round(load * rng.uniform(0.8, 1.3))))
        rows.append(row)
    return rows


def _staff_agrees(program, rows, options=()):
    columns = sorted(rows[0])
    answers = run_csv(program, ["staff", *options], columns,
                      [[row[c] for c in columns] for row in rows])
    # The keywords: the ASA target's column is max_asa, its option --asa.
    arguments = {("asa" if c == "max_asa" else c): [row[c] for row in rows]
                 for c in columns if c != "sl"}
    arguments["sl"] = [row["sl"] for row in rows]
    mine = zx.staff(**{k: numpy.array(v) if k != "sl" else v for k, v in arguments.items()})
    result_columns = [c for c in answers[0] if c in mine]
    assert len(result_columns) >= 6
    for i, answer in enumerate(answers):
        for column in result_columns:
            assert agree(mine[column][i], answer[column]), (i, column, mine[column][i],
                                                            answer[column])


@pytest.mark.parametrize("patience", [False, True])
@pytest.mark.parametrize("evaluate", [False, True])
def test_staff_agrees_with_the_command_line(program, patience, evaluate):
    rows = _staff_cases(f"27{patience}{evaluate}", patience, evaluate)
    if patience:
        for row in rows:
            row["max_abandon_percent"] = 10.0
    _staff_agrees(program, rows)


def _lines_cases(seed, patience, redials, evaluate, given_lines, count=30):
    rng = random.Random(seed)
    rows = []
    for _ in range(count):
        row = dict(calls=float(round(math.exp(rng.uniform(0, math.log(3000))))),
                   interval=rng.choice([15.0, 30.0, 60.0]), aht=rng.uniform(30, 600),
                   sl=_level(rng), shrinkage_percent=rng.choice([0.0, 12.5]))
        load = row["calls"] * row["aht"] / (row["interval"] * 60)
        if patience:
            row["patience"] = rng.uniform(20, 600)
        if redials:
            row["redial_percent"] = rng.choice([0.0, 25.0, 50.0, 80.0])
        if evaluate:
            row["agents"] = float(max(1, round(load * rng.uniform(0.9, 1.3))))
            row["lines"] = row["agents"] + rng.randint(0, 30)
        elif given_lines:
            row["lines"] = float(round(load * 2 + 40))
        else:
            row["max_blocking_percent"] = rng.uniform(0.2, 5)
        rows.append(row)
    return rows


@pytest.mark.parametrize("patience", [False, True])
@pytest.mark.parametrize("redials", [False, True])
@pytest.mark.parametrize("evaluate, given_lines", [(False, False), (False, True), (True, True)])
def test_finite_lines_agree_with_the_command_line(program, patience, redials, evaluate,
                                                  given_lines):
    rows = _lines_cases(f"25{patience}{redials}{evaluate}{given_lines}", patience, redials,
                        evaluate, given_lines)
    _staff_agrees(program, rows)


def test_fractional_agents_agree_with_the_command_line(program):
    rows = _staff_cases("27fractional", False, False)
    for row in rows:
        row.pop("max_occupancy_percent", None)
        row.pop("max_asa", None)
    columns = ["calls", "interval", "aht", "sl", "shrinkage_percent"]
    answers = run_csv(program, ["staff", "--fractional"], columns,
                      [[row[c] for c in columns] for row in rows])
    mine = zx.staff(**{c: [row[c] for row in rows] if c == "sl" else
                       numpy.array([row[c] for row in rows]) for c in columns}, fractional=True)
    for i, answer in enumerate(answers):
        for column in ("agents", "scheduled", "service_level", "asa"):
            assert agree(mine[column][i], answer[column]), (i, column)


def test_erlangs_in_place_of_calls():
    by_calls = zx.staff(calls=300, aht=240, sl="80/20")
    by_load = zx.staff(erlangs=40, aht=240, sl="80/20")
    assert by_calls == by_load


def test_joined_targets_all_hold():
    answer = zx.staff(**FORTY_ERLANGS, sl="80/20+95/60")
    assert answer["service_level"] >= 0.8 and answer["service_level_2"] >= 0.95
    assert answer["agents"] >= 46
    both = zx.staff(**FORTY_ERLANGS, sl=["80/20+95/60", "80/20+90/60"])
    assert both["agents"][0] == answer["agents"]


SHAPES = [
    # (calls, aht, the answer's shape)
    (300, 240, ()),
    ([100.0, 300.0, 900.0], 240, (3,)),
    (numpy.array([100.0, 300.0])[:, None], numpy.array([120.0, 240.0, 360.0]), (2, 3)),
    (numpy.arange(1, 25, dtype=float).reshape(2, 3, 4) * 50, 180, (2, 3, 4)),
    (numpy.array([], dtype=float), 240, (0,)),
]


@pytest.mark.parametrize("calls, aht, shape", SHAPES)
def test_answers_have_the_broadcast_shape(calls, aht, shape):
    answer = zx.staff(calls=calls, aht=aht, sl="80/20")
    for name, values in answer.items():
        if shape == ():
            assert isinstance(values, float), name
            continue
        assert values.shape == shape, name
    if shape == ():
        return
    grid_calls, grid_aht = numpy.broadcast_arrays(numpy.asarray(calls, float),
                                                  numpy.asarray(aht, float))
    for index in numpy.ndindex(shape):
        one = zx.staff(calls=float(grid_calls[index]), aht=float(grid_aht[index]), sl="80/20")
        assert all(answer[name][index] == one[name] for name in one)


def test_service_levels_as_an_array_of_texts_broadcast():
    answer = zx.staff(calls=numpy.array([[300.0], [600.0]]), aht=240, sl=["80/20", "90/10"])
    assert answer["agents"].shape == (2, 2)
    assert answer["agents"][0, 0] == 46


REFUSED = [
    (dict(calls=300, aht=0, sl="80/20"), "aht: 0 is refused: must be greater than 0"),
    (dict(calls=-1, aht=240, sl="80/20"), "calls: -1 is refused: must be at least 0"),
    (dict(erlangs=2e9, aht=240, sl="80/20"),
     "erlangs: 2000000000 is refused: must be at least 0 and at most 1e9 Erlangs"),
    (dict(calls=300, aht=240, sl="80/0"),
     "sl: the seconds of '80/0': 0 is refused: must be greater than 0"),
    (dict(calls=300, aht=240, sl="100/20"),
     "sl: the percent of '100/20': 100 is refused: must be greater than 0 and less than 100"),
    (dict(calls=300, aht=240, sl="0.8/20"),
     "sl: the percent of '0.8/20': 0.8 looks like a share: give 80 for 80 %"),
    (dict(calls=300, aht=240, sl="80"),
     "sl: '80' is no service level: give PERCENT/SECONDS, as in 80/20"),
    (dict(calls=300, aht=240, max_occupancy_percent=0.8),
     "max_occupancy_percent: 0.8 looks like a share: give 80 for 80 %"),
    (dict(calls=300, aht=240, max_occupancy_percent=120),
     "max_occupancy_percent: 120 is refused: must be greater than 0 and at most 100"),
    (dict(calls=300, aht=240, sl="80/20", shrinkage_percent=100),
     "shrinkage_percent: 100 is refused: must be at least 0 and less than 100"),
    (dict(calls=300, aht=240, sl="80/20", agents=4.5),
     "agents: 4.5 is refused: must be a whole number of agents, at least 0 (real counts need "
     "fractional)"),
    (dict(calls=300, aht=240, sl="80/20", patience=0),
     "patience: 0 is refused: must be greater than 0"),
    (dict(aht=240, sl="80/20"), "give the traffic: calls=N or erlangs=A"),
    (dict(calls=300, erlangs=40, aht=240, sl="80/20"),
     "give the traffic as calls or as erlangs, not both"),
    (dict(calls=300, sl="80/20"), "aht is needed: the average handling time in seconds"),
    (dict(calls=300, aht=240),
     "give a target to size for: sl PERCENT/SECONDS, asa, max_occupancy_percent, "
     "max_abandon_percent, max_wait_percent or max_blocking_percent; or agents to evaluate"),
    (dict(calls=300, aht=240, sl="80/20", lines=45.5),
     "lines: 45.5 is refused: must be a whole number of lines, at least 1 and at most 1e9"),
    (dict(calls=300, aht=240, max_blocking_percent=100),
     "max_blocking_percent: 100 is refused: must be greater than 0 and less than 100"),
    (dict(calls=300, aht=240, sl="80/20", lines=50, redial_percent=100),
     "redial_percent: 100 is refused: must be at least 0 and less than 100"),
    (dict(calls=300, aht=240, sl="80/20", redial_percent=50),
     "redial_percent needs lines or max_blocking_percent: the callers who call again are those "
     "blocked on finite lines and those who hang up"),
    (dict(calls=300, aht=240, sl="80/20", lines=50, fractional=True),
     "fractional: finite lines (lines, max_blocking_percent) take whole agents; give one of "
     "them"),
    (dict(calls=300, aht=240, max_abandon_percent=5),
     "max_abandon_percent needs patience: without it nobody hangs up (Erlang C)"),
    (dict(calls=300, aht=240, sl="80/20", patience=120, fractional=True),
     "fractional: callers who hang up (patience) take whole agents; give one of them"),
    (dict(calls=300, aht=240, sl="80/20", sl_basis="all"),
     "sl_basis: 'all' is refused: must be one of offered, answered, excluding-short-abandons, "
     "short-abandons-met"),
]


@pytest.mark.parametrize("arguments, message", REFUSED)
@pytest.mark.parametrize("as_array", [False, True])
def test_refused_values_raise_value_error(arguments, message, as_array):
    if as_array:
        arguments = {k: numpy.array([v, v]) if isinstance(v, (int, float)) and
                     not isinstance(v, bool) else v for k, v in arguments.items()}
    with pytest.raises(ValueError) as raised:
        zx.staff(**arguments)
    assert str(raised.value) == message


@pytest.mark.parametrize("nan_argument", ["calls", "aht", "patience", "agents"])
def test_nan_gives_nan_in_its_element_only(nan_argument):
    arguments = dict(calls=[200.0, 300.0, 400.0], aht=[240.0] * 3, sl="80/20",
                     patience=[120.0] * 3, agents=[40.0, 46.0, 60.0])
    clean = zx.staff(**{k: numpy.array(v) if k != "sl" else v for k, v in arguments.items()})
    arguments[nan_argument] = [arguments[nan_argument][0], math.nan, arguments[nan_argument][2]]
    with_nan = zx.staff(**{k: numpy.array(v) if k != "sl" else v for k, v in arguments.items()})
    for name, values in with_nan.items():
        if values.dtype == bool:
            assert not values[1]
        else:
            assert numpy.isnan(values[1]), name
        assert values[0] == clean[name][0] and values[2] == clean[name][2], name


def test_a_queue_that_grows_without_end_has_no_measures():
    answer = zx.staff(**FORTY_ERLANGS, sl="80/20", agents=40)
    assert answer["stable"] is False and answer["meets_targets"] is False
    assert math.isnan(answer["service_level"]) and math.isnan(answer["asa"])
    assert answer["scheduled"] == 40


def test_several_threads_at_once():
    calls = numpy.linspace(10, 5000, 2000)
    expected = zx.staff(calls=calls, aht=240, sl="80/20")["agents"]
    answers = [None] * 6

    def work(k):
        answers[k] = zx.staff(calls=calls, aht=240, sl="80/20")["agents"]

    threads = [threading.Thread(target=work, args=(k,)) for k in range(len(answers))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for answer in answers:
        assert numpy.array_equal(answer, expected)


def test_a_day_of_intervals_makes_a_data_frame():
    import pandas

    day = pandas.DataFrame({"start": ["08:00", "08:30", "09:00"],
                            "calls": [120.0, 300.0, 450.0]})
    staffed = pandas.DataFrame(zx.staff(calls=day["calls"], aht=240, sl="80/20",
                                        shrinkage_percent=30))
    assert list(staffed.columns) == ["load", "agents", "scheduled", "service_level", "asa",
                                     "occupancy", "p_wait"]
    assert len(staffed) == 3
    assert staffed["agents"][1] == 46
    assert staffed["scheduled"][1] == math.ceil(46 / 0.7)
    joined = day.join(staffed)
    assert joined.loc[1, "start"] == "08:30" and joined.loc[1, "agents"] == 46
