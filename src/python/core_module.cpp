// The compiled core of the Python module zephrolantimax: the library's models
// over flat arrays of one length, each element computed with the GIL
// released. An element with a NaN among its inputs is NaN in every output;
// any other refused input raises ValueError for the whole call with the
// library's message (of the first such element). The package's Python layer
// (zephrolantimax/__init__.py) broadcasts the arguments and makes one
// function per model and verb from models().

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core_parts.h"
#include "zephrolantimax/zephrolantimax.h"

namespace py = pybind11;

namespace {

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The inputs of one call: the first two columns (a load, a target or
// circuits) and the model's own parameters, each of n elements.
class Inputs {
 public:
  // Stores bare pointers, not the arrays, so the arrays passed in must outlive this object; in the
  // functions below they are arguments of the running call. The Array type is contiguous and of
  // doubles, converted on entry if need be, which lets an element be read by a plain index.
  Inputs(const Array& first, const Array& second, const std::vector<Array>& own)
      : n(static_cast<std::size_t>(first.size())) {
    columns.push_back(first.data());
    columns.push_back(second.data());
    for (const Array& a : own) columns.push_back(a.data());
    // Column 0 set n, so the check starts at 1: column 1 is second, and column c from 2 on is
    // own[c - 2].
    for (std::size_t c = 1; c < columns.size(); ++c) {
      const py::ssize_t size = c == 1 ? second.size() : own[c - 2].size();
      if (static_cast<std::size_t>(size) != n) throw py::value_error("inputs of unequal lengths");
    }
    // Sized once here and overwritten by each Load, so no memory is allocated per element.
    parameters.resize(own.size());
  }

  std::size_t Size() const { return n; }
  // Element i into first, second and Parameters(); false when one is NaN.
  bool Load(std::size_t i, double& first, double& second) {
    first = columns[0][i];
    second = columns[1][i];
    bool number = !std::isnan(first) && !std::isnan(second);
    // Runs to the end even after a NaN has been seen, so parameters holds element i alone. With
    // two own parameters, they come from columns 2 and 3.
    for (std::size_t k = 0; k < parameters.size(); ++k) {
      parameters[k] = columns[k + 2][i];
      number = number && !std::isnan(parameters[k]);
    }
    return number;
  }
  // A view of the element last loaded; the next Load changes the numbers under it.
  std::span<const double> Parameters() const { return parameters; }

 private:
  std::size_t n;
  // Pointers in the order first, second, then the model's own parameters; not owned.
  std::vector<const double*> columns;
  std::vector<double> parameters;
};

// Looks up the model and checks the lengths before it allocates the answer, then solves one
// independent case per element. An exception from the model ends the loop and discards the whole
// array, so there is no partial answer.
Array Size(const std::string& name, const Array& load, const Array& target,
           const std::vector<Array>& own, bool fractional) {
  const zephrolantimax::Model& model = zephrolantimax::FindModel(name);
  Inputs inputs(load, target, own);
  Array servers(static_cast<py::ssize_t>(inputs.Size()));
  // The pointer is taken while the GIL is held; the loop then writes through it without touching
  // the Python object.
  double* out = servers.mutable_data();
  const zephrolantimax::ServerCount count =
      fractional ? zephrolantimax::ServerCount::kFractional : zephrolantimax::ServerCount::kWhole;
  {
    // Its destructor takes the GIL back at the end of the block, also when an exception passes
    // through, so pybind11 can raise the Python error.
    const py::gil_scoped_release released;
    for (std::size_t i = 0; i < inputs.Size(); ++i) {
      double a = 0;
      double p = 0;
      // Load runs first and fills a, p and the parameters; the model is called only when it
      // returns true.
      out[i] = inputs.Load(i, a, p) ? model.ServersNeeded(a, p, inputs.Parameters(), count).servers
                                    : kNaN;
    }
  }
  return servers;
}

// Works as Size does, with the load as the answer and the target as the first column.
Array Reverse(const std::string& name, const Array& target, const Array& circuits,
              const std::vector<Array>& own) {
  const zephrolantimax::Model& model = zephrolantimax::FindModel(name);
  Inputs inputs(target, circuits, own);
  Array loads(static_cast<py::ssize_t>(inputs.Size()));
  double* out = loads.mutable_data();
  {
    const py::gil_scoped_release released;
    for (std::size_t i = 0; i < inputs.Size(); ++i) {
      double p = 0;
      double n = 0;
      // MaxLoad takes the circuits before the target, the reverse of the order in which the
      // columns are loaded.
      out[i] = inputs.Load(i, p, n) ? model.MaxLoad(n, p, inputs.Parameters()) : kNaN;
    }
  }
  return loads;
}

// Every result of the model, one row of them an element.
Array Results(const std::string& name, const Array& load, const Array& circuits,
              const std::vector<Array>& own) {
  const zephrolantimax::Model& model = zephrolantimax::FindModel(name);
  Inputs inputs(load, circuits, own);
  const std::size_t width = model.ResultNames().size();
  Array results({static_cast<py::ssize_t>(inputs.Size()), static_cast<py::ssize_t>(width)});
  double* out = results.mutable_data();
  {
    const py::gil_scoped_release released;
    for (std::size_t i = 0; i < inputs.Size(); ++i) {
      double a = 0;
      double n = 0;
      // Rows lie end to end in the C-ordered array: with a width of 3, element 2 fills out[6] to
      // out[8], and the model writes there directly.
      const std::span<double> row(out + i * width, width);
      if (inputs.Load(i, a, n)) {
        model.Results(n, a, inputs.Parameters(), row);
      } else {
        std::fill(row.begin(), row.end(), kNaN);
      }
    }
  }
  return results;
}

// One element without NumPy: the same answers for plain Python numbers.
double SizeOne(const std::string& name, double load, double target, const std::vector<double>& own,
               bool fractional) {
  // A NaN is answered before the model is looked up, so the name is not checked in that case. The
  // array functions look it up first, even for arrays of no elements.
  if (std::isnan(load) || std::isnan(target)) return kNaN;
  for (const double v : own) {
    if (std::isnan(v)) return kNaN;
  }
  const zephrolantimax::ServerCount count =
      fractional ? zephrolantimax::ServerCount::kFractional : zephrolantimax::ServerCount::kWhole;
  return zephrolantimax::FindModel(name).ServersNeeded(load, target, own, count).servers;
}

double ReverseOne(const std::string& name, double target, double circuits,
                  const std::vector<double>& own) {
  if (std::isnan(target) || std::isnan(circuits)) return kNaN;
  for (const double v : own) {
    if (std::isnan(v)) return kNaN;
  }
  return zephrolantimax::FindModel(name).MaxLoad(circuits, target, own);
}

std::vector<double> ResultsOne(const std::string& name, double load, double circuits,
                               const std::vector<double>& own) {
  // Looked up before the NaN check, unlike in SizeOne and ReverseOne, because the answer of NaNs
  // needs the model's number of results as its length.
  const zephrolantimax::Model& model = zephrolantimax::FindModel(name);
  bool number = !std::isnan(load) && !std::isnan(circuits);
  for (const double v : own) number = number && !std::isnan(v);
  if (!number) return std::vector<double>(model.ResultNames().size(), kNaN);
  return model.Results(circuits, load, own);
}

// Describes each model as a dict of plain Python values, so the Python layer can build its
// functions without access to the Model objects.
py::list ModelDescriptions() {
  py::list models;
  for (const zephrolantimax::Model& model : zephrolantimax::Models()) {
    py::list parameters;
    for (const zephrolantimax::Parameter& p : model.Parameters()) {
      parameters.append(py::dict(
          py::arg("name") = std::string(p.name), py::arg("help") = std::string(p.help),
          py::arg("range") = std::string(p.range), py::arg("only_for") = std::string(p.onlyFor)));
    }
    py::list results;
    for (const std::string_view r : model.ResultNames()) results.append(std::string(r));
    py::list verbs;
    const std::pair<zephrolantimax::Verb, const char*> kVerbs[] = {
        {zephrolantimax::Verb::kSize, "size"},
        {zephrolantimax::Verb::kBlocking, "blocking"},
        {zephrolantimax::Verb::kReverse, "reverse"},
    };
    for (const auto& [verb, verbName] : kVerbs) {
      // Only the verbs the model takes are listed, in the order of kVerbs whatever the model.
      if (model.Takes(verb)) verbs.append(verbName);
    }
    models.append(py::dict(py::arg("name") = std::string(model.Name()),
                           py::arg("title") = std::string(model.Title()),
                           py::arg("summary") = std::string(model.Summary()),
                           py::arg("probability") = std::string(model.ProbabilityName()),
                           py::arg("target") = std::string(model.TargetName()),
                           py::arg("target_help") = std::string(model.TargetHelp()),
                           py::arg("parameters") = parameters, py::arg("results") = results,
                           py::arg("verbs") = verbs, py::arg("fractional") = model.Fractional(),
                           py::arg("whole_servers") = model.WholeServers()));
  }
  return models;
}

}  // namespace

// The name must equal the last part of the compiled module's import name, as Python looks for an
// init function formed from it.
PYBIND11_MODULE(_core, module) {
  module.doc() =
      "The compiled core of zephrolantimax: the library's models over flat float64 arrays of "
      "one length. Use the package's submodules instead.";
  module.attr("__version__") = ZEPHROLANTIMAX_VERSION;
  module.def("models", &ModelDescriptions, "The models and what each takes, in order.");
  module.def("size_one", &SizeOne, py::arg("model"), py::arg("load"), py::arg("target"),
             py::arg("parameters"), py::arg("fractional"), "The servers needed for one case.");
  module.def("reverse_one", &ReverseOne, py::arg("model"), py::arg("target"), py::arg("circuits"),
             py::arg("parameters"), "The largest load of one case.");
  module.def("results_one", &ResultsOne, py::arg("model"), py::arg("load"), py::arg("circuits"),
             py::arg("parameters"), "Every result of one case.");
  module.def("size", &Size, py::arg("model"), py::arg("load"), py::arg("target"),
             py::arg("parameters"), py::arg("fractional"), "The servers needed for each element.");
  module.def("reverse", &Reverse, py::arg("model"), py::arg("target"), py::arg("circuits"),
             py::arg("parameters"), "The largest load of each element.");
  module.def("results", &Results, py::arg("model"), py::arg("load"), py::arg("circuits"),
             py::arg("parameters"), "Every result of each element, one row an element.");
  // Both add to this same module object, so their function names share one namespace with those
  // above.
  zephrolantimax::python::AddStaffing(module);
  zephrolantimax::python::AddBandwidth(module);
}
