"""Arguments broadcast as NumPy broadcasts them, and the answers have their
shape; and several threads call the module at once."""

import threading

import numpy
import pytest

import zephrolantimax as zx

SHAPES = [
    # (erlangs, gos, answer's shape)
    (10.0, 0.01, ()),
    (numpy.float64(10.0), 0.01, ()),
    ([1.0, 2.0, 3.0], 0.01, (3,)),
    (numpy.arange(1, 7, dtype=float).reshape(2, 3), 0.01, (2, 3)),
    (numpy.arange(1, 5, dtype=float)[:, None], numpy.array([0.1, 0.01, 0.001]), (4, 3)),
    (numpy.arange(1, 25, dtype=float).reshape(2, 3, 4), numpy.array([0.01] * 4), (2, 3, 4)),
    (numpy.array(10.0), [[0.1], [0.01]], (2, 1)),
    (numpy.arange(1, 9, dtype=float).reshape(2, 4)[:, ::2], 0.02, (2, 2)),  # not contiguous
    (numpy.array([], dtype=float), 0.01, (0,)),
]


@pytest.mark.parametrize("erlangs, gos, shape", SHAPES)
def test_answers_have_the_broadcast_shape(erlangs, gos, shape):
    answer = zx.erlang_b.size(erlangs=erlangs, gos=gos)
    if shape == ():
        assert isinstance(answer, float)
        return
    assert answer.shape == shape
    grid_load, grid_gos = numpy.broadcast_arrays(numpy.asarray(erlangs, float),
                                                 numpy.asarray(gos, float))
    for index in numpy.ndindex(shape):
        assert answer[index] == zx.erlang_b.size(erlangs=float(grid_load[index]),
                                                 gos=float(grid_gos[index]))


def test_a_dict_of_arrays_for_several_results():
    answer = zx.engset.blocking(erlangs=numpy.linspace(1, 9, 5)[:, None], sources=[10, 20],
                                circuits=5)
    assert set(answer) == {"carried_load", "time_congestion", "call_congestion"}
    for values in answer.values():
        assert values.shape == (5, 2)


def test_shapes_that_do_not_broadcast_are_refused():
    with pytest.raises(ValueError):
        zx.erlang_b.size(erlangs=[1.0, 2.0, 3.0], gos=[0.1, 0.01])


def test_several_threads_at_once():
    loads = numpy.linspace(1, 5000, 20000)
    expected = zx.erlang_b.size(erlangs=loads, gos=0.01)
    answers = [None] * 8

    def work(k):
        answers[k] = zx.erlang_b.size(erlangs=loads, gos=0.01)

    threads = [threading.Thread(target=work, args=(k,)) for k in range(len(answers))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for answer in answers:
        assert numpy.array_equal(answer, expected)
