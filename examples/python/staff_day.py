"""A day's forecast of half-hour intervals, staffed in one call: 80 % of the
calls answered within 20 s, 30 % shrinkage.

    PYTHONPATH=build/release/python python3 examples/python/staff_day.py [FORECAST]
"""

import pathlib
import sys

import pandas

import zephrolantimax as zx

forecast = sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "forecast.csv"
day = pandas.read_csv(forecast)  # start, calls, aht
staffed = day.join(pandas.DataFrame(
    zx.staff(calls=day["calls"], aht=day["aht"], sl="80/20", shrinkage_percent=30)))

print(staffed.loc[16:21, ["start", "calls", "aht", "agents", "scheduled", "service_level"]]
      .to_string(index=False))
busiest = staffed.loc[staffed["agents"].idxmax()]
print(f"busiest {busiest['start']}: {busiest['agents']:.0f} agents, "
      f"{busiest['scheduled']:.0f} scheduled")
print(f"the day: {staffed['calls'].sum()} calls, "
      f"{(staffed['scheduled'] * 30 / 60).sum():.1f} agent-hours scheduled")
