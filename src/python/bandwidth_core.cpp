// The bandwidth of the module's compiled core: the call's settings shared,
// its numbers (codec_kbps, ptime, channels or link_kbps) an element each,
// with the GIL released, the answers as the bandwidth command's columns.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core_parts.h"
#include "zephrolantimax/bandwidth.h"

namespace py = pybind11;

namespace zephrolantimax::python {

namespace {

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The order here must match the order of the writes to data[k] in Bandwidth, because the columns
// are filled by position and only named by this list.
constexpr const char* kResults[] = {"codec_kbps",    "ptime",        "calls",
                                    "payload_bytes", "packet_bytes", "packets_per_second",
                                    "kbps_per_call", "kbps"};

py::dict Bandwidth(const CallSettings& shared, const py::dict& given) {
  // Keeps each converted array alive until the function returns, since the loop reads through bare
  // pointers into their buffers. Growth of the vector moves the handles and leaves the buffers
  // where they are.
  std::vector<Array> arrays;
  std::optional<std::size_t> size;
  auto take = [&](const char* name) -> const double* {
    if (!given.contains(name)) return nullptr;
    arrays.push_back(given[name].cast<Array>());
    if (size && static_cast<std::size_t>(arrays.back().size()) != *size) {
      throw py::value_error("inputs of unequal lengths");
    }
    size = static_cast<std::size_t>(arrays.back().size());
    return arrays.back().data();
  };
  const double* codecKbps = take("codec_kbps");
  const double* ptime = take("ptime");
  const double* channels = take("channels");
  const double* linkKbps = take("link_kbps");
  // link_kbps wins when both are given: channels must then still match in length, but its values
  // are not read, so a NaN there has no effect.
  const double* calls = linkKbps != nullptr ? linkKbps : channels;
  const bool fit = linkKbps != nullptr;
  const std::size_t n = size.value_or(0);
  std::vector<Array> out;
  std::vector<double*> data;
  std::vector<std::string> names;
  for (const char* name : kResults) {
    if (!fit && std::string(name) == "calls") continue;
    out.emplace_back(static_cast<py::ssize_t>(n));
    data.push_back(out.back().mutable_data());
    names.emplace_back(name);
  }
  {
    // From here to the end of the block only plain memory is touched; the arrays were made, and
    // their pointers taken, while the GIL was held.
    const py::gil_scoped_release released;
    // A private copy, so the columns can overwrite codecKbps and ptime element by element without
    // changing the caller's object; a column not given leaves the shared value for all elements.
    CallSettings settings = shared;
    for (std::size_t i = 0; i < n; ++i) {
      bool number = calls == nullptr || !std::isnan(calls[i]);
      if (codecKbps != nullptr) {
        settings.codecKbps = codecKbps[i];
        number = number && !std::isnan(codecKbps[i]);
      }
      if (ptime != nullptr) {
        settings.ptime = ptime[i];
        number = number && !std::isnan(ptime[i]);
      }
      if (!number) {
        for (double* column : data) column[i] = kNaN;
        continue;
      }
      const CallBandwidth call = BandwidthPerCall(settings);
      const double count = fit ? CallsThatFit(call, calls[i]) : calls[i];
      // k steps over the columns in use: kbps lands at index 7 when a link is given and at 6
      // otherwise, as the calls column is then left out.
      std::size_t k = 0;
      // Taken from the result and not from the inputs, so these two columns are filled even when
      // neither was given per element.
      data[k++][i] = call.codecKbps;
      data[k++][i] = call.ptime;
      if (fit) data[k++][i] = count;
      data[k++][i] = call.payloadBytes;
      data[k++][i] = call.packetBytes;
      data[k++][i] = call.packetsPerSecond;
      data[k++][i] = call.kbpsPerCall;
      data[k][i] = GroupKbps(call, count);
    }
  }
  py::dict answer;
  for (std::size_t k = 0; k < names.size(); ++k) answer[names[k].c_str()] = out[k];
  return answer;
}

py::dict Describe() {
  py::list codecs;
  for (const CodecInfo& c : Codecs()) {
    codecs.append(py::dict(py::arg("name") = std::string(c.name), py::arg("kbps") = c.kbps,
                           py::arg("ptime") = c.defaultPtime,
                           py::arg("help") = std::string(c.help)));
  }
  py::list links;
  for (const std::string_view link : LinkNames()) links.append(std::string(link));
  return py::dict(py::arg("codecs") = codecs, py::arg("links") = links);
}

}  // namespace

void AddBandwidth(py::module_& module) {
  // codecKbps and ptime are not attributes here; Bandwidth sets them from its input columns.
  py::class_<CallSettings>(module, "CallSettings")
      .def(py::init<>())
      .def_readwrite("codec", &CallSettings::codec)
      .def_readwrite("link", &CallSettings::link)
      .def_readwrite("ipv6", &CallSettings::ipv6)
      .def_readwrite("srtp", &CallSettings::srtp)
      .def_readwrite("crtp", &CallSettings::crtp);
  module.def("bandwidth", &Bandwidth, py::arg("settings"), py::arg("inputs"),
             "The bandwidth of each element: a dict of the bandwidth command's result columns.");
  module.def("call_settings", &Describe, "The codecs and the links, in order.");
}

}  // namespace zephrolantimax::python
