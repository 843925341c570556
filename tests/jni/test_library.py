"""Runs the Java host beside this file on a real JVM. The argument is the build folder."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
BUILD = Path(sys.argv.pop(1)).resolve()
LIBRARY = BUILD / "libpebblecove.so"


class Library(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.classes = self.scratch / "classes"
        self.settings = self.scratch / "saved é \U0001F431" / "settings.json"
        self.settings.parent.mkdir()
        self.compile("src")

    def compile(self, folder):
        subprocess.run(["javac", "-cp", self.classes, "-d", self.classes, *(HERE / folder).rglob("*.java")],
                       check=True)

    def run_host(self, scenario, language="en"):
        done = subprocess.run(
            ["java", "-Xcheck:jni", f"-Dlanguage={language}", "-cp", self.classes, "check.Host", scenario, LIBRARY,
             BUILD / "tests/libtest-surface.so", BUILD / "assets", self.settings.parent],
            env={**os.environ, "SDL_AUDIODRIVER": "dummy", "LC_ALL": "C.UTF-8"}, cwd=self.scratch, timeout=300,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)
        self.assertNotRegex(done.stdout, "WARNING|Warning: SIG|FATAL")  # what -Xcheck:jni finds
        return done.stdout

    def test_exports_what_the_host_declares_and_nothing_else(self):
        declared = {"JNI_OnLoad"}
        for name in ("org/gfxcore/lib/GfxcoreRenderer", "com/zephyrlane/gfxcore/jni/AndroidJNI"):
            for rest in (HERE / "src" / f"{name}.java").read_text().split(" native void ")[1:]:
                declared.add(f"Java_{name.replace('/', '_')}_{rest.split('(')[0]}")
        exported = subprocess.check_output(["nm", "-D", "--defined-only", "-j", LIBRARY], text=True)
        self.assertEqual(set(exported.split()), declared)

    def test_launch_reports_the_language_and_a_stored_choice_survives(self):
        self.assertRegex(self.run_host("launch"),
                         r"\[getLanguageCode\(\), call_multilang\(13\), setTrackerWithTrackingId\(.*\), hideMore\(\)")
        self.assertNotIn("call_multilang(13)", self.run_host("launch", language="de"))
        stored = json.loads(self.settings.read_text())
        self.settings.write_text(json.dumps({**stored, "IsLocalAppLanguage": True, "MyMultiLanguageID": 19}))
        for _ in range(2):
            self.assertIn("call_multilang(19)", self.run_host("launch"))

    def test_plays_from_the_title_into_a_phase(self):
        self.run_host("play")

    def test_notices_from_another_thread(self):
        log = self.run_host("notices")
        self.assertIn("Sharing Done", log)
        self.assertEqual([line for line in log.splitlines() if line.endswith(" View Scale")],
                         ["49 View Scale", "99 View Scale"])
        self.assertIs(json.loads(self.settings.read_text())["isAdColonyAdAvailable"], False)

    def test_picture_comes_back_on_a_new_context(self):
        self.run_host("newContext")

    def test_host_that_lacks_methods(self):
        self.compile("lacking")
        for name in ("Helper", "Activity", "GoogleAnalytics"):
            (self.classes / f"org/gfxcore/lib/Gfxcore{name}.class").unlink()
        log = self.run_host("lacking")
        self.assertIn("Failed to find static method of setTrackerWithTrackingId", log)
        self.assertIn("mainScreenTrue threw", log)


unittest.main()
