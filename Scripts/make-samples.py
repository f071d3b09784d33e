#!/usr/bin/env python3
"""Writes the bundled sample library (Samples/Library) from nothing but the numbers below.

Every model is tiny and made here: a cube as OBJ, a lamp of two meshes and two materials as glTF,
a skinned arm with one animation as GLB, a crate as STL, and the cube again as FBX (text form), written by
Assimp's FBX exporter (Scripts/make-sample-fbx.cpp) from the OBJ. Run it again after a change:

    python3 Scripts/make-samples.py
"""
import base64
import json
import math
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIBRARY = os.path.join(ROOT, "Samples", "Library")

CUBE_CORNERS = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)]
# Quads, counter-clockwise seen from outside.
CUBE_QUADS = [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("ascii"))


def cube_obj():
    lines = ["# A unit cube: 8 corners, 6 quads.", "o Cube"]
    lines += ["v %g %g %g" % c for c in CUBE_CORNERS]
    lines += ["f %d %d %d %d" % tuple(i + 1 for i in q) for q in CUBE_QUADS]
    return "\n".join(lines) + "\n"


def crate_stl():
    out = ["solid Crate"]
    for q in CUBE_QUADS:
        for tri in ((q[0], q[1], q[2]), (q[0], q[2], q[3])):
            a, b, c = (CUBE_CORNERS[i] for i in tri)
            u = [b[k] - a[k] for k in range(3)]
            v = [c[k] - a[k] for k in range(3)]
            n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
            out.append("  facet normal %g %g %g" % n)
            out.append("    outer loop")
            out += ["      vertex %g %g %g" % (p[0] * 2, p[1] * 2, p[2] * 2) for p in (a, b, c)]
            out.append("    endloop")
            out.append("  endfacet")
    out.append("endsolid Crate")
    return "\n".join(out) + "\n"


class Buffer:
    """One glTF buffer with its views and accessors."""

    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, fmt, rows, component, kind, target=None, minmax=False):
        while len(self.data) % 4:
            self.data.append(0)
        offset = len(self.data)
        for row in rows:
            self.data += struct.pack("<" + fmt, *row)
        view = {"buffer": 0, "byteOffset": offset, "byteLength": len(self.data) - offset}
        if target:
            view["target"] = target
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(rows), "type": kind}
        if minmax:
            accessor["min"] = [min(r[k] for r in rows) for k in range(len(rows[0]))]
            accessor["max"] = [max(r[k] for r in rows) for k in range(len(rows[0]))]
        self.accessors.append(accessor)
        return len(self.accessors) - 1


FLOAT, USHORT, UBYTE = 5126, 5123, 5121
ARRAY, ELEMENTS = 34962, 34963


def box(x0, y0, z0, x1, y1, z1):
    corners = [(x1 if c[0] else x0, y1 if c[1] else y0, z1 if c[2] else z0) for c in CUBE_CORNERS]
    tris = []
    for q in CUBE_QUADS:
        tris += [(q[0], q[1], q[2]), (q[0], q[2], q[3])]
    return corners, tris


def lamp_gltf():
    buf = Buffer()
    meshes = []
    parts = [("Base", box(-0.5, 0, -0.5, 0.5, 0.2, 0.5), 0), ("Shade", box(-0.3, 1.0, -0.3, 0.3, 1.4, 0.3), 1)]
    for name, (positions, tris), material in parts:
        pos = buf.add("fff", positions, FLOAT, "VEC3", ARRAY, minmax=True)
        idx = buf.add("H", [(i,) for t in tris for i in t], USHORT, "SCALAR", ELEMENTS)
        meshes.append({"name": name, "primitives": [{"attributes": {"POSITION": pos}, "indices": idx, "material": material}]})
    doc = {
        "asset": {"version": "2.0", "generator": "Velquorin make-samples.py"},
        "scene": 0,
        "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Base", "mesh": 0}, {"name": "Shade", "mesh": 1}],
        "meshes": meshes,
        "materials": [
            {"name": "Metal", "pbrMetallicRoughness": {"baseColorFactor": [0.6, 0.6, 0.65, 1], "metallicFactor": 1, "roughnessFactor": 0.4}},
            {"name": "Cloth", "pbrMetallicRoughness": {"baseColorFactor": [0.9, 0.8, 0.5, 1], "metallicFactor": 0, "roughnessFactor": 0.9}},
        ],
        "buffers": [{"byteLength": len(buf.data), "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(buf.data)).decode("ascii")}],
        "bufferViews": buf.views,
        "accessors": buf.accessors,
    }
    return json.dumps(doc, indent=1) + "\n"


def arm_glb():
    """A strip of two segments bent by two joints, with one animation that waves the upper joint."""
    buf = Buffer()
    positions = [(x, y, 0.0) for y in (0.0, 1.0, 2.0) for x in (-0.2, 0.2)]
    tris = [(0, 1, 3), (0, 3, 2), (2, 3, 5), (2, 5, 4)]
    joints = [(0, 0, 0, 0)] * 2 + [(0, 1, 0, 0)] * 2 + [(1, 0, 0, 0)] * 2
    weights = [(1.0, 0.0, 0.0, 0.0)] * 2 + [(0.5, 0.5, 0.0, 0.0)] * 2 + [(1.0, 0.0, 0.0, 0.0)] * 2
    pos = buf.add("fff", positions, FLOAT, "VEC3", ARRAY, minmax=True)
    idx = buf.add("H", [(i,) for t in tris for i in t], USHORT, "SCALAR", ELEMENTS)
    jnt = buf.add("BBBB", joints, UBYTE, "VEC4", ARRAY)
    wgt = buf.add("ffff", weights, FLOAT, "VEC4", ARRAY)
    identity = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
    lowered = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1)  # column-major: the inverse of a lift by 1
    ibm = buf.add("16f", [identity, lowered], FLOAT, "MAT4")
    times = buf.add("f", [(0.0,), (0.5,), (1.0,)], FLOAT, "SCALAR", minmax=True)
    half = math.radians(30) / 2
    rotations = buf.add("ffff", [(0, 0, 0, 1), (0, 0, math.sin(half), math.cos(half)), (0, 0, 0, 1)], FLOAT, "VEC4")
    doc = {
        "asset": {"version": "2.0", "generator": "Velquorin make-samples.py"},
        "scene": 0,
        "scenes": [{"nodes": [0, 1]}],
        "nodes": [
            {"name": "Arm", "mesh": 0, "skin": 0},
            {"name": "Shoulder", "children": [2]},
            {"name": "Elbow", "translation": [0, 1, 0]},
        ],
        "meshes": [{"name": "Arm", "primitives": [{"attributes": {"POSITION": pos, "JOINTS_0": jnt, "WEIGHTS_0": wgt}, "indices": idx, "material": 0}]}],
        "materials": [{"name": "Skin", "pbrMetallicRoughness": {"baseColorFactor": [0.8, 0.6, 0.5, 1]}}],
        "skins": [{"name": "ArmRig", "joints": [1, 2], "skeleton": 1, "inverseBindMatrices": ibm}],
        "animations": [{"name": "Wave", "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}],
                        "samplers": [{"input": times, "output": rotations, "interpolation": "LINEAR"}]}],
        "buffers": [{"byteLength": len(buf.data)}],
        "bufferViews": buf.views,
        "accessors": buf.accessors,
    }
    text = json.dumps(doc, separators=(",", ":")).encode("ascii")
    text += b" " * (-len(text) % 4)
    binary = bytes(buf.data) + b"\0" * (-len(buf.data) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(binary), b"BIN\0") + binary
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def block_fbx(obj_path, fbx_path):
    tool = os.path.join(tempfile.mkdtemp(), "make-sample-fbx")
    subprocess.check_call(["g++", "-std=c++17", "-O1", os.path.join(ROOT, "Scripts", "make-sample-fbx.cpp"), "-lassimp", "-o", tool])
    subprocess.check_call([tool, obj_path, fbx_path])


def main():
    props = os.path.join(LIBRARY, "Props")
    characters = os.path.join(LIBRARY, "Characters")
    write(os.path.join(props, "Cube.obj"), cube_obj())
    write(os.path.join(props, "Lamp.GLTF"), lamp_gltf())
    write(os.path.join(props, "Crate.Stl"), crate_stl())
    write(os.path.join(characters, "Arm.glb"), arm_glb())
    block_fbx(os.path.join(props, "Cube.obj"), os.path.join(characters, "Block.FBX"))
    print("wrote", LIBRARY)


if __name__ == "__main__":
    sys.exit(main())
