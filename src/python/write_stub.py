"""Writes the .pyi stub of the built zephrolantimax package from the package
itself: one class per model submodule, its functions with their signatures
and docstrings.

    PYTHONPATH=build/release/python python3 write_stub.py OUT.pyi
"""

import inspect
import sys

# The package built, not its sources beside this script.
sys.path.pop(0)
import zephrolantimax  # noqa: E402


# The arguments of staff and bandwidth that are no numbers.
TEXTS = {"sl": "str | tuple[Number, Number] | numpy.typing.ArrayLike | None = None",
         "sl_basis": 'str = "offered"', "codec": "str", "link": 'str = "ethernet"'}
FLAGS = {"fractional", "ipv6", "srtp", "crtp"}


def annotation(name, default):
    if name in FLAGS:
        return "bool = False"
    if name in TEXTS:
        return TEXTS[name]
    if default is None:
        return "Number | None = None"
    return "Number"


def function_lines(name, function, indent):
    arguments = "*, " + ", ".join(
        f"{p.name}: {annotation(p.name, p.default)}"
        for p in inspect.signature(function).parameters.values())
    returns = "Answer" if "Returns a dict" not in function.__doc__ else "dict[str, Answer]"
    doc = function.__doc__.replace('"""', "'''")
    return [f"{indent}def {name}({arguments}) -> {returns}:",
            f'{indent}    """' + doc.replace("\n", f"\n{indent}    ") + '"""']


def main(path):
    lines = [
        '"""' + zephrolantimax.__doc__.strip().splitlines()[0] + '"""',
        "",
        "from typing import Any",
        "",
        "import numpy",
        "import numpy.typing",
        "",
        "Number = float | numpy.typing.ArrayLike",
        "Answer = float | numpy.ndarray",
        "",
        "__version__: str",
        "",
    ]
    for name in zephrolantimax.__all__:
        module = getattr(zephrolantimax, name)
        if callable(module):
            lines += function_lines(name, module, "") + [""]
            continue
        cls = "_" + "".join(part.capitalize() for part in name.split("_"))
        lines.append(f"class {cls}:")
        lines.append(f'    """{module.__doc__.splitlines()[0]}"""')
        for verb in module.__all__:
            lines.append("    @staticmethod")
            lines += function_lines(verb, getattr(module, verb), "    ")
        lines.append("")
        lines.append(f"{name}: {cls}")
        lines.append("")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
