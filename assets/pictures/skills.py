"""The covers of skills and talents, and what each class throws in a normal attack."""

from studio.motifs import medallion
from studio.palette import WHITE
from studio.picture import icon
from studio.svg import circle, glow, use

METAL, WOOD, WATER, FIRE, EARTH = "#D9A63A", "#3FA55A", "#2F9FE0", "#F5683A", "#B0703A"
THUNDER, JADE = "#9A6AE8", "#3FA58A"

# The numbered covers double as the icons of the sect arts, so each suits the attribute in its place.
COVERS = (
    ("生", WOOD), ("剑", METAL), ("御", EARTH), ("疾", WATER),  # health, attack, defence, speed
    ("雷", THUNDER), ("炎", FIRE), ("瞳", METAL), ("影", THUNDER),  # critical chance and damage, hit, dodge
    ("破", FIRE), ("盾", EARTH), ("噬", FIRE), ("棘", WOOD),  # penetration, block, leech, thorns
    ("返", WATER), ("连", METAL), ("愈", JADE), ("泽", WATER),  # counter, combo, healing given and received
    ("镇", EARTH), ("定", JADE), ("韧", WOOD), ("磐", EARTH),  # the four resistances
    ("拳", FIRE), ("甲", METAL), ("法", THUNDER), ("禅", JADE),  # normal and skill damage, dealt and taken
    ("霸", THUNDER), ("岳", WATER),  # final damage, dealt and taken
)

# Projectiles point right. The talisman is also the icon of book fragments.
PROJECTILES = {
    "Tank": circle(25, glow("#FFB050")) + use("icon-meteor", color="#9A8468", rotate=-135, scale=0.85),
    "Warrior": circle(22, glow("#9FE4FF"), scale=(1.15, 0.5)) + use("blade", rotate=90, scale=0.95),
    "Mage": circle(25, glow("#FF8802")) + use("icon-flame", rotate=-90, scale=0.85)
    + use("sparkle", at=(8, 0), color=WHITE),
    "Support": use("icon-torn-page"),
}


def pictures():
    for number, cover in enumerate(COVERS):
        yield icon(f"Icons/Skill/{number}", medallion(*cover))
    yield icon("Icons/Skill/Restore", medallion("春", WOOD))
    yield icon("Icons/Skill/Revive", medallion("魂", "#E86A9E"))
    for hero_type, drawing in PROJECTILES.items():
        yield icon(f"Icons/Common/NormalAttack_{hero_type}", drawing)
