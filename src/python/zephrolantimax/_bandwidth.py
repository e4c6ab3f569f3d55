"""zephrolantimax.bandwidth: the bandwidth command of the command line as a
function."""

import re as _re

from . import _arrays, _core


def _whole_count(x):
    return (x >= 0) & (x <= 1e9) & (x // 1 == x)


def bandwidth(*, codec, link="ethernet", ipv6=False, srtp=False, crtp=False, codec_kbps=None,
              ptime=None, channels=None, link_kbps=None):
    if (channels is None) == (link_kbps is None):
        raise ValueError("give channels or link_kbps, one of them")
    settings = _core.CallSettings()
    settings.codec = str(codec)
    settings.link = str(link)
    settings.ipv6 = bool(ipv6)
    settings.srtp = bool(srtp)
    settings.crtp = bool(crtp)
    given = dict(codec_kbps=codec_kbps, ptime=ptime, channels=channels, link_kbps=link_kbps)
    rules = dict(codec_kbps=_arrays.POSITIVE, ptime=_arrays.POSITIVE,
                 channels=(_whole_count, "must be a whole number of circuits from 0 to 1e9"),
                 link_kbps=_arrays.NOT_NEGATIVE)
    names = [n for n, v in given.items() if v is not None]
    for name in names:
        _arrays.check(name, given[name], *rules[name])
    values = [given[n] for n in names]
    plain = all(_arrays.is_plain(v) for v in values)
    flat, shape = _arrays.arrays(values)
    if not names:
        flat, shape = [], ()
    try:
        answer = _core.bandwidth(settings, dict(zip(names, flat)))
    except ValueError as refused:
        # The command line's options, as this function's keywords.
        raise ValueError(_re.sub(r"--([a-z][a-z-]*)", lambda m: m.group(1).replace("-", "_"),
                                 str(refused))) from None
    if plain:
        return {name: column.reshape(()).item() for name, column in answer.items()}
    return {name: column.reshape(shape) for name, column in answer.items()}


def _doc():
    described = _core.call_settings()
    codecs = "\n".join(f"        {c['name']}: {c['help']}" for c in described["codecs"])
    return f"""What voice calls take on the network, one direction: the kbit/s of a
number of simultaneous calls (channels=...), or how many calls fit a link
(link_kbps=...): the bandwidth command of the command line. A call sends one
packet every ptime: its payload the codec's rate x ptime / 8 bytes, rounded
up, under RTP 12 + UDP 8 + IPv4 20 bytes (IPv6 40), SRTP's 10-byte tag or
cRTP's 2 bytes in place of them all, and the link's own bytes.

Arguments (keywords, the command line's options):
    codec: the codec, one of
{codecs}
    link: the link, its bytes per packet: {", ".join(described["links"])}
        (default ethernet)
    ipv6, srtp, crtp: IPv6 headers, SRTP's tag, compressed RTP/UDP/IP
        headers (crtp only with link="ppp")
    codec_kbps: the codec's rate in kbit/s, in place of its own (needed for
        opus) (> 0)
    ptime: the packetisation time in ms (default 20; 30 for g723.1 and for
        ilbc at 13.33 kbit/s) (> 0)
    channels: the number of simultaneous calls (a whole number, >= 0), or
    link_kbps: the link's kbit/s in one direction: how many calls fit (>= 0)

codec_kbps, ptime, channels and link_kbps may be arrays; they broadcast as
NumPy broadcasts.

Returns a dict of codec_kbps, ptime, calls (with link_kbps: the most that
fit), payload_bytes, packet_bytes, packets_per_second, kbps_per_call and
kbps (all the calls), each a float of the broadcast shape.

Raises ValueError with the command line's message for what cannot be sent so
(an unknown codec or link, opus without codec_kbps, a ptime above 1000 ms,
iLBC at another ptime than 20 or 30 ms); an element with NaN among its
inputs is NaN in every result.

    >>> zx.bandwidth(codec="g729", channels=10)["kbps"]
    312.0
"""


bandwidth.__doc__ = _doc()
