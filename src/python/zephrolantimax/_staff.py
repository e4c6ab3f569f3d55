"""zephrolantimax.staff: the staff command of the command line as a function."""

import math as _math

from . import _arrays, _core

_NUMBERS = ("calls", "erlangs", "interval", "aht", "asa", "max_occupancy_percent",
            "max_abandon_percent", "max_wait_percent", "max_blocking_percent",
            "shrinkage_percent", "patience", "short_abandon", "lines", "redial_percent", "agents")
_TARGETS = ("sl", "asa", "max_occupancy_percent", "max_abandon_percent", "max_wait_percent",
            "max_blocking_percent")
_BASES = ("offered", "answered", "excluding-short-abandons", "short-abandons-met")
_MAX = 1e9


def _share_problem(percent):
    """Why a percent below 1 is taken for a share given for it, or None."""
    if 0 < percent < 1:
        as_percent = _arrays.value_text(percent * 100)
        return (f"{_arrays.value_text(percent)} looks like a share: give {as_percent} for "
                f"{as_percent} %")
    return None


def _number(text, part):
    try:
        return float(text)
    except ValueError:
        raise ValueError(f"sl: '{part}' is no service level: give PERCENT/SECONDS, as in 80/20")\
            from None


def _parsed(text):
    """The targets of one service-level text, "80/20" or "80/20+95/60": a
    list of (percent, seconds)."""
    targets = []
    for part in str(text).split("+"):
        part = part.strip()
        sides = part.split("/")
        if len(sides) != 2:
            raise ValueError(f"sl: '{part}' is no service level: give PERCENT/SECONDS, "
                             "as in 80/20")
        targets.append((_number(sides[0], part), _number(sides[1], part)))
    return targets


def _service_levels(sl):
    """The service-level targets as (percents, seconds) pairs of numbers or
    arrays, first the one the day's total counts: sl is "80/20" (or
    "80/20+95/60"), an array of such texts, or a pair (percent, seconds) of
    numbers or arrays."""
    import numpy

    if isinstance(sl, tuple) and len(sl) == 2 and not any(isinstance(s, str) for s in sl):
        return [sl]
    if isinstance(sl, str):
        return [(p, s) for p, s in _parsed(sl)]
    texts = numpy.asarray(sl, dtype=object)
    parsed = [_parsed(t) for t in texts.reshape(-1)]
    joined = {len(p) for p in parsed}
    if len(joined) > 1:
        raise ValueError("sl: every element joins the same number of targets with +")
    count = joined.pop() if joined else 1
    levels = []
    for k in range(count):
        percent = numpy.array([p[k][0] for p in parsed], dtype=numpy.float64)
        seconds = numpy.array([p[k][1] for p in parsed], dtype=numpy.float64)
        levels.append((percent.reshape(texts.shape), seconds.reshape(texts.shape)))
    return levels


def _check_level(percent, seconds):
    """The command line's rules of a target, on each element."""
    import numpy

    flat_p, flat_s = (numpy.asarray(v, dtype=numpy.float64).reshape(-1)
                      for v in numpy.broadcast_arrays(percent, seconds))
    for p, s in zip(flat_p, flat_s):
        if _math.isnan(p) or _math.isnan(s):
            continue
        quoted = f"'{_arrays.value_text(p)}/{_arrays.value_text(s)}'"
        problem = _share_problem(p)
        if problem:
            raise ValueError(f"sl: the percent of {quoted}: {problem}")
        if not 0 < p < 100:
            raise ValueError(f"sl: the percent of {quoted}: {_arrays.value_text(p)} is refused: "
                             "must be greater than 0 and less than 100")
        if not s > 0:
            raise ValueError(f"sl: the seconds of {quoted}: {_arrays.value_text(s)} is refused: "
                             "must be greater than 0")


def _check_given(given, fractional):
    """The command line's refusals of what no element could change."""
    has = {n for n, v in given.items() if v is not None}
    if "calls" not in has and "erlangs" not in has:
        raise ValueError("give the traffic: calls=N or erlangs=A")
    if "calls" in has and "erlangs" in has:
        raise ValueError("give the traffic as calls or as erlangs, not both")
    if "aht" not in has:
        raise ValueError("aht is needed: the average handling time in seconds")
    if "agents" not in has and not has.intersection(_TARGETS):
        raise ValueError("give a target to size for: sl PERCENT/SECONDS, asa, "
                         "max_occupancy_percent, max_abandon_percent, max_wait_percent or "
                         "max_blocking_percent; or agents to evaluate")
    on_lines = "lines" in has or "max_blocking_percent" in has
    if "redial_percent" in has and not on_lines:
        raise ValueError("redial_percent needs lines or max_blocking_percent: the callers who "
                         "call again are those blocked on finite lines and those who hang up")
    if fractional and on_lines:
        raise ValueError("fractional: finite lines (lines, max_blocking_percent) take whole "
                         "agents; give one of them")
    if "max_abandon_percent" in has and "patience" not in has:
        raise ValueError("max_abandon_percent needs patience: without it nobody hangs up "
                         "(Erlang C)")
    if fractional and "patience" in has:
        raise ValueError("fractional: callers who hang up (patience) take whole agents; give "
                         "one of them")


def staff(*, calls=None, erlangs=None, interval=None, aht=None, sl=None, asa=None,
          max_occupancy_percent=None, max_abandon_percent=None, max_wait_percent=None,
          max_blocking_percent=None, shrinkage_percent=None, patience=None, short_abandon=None,
          lines=None, redial_percent=None, agents=None, fractional=False, sl_basis="offered"):
    given = dict(calls=calls, erlangs=erlangs, interval=interval, aht=aht, sl=sl, asa=asa,
                 max_occupancy_percent=max_occupancy_percent,
                 max_abandon_percent=max_abandon_percent, max_wait_percent=max_wait_percent,
                 max_blocking_percent=max_blocking_percent,
                 shrinkage_percent=shrinkage_percent, patience=patience,
                 short_abandon=short_abandon, lines=lines, redial_percent=redial_percent,
                 agents=agents)
    _check_given(given, fractional)
    basis = str(sl_basis).replace("_", "-")
    if basis not in _BASES:
        raise ValueError(f"sl_basis: '{sl_basis}' is refused: must be one of "
                         + ", ".join(_BASES))
    names = [n for n in _NUMBERS if given[n] is not None]
    values = [given[n] for n in names]
    levels = _service_levels(sl) if sl is not None else []
    for percent, seconds in levels:
        _check_level(percent, seconds)
    for k, (percent, seconds) in enumerate(levels):
        suffix = "" if k == 0 else f"_{k + 1}"
        names += ["sl_percent" + suffix, "sl_seconds" + suffix]
        values += [percent, seconds]
    plain = all(_arrays.is_plain(v) for v in values)
    flat, shape = _arrays.arrays(values)
    answer = _core.staff(dict(zip(names, flat)), len(levels), bool(fractional), basis)
    if plain:
        return {name: column.reshape(()).item() for name, column in answer.items()}
    return {name: column.reshape(shape) for name, column in answer.items()}


staff.__doc__ = """The agents a contact centre needs in an interval for its targets, or what
given agents achieve there (agents=...): the staff command of the command
line, Erlang C when nobody hangs up, Erlang A with the callers' patience;
on finite lines M/M/N/K, with patience M/M/N/K+M.

Arguments (keywords, the command line's options):
    calls: the calls offered in one interval (>= 0), or
    erlangs: the offered load in Erlangs instead (>= 0, <= 1e9)
    interval: the interval's length in minutes, 30 unless given (> 0)
    aht: the average handling time in seconds (> 0)
    sl: the service-level target: "80/20" is 80 % of the calls answered
        within 20 s, "80/20+95/60" both hold; an array of such texts, or a
        pair (percent, seconds) of numbers or arrays
    asa: target: the average speed of answer, seconds at most (> 0)
    max_occupancy_percent: target: the occupancy, percent at most (> 0, <= 100)
    max_abandon_percent: target with patience: callers who hang up, percent
        at most (> 0, <= 100)
    max_wait_percent: target: the callers who wait at all, percent at most
    max_blocking_percent: target on finite lines: attempts blocked (every
        line busy), percent at most (> 0, < 100); without lines each agent
        count takes the fewest lines meeting it
    shrinkage_percent: the share of paid time off the phones, 0 unless given
        (>= 0, < 100)
    patience: the callers' mean patience in seconds: Erlang A (> 0)
    short_abandon: with patience, callers who hang up within this many
        seconds are short abandons (abandoned_within; the service level's
        time unless given)
    lines: the trunk lines, each holding a call in service or waiting
        (whole, >= 1, at least the agents): an attempt that finds every line
        busy is blocked
    redial_percent: with lines or max_blocking_percent, the share of blocked
        and abandoned callers who call again, percent (>= 0, < 100); calls
        then count fresh callers, not attempts
    agents: evaluate these agent counts instead of sizing (whole, >= 0)
    fractional: real agent counts, continuous Erlang C (not with patience
        or lines)
    sl_basis: what a service level counts with patience: "offered" (the
        default), "answered", "excluding-short-abandons", "short-abandons-met"

Every number may be an array; they broadcast as NumPy broadcasts.

Returns a dict of the command line's result columns, each a number or an
array of the broadcast shape (pandas.DataFrame takes it as it is): load
(Erlangs), agents (when sizing), lines (the fewest meeting
max_blocking_percent, when lines are not given), scheduled (agents /
(1 - shrinkage)), service_level (service_level_2, ... for targets joined
with +), asa (s), occupancy, p_wait; on finite lines blocking (the share of
attempts blocked; every share then counts blocked attempts as offered and
not answered); with redial_percent total_offered (Erlangs of attempts) and
lost_share (callers who finally give up); with patience abandon, abandoned_within, abandoned_calls,
mean_wait (s); when evaluating meets_targets and, without patience, stable
(both bool). Shares are shares (0.838789806060434), not percent. A queue that
grows without end (Erlang C on no more agents than Erlangs) has NaN measures,
meets_targets and stable False.

Raises ValueError with the command line's message for a value outside its
range ("aht: 0 is refused: must be greater than 0") or arguments that do not
go together; an element with NaN among its inputs is NaN in every number of
its answer (False in meets_targets and stable), the others are answered.

    >>> zx.staff(calls=300, aht=240, sl="80/20")["agents"]
    46.0
"""
