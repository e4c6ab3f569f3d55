#pragma once

// The parts of the module's compiled core beyond the models, each adding its
// functions to the core: staffing and the bandwidth of a call. Their inputs
// are dicts of flat float64 arrays of one length, by the command line's
// column names; an element with a NaN among its inputs is NaN in every
// number of its answer.

#include <pybind11/pybind11.h>

namespace zephrolantimax::python {

void AddStaffing(pybind11::module_& module);
void AddBandwidth(pybind11::module_& module);

}  // namespace zephrolantimax::python
