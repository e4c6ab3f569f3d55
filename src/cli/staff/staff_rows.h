#pragma once

// The rows of the staff command: each case's echo of its inputs, then what
// its agents achieve, and the total line of a day's forecast. csv and json
// carry shares (0.838789806060434) and seconds in full; the text form shows
// percent ("83.9 %"), seconds to a tenth ("10.6 s") and other numbers in six
// digits. Pure.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "bandwidth/call_bandwidth.h"
#include "cli/io/result_writer.h"
#include "cli/staff/staff_inputs.h"
#include "staffing/day_total.h"
#include "staffing/max_load.h"
#include "staffing/staffing.h"

namespace zx {

// What every row may hold, settled before the first one is answered.
struct StaffLayout {
  // The inputs given, as options or columns of an input file, and the width
  // of their echo in the text form.
  std::array<bool, kStaffInputCount> given{};
  std::array<std::size_t, kStaffInputCount> widths{};
  bool evaluate = false;     // the agents are given: evaluated, not sized
  bool abandonment = false;  // a patience is given: rows of Erlang A
  bool erlangC = true;       // some row may have no patience
  bool total = false;        // csv and json end with the day's total rows
  bool solve = false;        // the largest calls the agents take (--solve calls)
  bool lines = false;        // lines or a blocking target are given: rows on finite lines
  bool redials = false;      // callers call again: total_offered, lost_share
  bool bandwidth = false;    // a codec is given: what the lines take on the network
  // The most service-level targets a case joins to its first with +: the
  // columns service_level_2, service_level_3, ...
  std::size_t moreServiceLevels = 0;

  bool Has(StaffInputId id) const { return given[static_cast<std::size_t>(id)]; }
};

// The columns: the inputs given, then load, agents (when sized), lines (on
// finite lines, unless given), scheduled, service_level (with a
// service-level target), asa, occupancy, p_wait; on finite lines blocking,
// and with redials total_offered and lost_share; with a patience abandon,
// abandoned_calls, mean_wait; with a codec kbps_per_call, peak_kbps and
// mean_kbps; when evaluating
// meets_targets and, where Erlang C rows may be, stable; with the total
// agent_hours, peak_agents and peak_scheduled.
std::vector<Column> StaffColumns(const StaffLayout& layout);

// The echo of a case's inputs, as given.
Fields StaffInputFields(const StaffCase& c);

// The results of an answered case. A queue that grows without end (Erlang C
// on no more agents than Erlangs) has only its load, agents, scheduled,
// meets_targets false and stable false ("false: agents <= load, the queue
// grows without end" in text).
// call: what one call takes on the network, with a codec.
Fields StaffResultFields(const staffing::StaffingRow& row, const StaffLayout& layout,
                         const bandwidth::CallBandwidth* call = nullptr);

// The results of --solve calls: max_calls, max_load, then the results of the
// agents at max_calls.
Fields StaffLimitFields(const staffing::LoadLimit& limit, const StaffLayout& layout,
                        const bandwidth::CallBandwidth* call = nullptr);

// The text form's last line for a day's forecast: "total of 48 intervals:
// 9610 calls, 452.5 agent-hours scheduled, service level 84.7 %, ASA 11.2 s,
// 215.3 abandoned calls" (abandoned calls only with a patience; a service
// level or ASA that no weighting gives is "not known"). failed: the
// intervals that could not be answered, which the totals leave out.
std::string StaffTotalLine(const staffing::DayTotal& total, int answered, int failed);

// The day's total as csv and json rows, one per distinct service-level
// target (one without a target where no interval has one): its inputs
// (start "total", the target, the calls of that target's intervals) and its
// results (agent_hours, that target's service_level, the stable intervals'
// asa, occupancy, abandoned_calls, peak_agents, peak_scheduled).
std::vector<std::pair<Fields, Fields>> StaffTotalRows(const staffing::DayTotal& total);

// The text form's pictures.
std::string PercentText(double share);    // "83.9 %"
std::string SecondsText(double seconds);  // "10.6 s"

}  // namespace zx
