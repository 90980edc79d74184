"""A real screen reader for the end-to-end tests: Debian's Orca, speaking through
speech-dispatcher and espeak-ng to no sound card, on the private session bus the
caller runs in, with its debug log read line by line as Orca writes it.

Orca writes its debug log through Python's default buffering, which holds a
file's lines until some kilobytes have gathered; a terminal is written line by
line. So the log given to Orca is a pseudo-terminal, and a thread here reads
every line from its other end as soon as Orca has written it, with nothing
waited for by the clock."""
import os
import pty
import re
import shutil
import subprocess
import threading
import time
import tty

WAIT = 20  # seconds for any one thing Orca does

# espeak-ng through speech-dispatcher's libao output, whose "null" driver takes
# the sound and plays it nowhere: the whole speech stack runs without a sound card.
SPEECHD_CONF = """\
LogLevel 3
LogDir "{logs}"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
"""

# Orca as a user starts it the first time, with speech on and nothing to ask.
ORCA_SETTINGS = """\
{
  "general": {
    "enableSpeech": true,
    "enableBraille": false,
    "enableBrailleMonitor": false,
    "speechServerFactory": "orca.speechdispatcherfactory",
    "firstStart": false
  },
  "keybindings": {},
  "pronunciations": {},
  "profiles": {
    "default": {"profile": ["Default", "default"]}
  }
}
"""


class OrcaLog:
    """The lines of Orca's debug log, gathered as Orca writes them."""

    def __init__(self, master, copy_path):
        self._master = master
        self._lines = []
        self._partial = b""
        self._changed = threading.Condition()
        self._copy = open(copy_path, "w", encoding="utf-8")
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:  # Orca closed its end
                chunk = b""
            if not chunk:
                break
            data = self._partial + chunk
            *whole, self._partial = data.split(b"\n")
            lines = [w.decode("utf-8", "replace").rstrip("\r") for w in whole]
            for line in lines:
                self._copy.write(line + "\n")
            self._copy.flush()
            with self._changed:
                self._lines.extend(lines)
                self._changed.notify_all()
        with self._changed:
            self._closed = True
            self._changed.notify_all()

    _closed = False

    def mark(self):
        """Where the log stands now, to read what comes after it."""
        with self._changed:
            return len(self._lines)

    def lines(self, since=0):
        with self._changed:
            return list(self._lines[since:])

    def wait(self, predicate, since=0, seconds=WAIT):
        """Waits until predicate(lines since the mark) holds, for at most the given
        seconds; returns whether it held."""
        deadline = time.monotonic() + seconds
        with self._changed:
            while not predicate(self._lines[since:]):
                left = deadline - time.monotonic()
                if left <= 0 or self._closed:
                    return predicate(self._lines[since:])
                self._changed.wait(left)
            return True


# "SPEECH OUTPUT: 'words'" and the voice after the closing quote, as a list or a dict.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?[\[{].*$")


def speech_of(lines):
    """What Orca spoke in the given log lines, one string per utterance."""
    spoken = []
    for line in lines:
        found = SPEECH.search(line)
        if found:
            spoken.append(found.group(1))
    return spoken


class OrcaSession:
    """speech-dispatcher and Orca, started in a private folder and ended together."""

    def __init__(self, folder):
        self.folder = folder
        self._orca = None
        self._speechd = None
        self.log = None

    def start(self):
        home = os.path.join(self.folder, "home")
        config = os.path.join(self.folder, "speechd")
        prefs = os.path.join(self.folder, "orca-prefs")
        logs = os.path.join(self.folder, "speechd-logs")
        for d in (home, config, prefs, logs, os.path.join(home, ".config"),
                  os.path.join(home, ".local", "share"), os.path.join(home, "runtime")):
            os.makedirs(d, exist_ok=True)
        os.chmod(os.path.join(home, "runtime"), 0o700)
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(logs=logs))
        socket = os.path.join(self.folder, "speechd.sock")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
                   SPEECHD_ADDRESS="unix_socket:" + socket, LANG="C.UTF-8")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        self._speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--communication-method", "unix_socket",
             "--socket-path", socket, "--config-dir", config, "--timeout", "0",
             "--log-dir", logs],
            env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(logs, "stderr"), "w"))
        deadline = time.monotonic() + WAIT
        while not os.path.exists(socket):
            if time.monotonic() > deadline or self._speechd.poll() is not None:
                raise RuntimeError("speech-dispatcher did not start")
            time.sleep(0.05)
        master, slave = pty.openpty()
        tty.setraw(slave)
        self.log = OrcaLog(master, os.path.join(self.folder, "orca-debug.log"))
        self._orca = subprocess.Popen(
            ["orca", "--user-prefs", prefs, "--debug-file", os.ttyname(slave)],
            env=env, stdin=subprocess.DEVNULL, stdout=slave, stderr=slave,
            start_new_session=True)
        os.close(slave)

    def stop(self):
        for process in (self._orca, self._speechd):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(WAIT)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def tools_missing():
    return [t for t in ("orca", "speech-dispatcher", "espeak-ng") if shutil.which(t) is None]
