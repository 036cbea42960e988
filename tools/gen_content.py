#!/usr/bin/env python3
"""Writes content/game.json: the tuning, palettes, names, reward tables and
every design list of the game, with the procedural models, textures and
pictures they name. Run from anywhere; the output is committed. Hand edits
belong here, not in the JSON."""
import json
import math
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "content" / "game.json"


def hexc(r, g, b, a=None):
    s = "#%02X%02X%02X" % (r, g, b)
    return s if a is None else s + "%02X" % a


def part(shape, slot, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
    return {"shape": shape, "material": slot, "position": list(pos), "rotation": list(rot),
            "scale": list(scale)}


def ring(slot, pos, rot, scale):
    """A ring seen from both faces: the ring mesh is one-sided, so a shield
    ring would vanish whenever its wearer turns away. Its turn is about one
    axis, so the back copy turns half a circle further about that axis."""
    axes = [i for i, a in enumerate(rot) if a]
    assert len(axes) <= 1, "a ring turns about one axis"
    back = list(rot)
    back[axes[0] if axes else 0] += 180
    return [part("ring", slot, pos, rot, scale), part("ring", slot, pos, back, scale)]


def model(colors, *parts):
    return {"listColor": colors, "parts": list(parts)}


# Along z: cylinders, capsules and cones stand along y until turned by 90 on x.
ALONG_Z = (90, 0, 0)

MODELS = {}
TEXTURES = {}
PICTURES = {}

# ---- Weapons -------------------------------------------------------------
WOOD, STEEL, GOLD, BONE = "#A0683A", "#C9D1D9", "#F2C230", "#F3ECD8"

def cane_hook():
    # The crook: short capsules along a half circle over the top of the
    # shaft, striped white and red, lying flat so that it reads from above.
    r, cx, cz, n = 0.11, 0.11, 0.2, 5
    parts = []
    for i in range(n):
        a = math.pi * (i + 0.5) / n
        x, z = cx - r * math.cos(a), cz + r * math.sin(a)
        parts.append(part("capsule", i % 2, (round(x, 3), 0, round(z, 3)),
                          (90, round(math.degrees(a), 1), 0), (0.09, 0.05, 0.09)))
    return parts


WEAPONS = [
    # key, name, info, cost, videos, speed, lifeTime, spin, spinY, comeBack, hitRadius, model
    ("axe", "飞斧", "结实又好用的老朋友，直线飞出，砍谁谁倒。", 0, 0, 70, 1.0, 720, True, False, 0.45,
     model([WOOD, STEEL],
           part("cylinder", 0, (0, 0, -0.05), ALONG_Z, (0.08, 0.35, 0.08)),
           part("box", 1, (0.12, 0, 0.25), (0, 0, 0), (0.26, 0.05, 0.24)),
           part("box", 1, (-0.05, 0, 0.25), (0, 0, 0), (0.1, 0.06, 0.12)))),
    ("boomerang", "回旋镖", "扔出去还会飞回来，来回都能打中敌人。", 15, 0, 65, 1.1, 900, True, True, 0.5,
     # Two arms swept back from a round elbow, a stripe along each.
     model(["#E08A3C", "#FFFFFF"],
           part("cylinder", 0, (0, 0, 0.18), (0, 0, 0), (0.15, 0.04, 0.15)),
           part("box", 0, (0.205, 0, 0.037), (0, 125, 0), (0.14, 0.04, 0.5)),
           part("box", 0, (-0.205, 0, 0.037), (0, -125, 0), (0.14, 0.04, 0.5)),
           part("box", 1, (0.19, 0.025, 0.047), (0, 125, 0), (0.04, 0.01, 0.34)),
           part("box", 1, (-0.19, 0.025, 0.047), (0, -125, 0), (0.04, 0.01, 0.34)))),
    ("shuriken", "手里剑", "忍者的最爱，飞得最快，就是射程短一点。", 30, 2, 100, 0.65, 1440, True, False, 0.4,
     model([STEEL, "#3A3F4B"],
           part("box", 0, (0, 0, 0), (0, 45, 0), (0.12, 0.03, 0.6)),
           part("box", 0, (0, 0, 0), (0, -45, 0), (0.12, 0.03, 0.6)),
           part("box", 0, (0, 0, 0), (0, 0, 0), (0.1, 0.03, 0.5)),
           part("box", 0, (0, 0, 0), (0, 90, 0), (0.1, 0.03, 0.5)),
           part("cylinder", 1, (0, 0, 0), (0, 0, 0), (0.14, 0.02, 0.14)))),
    ("kitchen_knife", "菜刀", "厨房里拿来的，又快又准。", 45, 0, 90, 0.8, 900, True, False, 0.4,
     model([STEEL, "#2F2A28", "#E74C3C"],
           part("box", 0, (0, 0, 0.18), (0, 0, 0), (0.2, 0.02, 0.36)),
           part("box", 1, (0, 0, -0.14), (0, 0, 0), (0.08, 0.06, 0.24)),
           part("sphere", 2, (0, 0.035, -0.14), (0, 0, 0), (0.04, 0.02, 0.04)))),
    ("hammer", "大锤", "很重，飞得慢，但射程远，一锤一个。", 60, 0, 55, 1.4, 540, True, False, 0.55,
     model([WOOD, "#6C7A89"],
           part("cylinder", 0, (0, 0, -0.1), ALONG_Z, (0.07, 0.3, 0.07)),
           part("box", 1, (0, 0, 0.25), (0, 0, 0), (0.42, 0.2, 0.2)))),
    ("bone", "大骨头", "狗狗最爱的骨头，扔出去会飞回你手里。", 90, 3, 70, 1.05, 900, True, True, 0.45,
     model([BONE, "#E6D9B8"],
           part("capsule", 0, (0, 0, 0), ALONG_Z, (0.1, 0.3, 0.1)),
           part("sphere", 1, (0.07, 0, 0.3), (0, 0, 0), (0.14, 0.12, 0.14)),
           part("sphere", 1, (-0.07, 0, 0.3), (0, 0, 0), (0.14, 0.12, 0.14)),
           part("sphere", 1, (0.07, 0, -0.3), (0, 0, 0), (0.14, 0.12, 0.14)),
           part("sphere", 1, (-0.07, 0, -0.3), (0, 0, 0), (0.14, 0.12, 0.14)))),
    ("frying_pan", "平底锅", "锅底又大又圆，擦到一点就中。", 120, 0, 60, 1.2, 720, True, False, 0.65,
     model(["#2D2D2D", "#555B61", WOOD],
           part("cylinder", 0, (0, 0, 0.1), (0, 0, 0), (0.5, 0.04, 0.5)),
           part("cylinder", 1, (0, 0.012, 0.1), (0, 0, 0), (0.42, 0.03, 0.42)),
           part("box", 2, (0, 0, -0.28), (0, 0, 0), (0.07, 0.05, 0.3)))),
    ("sword", "宝剑", "不转圈，笔直飞出，又快又远。", 160, 0, 95, 0.8, 0, False, False, 0.4,
     model([STEEL, GOLD, "#5B3A29"],
           part("box", 0, (0, 0, 0.26), (0, 0, 0), (0.13, 0.03, 0.66)),
           part("cone", 0, (0, 0, 0.62), ALONG_Z, (0.13, 0.08, 0.03)),
           part("box", 1, (0, 0, -0.1), (0, 0, 0), (0.38, 0.06, 0.07)),
           part("cylinder", 2, (0, 0, -0.22), ALONG_Z, (0.06, 0.11, 0.06)),
           part("sphere", 1, (0, 0, -0.34), (0, 0, 0), (0.09, 0.09, 0.09)))),
    ("trident", "三叉戟", "海神的武器，射程最远的长矛。", 200, 4, 110, 0.75, 0, False, False, 0.4,
     model(["#2E86AB", GOLD],
           part("cylinder", 0, (0, 0, -0.14), ALONG_Z, (0.07, 0.45, 0.07)),
           part("box", 1, (0, 0, 0.31), (0, 0, 0), (0.42, 0.05, 0.07)),
           part("box", 1, (0, 0, 0.43), (0, 0, 0), (0.06, 0.05, 0.22)),
           part("box", 1, (0.18, 0, 0.42), (0, 0, 0), (0.06, 0.05, 0.2)),
           part("box", 1, (-0.18, 0, 0.42), (0, 0, 0), (0.06, 0.05, 0.2)),
           part("cone", 1, (0, 0, 0.53), ALONG_Z, (0.13, 0.16, 0.06)),
           part("cone", 1, (0.18, 0, 0.51), ALONG_Z, (0.11, 0.13, 0.06)),
           part("cone", 1, (-0.18, 0, 0.51), ALONG_Z, (0.11, 0.13, 0.06)))),
    ("spinning_saw", "圆锯", "高速旋转的锯片，飞出去再飞回来。", 260, 0, 80, 0.95, 1800, True, True, 0.5,
     model([STEEL, "#E74C3C", "#333333"],
           part("cylinder", 0, (0, 0, 0), (0, 0, 0), (0.5, 0.02, 0.5)),
           part("ring", 1, (0, 0, 0), (0, 0, 0), (0.56, 0.04, 0.56)),
           part("cylinder", 2, (0, 0.01, 0), (0, 0, 0), (0.12, 0.04, 0.12)))),
    ("candy_cane", "拐杖糖", "甜甜的拐杖糖，转着圈飞回来。", 330, 5, 75, 1.0, 900, True, True, 0.45,
     model(["#FFFFFF", "#E03A3A"],
           part("capsule", 0, (0, 0, -0.08), ALONG_Z, (0.09, 0.28, 0.09)),
           *cane_hook(),
           part("ring", 1, (0, 0, -0.3), ALONG_Z, (0.1, 0.05, 0.1)),
           part("ring", 1, (0, 0, -0.14), ALONG_Z, (0.1, 0.05, 0.1)),
           part("ring", 1, (0, 0, 0.02), ALONG_Z, (0.1, 0.05, 0.1)))),
    ("salted_fish", "咸鱼", "别小看咸鱼，翻身就能打赢。", 400, 0, 85, 0.9, 1080, True, False, 0.5,
     model(["#8FA3B0", "#5D6D7E", "#111111"],
           part("capsule", 0, (0, 0, 0.02), ALONG_Z, (0.14, 0.25, 0.09)),
           part("cone", 1, (0, 0, -0.38), ALONG_Z, (0.24, 0.17, 0.04)),
           part("sphere", 2, (0.05, 0.03, 0.2), (0, 0, 0), (0.03, 0.03, 0.03)))),
]

# Extra skins per weapon: (colours per slot, texture or "").
WEAPON_SKINS = {
    "axe": [(["#3D3D3D", "#E74C3C"], ""), (["#F2C230", "#FFF3B0"], "tex_gold_dots")],
    "boomerang": [(["#2E86AB", "#F6F5AE"], ""), (["#8E44AD", "#F1C40F"], "tex_zigzag_purple")],
    "shuriken": [(["#F2C230", "#C0392B"], ""), (["#1ABC9C", "#FFFFFF"], "tex_checker_mint")],
    "kitchen_knife": [(["#F7DC6F", "#1F618D", "#FFFFFF"], ""),
                      (["#FF8FB1", "#FFFFFF", "#E74C3C"], "tex_dots_pink")],
    "hammer": [(["#34495E", "#E67E22"], ""), (["#27AE60", "#F4D03F"], "tex_stripes_green")],
    "bone": [(["#D5F5E3", "#58D68D"], ""), (["#FADBD8", "#EC7063"], "tex_dots_pink")],
    "frying_pan": [(["#C0392B", "#F5B7B1", "#2D2D2D"], ""),
                   (["#F2C230", "#FFF3B0", "#7D5A29"], "tex_gold_dots")],
    "sword": [(["#AED6F1", "#2E4053", "#1B2631"], ""),
              (["#F5B041", "#C0392B", "#641E16"], "tex_stripes_fire")],
    "trident": [(["#1E8449", "#F4D03F"], ""), (["#5B2C6F", "#D7BDE2"], "tex_zigzag_purple")],
    "spinning_saw": [(["#F2C230", "#2C3E50", "#E74C3C"], ""),
                     (["#48C9B0", "#FFFFFF", "#117A65"], "tex_checker_mint")],
    "candy_cane": [(["#FFFFFF", "#27AE60"], ""), (["#FDEBD0", "#3498DB"], "tex_stripes_blue")],
    "salted_fish": [(["#F5B041", "#D35400", "#111111"], ""),
                    (["#85C1E9", "#2874A6", "#FFFFFF"], "tex_noise_sea")],
}

TEXTURES.update({
    "tex_gold_dots": {"pattern": "dots", "colorA": "#F2C230", "colorB": "#FFF6C8", "tiling": 6},
    "tex_zigzag_purple": {"pattern": "zigzag", "colorA": "#8E44AD", "colorB": "#F1C40F", "tiling": 4},
    "tex_checker_mint": {"pattern": "checker", "colorA": "#1ABC9C", "colorB": "#FFFFFF", "tiling": 4},
    "tex_dots_pink": {"pattern": "dots", "colorA": "#FF8FB1", "colorB": "#FFFFFF", "tiling": 6},
    "tex_stripes_green": {"pattern": "stripes", "colorA": "#27AE60", "colorB": "#F4D03F", "tiling": 5},
    "tex_stripes_fire": {"pattern": "stripes", "colorA": "#E74C3C", "colorB": "#F5B041", "tiling": 6},
    "tex_stripes_blue": {"pattern": "stripes", "colorA": "#3498DB", "colorB": "#FFFFFF", "tiling": 6},
    "tex_noise_sea": {"pattern": "noise", "colorA": "#2874A6", "colorB": "#85C1E9", "tiling": 3},
})


def throw_sound(speed, back):
    # Names in the sound bank: a whirr for returning weapons, a swish for the
    # quick ones, a whoosh for the heavy ones.
    return "throw_spin" if back else "throw_quick" if speed >= 85 else "throw_heavy"


def weapons():
    out = []
    for key, name, info, cost, videos, speed, life, spin, spin_y, back, radius, mdl in WEAPONS:
        model_name = "Weapon_" + key
        MODELS[model_name] = mdl
        slots = mdl["listColor"]
        skins = [{"listColor": slots, "texture": ""}, {"listColor": slots, "texture": ""}]
        skins += [{"listColor": c, "texture": t} for c, t in WEAPON_SKINS[key]]
        reach = speed * 0.1 * life
        out.append({
            "keyID": key, "nameWeapon": name, "info": info, "costUnlock": cost,
            "amountVideoAds": videos,
            # The ring has radius 1 and sits on a fighter of scale 0.5 at the start.
            "rangeAttackUI": round(2 * reach, 2),
            "pos_WeaponUI": [0, 0, 0], "rot_WeaponUI": [-20, 35, 0], "sca_WeaponUI": 1.6,
            "rightHandObject": model_name,
            "damageTemplate": {
                "lifeTime": life, "spawnForwardOffset": 0.5, "speed": speed, "speedRotate": spin,
                "isRotate": spin > 0, "isRotate_Y": spin_y, "isComeBack": back,
                "audioClip_GamePlay": "hit", "audioClip_ZombieCity": "hit_zombie",
                "audioClip_Attack": throw_sound(speed, back), "model": model_name,
                "hitRadius": radius,
            },
            # The largest part (blade, head, disc) may take a bright colour.
            "idMat_Bright": 1 if len(slots) > 1 else 0,
            "listSkin": skins,
        })
    return out


# ---- Palettes and names --------------------------------------------------
FIGHTER_COLORS = [
    (231, 76, 60), (241, 196, 15), (46, 204, 113), (52, 152, 219), (155, 89, 182),
    (120, 190, 60),  # 5: the zombie green
    (230, 126, 34), (26, 188, 156), (236, 112, 160), (93, 109, 126), (255, 255, 255),
    (40, 40, 48), (250, 215, 160), (133, 193, 233), (175, 122, 197), (192, 57, 43),
]
CUSTOM_COLORS = [  # first half: the tame colours opponents draw for every slot
    "#A0683A", "#C9D1D9", "#5B3A29", "#2D2D2D", "#6C7A89", "#F3ECD8", "#7D6608", "#1B4F72",
    "#E74C3C", "#F1C40F", "#2ECC71", "#3498DB", "#9B59B6", "#FF8FB1", "#1ABC9C", "#E67E22",
]
NAMES = """小明 阿强 胖虎 小美 大壮 豆豆 铁柱 二狗 翠花 小龙 阿飞 土豆 芒果 西瓜 小白 黑仔
泡泡 大熊 阿宝 奶茶 糖糖 小鹿 火锅 饺子 包子 馒头 麻花 小虎 石头 闪电 旋风 老王
阿花 小胖 丸子 布丁 可乐 雪碧 橙子 柠檬 小猫 阿狸 团团 圆圆 乐乐 欢欢 笨笨 壮壮
飞飞 跳跳 辣条 薯条 汉堡 烧饼 小丸 大力 阿杰 小雨 阿星 小月 木头 阿福""".split()
RANKS = ["新兵", "列兵", "下士", "中士", "上士", "少尉", "中尉", "上尉", "少校", "将军"]
RANK_EXP = [60, 100, 150, 220, 300, 400, 520, 660, 820, 1000]
TIPS = [
    "松开手指停下来，才会自动投掷武器。",
    "每次击杀都会让你变大，射程也会变远。",
    "捡起能量，下一次投掷就是超级大招！",
    "回旋类武器会飞回来，来回都能打中敌人。",
    "躲在建筑后面，可以躲开敌人的武器。",
    "看视频可以把金币变成三倍。",
    "僵尸城每过一天，都能升级你的能力。",
    "每个城市的第五天，会有僵尸首领出现！",
    "戴上皮肤，可以跑得更快、打得更远、赚得更多。",
    "在武器店里可以给武器涂上自己的颜色。",
    "赢下一局就能解锁下一个区域。",
    "小心！戴帽子的僵尸要打两下才倒。",
]


def reward_by_top():
    # Read at the arena place in tenths (0..10), the tutorial and a won Zombie
    # City day at 0, a lost day at 99.
    return [max(2, 20 - 2 * i) for i in range(100)]


def game_manager():
    return {
        "maxHP": 1, "moveSpeed": 4.5, "hugeBase": 0.5, "hugeLevelUp": 0.05,
        "listColorsChar": [hexc(*(int(c * 0.88) for c in rgb)) for rgb in FIGHTER_COLORS],
        "listColors": [hexc(*rgb) for rgb in FIGHTER_COLORS],
        "listColors_SkinCustom": CUSTOM_COLORS,
        "listName": NAMES,
        "amountKill_NextLevel": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
        "amountKill_NextAbility": [3, 8, 15, 25, 40, 60, 85, 115],
        "amountReward_ByTop": reward_by_top(),
        "amountExp_NextRank": RANK_EXP,
        "sprite_Ranks": ["rank_%d" % i for i in range(len(RANKS))],
        "iconMapComingSoon": "map_coming_soon",
        "listContentLoading": TIPS,
    }


def pictures():
    for i, name in enumerate(RANKS):
        shade = 60 + i * 18
        PICTURES["rank_%d" % i] = {"background": hexc(shade, 120, 255 - shade), "color": "#FFFFFF",
                                   "glyph": name}
    for i, color in enumerate(["#7BC96F", "#F5B041", "#EC7063"]):
        PICTURES["map_%d" % i] = {"background": color, "color": "#FFFFFF", "glyph": "区域%d" % (i + 1)}
    PICTURES["map_coming_soon"] = {"background": "#AAB7B8", "color": "#FFFFFF", "glyph": "?"}


# ---- Maps, temperaments, Zombie City --------------------------------------
MAPS = [(12, 7, 0), (30, 10, 3), (50, 13, 6)]  # amountAI, maxAI, dataAIStart


def maps():
    forms = ["FormGamePlay_0", "FormGamePlay_1", "FormGamePlay_2"]
    return [{"id": i, "formUI": forms[i], "amountAI": a, "maxAI": m, "icon": "map_%d" % i,
             "dataAIStart": s} for i, (a, m, s) in enumerate(MAPS)]


def lerp(a, b, t):
    return round(a + (b - a) * t, 2)


def temperament(i, t):
    """t = 0 wanders and throws late, t = 1 closes in, throws early, dodges."""
    return {
        "id": i,
        "rate_MoveToEnemy": int(lerp(10, 85, t)),
        "time_MoveToEnemy_Min": lerp(0.8, 0.1, t), "time_MoveToEnemy_Max": lerp(1.4, 0.3, t),
        "isMoveRangeAttack": True,
        "time_MoveRangeAttack_Min": lerp(0.9, 0.15, t), "time_MoveRangeAttack_Max": lerp(1.6, 0.4, t),
        "isDelayAttack": True,
        "time_DelayAttack_Min": lerp(0.6, 0.1, t), "time_DelayAttack_Max": lerp(1.0, 0.3, t),
        "time_Attack_Min": lerp(0.6, 1.5, t), "time_Attack_Max": lerp(1.0, 2.5, t),
        "rate_NewNode": int(lerp(60, 20, t)),
        "isMoveEnemy_Dodge": t > 0.3,
        "time_MoveDodge_Min": lerp(0.8, 0.4, t), "time_MoveDodge_Max": lerp(1.5, 0.8, t),
        "time_MoveEnemy_Run_Min": lerp(2.0, 1.5, t), "time_MoveEnemy_Run_Max": lerp(4.0, 3.0, t),
        "time_MoveEnemy_Idle_Min": lerp(1.5, 0.2, t), "time_MoveEnemy_Idle_Max": lerp(3.0, 0.6, t),
        "rate_MoveToItem": lerp(20, 80, t),
        "isNoAttack": False, "isNoStartAttack": t < 0.1,
        "isMoveEnemy_Excape": t < 0.5, "isMoveEnemy_Chase": t >= 0.5,
        "levelStart": 0, "hpStart": 1,
    }


def temperaments():
    # 0-2 the first map, 3-5 the second, 6-8 the third; 9 the zombies; 10
    # keeps opponents' indexes below the cap of length - 2.
    steps = [0.0, 0.1, 0.2, 0.35, 0.45, 0.55, 0.7, 0.8, 0.9, None, 1.0]
    out = []
    for i, t in enumerate(steps):
        if t is None:
            zombie = temperament(i, 0.5)
            zombie.update({"isNoAttack": True, "rate_MoveToItem": 0})
            out.append(zombie)
        else:
            out.append(temperament(i, t))
    return out


CITIES = 73  # 73 × 5 days reach the Day Z level 364


def cities():
    # Ordinary days ramp gently, so the first ones are easy wins while the
    # upgrades are learnt; each city's fifth day brings the boss with a crowd
    # of fast zombies, the real fight. A won day lasts a minute or more.
    out = []
    for c in range(CITIES):
        days = []
        for d in range(5):
            boss = d == 4
            amount = min(150, 16 + 4 * d + 5 * c + (36 + 6 * c if boss else 0))
            alive = min(30, 6 + d + 2 * c + (10 if boss else 0), amount + 1)
            speed = min(2.6, 1.8 + 0.2 * c) if boss else min(1.6, 0.8 + 0.03 * c + 0.02 * d)
            days.append({
                "amountEnemy": amount, "maxEnemyExist": alive, "multi_Speed": round(speed, 2),
                "rate_Dog": min(30, 5 * c + 4 * d), "rate_MiniBoss": min(30, 4 * c + 4 * d),
                "AI": 9,
            })
        out.append({"listLevel": days})
    return out


def bosses():
    MODELS["Hat_Boss_TopHat"] = model(
        ["#1C1C1C", "#C0392B"],
        part("cylinder", 0, (0, 0.02, 0), (0, 0, 0), (0.5, 0.015, 0.5)),
        part("cylinder", 0, (0, 0.2, 0), (0, 0, 0), (0.34, 0.18, 0.34)),
        part("cylinder", 1, (0, 0.07, 0), (0, 0, 0), (0.35, 0.04, 0.35)))
    MODELS["Hat_Boss_Horns"] = model(
        ["#7F8C8D", "#F3ECD8"],
        part("sphere", 0, (0, 0.0, 0), (0, 0, 0), (0.47, 0.28, 0.47)),
        part("cone", 1, (0.22, 0.06, 0), (0, 0, -50), (0.11, 0.35, 0.11)),
        part("cone", 1, (-0.22, 0.06, 0), (0, 0, 50), (0.11, 0.35, 0.11)))
    PICTURES["boss_0"] = {"background": "#5D6D7E", "color": "#FFFFFF", "model": "Hat_Boss_TopHat",
                          "glyph": ""}
    PICTURES["boss_1"] = {"background": "#784212", "color": "#FFFFFF", "model": "Hat_Boss_Horns",
                          "glyph": ""}
    return [
        {"id": 0, "sprite_Boss": "boss_0", "pos_Hat": [0, 0.1, 0], "rot_Hat": [0, 0, -8],
         "sca_Hat": 1.1, "mesh_Hat": "Hat_Boss_TopHat"},
        {"id": 1, "sprite_Boss": "boss_1", "pos_Hat": [0, 0.12, 0], "rot_Hat": [0, 0, 0],
         "sca_Hat": 1.1, "mesh_Hat": "Hat_Boss_Horns"},
    ]


# ---- Character skins ------------------------------------------------------
BODY, HEAD, LEFT_HAND, HIPS, BACK = 0, 1, 2, 3, 4
OFFER = {"pos_Skin_Offer": [0, -0.2, 0], "rot_Skin_Offer": [-15, 30, 0], "sca_Skin_Offer": 2.2}

# Hats sit on the head point, 0.08 above the head's centre. The head is a
# ball of radius about 0.21 with the eyes just above its middle, so a cap's
# dome is centred high (0.12 above the head's centre) to leave the eyes free.
# Cylinders and capsules are two units tall at scale 1, cones one.
HATS = [  # key, name, cost, videos, speed bonus, model
    ("cap", "棒球帽", 30, 0, 5, model(["#E74C3C", "#FFFFFF"],
        part("sphere", 0, (0, 0.04, 0), (0, 0, 0), (0.49, 0.25, 0.49)),
        part("box", 0, (0, -0.03, 0.22), (0, 0, 0), (0.34, 0.03, 0.2)),
        part("sphere", 1, (0, 0.16, 0), (0, 0, 0), (0.07, 0.05, 0.07)),
        part("ring", 1, (0, 0.0, 0), (0, 0, 0), (0.5, 1, 0.5)))),
    ("beanie", "毛线帽", 40, 0, 5, model(["#3498DB", "#FFFFFF"],
        part("sphere", 0, (0, 0.06, 0), (0, 0, 0), (0.5, 0.32, 0.5)),
        part("ring", 1, (0, 0.0, 0), (0, 0, 0), (0.56, 1, 0.56)),
        part("sphere", 1, (0, 0.25, 0), (0, 0, 0), (0.15, 0.15, 0.15)))),
    ("party", "派对帽", 50, 1, 5, model(["#F1C40F", "#E91E63"],
        part("cone", 0, (0, 0.05, 0), (0, 0, 0), (0.32, 0.45, 0.32)),
        part("sphere", 1, (0, 0.5, 0), (0, 0, 0), (0.11, 0.11, 0.11)))),
    ("cowboy", "牛仔帽", 60, 0, 6, model(["#A0683A", "#5B3A29"],
        part("cylinder", 0, (0, 0.01, 0), (0, 0, 0), (0.82, 0.015, 0.82)),
        part("cylinder", 0, (0, 0.12, 0), (0, 0, 0), (0.4, 0.11, 0.4)),
        part("cylinder", 1, (0, 0.05, 0), (0, 0, 0), (0.41, 0.03, 0.41)))),
    ("crown", "皇冠", 80, 0, 8, model(["#F2C230", "#E74C3C"],
        part("cylinder", 0, (0, 0.1, 0), (0, 0, 0), (0.4, 0.07, 0.4)),
        part("cone", 0, (0.15, 0.16, 0), (0, 0, 0), (0.09, 0.16, 0.09)),
        part("cone", 0, (-0.15, 0.16, 0), (0, 0, 0), (0.09, 0.16, 0.09)),
        part("cone", 0, (0, 0.16, 0.15), (0, 0, 0), (0.09, 0.16, 0.09)),
        part("cone", 0, (0, 0.16, -0.15), (0, 0, 0), (0.09, 0.16, 0.09)),
        part("sphere", 1, (0, 0.1, 0.2), (0, 0, 0), (0.08, 0.08, 0.04)))),
    ("viking", "维京头盔", 90, 0, 8, model(["#95A5A6", "#F3ECD8"],
        part("sphere", 0, (0, 0.04, 0), (0, 0, 0), (0.52, 0.28, 0.52)),
        part("cone", 1, (0.24, 0.08, 0), (0, 0, -55), (0.1, 0.3, 0.1)),
        part("cone", 1, (-0.24, 0.08, 0), (0, 0, 55), (0.1, 0.3, 0.1)))),
    ("headphones", "耳机", 100, 2, 8, model(["#2C3E50", "#1ABC9C"],
        *ring(0, (0, -0.02, 0), (90, 0, 0), (0.52, 1, 0.52)),
        part("cylinder", 1, (0.23, -0.1, 0), (0, 0, 90), (0.22, 0.06, 0.22)),
        part("cylinder", 1, (-0.23, -0.1, 0), (0, 0, 90), (0.22, 0.06, 0.22)))),
    ("bunny", "兔耳朵", 110, 0, 10, model(["#FFFFFF", "#FF8FB1"],
        part("capsule", 0, (0.09, 0.25, 0), (0, 0, -12), (0.1, 0.2, 0.06)),
        part("capsule", 0, (-0.09, 0.25, 0), (0, 0, 12), (0.1, 0.2, 0.06)),
        part("capsule", 1, (0.09, 0.25, 0.025), (0, 0, -12), (0.05, 0.15, 0.03)),
        part("capsule", 1, (-0.09, 0.25, 0.025), (0, 0, 12), (0.05, 0.15, 0.03)))),
    # A low puffed cap: the chef set's toque stands twice as tall.
    ("chef", "厨师帽", 120, 0, 10, model(["#FFFFFF"],
        part("cylinder", 0, (0, 0.1, 0), (0, 0, 0), (0.42, 0.09, 0.42)),
        part("sphere", 0, (0, 0.3, 0), (0, 0, 0), (0.54, 0.3, 0.54)))),
    # Two rings side by side make one wide gold band that reads from afar.
    ("halo", "天使光环", 150, 3, 12, model(["#FFD23F"],
        *ring(0, (0, 0.32, 0), (0, 0, 0), (0.62, 1, 0.62)),
        *ring(0, (0, 0.32, 0), (0, 0, 0), (0.52, 1, 0.52)))),
]

# A shield's outer face, the one the others see, is its -x side (the
# wearer's left): bosses, crests and toppings go there.
SHIELDS = [  # key, name, cost, videos, range bonus, model
    ("wood", "木盾", 40, 0, 5, model([WOOD, STEEL],
        part("cylinder", 0, (0, 0, 0), (0, 0, 90), (0.6, 0.06, 0.6)),
        part("sphere", 1, (-0.04, 0, 0), (0, 0, 0), (0.14, 0.14, 0.14)))),
    ("knight", "骑士盾", 60, 0, 6, model(["#2E86AB", "#F2C230"],
        part("box", 0, (0, 0, 0), (0, 0, 0), (0.06, 0.65, 0.5)),
        part("box", 1, (-0.035, 0, 0), (0, 0, 0), (0.02, 0.55, 0.1)),
        part("box", 1, (-0.035, 0.08, 0), (0, 0, 0), (0.02, 0.1, 0.4)))),
    ("pot_lid", "锅盖", 70, 1, 6, model(["#95A5A6", "#2D2D2D"],
        part("sphere", 0, (0, 0, 0), (0, 0, 90), (0.6, 0.12, 0.6)),
        part("sphere", 1, (-0.08, 0, 0), (0, 0, 0), (0.1, 0.1, 0.1)))),
    # Cheese yellow with large slices of sausage, unlike the brown wood.
    ("pizza", "披萨盾", 80, 0, 8, model(["#FFC233", "#C0392B", "#D68A3C"],
        part("cylinder", 2, (0, 0, 0), (0, 0, 90), (0.66, 0.05, 0.66)),
        part("cylinder", 0, (-0.02, 0, 0), (0, 0, 90), (0.56, 0.05, 0.56)),
        part("cylinder", 1, (-0.05, 0.12, 0.1), (0, 0, 90), (0.17, 0.02, 0.17)),
        part("cylinder", 1, (-0.05, -0.11, 0.11), (0, 0, 90), (0.17, 0.02, 0.17)),
        part("cylinder", 1, (-0.05, 0.02, -0.15), (0, 0, 90), (0.17, 0.02, 0.17)),
        part("cylinder", 1, (-0.05, -0.15, -0.06), (0, 0, 90), (0.13, 0.02, 0.13)))),
    # Nested rings fill a fat band of dough, iced pink on both faces so
    # that it does not pass for the wooden shield from behind.
    ("donut", "甜甜圈", 90, 0, 8, model(["#D68A3C", "#FF6FAE"],
        *ring(0, (0, 0, 0), (0, 0, 90), (0.62, 1, 0.62)),
        *ring(0, (0, 0, 0), (0, 0, 90), (0.51, 1, 0.51)),
        *ring(0, (0, 0, 0), (0, 0, 90), (0.42, 1, 0.42)),
        part("ring", 1, (-0.02, 0, 0), (0, 0, 90), (0.56, 1, 0.56)),
        part("ring", 1, (-0.02, 0, 0), (0, 0, 90), (0.46, 1, 0.46)),
        part("ring", 1, (0.02, 0, 0), (0, 0, -90), (0.56, 1, 0.56)),
        part("ring", 1, (0.02, 0, 0), (0, 0, -90), (0.46, 1, 0.46)))),
    ("surfboard", "冲浪板", 100, 0, 10, model(["#48C9B0", "#FFFFFF"],
        part("capsule", 0, (0, 0, 0), (0, 0, 0), (0.06, 0.45, 0.28)),
        part("box", 1, (-0.035, 0, 0), (0, 0, 0), (0.02, 0.7, 0.05)))),
    ("umbrella", "雨伞", 120, 2, 10, model(["#8E44AD", "#2C3E50"],
        part("cone", 0, (0, 0.35, 0), (0, 0, 0), (0.7, 0.2, 0.7)),
        part("cylinder", 1, (0, 0, 0), (0, 0, 0), (0.04, 0.35, 0.04)))),
    ("energy", "能量盾", 150, 3, 15, model(["#3FE0FF", "#FFFFFF"],
        *ring(0, (0, 0, 0), (0, 0, 90), (0.7, 1, 0.7)),
        *ring(1, (0, 0, 0), (0, 0, 90), (0.46, 1, 0.46)),
        part("sphere", 1, (0, 0, 0), (0, 0, 0), (0.16, 0.16, 0.16)))),
]

# The shorts show as a band under the torso at match distance, so each pair
# has its own main colour (red, pink, purple, yellow, olive, lime, turquoise,
# indigo) in a bold pattern of a few wide cells, whatever the wearer's colour.
PANTS = [  # key, name, cost, videos, gold bonus, texture
    ("stripes", "条纹短裤", 40, 0, 10, ("stripes", "#E8261C", "#FFFFFF", 3)),
    ("dots", "波点短裤", 50, 0, 10, ("dots", "#FF4FA8", "#FFFFFF", 3)),
    ("checker", "格子短裤", 60, 1, 15, ("checker", "#8A2BE2", "#FFFFFF", 3)),
    ("camo", "迷彩短裤", 70, 0, 15, ("noise", "#4A5A23", "#B59F6B", 2)),
    ("lightning", "闪电短裤", 90, 0, 20, ("zigzag", "#FFD600", "#1C1C1C", 2)),
    ("beach", "沙滩短裤", 100, 0, 20, ("stripes", "#00D2C8", "#FFF3A0", 2)),
    ("denim", "牛仔短裤", 120, 2, 25, ("noise", "#1B2A6B", "#3F5FB5", 3)),
    ("watermelon", "西瓜短裤", 150, 3, 30, ("zigzag", "#8EE03A", "#1E6B2A", 3)),
]


def rigid(skeleton, model_name, pos=(0, 0, 0), rot=(0, 0, 0), sca=1.0):
    return dict({"skeleton": skeleton, "pos_Skin": list(pos), "rot_Skin": list(rot),
                 "sca_Skin": sca, "isSkinMesh": False, "obj_3D": model_name, "texture": ""}, **OFFER)


def skin(key, name, kind, prop, value, cost, videos, parts, id_material=-1, texture="",
         hide_ios=False):
    return {"keyID": key, "nameCharSkin": name, "type": kind, "property": prop,
            "valueProperty": value, "costUnlock": cost, "amountVideoAds": videos,
            "HideOnIOS": hide_ios, "idMaterial": id_material, "texure_Skin": texture,
            "iconSkin": "", "listComponent": parts}


def char_skins():
    out = [skin("none", "无", "None", "None", 0, 0, 0, [])]
    for key, name, cost, videos, bonus, mdl in HATS:
        MODELS["Hat_" + key] = mdl
        out.append(skin("hat_" + key, name, "Hat", "Move_Speed", bonus, cost, videos,
                        [rigid(HEAD, "Hat_" + key, (0, 0.08, 0))]))
    for key, name, cost, videos, bonus, mdl in SHIELDS:
        MODELS["Shield_" + key] = mdl
        out.append(skin("shield_" + key, name, "Shield", "Range", bonus, cost, videos,
                        [rigid(LEFT_HAND, "Shield_" + key, (-0.08, 0, 0.05), (0, 0, -40), 1.0)]))
    MODELS["Pants_Shorts"] = model(["#FFFFFF"],
        part("box", 0, (0, 0, 0), (0, 0, 0), (0.5, 0.18, 0.32)),
        part("box", 0, (0.13, -0.14, 0), (0, 0, 0), (0.22, 0.16, 0.3)),
        part("box", 0, (-0.13, -0.14, 0), (0, 0, 0), (0.22, 0.16, 0.3)))
    for key, name, cost, videos, bonus, (pattern, a, b, tiling) in PANTS:
        TEXTURES["tex_pants_" + key] = {"pattern": pattern, "colorA": a, "colorB": b,
                                        "tiling": tiling}
        pants = rigid(HIPS, "Pants_Shorts")
        pants.update({"isSkinMesh": True, "texture": "tex_pants_" + key})
        out.append(skin("pants_" + key, name, "Pants", "Gold", bonus, cost, videos, [pants]))
    assert len(out) == 27, "the first Set must be at index 27"
    return out + sets()


def sets():
    MODELS.update({
        "Set_ninja_band": model(["#1C1C1C", "#C0392B"],
            part("ring", 0, (0, 0, 0), (0, 0, 0), (0.47, 1, 0.47)),
            part("box", 1, (0, -0.02, -0.27), (25, 0, 0), (0.07, 0.03, 0.2))),
        "Set_ninja_katana": model(["#C9D1D9", "#1C1C1C"],
            part("box", 0, (0, 0.25, 0), (0, 0, 0), (0.05, 0.6, 0.02)),
            part("cylinder", 1, (0, -0.15, 0), (0, 0, 0), (0.05, 0.12, 0.05))),
        "Set_astro_helmet": model(["#FFFFFF", "#5DADE2"],
            part("sphere", 0, (0, 0, 0), (0, 0, 0), (0.56, 0.54, 0.56)),
            part("sphere", 1, (0, 0.02, 0.14), (0, 0, 0), (0.4, 0.28, 0.32))),
        "Set_astro_pack": model(["#BDC3C7", "#E74C3C"],
            part("box", 0, (0, 0, 0), (0, 0, 0), (0.4, 0.45, 0.2)),
            part("cylinder", 1, (0.1, -0.26, 0), (0, 0, 0), (0.1, 0.05, 0.1)),
            part("cylinder", 1, (-0.1, -0.26, 0), (0, 0, 0), (0.1, 0.05, 0.1))),
        "Set_pirate_hat": model(["#1C1C1C", "#F3ECD8"],
            part("cone", 0, (0, 0, 0), (0, 0, 0), (0.6, 0.24, 0.44)),
            part("sphere", 1, (0, 0.06, 0.17), (0, 0, 0), (0.09, 0.09, 0.04))),
        "Set_pirate_parrot": model(["#27AE60", "#F1C40F"],
            part("capsule", 0, (0, 0, 0), (20, 0, 0), (0.14, 0.1, 0.14)),
            part("cone", 1, (0, 0.05, 0.08), (90, 0, 0), (0.05, 0.08, 0.05))),
        "Set_knight_helmet": model(["#95A5A6", "#C0392B", "#2C3E50"],
            part("cylinder", 0, (0, 0, 0), (0, 0, 0), (0.5, 0.19, 0.5)),
            part("box", 2, (0, 0.04, 0.24), (0, 0, 0), (0.3, 0.04, 0.04)),
            part("cone", 1, (0, 0.17, -0.04), (-30, 0, 0), (0.1, 0.3, 0.1))),
        "Set_knight_cape": model(["#C0392B"],
            part("box", 0, (0, -0.2, -0.05), (8, 0, 0), (0.5, 0.7, 0.03))),
        # The set tells itself from the chef's hat alone on a white fighter
        # by its tall toque with a red band, the red neckerchief and the big
        # ladle over the shoulder.
        "Set_chef_hat": model(["#FFFFFF", "#E0262B"],
            part("cylinder", 0, (0, 0.24, 0), (0, 0, 0), (0.4, 0.22, 0.4)),
            part("cylinder", 1, (0, 0.07, 0), (0, 0, 0), (0.42, 0.05, 0.42)),
            part("sphere", 0, (0, 0.5, 0), (0, 0, 0), (0.5, 0.26, 0.5)),
            part("sphere", 0, (0.1, 0.56, 0), (0, 0, 0), (0.3, 0.22, 0.3)),
            part("sphere", 0, (-0.1, 0.56, 0), (0, 0, 0), (0.3, 0.22, 0.3))),
        "Set_chef_scarf": model(["#E0262B"],
            part("cylinder", 0, (0, 0.2, 0), (0, 0, 0), (0.4, 0.04, 0.34)),
            part("cone", 0, (0, 0.09, 0.16), (165, 0, 0), (0.2, 0.2, 0.08))),
        "Set_chef_spoon": model([WOOD, STEEL],
            part("cylinder", 0, (0, 0, 0), (0, 0, 0), (0.05, 0.34, 0.05)),
            part("sphere", 1, (0, 0.42, 0), (0, 0, 0), (0.26, 0.2, 0.14))),
        "Set_dino_spikes": model(["#F5B041"],
            part("cone", 0, (0, 0.2, 0), (-90, 0, 0), (0.12, 0.18, 0.12)),
            part("cone", 0, (0, 0.0, 0), (-90, 0, 0), (0.14, 0.2, 0.14)),
            part("cone", 0, (0, -0.2, 0), (-90, 0, 0), (0.12, 0.18, 0.12))),
        # A hood pushed back and up so the face shows, teeth over the brow.
        "Set_dino_head": model(["#58D68D", "#FFFFFF", "#1C1C1C"],
            part("sphere", 0, (0, 0.07, -0.05), (0, 0, 0), (0.52, 0.46, 0.52)),
            part("sphere", 0, (0, 0.12, 0.12), (0, 0, 0), (0.36, 0.2, 0.3)),
            part("cone", 1, (0.08, 0.06, 0.24), (180, 0, 0), (0.05, 0.07, 0.05)),
            part("cone", 1, (-0.08, 0.06, 0.24), (180, 0, 0), (0.05, 0.07, 0.05)),
            part("sphere", 1, (0.09, 0.24, 0.12), (0, 0, 0), (0.1, 0.1, 0.1)),
            part("sphere", 1, (-0.09, 0.24, 0.12), (0, 0, 0), (0.1, 0.1, 0.1)),
            part("sphere", 2, (0.09, 0.26, 0.16), (0, 0, 0), (0.05, 0.05, 0.04)),
            part("sphere", 2, (-0.09, 0.26, 0.16), (0, 0, 0), (0.05, 0.05, 0.04))),
    })
    TEXTURES.update({
        "tex_body_chain": {"pattern": "checker", "colorA": "#BDC3C7", "colorB": "#7F8C8D",
                           "tiling": 10},
        "tex_body_chef": {"pattern": "stripes", "colorA": "#FFFFFF", "colorB": "#D6EAF8",
                          "tiling": 8},
        "tex_body_dino": {"pattern": "dots", "colorA": "#58D68D", "colorB": "#239B56",
                          "tiling": 5},
    })
    back = (0, 0.1, -0.22)
    return [
        skin("set_ninja", "忍者", "Set", "Move_Speed", 15, 300, 0,
             [rigid(HEAD, "Set_ninja_band", (0, 0.1, 0)),
              rigid(BACK, "Set_ninja_katana", back, (0, 0, 35))], id_material=11),
        skin("set_astronaut", "宇航员", "Set", "Range", 15, 350, 0,
             [rigid(HEAD, "Set_astro_helmet", (0, 0.02, 0)),
              rigid(BACK, "Set_astro_pack", back)], id_material=10),
        skin("set_pirate", "海盗船长", "Set", "Gold", 40, 400, 3,
             [rigid(HEAD, "Set_pirate_hat", (0, 0.11, 0)),
              rigid(BACK, "Set_pirate_parrot", (0.2, 0.3, 0.1), (0, 0, 0), 1.0)], id_material=15),
        skin("set_knight", "骑士", "Set", "Range", 20, 450, 0,
             [rigid(HEAD, "Set_knight_helmet", (0, 0.03, 0)),
              rigid(BACK, "Set_knight_cape", back)], id_material=9, texture="tex_body_chain"),
        skin("set_chef", "大厨", "Set", "Gold", 50, 500, 4,
             [rigid(HEAD, "Set_chef_hat", (0, 0.08, 0)),
              rigid(BODY, "Set_chef_scarf"),
              rigid(BACK, "Set_chef_spoon", back, (0, 0, -30))], id_material=10,
             texture="tex_body_chef"),
        skin("set_dino", "小恐龙", "Set", "Move_Speed", 20, 600, 5,
             [rigid(HEAD, "Set_dino_head", (0, 0, 0)),
              rigid(BACK, "Set_dino_spikes", back)], id_material=2, texture="tex_body_dino",
             hide_ios=True),
    ]


# ---- Abilities and properties ---------------------------------------------
ABILITIES = [  # type, name, description, glyph, colour, weight
    ("StartBigger", "巨人开局", "开局就大一圈，射程更远。", "巨", "#E67E22", 10),
    ("Piercing", "穿透", "武器穿过敌人，一次打一串。", "穿", "#8E44AD", 10),
    ("MoveFaster", "疾跑", "移动速度提高25%。", "速", "#27AE60", 10),
    ("BulletPlus", "多重投掷", "马上多扔一件武器。", "多", "#2E86AB", 10),
    ("AttackBehind", "背后偷袭", "每次投掷，身后也飞出一件。", "背", "#C0392B", 8),
    ("CrossAttack", "左右开弓", "每次投掷，左右两边各飞出一件。", "叉", "#D35400", 8),
    ("TripleArrow", "三连发", "每次投掷，斜前方再飞出两件。", "三", "#16A085", 8),
    ("Revive", "不死之身", "倒下后马上原地复活。", "活", "#F1C40F", 6),
    ("DiagonalAttack", "满天飞", "武器向四面八方均匀飞出。", "环", "#2C3E50", 6),
    ("Continuous", "连环投", "贴身再补一轮投掷。", "连", "#7D3C98", 6),
    ("WallBreak", "穿墙", "武器能穿过墙壁和房子。", "墙", "#5D6D7E", 8),
    ("GoldMiner", "淘金者", "击杀得双倍金币和经验。", "金", "#B7950B", 8),
]


def abilities():
    out = []
    for i, (kind, name, des, glyph, color, weight) in enumerate(ABILITIES):
        PICTURES["ability_" + kind] = {"background": color, "color": "#FFFFFF", "glyph": glyph}
        out.append({"id": i, "ability_Type": kind, "name_Ability": name, "des": des,
                    "icon": "ability_" + kind, "rate_StartGame": weight, "rate_VideoAds": weight})
    return out


def properties():
    table = [
        ("ShieldTime", "护盾", "盾", "#F5B041", [0, 1, 2, 3, 4, 5], [10, 25, 50, 90, 150],
         lambda v: "抵挡 %d 次攻击" % v if v else "还没有护盾"),
        ("MoveSpeed", "速度", "速", "#48C9B0", [0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3], [8, 16, 30, 50, 80, 120],
         lambda v: "移动速度 +%d%%" % round(v * 100)),
        ("AttackRange", "射程", "远", "#EC7063", [0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3], [8, 16, 30, 50, 80, 120],
         lambda v: "射程 +%d%%" % round(v * 100)),
        ("BulletCap", "弹数", "弹", "#AF7AC5", [1, 2, 3, 4, 5, 6], [15, 35, 70, 120, 200],
         lambda v: "最多升到 %d 级" % v),
    ]
    out = []
    # One bright tile per property, so the four cards tell apart at a glance.
    for i, (kind, name, glyph, tile, values, costs, text) in enumerate(table):
        PICTURES["property_" + kind] = {"background": tile, "color": "#FFFFFF", "glyph": glyph}
        out.append({"id": i, "type": i, "name_Property": kind, "des": [text(v) for v in values],
                    "icon": "property_" + kind, "valueUpgrade": values, "costUpgrade": costs})
    return out


def dump(value, indent=0):
    """JSON with short lists and records on one line and long lists of plain
    values wrapped, so the file reads well by hand."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if indent + len(flat) <= 100 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list) and not any(isinstance(v, (dict, list)) for v in value):
        lines, line = [], ""
        for v in value:
            item = json.dumps(v, ensure_ascii=False)
            if line and len(pad) + len(line) + len(item) + 2 > 100:
                lines.append(line + ",")
                line = ""
            line += (", " if line else "") + item
        lines.append(line)
        return "[\n" + "\n".join(pad + l for l in lines) + "\n" + " " * indent + "]"
    if isinstance(value, list):
        items = [pad + dump(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dump(v, indent + 2)
             for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def main():
    pictures()
    content = {
        "gameManager": game_manager(),
        "listWeapon": weapons(),
        "listMap": maps(),
        "listDataAI": temperaments(),
        "listDataLevel": cities(),
        "listDataBoss": bosses(),
        "listCharSkin": char_skins(),
        "listAbility": abilities(),
        "listProperty": properties(),
        "models": MODELS,
        "textures": TEXTURES,
        "pictures": PICTURES,
    }
    OUT.write_text(dump(content) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
