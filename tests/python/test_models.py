"""The module's answers: the reference values of the models, agreement to
the bit with the command line's csv on random cases of every model, its
refusals and NaN elements."""

import math
import random

import numpy
import pytest

import zephrolantimax as zx
from conftest import run_cases

# (function, arguments, result or None, expected, relative tolerance)
REFERENCE = [
    (zx.erlang_b.blocking, dict(erlangs=10, circuits=10), None, 0.214582343107347, 1e-14),
    (zx.erlang_b.blocking, dict(erlangs=10, circuits=10.5), None, 0.187955016358527, 1e-14),
    (zx.erlang_b.blocking, dict(erlangs=2000, circuits=2000), None, 0.0176308075297673, 1e-14),
    (zx.erlang_b.blocking, dict(erlangs=1.188e6, circuits=990099), None, 0.166587544358609, 1e-13),
    (zx.erlang_b.size, dict(erlangs=2000, gos=0.01), None, 2028, 0),
    (zx.erlang_b.size, dict(erlangs=2000, gos=0.01, fractional=False), None, 2028, 0),
    (zx.engset.blocking, dict(erlangs=8, sources=20, circuits=12), "time_congestion",
     0.0362599473598601, 1e-14),
    (zx.engset.blocking, dict(erlangs=8, sources=20, circuits=12), "call_congestion",
     0.0239417973567452, 1e-14),
    (zx.engset.blocking, dict(erlangs=8, sources=20, circuits=12), "carried_load",
     7.88396816844845, 1e-14),
    (zx.extended_erlang_b.blocking, dict(erlangs=20, retry_percent=50, circuits=25), "blocking",
     0.0599317489347057, 1e-14),
    (zx.extended_erlang_b.blocking, dict(erlangs=20, retry_percent=50, circuits=25),
     "total_offered", 20.6178313459003, 1e-14),
    (zx.extended_erlang_b.blocking, dict(erlangs=20, retry_percent=50, circuits=25),
     "carried_load", 19.3821686540997, 1e-14),
    (zx.extended_erlang_b.blocking, dict(erlangs=20, retry_percent=50, circuits=25),
     "lost_share", 0.0308915672950151, 1e-13),
    (zx.extended_erlang_b.blocking, dict(erlangs=40, retry_percent=50, circuits=46), "blocking",
     0.0556773482698055, 1e-14),
    (zx.erlang_c.blocking, dict(erlangs=40, circuits=46), "p_wait", 0.265790675801855, 1e-14),
    # SL(20 s) at AHT 240 s: P(delay > 20/240 holding times) = 1 - SL.
    (zx.erlang_c.blocking, dict(erlangs=40, t=20 / 240, circuits=46), "p_delay_beyond",
     1 - 0.838789806060434, 1e-13),
    # ASA 10.6316270320742 s at AHT 240 s, in holding times.
    (zx.erlang_c.blocking, dict(erlangs=40, circuits=46), "all_calls_delay",
     10.6316270320742 / 240, 1e-13),
    (zx.erlang_c.size, dict(erlangs=40, t=20 / 240, target=0.2), None, 46, 0),
]


@pytest.mark.parametrize("function, arguments, result, expected, tolerance", REFERENCE)
def test_reference_values(function, arguments, result, expected, tolerance):
    answer = function(**arguments)
    value = answer if result is None else answer[result]
    assert isinstance(value, float)
    assert value == pytest.approx(expected, rel=tolerance, abs=0)


def _draw(rng, rule, whole=False):
    kind, low, high = rule
    value = math.exp(rng.uniform(math.log(low), math.log(high))) if kind == "log" else \
        rng.uniform(low, high)
    return float(round(value)) if whole else value


# Per model: its own parameters with the ranges drawn from.
OWN = {
    "erlang-b": [],
    "poisson": [],
    "engset": [("sources", ("log", 2, 5000), True)],
    "extended-erlang-b": [("retry_percent", ("lin", 0, 95), False)],
    "erlang-c": [("t", ("lin", 0, 3), False)],
}


def _module(model):
    return getattr(zx, model.replace("-", "_"))


def _cases(model, verb, count=60, seed=27):
    rng = random.Random(f"{seed}{model}{verb}")
    target = "target" if model == "erlang-c" else "gos"
    own = OWN[model]
    rows = []
    for _ in range(count):
        row = {name: _draw(rng, rule, whole) for name, rule, whole in own}
        load_ceiling = row.get("sources", 1e5) * 0.9
        row["erlangs"] = _draw(rng, ("log", 0.01, load_ceiling))
        row[target] = _draw(rng, ("log", 1e-6, 0.5))
        circuits = _draw(rng, ("log", 1, 3000), model == "engset")
        if model == "erlang-c" and verb == "blocking":
            circuits = row["erlangs"] + _draw(rng, ("log", 0.1, 100))
        row["circuits"] = circuits
        rows.append(row)
    return target, [name for name, _, _ in own], rows


def _agree(python_values, cells):
    for value, cell in zip(python_values, cells):
        assert float(value) == float(cell), (value, cell)


@pytest.mark.parametrize("model", list(OWN))
@pytest.mark.parametrize("fractional", [False, True])
def test_size_agrees_with_the_command_line(program, model, fractional):
    module = _module(model)
    if fractional and "fractional" not in module.size.__signature__.parameters:
        pytest.skip(f"{model} counts whole circuits only")
    target, own, rows = _cases(model, "size")
    columns = ["erlangs"] + own + [target]
    options = ["--fractional"] if fractional else []
    answers = run_cases(program, "size", model, columns, [[r[c] for c in columns] for r in rows],
                        *options)
    arguments = {c: numpy.array([r[c] for r in rows]) for c in columns}
    if fractional:
        arguments["fractional"] = True
    _agree(module.size(**arguments), [a["circuits"] for a in answers])
    # One case at a time, without NumPy, the same.
    first = {c: rows[0][c] for c in columns}
    if fractional:
        first["fractional"] = True
    assert module.size(**first) == float(answers[0]["circuits"])


@pytest.mark.parametrize("model", list(OWN))
def test_reverse_agrees_with_the_command_line(program, model):
    target, own, rows = _cases(model, "reverse")
    rows = [r for r in rows if model != "engset" or r["sources"] >= 2]
    if model == "engset":
        for r in rows:
            r["circuits"] = min(r["circuits"], r["sources"] - 1)
    columns = own + [target, "circuits"]
    answers = run_cases(program, "reverse", model, columns, [[r[c] for c in columns] for r in rows])
    arguments = {c: numpy.array([r[c] for r in rows]) for c in columns}
    _agree(_module(model).reverse(**arguments), [a["load"] for a in answers])


@pytest.mark.parametrize("model", list(OWN))
def test_blocking_agrees_with_the_command_line(program, model):
    _, own, rows = _cases(model, "blocking")
    if model == "engset":
        for r in rows:
            r["erlangs"] = min(r["erlangs"], 0.9 * r["sources"])
    columns = ["erlangs"] + own + ["circuits"]
    answers = run_cases(program, "blocking", model, columns,
                        [[r[c] for c in columns] for r in rows])
    arguments = {c: numpy.array([r[c] for r in rows]) for c in columns}
    answer = _module(model).blocking(**arguments)
    results = answer if isinstance(answer, dict) else {
        "blocking": answer}
    for name, values in results.items():
        _agree(values, [a[name] for a in answers])


REFUSED = [
    (zx.erlang_b.size, dict(erlangs=10, gos=1.5),
     "gos: 1.5 is refused: must be greater than 0 and less than 1"),
    (zx.erlang_b.size, dict(erlangs=-1, gos=0.01),
     "erlangs: -1 is refused: must be greater than 0 and at most 1e9"),
    (zx.erlang_b.size, dict(erlangs=2e9, gos=0.01),
     "erlangs: 2000000000 is refused: must be greater than 0 and at most 1e9"),
    (zx.engset.size, dict(erlangs=10, sources=2.5, gos=0.01),
     "sources: 2.5 is refused: must be a whole number of sources, from 1 to 1e9"),
    (zx.engset.blocking, dict(erlangs=1, sources=20, circuits=2.5),
     "circuits: 2.5 is refused: must be a whole number of circuits from 0 to 1e9"),
    (zx.extended_erlang_b.blocking, dict(erlangs=10, retry_percent=100, circuits=10),
     "retry_percent: 100 is refused: must be at least 0 and less than 100"),
    (zx.erlang_c.size, dict(erlangs=10, t=-1, target=0.2),
     "t: -1 is refused: must be a finite number of holding times, at least 0"),
    (zx.erlang_b.reverse, dict(gos=0.01, circuits=0),
     "circuits: 0 is refused: must be greater than 0 and at most 1e9"),
    (zx.erlang_b.reverse, dict(gos=0.5, circuits=1e9),
     "the largest load 1000000000 circuits carry at gos 0.5 is 1999999998 Erlangs: the "
     "engine takes at most 1e9 Erlangs"),
]


@pytest.mark.parametrize("function, arguments, message", REFUSED)
@pytest.mark.parametrize("as_array", [False, True])
def test_refused_values_raise_value_error(function, arguments, message, as_array):
    if as_array:
        arguments = {k: numpy.array([v, v]) if not isinstance(v, bool) else v
                     for k, v in arguments.items()}
    with pytest.raises(ValueError) as raised:
        function(**arguments)
    assert str(raised.value) == message


def test_a_missing_or_unknown_argument_is_a_type_error():
    with pytest.raises(TypeError):
        zx.erlang_b.size(erlangs=10)
    with pytest.raises(TypeError):
        zx.erlang_b.size(erlangs=10, gos=0.01, circuits=3)
    with pytest.raises(TypeError):
        zx.erlang_b.size(10, 0.01)  # keywords only


@pytest.mark.parametrize("function, arguments, nan_argument", [
    (zx.erlang_b.size, dict(erlangs=[10, 20, 30], gos=0.01), "erlangs"),
    (zx.engset.size, dict(erlangs=[1, 2, 3], sources=[20, 20, 20], gos=0.01), "sources"),
    (zx.erlang_c.reverse, dict(t=[0.1, 0.2, 0.3], target=0.2, circuits=10), "t"),
    (zx.extended_erlang_b.blocking, dict(erlangs=5, retry_percent=[10, 20, 30], circuits=8),
     "retry_percent"),
])
def test_nan_gives_nan_in_its_element_only(function, arguments, nan_argument):
    clean = function(**arguments)
    arguments = dict(arguments)
    arguments[nan_argument] = numpy.array(arguments[nan_argument], dtype=float)
    arguments[nan_argument][1] = numpy.nan
    with_nan = function(**arguments)
    for name in (clean if isinstance(clean, dict) else [None]):
        a = clean if name is None else clean[name]
        b = with_nan if name is None else with_nan[name]
        assert numpy.isnan(b[1])
        assert b[0] == a[0] and b[2] == a[2]


def test_erlang_c_without_t_leaves_p_delay_beyond_aside():
    answer = zx.erlang_c.blocking(erlangs=9, circuits=10)
    assert "p_delay_beyond" not in answer
    assert set(answer) == {"carried_load", "p_wait", "all_calls_delay", "delayed_calls_delay"}


def test_overload_of_erlang_c_has_infinite_delays():
    answer = zx.erlang_c.blocking(erlangs=11, circuits=10, t=0.5)
    assert answer["p_wait"] == 1.0
    assert math.isinf(answer["all_calls_delay"])


def test_probabilities_lie_in_the_unit_interval():
    rng = numpy.random.default_rng(27)
    load = rng.uniform(0.1, 500, 2000)
    circuits = rng.uniform(0, 600, 2000)
    for values in [zx.erlang_b.blocking(erlangs=load, circuits=circuits),
                   zx.poisson.blocking(erlangs=load, circuits=circuits)]:
        assert numpy.all((values >= 0) & (values <= 1))


def test_help_is_readable():
    import pydoc
    text = pydoc.render_doc(zx, renderer=pydoc.plaintext)
    assert "erlang_b" in text
    for name in zx.__all__:
        module = getattr(zx, name)
        functions = [module] if callable(module) else [getattr(module, v) for v in module.__all__]
        for function in functions:
            doc = function.__doc__
            assert "Arguments" in doc and "ValueError" in doc and "Returns" in doc


def test_the_stub_names_every_function_with_its_arguments():
    import ast
    import inspect
    import pathlib
    stub = pathlib.Path(zx.__file__).with_name("__init__.pyi")
    tree = ast.parse(stub.read_text(encoding="utf-8"))
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}
    top = {node.name: node for node in tree.body if isinstance(node, ast.FunctionDef)}
    for name in zx.__all__:
        module = getattr(zx, name)
        if callable(module):
            stub_arguments = [a.arg for a in top[name].args.kwonlyargs]
            assert stub_arguments == list(inspect.signature(module).parameters)
            continue
        cls = classes["_" + "".join(part.capitalize() for part in name.split("_"))]
        functions = {f.name: f for f in cls.body if isinstance(f, ast.FunctionDef)}
        assert sorted(functions) == sorted(module.__all__)
        for verb, node in functions.items():
            stub_arguments = [a.arg for a in node.args.kwonlyargs]
            assert stub_arguments == list(inspect.signature(getattr(module, verb)).parameters)
