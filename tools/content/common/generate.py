"""Writes the rig as JSON for the engine and the scene builders."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import rig    # noqa: E402
import style  # noqa: E402


def main():
    style.write_json(style.assets_path("rig", "face.json"), rig.face_json())
    style.write_json(style.assets_path("rig", "body.json"), rig.body_json())


if __name__ == "__main__":
    main()
