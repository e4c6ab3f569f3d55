"""The arguments of the package's functions as the compiled core takes them:
numbers or NumPy arrays broadcast to one shape, flattened to float64, and
the answers shaped back; and the checks of numbers by the command line's
rules."""

import math as _math
import numbers as _numbers


def is_plain(value):
    return isinstance(value, _numbers.Real) and not hasattr(value, "shape")


def columns(values):
    """The arguments as flat float64 arrays of the broadcast shape, and that
    shape; or None for the shape when every argument is a plain number."""
    if all(is_plain(v) for v in values):
        return [float(v) for v in values], None
    import numpy

    arrays = numpy.broadcast_arrays(*[numpy.asarray(v, dtype=numpy.float64) for v in values])
    shape = arrays[0].shape if arrays else ()
    return [numpy.ascontiguousarray(a).reshape(-1) for a in arrays], shape


def arrays(values):
    """The arguments as flat float64 arrays of the broadcast shape (a
    number's shape is ()), and that shape."""
    import numpy

    broadcast = numpy.broadcast_arrays(*[numpy.asarray(v, dtype=numpy.float64) for v in values])
    shape = broadcast[0].shape if broadcast else ()
    return [numpy.ascontiguousarray(a).reshape(-1) for a in broadcast], shape


def shaped(flat, shape):
    if shape == ():
        value = flat.reshape(())
        return value.item()
    return flat.reshape(shape)


def value_text(value):
    """A number as the command line writes a value given: whole numbers in
    full, others in their shortest round-trip text."""
    if _math.isfinite(value) and value == _math.floor(value) and abs(value) <= 2.0**53:
        return str(int(value))
    if _math.isinf(value):
        return "inf" if value > 0 else "-inf"
    return repr(float(value))


def check(name, value, holds, why):
    """Raises ValueError "name: value is refused: why" for the first element
    of value (a number or an array) outside the rule holds; NaN elements
    pass, to be NaN in the answer. A plain number needs no NumPy."""
    if is_plain(value):
        value = float(value)
        if not _math.isnan(value) and not holds(value):
            raise ValueError(f"{name}: {value_text(value)} is refused: {why}")
        return
    import numpy

    flat = numpy.asarray(value, dtype=numpy.float64).reshape(-1)
    with numpy.errstate(invalid="ignore"):
        refused = ~holds(flat) & ~numpy.isnan(flat)
    if refused.any():
        bad = float(flat[numpy.argmax(refused)])
        raise ValueError(f"{name}: {value_text(bad)} is refused: {why}")


def positive(x):
    return x > 0


def not_negative(x):
    return (x >= 0) & (abs(x) < _math.inf)


def percentage(x):
    return (x > 0) & (x <= 100)


POSITIVE = (positive, "must be greater than 0")
NOT_NEGATIVE = (not_negative, "must be at least 0")
PERCENTAGE = (percentage, "must be greater than 0 and at most 100")
