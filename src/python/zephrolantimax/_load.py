"""The load of a model's function given one of three ways, as the command
line takes it: erlangs, ccs, or calls with days, busy_percent and
holding_minutes or holding_seconds."""

from . import _arrays

NAMES = ("erlangs", "ccs", "calls", "days", "busy_percent", "holding_minutes", "holding_seconds")
_CCS_PER_ERLANG = 36.0
_MAX_LOAD = 1e9

HELP = (
    ("erlangs", "the traffic load in Erlangs", "(> 0)"),
    ("ccs", "the traffic load in CCS, instead of erlangs", "(> 0)"),
    ("calls", "the total number of calls per period, instead of erlangs", "(> 0)"),
    ("days", "the number of days in the period, with calls", "(> 0)"),
    ("busy_percent", "the percentage of calls in the busy hour, with calls",
     "(> 0, <= 100)"),
    ("holding_minutes", "the average call holding time in minutes, with calls", "(> 0)"),
    ("holding_seconds", "the average call holding time in seconds, with calls (instead of "
     "holding_minutes)", "(> 0)"),
)


def _problem(given):
    """Why the loads given are not one load, or None."""
    ways = [n for n in ("erlangs", "ccs", "calls") if n in given]
    if len(ways) > 1:
        return f"{ways[0]} and {ways[1]} are two loads: give the load one way"
    for name in ("days", "busy_percent", "holding_minutes", "holding_seconds"):
        if name in given and "calls" not in given:
            return f"{name} belongs to a load given by calls"
    if not ways:
        return ("a load is needed: erlangs, ccs, or calls with days, busy_percent and "
                "holding_minutes or holding_seconds")
    if "calls" not in given:
        return None
    for name in ("days", "busy_percent"):
        if name not in given:
            return f"calls needs {name}"
    if "holding_minutes" in given and "holding_seconds" in given:
        return "holding_minutes and holding_seconds are two holding times: give one"
    if "holding_minutes" not in given and "holding_seconds" not in given:
        return "calls needs holding_minutes or holding_seconds"
    return None


def erlangs(arguments):
    """The load in Erlangs of the load arguments given (the others None), in
    the command line's double operations: ccs / 36; calls / days x holding
    minutes x busy share / 60."""
    given = {n: arguments[n] for n in NAMES if arguments.get(n) is not None}
    problem = _problem(given)
    if problem:
        raise ValueError(problem)
    if "erlangs" in given:
        return given["erlangs"]
    if "ccs" in given:
        ccs = given["ccs"]
        _arrays.check("ccs", ccs, lambda x: (x > 0) & (x <= _CCS_PER_ERLANG * _MAX_LOAD),
                      "must be greater than 0 and at most 36000000000 (1e9 Erlangs)")
        return _divided(ccs, _CCS_PER_ERLANG)
    for name in ("calls", "days", "holding_minutes", "holding_seconds"):
        if name in given:
            _arrays.check(name, given[name], *_arrays.POSITIVE)
    _arrays.check("busy_percent", given["busy_percent"], *_arrays.PERCENTAGE)
    if "holding_seconds" in given:
        minutes = _divided(given["holding_seconds"], 60.0)
    else:
        minutes = given["holding_minutes"]
    return _from_calls(given["calls"], given["days"], given["busy_percent"], minutes)


def _divided(x, y):
    if _arrays.is_plain(x):
        return float(x) / y
    import numpy

    return numpy.asarray(x, dtype=numpy.float64) / y


def _from_calls(calls, days, busy_percent, holding_minutes):
    values = [calls, days, busy_percent, holding_minutes]
    if all(_arrays.is_plain(v) for v in values):
        calls, days, busy_percent, holding_minutes = (float(v) for v in values)
    else:
        import numpy

        calls, days, busy_percent, holding_minutes = (
            numpy.asarray(v, dtype=numpy.float64) for v in values)
    share = busy_percent / 100
    calls_per_day = calls / days
    daily_minutes = holding_minutes * calls_per_day
    busy_hour_minutes = share * daily_minutes
    return busy_hour_minutes / 60
