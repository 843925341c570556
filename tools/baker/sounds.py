"""Plans the voice script and the sound recipes under assets/sounds/; see assets/README.md.

Planning reads the sources as text. NumPy is loaded only by the jobs that have to run.
"""

import ast
import functools
import tomllib

from .jobs import BAKER, BakeError, Job, blaming, load_script

_VOICE_CODE = [BAKER / name for name in ("sounds.py", "audio.py", "mastering.py", "speech.py")]
_RECIPE_CODE = [*_VOICE_CODE, BAKER / "synth.py", BAKER / "music.py"]


def plan(sources):
    folder = sources / "sounds"
    jobs = []
    for path in sorted(folder.glob("*.toml")):
        with blaming(path):
            jobs += [Job(path, _VOICE_CODE, functools.partial(_bake_line, **line), repr(line))
                     for line in read_script(path)]
    for path in sorted(folder.glob("*.py")):
        with blaming(path):
            jobs += _plan_recipes(path)
    return jobs


def read_script(path):
    """The rows of a voice script, each with its speaker's settings in place of the name."""
    script = tomllib.loads(path.read_text())
    lines = []
    for table in ("lines", "echoes"):
        for name, row in script.get(table, {}).items():
            if not isinstance(row, list) or len(row) != 3:
                raise BakeError(f"{name}: expected [speaker, seconds, line]")
            speaker, limit, text = row
            if speaker not in script["speakers"]:
                raise BakeError(f"{name}: unknown speaker {speaker}")
            lines.append(dict(name=name, speaker=script["speakers"][speaker], limit=limit,
                              text=text, echo=table == "echoes"))
    return lines


def _bake_line(out, name, speaker, limit, text, echo):
    from . import mastering, speech
    voice = speech.say(text, within=limit, **speaker)
    voice = mastering.set_level(voice, speech.LEVEL)
    mastering.save(speech.echo(voice) if echo else voice, out / name, limit=limit)


def _plan_recipes(path):
    """One job for each function marked @sound, hashed with the unmarked rest of its file."""
    recipes, rest = [], []
    for node in ast.parse(path.read_text(), path.name).body:
        marks = [mark for mark in getattr(node, "decorator_list", [])
                 if isinstance(mark, ast.Call) and ast.unparse(mark.func) == "sound"]
        (recipes if marks else rest).append(node)
    shared = "".join(map(ast.dump, rest))
    return [Job(path, _RECIPE_CODE + _tunes_named(node, path.parent),
                functools.partial(_bake_recipe, path, node.name), shared + ast.dump(node))
            for node in recipes]


def _tunes_named(function, folder):
    return [folder / node.value for node in ast.walk(function)
            if isinstance(node, ast.Constant) and str(node.value).endswith(".abc")]


def _bake_recipe(path, function, out):
    getattr(load_script(path), function)(out)
