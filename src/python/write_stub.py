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


def annotation(name, default):
    if name == "fractional":
        return "bool = False"
    if default is None:
        return "Number | None = None"
    return "Number"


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
        cls = "_" + "".join(part.capitalize() for part in name.split("_"))
        lines.append(f"class {cls}:")
        lines.append(f'    """{module.__doc__.splitlines()[0]}"""')
        for verb in module.__all__:
            function = getattr(module, verb)
            arguments = "*, " + ", ".join(
                f"{p.name}: {annotation(p.name, p.default)}"
                for p in inspect.signature(function).parameters.values())
            returns = "Answer" if "Returns a dict" not in function.__doc__ else "dict[str, Answer]"
            doc = function.__doc__.replace('"""', "'''")
            lines.append("    @staticmethod")
            lines.append(f"    def {verb}({arguments}) -> {returns}:")
            lines.append('        """' + doc.replace("\n", "\n        ") + '"""')
        lines.append("")
        lines.append(f"{name}: {cls}")
        lines.append("")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
