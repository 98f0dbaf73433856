"""Which step of tools/scenegen/all.py wrote which file, so that a file written by two steps (one step
editing what another wrote) is refused, naming the file and its writers:

    written = Writers(root, ["assets", "tests/play/scripts"])
    with written.step("story.py"):
        subprocess.run([sys.executable, "tools/scenegen/story.py"], check=True)
    written.refuse()

A file counts as written by a step when, across the step, it appears, goes, or changes its bytes, its
inode or its modification time (written again with the same bytes). Each step is a process of its own,
so two steps' writes of one file are never within one tick of the file system's clock."""
import contextlib
import hashlib
import os
import sys


class Writers:
    def __init__(self, root, folders):
        self.root, self.folders = root, folders
        self.by = {}  # file (from root, with "/") -> the steps that wrote it, in their order
        self.last = None

    def state(self):
        files = {}
        for top in self.folders:
            for folder, _, names in os.walk(os.path.join(self.root, top)):
                for name in names:
                    path = os.path.join(folder, name)
                    st = os.lstat(path)
                    with open(path, "rb") as f:
                        digest = hashlib.sha256(f.read()).digest()
                    files[os.path.relpath(path, self.root).replace(os.sep, "/")] = (
                        st.st_ino, st.st_mtime_ns, st.st_size, digest)
        return files

    @contextlib.contextmanager
    def step(self, name):
        """Records the files written while the body runs as written by name."""
        before = self.last if self.last is not None else self.state()
        self.last = None
        yield
        after = self.state()
        for path in sorted(before.keys() | after.keys()):
            if before.get(path) != after.get(path):
                self.by.setdefault(path, []).append(name)
        self.last = after

    def twice(self):
        """{file: its writers} for each file written by more than one step."""
        return {path: steps for path, steps in self.by.items() if len(steps) > 1}

    def refuse(self):
        found = self.twice()
        if found:
            sys.exit("\n".join("tools/scenegen/all.py: %s is written by %s: one step writes each file"
                               % (path, ", then ".join(steps)) for path, steps in sorted(found.items())))
