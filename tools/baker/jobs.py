"""Runs baking jobs in parallel and keeps their results under a hash of what went into them."""

import contextlib
import functools
import hashlib
import importlib.util
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import traceback
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable

BAKER = Path(__file__).resolve().parent


class BakeError(Exception):
    """A source cannot be baked; the message names the file and the reason."""


@dataclass
class Job:
    source: Path  # the file to blame when the job fails
    inputs: Iterable[Path]  # every file the result depends on, the baker's own code included
    run: Callable[[Path], None]  # writes the results into the empty folder it is given
    variant: str = ""  # tells apart jobs that have the same inputs

    def key(self):
        parts = sorted(_digest(path) for path in set(self.inputs))
        return hashlib.sha1("\n".join([self.variant, *parts]).encode()).hexdigest()


@functools.cache
def _digest(path):
    with blaming(path):
        return f"{path.name} {hashlib.sha1(path.read_bytes()).hexdigest()}"


@contextlib.contextmanager
def blaming(source):
    """Reports whatever goes wrong inside as a fault of this source file."""
    try:
        yield
    except BakeError as error:
        raise BakeError(error if str(error).startswith(str(source)) else f"{source}: {error}") from None
    except Exception as error:
        frames = [frame for frame in traceback.extract_tb(error.__traceback__)
                  if Path(frame.filename).parent == source.parent]
        place = f" ({Path(frames[-1].filename).name}, line {frames[-1].lineno})" if frames else ""
        raise BakeError(f"{source}: {type(error).__name__}: {error}{place}") from None


def run_program(*command, feed=None):
    """Runs a program and returns its output; a failure carries what the program said."""
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def files_in(*folders):
    return [path for folder in folders for path in sorted(folder.glob("*")) if path.is_file()]


def load_script(path):
    """Imports a Python source under assets/; it may import the scripts in its own folder."""
    loaded = set(sys.modules)
    sys.path.insert(0, str(path.parent))
    try:
        with blaming(path):
            description = importlib.util.spec_from_file_location(path.stem, path)
            module = importlib.util.module_from_spec(description)
            sys.modules[path.stem] = module
            description.loader.exec_module(module)
            return module
    finally:
        sys.path.pop(0)
        # Scripts in different folders may share a name.
        for name in set(sys.modules) - loaded:
            if Path(getattr(sys.modules[name], "__file__", None) or "/").parent == path.parent:
                del sys.modules[name]


_pending = []  # (job, folder) pairs, inherited by the forked workers


def _work(index):
    job, folder = _pending[index]
    with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
        results = Path(scratch) / "results"
        results.mkdir()
        with blaming(job.source):
            job.run(results)
        try:
            results.rename(folder)
        except OSError:
            if not folder.is_dir():  # else another bake sharing the cache got there first
                raise


def _publish(files, out):
    out.mkdir(parents=True, exist_ok=True)
    for stale in out.iterdir():
        if stale.name not in files or not stale.samefile(files[stale.name]):
            stale.unlink()
    for name, baked in files.items():
        if not (out / name).exists():
            try:
                os.link(baked, out / name)
            except OSError:
                shutil.copy(baked, out / name)


def bake(jobs, out, shared_cache, workers):
    """Makes `out` hold exactly the results of the jobs, running those not yet in the cache."""
    cache = shared_cache or out.with_name(out.name + "-cache")
    cache.mkdir(parents=True, exist_ok=True)
    planned = [(job, cache / job.key()) for job in jobs]
    _pending[:] = [(job, folder) for job, folder in planned if not folder.is_dir()]
    if _pending:
        with multiprocessing.get_context("fork").Pool(workers) as pool:
            for done, _ in enumerate(pool.imap_unordered(_work, range(len(_pending))), 1):
                if done % 25 == 0 or done == len(_pending):
                    print(f"baked {done} of {len(_pending)}", flush=True)

    files, makers = {}, {}
    for job, folder in planned:
        for baked in folder.iterdir():
            if baked.name in files:
                raise BakeError(f"{job.source}: {baked.name} is also made by {makers[baked.name]}")
            files[baked.name], makers[baked.name] = baked, job.source
    _publish(files, out)

    if not shared_cache:
        for unused in set(cache.iterdir()) - {folder for _, folder in planned}:
            shutil.rmtree(unused)
