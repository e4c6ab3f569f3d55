// The staffing of the module's compiled core: one request an element, sized
// or evaluated with the GIL released, its answers as the staff command's
// columns.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core_parts.h"
#include "zephrolantimax/staffing.h"

namespace py = pybind11;

namespace zephrolantimax::python {

namespace {

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The numeric inputs, in the order of the staff command's help; the
// service levels come apart as sl_percent and sl_seconds, the further ones
// as sl_percent_2, sl_seconds_2, ...
constexpr const char* kNumbers[] = {"calls",
                                    "erlangs",
                                    "interval",
                                    "aht",
                                    "asa",
                                    "max_occupancy_percent",
                                    "max_abandon_percent",
                                    "max_wait_percent",
                                    "max_blocking_percent",
                                    "shrinkage_percent",
                                    "patience",
                                    "short_abandon",
                                    "lines",
                                    "redial_percent",
                                    "agents"};

struct Column {
  std::string name;
  const double* values = nullptr;
};

// The inputs of every element: a column for each input given.
class StaffInputs {
 public:
  // Looks up each known name and records a pointer or null. levels tells how many service-level
  // pairs to fetch; keys of the dict outside these names are ignored without an error.
  StaffInputs(const py::dict& given, std::size_t levels) {
    auto take = [&](const std::string& name) -> const double* {
      if (!given.contains(name)) return nullptr;
      // The stored arrays keep the buffers behind the pointers alive, so they must live as long as
      // this object.
      arrays.push_back(given[name.c_str()].cast<Array>());
      const Array& a = arrays.back();
      // The first column found sets the size and later ones must match it: an input of length 1
      // beside one of length 5 is refused, not stretched.
      if (size && static_cast<std::size_t>(a.size()) != *size) {
        throw py::value_error("inputs of unequal lengths");
      }
      size = static_cast<std::size_t>(a.size());
      return a.data();
    };
    // Absent inputs get an entry too, as null, so the columns.at calls below find every name in
    // kNumbers.
    for (const char* name : kNumbers) columns[name] = take(name);
    for (std::size_t k = 0; k < levels; ++k) {
      // The first level has no suffix, and k = 1 reads sl_percent_2 and sl_seconds_2.
      const std::string suffix = k == 0 ? "" : "_" + std::to_string(k + 1);
      slPercent.push_back(take("sl_percent" + suffix));
      slSeconds.push_back(take("sl_seconds" + suffix));
    }
  }

  std::size_t Size() const { return size.value_or(0); }
  bool Has(const char* name) const { return columns.at(name) != nullptr; }

  // The request of element i; false when one of its inputs is NaN.
  bool Request(std::size_t i, StaffingRequest& request, bool fractional,
               ServiceLevelBasis basis) const {
    bool number = true;
    // Reads one input and folds its NaN check into number, so each field assigned through it is
    // checked. An absent input yields nullopt and leaves number as it was.
    auto at = [&](const char* name) -> std::optional<double> {
      const double* values = columns.at(name);
      if (values == nullptr) return std::nullopt;
      number = number && !std::isnan(values[i]);
      return values[i];
    };
    // The caller reuses one request for all elements, so it is reset here. Without this,
    // serviceLevels would grow by the number of levels with each element.
    request = StaffingRequest{};
    request.calls = at("calls");
    request.erlangs = at("erlangs");
    // An absent interval keeps the default that the reset has just put back; absent aht and
    // shrinkage_percent become 0.
    request.intervalMinutes = at("interval").value_or(request.intervalMinutes);
    request.ahtSeconds = at("aht").value_or(0);
    for (std::size_t k = 0; k < slPercent.size(); ++k) {
      const ServiceLevelTarget target{.percent = slPercent[k][i], .seconds = slSeconds[k][i]};
      number = number && !std::isnan(target.percent) && !std::isnan(target.seconds);
      request.serviceLevels.push_back(target);
    }
    request.asaSeconds = at("asa");
    request.maxOccupancyPercent = at("max_occupancy_percent");
    request.maxAbandonPercent = at("max_abandon_percent");
    request.maxWaitPercent = at("max_wait_percent");
    request.maxBlockingPercent = at("max_blocking_percent");
    request.shrinkagePercent = at("shrinkage_percent").value_or(0);
    request.patienceSeconds = at("patience");
    request.shortAbandonSeconds = at("short_abandon");
    request.lines = at("lines");
    request.redialPercent = at("redial_percent");
    request.basis = basis;
    request.fractional = fractional;
    // The agents are not stored in the request, so this call serves only for the NaN check; Agents
    // hands over the value itself.
    at("agents");
    return number;
  }

  // Only to be called when Has("agents") is true; Staff does so in its evaluate branch.
  double Agents(std::size_t i) const { return columns.at("agents")[i]; }

 private:
  std::optional<std::size_t> size;
  std::vector<Array> arrays;
  std::map<std::string, const double*, std::less<>> columns;
  std::vector<const double*> slPercent;
  std::vector<const double*> slSeconds;
};

// An unknown name raises ValueError with the accepted names, so a new basis needs both a branch
// and a word in the message.
ServiceLevelBasis BasisNamed(const std::string& name) {
  if (name == "answered") return ServiceLevelBasis::kAnswered;
  if (name == "excluding-short-abandons") return ServiceLevelBasis::kExcludingShortAbandons;
  if (name == "short-abandons-met") return ServiceLevelBasis::kShortAbandonsMet;
  if (name == "offered") return ServiceLevelBasis::kOffered;
  throw py::value_error("sl_basis: '" + name +
                        "' is refused: must be one of offered, answered, "
                        "excluding-short-abandons, short-abandons-met");
}

// What the answers' columns are: the staff command's for the inputs given.
struct StaffLayout {
  std::size_t levels = 0;
  bool evaluate = false;   // agents given
  bool patience = false;   // Erlang A, M/M/N/K+M on lines
  bool within = false;     // a short-abandon time: a service level or short_abandon
  bool onLines = false;    // lines or a blocking cap given
  bool sizeLines = false;  // on lines without lines given: the fewest lines are an answer
  bool redials = false;    // redial_percent given
};

// The answers' columns, as the staff command names them.
class StaffOutputs {
 public:
  // The order of the Add calls is the order of the keys in the answer. Which columns exist is
  // settled here once, from the layout, and is the same for every element.
  StaffOutputs(std::size_t n, const StaffLayout& layout) : size(n) {
    Add("load");
    if (!layout.evaluate) Add("agents");
    if (layout.sizeLines) Add("lines");
    Add("scheduled");
    for (std::size_t k = 0; k < layout.levels; ++k) {
      Add(k == 0 ? "service_level" : "service_level_" + std::to_string(k + 1));
    }
    Add("asa");
    Add("occupancy");
    Add("p_wait");
    if (layout.onLines) Add("blocking");
    if (layout.redials) {
      Add("total_offered");
      Add("lost_share");
    }
    if (layout.patience) {
      Add("abandon");
      if (layout.within) Add("abandoned_within");
      Add("abandoned_calls");
      Add("mean_wait");
    }
    if (layout.evaluate) {
      // The two yes-or-no columns belong to evaluation only, and stable is left out when patience
      // is given.
      meets = py::array_t<bool>(static_cast<py::ssize_t>(n));
      if (!layout.patience) stable = py::array_t<bool>(static_cast<py::ssize_t>(n));
    }
  }

  // Element i's answer, NaN where it has no such measure.
  void Put(std::size_t i, const Staffing& row) {
    // Each number is set whatever the layout, because Set ignores a name that has no column. The
    // conditions for the numeric columns are thus kept in the constructor alone.
    Set("load", i, row.load);
    Set("agents", i, row.agents);
    Set("lines", i, row.lines.value_or(kNaN));
    Set("scheduled", i, row.scheduled);
    // The measures may be missing as a whole, and inside them the line and abandonment parts too;
    // whatever is missing gives NaN in the columns that depend on it.
    const auto& m = row.measures;
    for (std::size_t k = 0; k < levelNames.size(); ++k) {
      Set(levelNames[k], i, m && k < m->serviceLevels.size() ? m->serviceLevels[k] : kNaN);
    }
    Set("asa", i, m ? m->asa : kNaN);
    Set("occupancy", i, m ? m->occupancy : kNaN);
    Set("p_wait", i, m ? m->pWait : kNaN);
    const std::optional<LineMeasures> l = m ? m->lines : std::nullopt;
    Set("blocking", i, l ? l->blocking : kNaN);
    Set("total_offered", i, l ? l->totalOffered : kNaN);
    Set("lost_share", i, l ? l->lostShare : kNaN);
    const std::optional<Abandonment> a = m ? m->abandonment : std::nullopt;
    Set("abandon", i, a ? a->abandon : kNaN);
    Set("abandoned_within", i, a ? a->abandonedWithin.value_or(kNaN) : kNaN);
    Set("abandoned_calls", i, a ? a->abandonedCalls : kNaN);
    Set("mean_wait", i, a ? a->meanWait : kNaN);
    if (meetsData != nullptr) meetsData[i] = row.meetsTargets;
    if (stableData != nullptr) stableData[i] = row.Stable();
  }

  // Element i has a NaN among its inputs.
  void PutNaN(std::size_t i) {
    for (auto& [name, out] : data) out[i] = kNaN;
    // A bool has no NaN, so an element with a NaN input reads false here; the NaN in its numeric
    // columns tells why.
    if (meetsData != nullptr) meetsData[i] = false;
    if (stableData != nullptr) stableData[i] = false;
  }

  // Must run after construction and before the first Put or PutNaN, with the GIL held. Until then
  // data is empty and Set would drop each value without an error.
  void Open() {
    for (auto& [name, array] : arrays) data[name] = array.mutable_data();
    if (meets) meetsData = meets->mutable_data();
    if (stable) stableData = stable->mutable_data();
  }

  // Walks order, since the map sorts its keys by name. Needs the GIL, as it builds Python objects.
  py::dict Dict() const {
    py::dict answer;
    for (const std::string& name : order) answer[name.c_str()] = arrays.at(name);
    if (meets) answer["meets_targets"] = *meets;
    if (stable) answer["stable"] = *stable;
    return answer;
  }

 private:
  void Add(const std::string& name) {
    arrays.emplace(name, Array(static_cast<py::ssize_t>(size)));
    order.push_back(name);
    // A prefix test: service_level and service_level_2 both pass, and levelNames ends up in level
    // order.
    if (name.rfind("service_level", 0) == 0) levelNames.push_back(name);
  }
  void Set(const std::string& name, std::size_t i, double value) {
    const auto at = data.find(name);
    if (at != data.end()) at->second[i] = value;
  }

  std::size_t size;
  std::map<std::string, Array> arrays;
  std::map<std::string, double*> data;
  std::vector<std::string> order;
  std::vector<std::string> levelNames;
  std::optional<py::array_t<bool>> meets;
  std::optional<py::array_t<bool>> stable;
  // Null while the matching column is absent, which is how Put and PutNaN know to skip it.
  bool* meetsData = nullptr;
  bool* stableData = nullptr;
};

py::dict Staff(const py::dict& given, std::size_t levels, bool fractional,
               const std::string& basisName) {
  // Checked first, so a wrong basis is refused even when there are no elements.
  const ServiceLevelBasis basis = BasisNamed(basisName);
  const StaffInputs inputs(given, levels);
  const bool evaluate = inputs.Has("agents");
  const bool onLines = inputs.Has("lines") || inputs.Has("max_blocking_percent");
  // For example, max_blocking_percent without lines sets onLines and sizeLines, so both lines and
  // blocking are columns; with lines also given, sizeLines is false and only blocking remains.
  const StaffLayout layout{.levels = levels,
                           .evaluate = evaluate,
                           .patience = inputs.Has("patience"),
                           .within = levels > 0 || inputs.Has("short_abandon"),
                           .onLines = onLines,
                           .sizeLines = onLines && !inputs.Has("lines"),
                           .redials = inputs.Has("redial_percent")};
  StaffOutputs outputs(inputs.Size(), layout);
  outputs.Open();
  {
    // Request, Put and PutNaN work on bare pointers and standard containers, so the loop needs no
    // GIL; Dict runs after the block has taken it back.
    const py::gil_scoped_release released;
    StaffingRequest request;
    for (std::size_t i = 0; i < inputs.Size(); ++i) {
      if (!inputs.Request(i, request, fractional, basis)) {
        outputs.PutNaN(i);
        continue;
      }
      outputs.Put(i, evaluate ? EvaluateAgents(request, inputs.Agents(i)) : AgentsNeeded(request));
    }
  }
  return outputs.Dict();
}

}  // namespace

void AddStaffing(py::module_& module) {
  module.def("staff", &Staff, py::arg("inputs"), py::arg("levels"), py::arg("fractional"),
             py::arg("basis"),
             "The staffing of each element: a dict of the staff command's result columns.");
}

}  // namespace zephrolantimax::python
