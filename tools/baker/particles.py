"""Bakes each table of a particles.toml into a particle property list; see assets/README.md."""

import functools
import plistlib
import tomllib

from .jobs import BAKER, BakeError, Job

# A source key holds a value, or [value, variance]; its second name here is the variance's.
_VARIED = {
    "life": ("particleLifespan", "particleLifespanVariance"),
    "angle": ("angle", "angleVariance"),
    "speed": ("speed", "speedVariance"),
    "start_size": ("startParticleSize", "startParticleSizeVariance"),
    "end_size": ("finishParticleSize", "finishParticleSizeVariance"),
    "start_spin": ("rotationStart", "rotationStartVariance"),
    "end_spin": ("rotationEnd", "rotationEndVariance"),
    "spread": ("sourcePositionVariancex", "sourcePositionVariancey"),
    "gravity": ("gravityx", "gravityy"),
}
_COLOURS = {
    "start_colour": ("startColor", [1, 1, 1, 1]),
    "start_colour_variance": ("startColorVariance", [0, 0, 0, 0]),
    "end_colour": ("finishColor", [1, 1, 1, 0]),
    "end_colour_variance": ("finishColorVariance", [0, 0, 0, 0]),
}
_PLAIN = {"picture": "textureFileName", "count": "maxParticles", "duration": "duration",
          "rate": "emissionRate", "moves_with_parent": "movesWithParent"}


def plan(sources):
    return [Job(path, [path, BAKER / "particles.py"], functools.partial(_bake, path))
            for path in sorted(sources.rglob("particles.toml"))]


def _bake(path, out):
    for name, table in tomllib.loads(path.read_text()).items():
        (out / f"{name}.plist").write_bytes(plistlib.dumps(_definition(name, table)))


def _definition(name, table):
    if unknown := table.keys() - _VARIED.keys() - _COLOURS.keys() - _PLAIN.keys() - {"tints"}:
        raise BakeError(f"{name}: unknown keys {sorted(unknown)}")
    if absent := {"picture", "count", "life", "start_size"} - table.keys():
        raise BakeError(f"{name}: missing keys {sorted(absent)}")
    table = {"duration": -1, "end_size": -1, **table}
    definition = {key: table[source] for source, key in _PLAIN.items() if source in table}
    for source, keys in _VARIED.items():
        value = table.get(source, 0)
        definition.update(zip(keys, value if isinstance(value, list) else [value, 0], strict=True))
    for source, (key, default) in _COLOURS.items():
        channels = [key + channel for channel in ("Red", "Green", "Blue", "Alpha")]
        definition.update(zip(channels, table.get(source, default), strict=True))
    if "tints" in table:
        definition["tints"] = [_tint(text) for text in table["tints"]]
    return definition


def _tint(text):
    values = bytes.fromhex(text.removeprefix("#"))
    return {channel: value / 255 for channel, value in zip(("Red", "Green", "Blue"), values, strict=True)}
