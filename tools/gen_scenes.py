#!/usr/bin/env python3
"""Writes content/scenes/*.json: the city layouts of the arenas, Zombie City
and the tutorial. Run from the repository root; the output is committed."""
import json
import math
import random
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "content" / "scenes"

PALETTES = [
    # walls, roofs
    ([(0.98, 0.80, 0.55), (0.60, 0.85, 0.95), (0.98, 0.65, 0.65), (0.80, 0.90, 0.60), (0.95, 0.90, 0.70)],
     [(0.90, 0.35, 0.30), (0.30, 0.55, 0.85), (0.95, 0.60, 0.20), (0.40, 0.70, 0.40)]),
    ([(0.75, 0.85, 1.00), (1.00, 0.85, 0.90), (0.85, 0.95, 0.80), (1.00, 0.95, 0.75), (0.90, 0.80, 1.00)],
     [(0.35, 0.40, 0.80), (0.85, 0.30, 0.50), (0.25, 0.65, 0.55), (0.95, 0.75, 0.25)]),
    ([(1.00, 0.75, 0.60), (0.70, 0.90, 0.85), (0.95, 0.95, 0.65), (0.85, 0.75, 0.95), (0.75, 0.95, 0.70)],
     [(0.80, 0.25, 0.25), (0.25, 0.45, 0.75), (0.90, 0.55, 0.15), (0.45, 0.30, 0.70)]),
    ([(0.70, 0.80, 0.65), (0.80, 0.78, 0.70), (0.65, 0.75, 0.80), (0.85, 0.80, 0.65), (0.75, 0.70, 0.75)],
     [(0.40, 0.45, 0.35), (0.55, 0.35, 0.30), (0.35, 0.40, 0.50), (0.50, 0.50, 0.30)]),
]
STOREY = 1.3


def r2(v):
    return round(v, 2)


def grid(blocks, block, street):
    """Street centre lines and block centres of a square grid around 0."""
    size = blocks * block + (blocks + 1) * street
    half = size / 2
    lines = [-half + street / 2 + i * (block + street) for i in range(blocks + 1)]
    centres = [-half + street + block / 2 + i * (block + street) for i in range(blocks)]
    return size, lines, centres


def block_buildings(rng, cx, cz, block, walls, roofs, name_base):
    """Splits a block into one to four buildings with a little yard between."""
    split = rng.choice([1, 2, 2, 4])
    parts = []
    gap = 1.2
    if split == 1:
        parts = [(cx, cz, block - 1.0, block - 1.0)]
    elif split == 2:
        w = (block - 1.0 - gap) / 2
        if rng.random() < 0.5:
            parts = [(cx - (w + gap) / 2, cz, w, block - 1.0), (cx + (w + gap) / 2, cz, w, block - 1.0)]
        else:
            parts = [(cx, cz - (w + gap) / 2, block - 1.0, w), (cx, cz + (w + gap) / 2, block - 1.0, w)]
    else:
        w = (block - 1.0 - gap) / 2
        o = (w + gap) / 2
        parts = [(cx + sx * o, cz + sz * o, w, w) for sx in (-1, 1) for sz in (-1, 1)]
    out = []
    for i, (x, z, w, d) in enumerate(parts):
        storeys = rng.randint(2, 6)
        out.append({
            "name": f"{name_base}_{i}",
            "center": [r2(x), r2(z)],
            "size": [r2(w), r2(storeys * STOREY), r2(d)],
            "color": list(rng.choice(walls)),
            "roofColor": list(rng.choice(roofs)),
            "seeThrough": True,
        })
    return out


def park_props(cx, cz, block):
    """Trees in the corners and benches at two edges: the middle of the
    square, a roaming node and maybe a start point, stays open ground."""
    props = []
    for sx, sz in ((1, 1), (-1, 1), (-1, -1), (1, -1)):
        props.append({"kind": "tree", "center": [r2(cx + sx * block * 0.36), r2(cz + sz * block * 0.36)], "yaw": 0})
    props.append({"kind": "bench", "center": [r2(cx), r2(cz + block * 0.4)], "yaw": 0})
    props.append({"kind": "bench", "center": [r2(cx), r2(cz - block * 0.4)], "yaw": 180})
    return props


def street_nodes(lines, spacing_div):
    """Points on every street line: intersections and evenly spaced points between."""
    pts = set()
    for a in lines:
        for i in range(len(lines) - 1):
            lo, hi = lines[i], lines[i + 1]
            for k in range(spacing_div + 1):
                b = lo + (hi - lo) * k / spacing_div
                pts.add((r2(a), r2(b)))
                pts.add((r2(b), r2(a)))
    return sorted(pts)


def far_sample(rng, candidates, count, keep_away, min_gap):
    """Greedy farthest-point picks, none nearer than min_gap to another or to keep_away."""
    pool = [p for p in candidates if all(math.dist(p, q) >= min_gap for q in keep_away)]
    rng.shuffle(pool)
    chosen = []
    while pool and len(chosen) < count:
        best = max(pool, key=lambda p: min([math.dist(p, q) for q in chosen + keep_away] or [1e9]))
        chosen.append(best)
        pool = [p for p in pool if math.dist(p, best) >= min_gap]
    if len(chosen) < count:
        raise SystemExit(f"cannot place {count} points {min_gap} apart")
    return chosen


def yaw_to(p, target=(0.0, 0.0)):
    return r2(math.degrees(math.atan2(target[0] - p[0], target[1] - p[1])) % 360)


def scene(name, size, colours, lines, street, squares, buildings, props, move_ai, start_game, groups, energy):
    ground, asphalt, pavement = colours
    return {
        "name": name,
        "size": [r2(size), r2(size)],
        "groundColor": ground,
        "streetColor": asphalt,
        "pavementColor": pavement,
        "streetLines": [r2(v) for v in lines],
        "streetWidth": street,
        "squares": squares,
        "buildings": buildings,
        "props": props,
        "nodesMoveAI": [[p[0], p[1]] for p in move_ai],
        "nodesStartGame": start_game,
        "startGroups": groups,
        "energy": energy,
        "player": groups[0]["player"],
    }


ARENA_COLOURS = ([0.55, 0.80, 0.45], [0.42, 0.44, 0.50], [0.85, 0.83, 0.78])
ZOMBIE_COLOURS = ([0.45, 0.62, 0.40], [0.36, 0.37, 0.40], [0.72, 0.70, 0.66])


def arena(name, seed, blocks, block, street, open_blocks, max_ai, groups, energy, palette):
    rng = random.Random(seed)
    size, lines, centres = grid(blocks, block, street)
    walls, roofs = PALETTES[palette]
    buildings, props, squares = [], [], []
    for bi, cx in enumerate(centres):
        for bj, cz in enumerate(centres):
            if (bi, bj) in open_blocks:
                squares.append([r2(cx), r2(cz), r2(block)])
                props += park_props(cx, cz, block)
            else:
                buildings += block_buildings(rng, cx, cz, block, walls, roofs, f"Building_{bi}_{bj}")
    nodes = street_nodes(lines, 2)
    move_ai = nodes + [(r2(s[0]), r2(s[1])) for s in squares]
    edge = [p for p in nodes if max(abs(p[0]), abs(p[1])) >= abs(lines[0]) - 0.01]
    start_game = [{"name": f"Node_Start_{i}", "position": [p[0], p[1]], "yaw": yaw_to(p)} for i, p in enumerate(edge)]
    start_groups = []
    # The player starts well inside the outer street ring, with the city ahead: at
    # the rim half the view is the grass beyond the map.
    inner = [p for p in move_ai if max(abs(p[0]), abs(p[1])) <= abs(lines[0]) * 0.7]
    player_spots = far_sample(rng, inner, groups, [], 10.0)
    for gi, pp in enumerate(player_spots):
        # Nobody starts within reach of the player, nor of another (the
        # longest start reach is about 8.3 units).
        clear = [p for p in move_ai if math.dist(p, pp) >= 12.0]
        others = far_sample(rng, clear, max_ai - 1, [], 8.5)
        start_groups.append({
            "player": {"name": f"Group_{gi}_Player", "position": [pp[0], pp[1]], "yaw": yaw_to(pp)},
            "zombies": [{"name": f"Group_{gi}_Node_{k}", "position": [p[0], p[1]], "yaw": yaw_to(p)} for k, p in enumerate(others)],
        })
    return scene(name, size, ARENA_COLOURS, lines, street, squares, buildings, props, move_ai, start_game,
                 start_groups, energy)


def zombie_city():
    rng = random.Random(364)
    blocks, block, street = 4, 14, 10
    size, lines, centres = grid(blocks, block, street)
    walls, roofs = PALETTES[3]
    buildings, props, squares = [], [], []
    for bi, cx in enumerate(centres):
        for bj, cz in enumerate(centres):
            if (bi, bj) in [(1, 1), (2, 2)]:
                squares.append([r2(cx), r2(cz), r2(block)])
                props += park_props(cx, cz, block)
            else:
                buildings += block_buildings(rng, cx, cz, block, walls, roofs, f"Building_{bi}_{bj}")
    nodes = street_nodes(lines, 2)
    start_points = [p for p in nodes]
    start_game = [{"name": f"Node_Start_{i}", "position": [p[0], p[1]], "yaw": yaw_to(p)} for i, p in enumerate(start_points)]
    by_pos = {(s["position"][0], s["position"][1]): s["name"] for s in start_game}
    centre_spots = sorted(nodes, key=lambda p: math.dist(p, (0, 0)))
    groups = []
    # The player starts near the centre; two zombies begin on start points in sight.
    spots = far_sample(rng, centre_spots[:24], 6, [], 8.0)
    for gi, pp in enumerate(spots):
        near = sorted([p for p in start_points if 12 <= math.dist(p, pp) <= 30], key=lambda p: math.dist(p, pp))
        picks = far_sample(rng, near, 2, [], 8.0)
        groups.append({
            "player": {"name": f"Group_{gi}_Player", "position": [pp[0], pp[1]], "yaw": yaw_to(pp)},
            "zombies": [{"name": by_pos[p], "position": [p[0], p[1]], "yaw": yaw_to(p, pp)} for p in picks],
        })
    return scene("FormZombieCity", size, ZOMBIE_COLOURS, lines, street, squares, buildings, props, nodes,
                 start_game, groups, [])


def tutorial():
    """A walled street with guide arrows, three still opponents and the exit."""
    length, width = 64.0, 10.0
    wall_z = 4.0
    gap = 4.5
    gap_x = width / 2 - gap / 2
    walls = [
        {"name": "Wall_Left", "center": [-width / 2 - 0.5, 0], "size": [1, 2.0, length + 2], "color": [0.95, 0.85, 0.60], "roofColor": [0.90, 0.45, 0.30], "seeThrough": False},
        {"name": "Wall_Right", "center": [width / 2 + 0.5, 0], "size": [1, 2.0, length + 2], "color": [0.95, 0.85, 0.60], "roofColor": [0.90, 0.45, 0.30], "seeThrough": False},
        {"name": "Wall_Back", "center": [0, -length / 2 - 0.5], "size": [width + 2, 2.0, 1], "color": [0.95, 0.85, 0.60], "roofColor": [0.90, 0.45, 0.30], "seeThrough": False},
        {"name": "Wall_Front", "center": [0, length / 2 + 0.5], "size": [width + 2, 2.0, 1], "color": [0.95, 0.85, 0.60], "roofColor": [0.90, 0.45, 0.30], "seeThrough": False},
        # The course's wall leaves a gap on the right, where the arrows lead.
        {"name": "obj_Wall_0", "center": [-(gap / 2), wall_z], "size": [width - gap, 2.0, 1], "color": [0.60, 0.80, 0.95], "roofColor": [0.30, 0.50, 0.85], "seeThrough": False},
    ]
    # Every 8 units along the street, none in the course's wall.
    nodes = [[0.0, z] for z in range(-28, 29, 8) if abs(z - wall_z) > 1.0]
    opponents = [{"name": f"Tut_Leader_{i}", "position": p, "yaw": 180} for i, p in enumerate([[-2.5, 12.0], [2.5, 18.0], [0.0, 24.0]])]
    return {
        "name": "FormTutorial",
        "size": [width + 2, length + 2],
        "groundColor": [0.55, 0.80, 0.45],
        "streetColor": [0.42, 0.44, 0.50],
        "pavementColor": [0.85, 0.83, 0.78],
        "streetLines": [0.0],
        "streetWidth": width,
        "squares": [],
        "buildings": walls,
        "props": [],
        "nodesMoveAI": nodes,
        "nodesStartGame": [{"name": f"Node_Start_{i}", "position": p, "yaw": 180} for i, p in enumerate(nodes)],
        "startGroups": [{"player": {"name": "Group_0_Player", "position": [0.0, -26.0], "yaw": 0}, "zombies": opponents}],
        "energy": [],
        "player": {"name": "Group_0_Player", "position": [0.0, -26.0], "yaw": 0},
        "tutorial": {
            "arrows": [{"name": "obj_Arrow_0", "position": [gap_x, -3.0], "yaw": 0}, {"name": "obj_Arrow_2", "position": [0.0, 27.0], "yaw": 0}],
            "texts": [{"name": "obj_Text_0", "position": [0.0, -20.0]}, {"name": "obj_Text_1", "position": [gap_x, 1.5]}, {"name": "obj_Text_2", "position": [0.0, 8.0]}],
            "zones": [{"id": 0, "center": [0.0, 0.0], "size": [width, 3.0, 2.0]}, {"id": 1, "center": [0.0, 29.0], "size": [width, 3.0, 3.0]}],
        },
    }


def camera(has_menu=True):
    """The camera rig's framings. The match view looks down at 50 degrees from
    about 27 units, so the 7-unit start reach fills most of a portrait screen's
    width and the fighter stands about a tenth of its height. A scene without
    the arena's main menu never asks for the match framing, so its first
    framing is the match view itself."""
    first = {"angle_1": 35, "rateXY_1": 1.48, "height_1": 8.6}
    if not has_menu:
        first = {"angle_1": 50, "rateXY_1": round(16.07 / 19.15 + 0.05, 4), "height_1": 19.15}
    return {
        **first,
        "angle_CharSkin": 25, "rateXY_CharSkin": 2.19, "height_CharSkin": 4.23,
        "angle_2": 50, "localPosition_2": [0, 19.15, -16.07],
        "cameraLocalPosition": [0, 0, -2], "fieldOfView": 60,
    }


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    scenes = [
        arena("FormGamePlay_0", 10, 3, 12.0, 9.0, [(1, 1)], 7, 4, [[-10.5, 0.0], [10.5, 0.0], [0.0, -10.5], [0.0, 10.5]], 0),
        arena("FormGamePlay_1", 11, 3, 12.0, 9.0, [(0, 0), (2, 2)], 10, 4, [[-21.0, -21.0], [21.0, 21.0], [-10.5, 10.5], [10.5, -10.5], [0.0, 10.5]], 1),
        arena("FormGamePlay_2", 12, 4, 9.0, 8.0, [(1, 2), (2, 1)], 13, 4, [[-8.5, 8.5], [8.5, -8.5], [0.0, -25.5], [0.0, 25.5], [-25.5, 0.0], [25.5, 0.0]], 2),
        zombie_city(),
        tutorial(),
    ]
    for s in scenes:
        s["camera"] = camera(s["name"] != "FormZombieCity")
        (OUT / f"{s['name']}.json").write_text(json.dumps(s, ensure_ascii=False, indent=1) + "\n")
        print(s["name"], len(s["buildings"]), "buildings,", len(s["nodesMoveAI"]), "roaming nodes,",
              len(s["nodesStartGame"]), "start points,", len(s["startGroups"]), "groups")


if __name__ == "__main__":
    main()
