"""Telephone-traffic engineering at any load: Erlang B, Poisson, Engset,
Extended Erlang B and Erlang C; contact-centre staffing; bandwidth per call.

One submodule per model (erlang_b, poisson, engset, extended_erlang_b,
erlang_c), each with one function per verb of the command line:

    size(...)      the circuits needed for a load at a grade of service
    blocking(...)  the probability a load meets on a number of circuits
    reverse(...)   the largest load a number of circuits carries

Their arguments are the command line's options as keywords (keywords only,
so that a grade of service is never taken for a count), in the order of its
help: the load, the model's own parameters, gos or target, circuits. The
load is erlangs, or ccs, or calls with days, busy_percent and
holding_minutes or holding_seconds, as on the command line.

Beside the models:

    staff(...)      the agents of a contact centre for its targets (Erlang C,
                    Erlang A with patience), or what given agents achieve
    bandwidth(...)  what voice calls take on the network

    >>> import zephrolantimax as zx
    >>> zx.erlang_b.size(erlangs=2000, gos=0.01)
    2028.0
    >>> zx.erlang_b.blocking(erlangs=10, circuits=10)
    0.21458234310734...
    >>> zx.staff(calls=300, aht=240, sl="80/20")["agents"]
    46.0

Every numeric argument takes a number or a NumPy array; arrays broadcast as
NumPy broadcasts and the answer has their shape. The work is done in C++
with the GIL released. A refused value raises ValueError naming the
argument and its limit; an element with NaN among its inputs is NaN in
every result. Loads are in Erlangs, at most 1e9; counts of circuits at most
1e9, of sources 1e6.

size answers the circuits and reverse the largest load; blocking answers the
probability where that is the model's one result beside the load carried
(erlang_b, poisson), and otherwise a dict of every result, named as the
command line's columns.
"""

import inspect as _inspect
import re as _re
import sys as _sys
import textwrap as _textwrap
import types as _types

from . import _core, _load
from ._arrays import columns as _columns
from ._arrays import shaped as _shaped

__version__ = _core.__version__
__all__ = []

_LOAD = _load.HELP
_LOAD_DEFAULTS = {name: None for name in _load.NAMES}


def _snake(name):
    return name.replace("-", "_")


def _keywords(text):
    """A text of the command line's with its options as this module's
    keywords: "--retry-percent" as "retry_percent"."""
    return _re.sub(r"--([a-z][a-z-]*)", lambda m: m.group(1).replace("-", "_"), text)


def _model_line(row):
    """The model's title and summary, filled to lines of 76 columns."""
    return _textwrap.fill(f"{row['title']}: {_keywords(row['summary'])}.", 76)


def _parameter_lines(arguments):
    lines = []
    for name, help_text, rule in arguments:
        lines.append(_textwrap.fill(f"{name}: {help_text} {rule}".rstrip(), 76,
                                    initial_indent="    ", subsequent_indent="        "))
    return "\n".join(lines)


_ERRORS = (
    "Raises ValueError for a value outside its range, with a message naming the\n"
    "argument and the limit broken (\"gos: 1.5 is refused: must be greater than 0\n"
    "and less than 1\"), and TypeError for an argument missing. An element with\n"
    "NaN among its inputs is NaN in every result, the others are answered."
)


def _make_function(name, arguments, defaults, run, doc):
    parameters = [
        _inspect.Parameter(a, _inspect.Parameter.KEYWORD_ONLY,
                           **({"default": defaults[a]} if a in defaults else {}))
        for a in arguments
    ]
    signature = _inspect.Signature(parameters)

    def function(**kwargs):
        bound = signature.bind(**kwargs)
        bound.apply_defaults()
        return run(bound.arguments)

    function.__name__ = name
    function.__qualname__ = name
    function.__signature__ = signature
    function.__doc__ = doc
    return function


def _size_function(row):
    own = [p["name"] for p in row["parameters"]]
    target = row["target"]
    arguments = list(_load.NAMES) + own + [target]
    defaults = dict(_LOAD_DEFAULTS)
    described = list(_LOAD) + [(p["name"], p["help"], p["range"]) for p in row["parameters"]]
    described.append((target, row["target_help"], "(> 0, < 1)"))
    if row["fractional"]:
        arguments.append("fractional")
        defaults["fractional"] = False
        described.append(("fractional", "the real number of circuits at which the "
                          f"{row['probability']} equals the {target}, not the whole one", ""))

    def run(given):
        values = [_load.erlangs(given)] + [given[a] for a in own + [target]]
        columns, shape = _columns(values)
        fractional = bool(given.get("fractional", False))
        if shape is None:
            return _core.size_one(row["name"], columns[0], columns[-1], columns[1:-1], fractional)
        flat = _core.size(row["name"], columns[0], columns[-1], columns[1:-1], fractional)
        return _shaped(flat, shape)

    doc = (f"The circuits needed by {row['title']}: the smallest whole number of circuits\n"
           f"whose {row['probability']} at the load is at most the {target}"
           + (", or with\nfractional=True the real number at which it equals it" if row["fractional"]
              else " (whole counts only)")
           + ".\n\n" + _model_line(row) + "\n\nArguments:\n" + _parameter_lines(described)
           + "\n\nReturns the circuits, a float (a number or an array of the arguments'\n"
           "broadcast shape).\n\n" + _ERRORS)
    return _make_function("size", arguments, defaults, run, doc)


def _reverse_function(row):
    own = [p["name"] for p in row["parameters"]]
    target = row["target"]
    arguments = own + [target, "circuits"]
    circuits_rule = "(a whole number, >= 1)" if row["whole_servers"] else "(> 0)"
    described = [(p["name"], p["help"], p["range"]) for p in row["parameters"]]
    described += [(target, row["target_help"], "(> 0, < 1)"),
                  ("circuits", "the number of circuits", circuits_rule)]

    def run(given):
        values = [given[target], given["circuits"]] + [given[a] for a in own]
        columns, shape = _columns(values)
        if shape is None:
            return _core.reverse_one(row["name"], columns[0], columns[1], columns[2:])
        return _shaped(_core.reverse(row["name"], columns[0], columns[1], columns[2:]), shape)

    doc = (f"The largest load in Erlangs that a number of circuits carries with its\n"
           f"{row['probability']} ({row['title']}) at most the {target}, to full precision.\n"
           + "\n" + _model_line(row) + "\n\nArguments:\n" + _parameter_lines(described)
           + "\n\nReturns the load in Erlangs, a float (a number or an array of the arguments'\n"
           "broadcast shape); ValueError too when it is above 1e9 Erlangs.\n\n" + _ERRORS)
    return _make_function("reverse", arguments, {}, run, doc)


def _blocking_function(row):
    own = [p["name"] for p in row["parameters"]]
    optional = {p["name"]: p["only_for"] for p in row["parameters"] if p["only_for"]}
    arguments = list(_load.NAMES) + own + ["circuits"]
    circuits_rule = "(a whole number, >= 0)" if row["whole_servers"] else "(>= 0)"
    described = list(_LOAD) + [
        (p["name"], p["help"] + (f"; without it, no {p['only_for']}" if p["only_for"] else ""),
         p["range"]) for p in row["parameters"]]
    described.append(("circuits", "the number of circuits", circuits_rule))
    results = row["results"]
    others = [r for r in results if r != "carried_load"]
    one = others == [row["probability"]]

    def run(given):
        left = {optional[a] for a in optional if given[a] is None}
        values = [_load.erlangs(given), given["circuits"]] + [
            0.0 if given[a] is None else given[a] for a in own]
        columns, shape = _columns(values)
        if shape is None:
            flat = _core.results_one(row["name"], columns[0], columns[1], columns[2:])
            answer = {r: flat[i] for i, r in enumerate(results) if r not in left}
        else:
            table = _core.results(row["name"], columns[0], columns[1], columns[2:])
            answer = {r: _shaped(table[:, i].copy(), shape) for i, r in enumerate(results)
                      if r not in left}
        return answer[row["probability"]] if one else answer

    if one:
        returns = (f"Returns the {row['probability']}, a float (a number or an array of the\n"
                   "arguments' broadcast shape).")
    else:
        returns = ("Returns a dict of " + ", ".join(results) + ",\neach a float (a number or "
                   "an array of the arguments' broadcast shape).")
        if row["title"] == "Erlang C":
            returns += ("\nThe mean delays are in mean holding times, infinite when the load is "
                        "the\ncircuits or more (the queue grows without end).")
    doc = (f"The {row['probability']} a load meets on a number of circuits ({row['title']}),\n"
           f"real counts too" + (" (but whole ones here)" if row["whole_servers"] else "")
           + ".\n\n" + _model_line(row) + "\n\nArguments:\n" + _parameter_lines(described)
           + "\n\n" + returns + "\n\n" + _ERRORS)
    defaults = dict(_LOAD_DEFAULTS)
    defaults.update({a: None for a in optional})
    return _make_function("blocking", arguments, defaults, run, doc)


_MAKERS = {"size": _size_function, "blocking": _blocking_function, "reverse": _reverse_function}


def _make_models():
    for row in _core.models():
        name = _snake(row["name"])
        module = _types.ModuleType(
            f"{__name__}.{name}",
            f"{row['title']}: size, blocking and reverse at any load.\n\n"
            + _model_line(row) + "\n\n" + _textwrap.fill(
                f"Loads are in Erlangs; the {row['target']} is {row['target_help']}, applied "
                f"to the {row['probability']}.", 76))
        module.__all__ = []
        for verb in row["verbs"]:
            if verb in _MAKERS:
                function = _MAKERS[verb](row)
                function.__module__ = module.__name__
                setattr(module, verb, function)
                module.__all__.append(verb)
        globals()[name] = module
        _sys.modules[module.__name__] = module
        __all__.append(name)


_make_models()

from ._bandwidth import bandwidth  # noqa: E402
from ._staff import staff  # noqa: E402

staff.__module__ = __name__
bandwidth.__module__ = __name__
__all__ += ["staff", "bandwidth"]
