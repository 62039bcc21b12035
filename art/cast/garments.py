"""Tops, dresses and bottoms by item id: the pieces of each, and its fabric."""

from cast import fabrics as f
from cast import tailoring as t
from cast.tailoring import BELL, BISHOP, ELBOW, FITTED, KNEE_LENGTH, MAXI, MIDI, SHORT, WIDE

WHITE, CREAM, INK, NAVY, DENIM = "#fbf8f4", "#f6ead2", "#3c3848", "#3b4a72", "#6488b4"
CORAL, ROSE, WINE, SCARLET, PLUM = "#f08670", "#f2b4bc", "#8e3c50", "#d8483e", "#54427e"
MUSTARD, GOLD, TAN, LEATHER = "#e8b650", "#ecc868", "#c9a078", "#7c5240"
SAGE, PINE, TEAL, SKY, LILAC = "#a4bc92", "#38604f", "#3f9a9a", "#b2d2ec", "#c0b0e0"
CARAMEL, CARAMEL_DARK = "#c98a3a", "#8a5424"
ROBE_WHITE = "#eef0f4"


def _dress(sleeves, *skirt, **folds):
    return [t.tucked_body(), t.sleeves(sleeves), t.skirt(*skirt, **folds)]


TOPS = {
    # A grown woman's blouse: long cuffed sleeves and a pressed collar with a tie, where puffs and a round collar read
    # as a girl's.
    60001: lambda: (
        [t.tucked_body(), t.sleeves(BISHOP), t.collar(WHITE), t.neck_bow(CORAL, 0.024)],
        [f.ground("#bfe3d4"), f.placket(CORAL), f.seam("M28 1040V1290M40 1040V1290", opacity=0.12), f.sleeve(WHITE, 438)],
    ),
    60002: lambda: (
        [t.loose_body(0.92), t.sleeves(BISHOP), t.neckband(TEAL, 0.024)],
        [
            f.ground(TEAL),
            f.shape("M-1 1170L200 1230H402V1190H200L-1 1130z", WHITE),
            f.band(NAVY, 900, 950),
            f.line("M0 900V1350", CREAM, 5),
        ]
        + [f.line("M532 1400V900M548 1400V900", WHITE, 8), f.sleeve(NAVY, 438), f.seam("M60 1050l26-65")],
    ),
    60003: lambda: (
        [t.loose_body(0.91), t.sleeves(SHORT), t.neckband(CORAL)],
        [
            f.ground(WHITE),
            f.sleeve(CORAL),
            f.sleeve(WHITE, 118, 128),
            f.shape("M165 890h70V1260h-70z", CORAL),
            f.badge(f.sparkle(NAVY, 1.4), -52, 1235),
        ],
    ),
    60004: lambda: (
        [t.loose_body(0.91), t.sleeves(BISHOP), t.collar(WHITE)],
        [f.cardigan(MUSTARD, WHITE, LEATHER), f.sleeve("#d8a23e", 438), f.buttons(SKY, 1190, 1280, 3, radius=3.5)],
    ),
    60005: lambda: (
        [t.tucked_body(), t.sleeves(BISHOP), t.collar(WHITE)],
        [f.ground(SKY), f.placket(WHITE), f.seam("M38 1225h46v-42l-23-9l-23 9z"), f.sleeve(WHITE, 438)],
    ),
    60006: lambda: (
        [t.loose_body(0.91), t.sleeves(BISHOP), t.hood("#f59c88"), t.drawstrings(WHITE)],
        [f.ground(CORAL), f.ribbing(890, 940), f.seam("M0 1055H52L88 990V955H0"), f.sleeve("#dc705c", 438)],
    ),
    60007: lambda: (
        [t.tucked_body(), t.sleeves(FITTED), t.neckband("#7c3244", 0.034)],
        [
            f.ground(WINE),
            f.ribbing(900, 1400),
            f.line("M44 1335Q40 1250 0 1215", GOLD, 2),
            f.badge(f.dot(GOLD, 7), 0, 1210),
        ],
    ),
    60008: lambda: (
        [t.loose_body(), t.sleeves(BISHOP), t.neckband(CREAM, 0.014)],
        [
            f.ground(PINE),
            f.band(CREAM, 1185, 1262),
            f.zigzag(SCARLET, 1215),
            f.zigzag(CREAM, 1158, 12),
            f.zigzag(CREAM, 1275, 10, 4),
        ]
        + [f.scattered(f.dot(CREAM, 2.5), 40, 1, 950, 1140), f.ribbing(880, 935), f.sleeve(CREAM, 438)],
    ),
    60009: lambda: (
        [t.loose_body(), t.sleeves(ELBOW), t.collar("#b8504c")],
        [f.ground("#dc7868"), f.checks(WINE, 50, 0.45, CREAM), f.placket(CREAM)],
    ),
    60010: lambda: (
        [t.tucked_body(), t.sleeves(ELBOW), t.collar(WHITE)],
        [f.ground("#bfe3d4"), f.placket(WHITE), f.seam("M28 1040V1290M40 1040V1290", opacity=0.12), f.sleeve(WHITE, 182)],
    ),
    60101: lambda: (
        [t.tucked_body(), t.sleeves(ELBOW), t.collar("#c2d0ac")],
        [f.ground(SAGE), f.placket(LEATHER), f.seam("M32 1235h56v-62h-56zM32 1215h56"), f.sleeve("#c2d0ac", 182)]
        + [f.buttons(LEATHER, 1222, 1222, 1, x, 3.5) for x in (-60, 60)],
    ),
    60102: lambda: (
        [t.tucked_body(), t.sleeves(ELBOW), t.neckband(SCARLET)],
        [f.ground(WHITE), f.stripes(NAVY, 30, 10, high=1270), f.sleeve(WHITE, 182)],
    ),
    60103: lambda: (
        [t.loose_body(0.95), t.sleeves(FITTED), t.collar("#7ca0c8")],
        [
            f.ground(DENIM),
            f.shape("M-1 930H30V1290L34 1350H-1z", WHITE),
            f.seam("M30 930V1290M44 930V1290M30 1250H400M30 980H400M56 1235h50v-45l-25-10l-25 10z", GOLD, opacity=0.8),
        ]
        + [f.buttons(GOLD, 965, 1265, 5, 37, 4), f.sleeve("#7ca0c8", 440)],
    ),
    # A shirt dress: a pressed collar, buttons to the belt and sleeves to the elbow.
    61005: lambda: (
        _dress(ELBOW, MIDI, 0.17, 0.011) + [t.belt(WHITE), t.collar(WHITE)],
        [
            f.ground("#84b0dc"),
            f.scattered(f.daisy(WHITE, MUSTARD), 66.6),
            f.creases(330),
            f.band(WHITE, 300, 326),
            f.placket(WHITE, 1060),
            f.sleeve(WHITE, 182),
        ],
    ),
    # Gingham as a grown woman wears it: a shirt dress in muted brick, buttoned to a leather belt, where a white bib on
    # straps over puffed sleeves read as a child's pinafore.
    61006: lambda: (
        _dress(ELBOW, MIDI, 0.15, 0.01) + [t.belt(LEATHER), t.collar(CREAM)],
        [f.ground(CREAM), f.checks("#c0603e", 28.5), f.placket(LEATHER, 1060), f.creases(330), f.sleeve("#b4583a", 182)],
    ),
    # A cool white, crossed at the front over a red under-collar that shows along both sides of the neck to the nape,
    # so that a pale neck stands apart from it without a band round the throat; a faint shade where the collar meets
    # the skin.
    61007: lambda: (
        _dress(WIDE, MAXI, 0.11, 0.007, pleated=True)
        + [t.belt(SCARLET, 1.02, 1.085, 0.018), t.waist_bow("#e86052", 0.05, behind=False), t.standing_collar(SCARLET)],
        [f.ground(ROBE_WHITE), f.band(SCARLET, 0, 1060), f.pleats(130)]
        + [f.shape("M38 1400V1331H400V1400z", SCARLET), f.line("M42 1345L34 1300L0 1236", SCARLET, 10)]
        + [
            '<path d="M62 1340L54 1294L-50 1090M-62 1340L-54 1294L0 1192" fill="none" stroke="#c8c0cc" stroke-width="3"/>',
            '<path d="M62 1310H400M-62 1310H-400" stroke="#c8c0cc" stroke-width="3"/>',
            '<path d="M-32 1334H32" stroke="#b0aabe" stroke-width="12" opacity=".22"/>',
            '<path d="M-32 1337H32" stroke="#b0aabe" stroke-width="6" opacity=".3"/>',
        ]
        + [f'<path d="M420 925h250" stroke="{SCARLET}" stroke-width="7" stroke-dasharray="16 10"/>'],
    ),
    # A working dress: a shirt collar and plain cuffs, where a round collar, a bow and a lace hem read as a costume.
    61008: lambda: (
        _dress(ELBOW, MIDI, 0.15, 0.01) + [t.belt(WHITE), t.waist_bow(WHITE, 0.06), t.collar(WHITE)],
        [
            f.ground(PINE),
            f.shape("M-1 1010H105L125 560Q120 490 -1 485z", CREAM),
            f.shape("M-1 1030H52L66 1215L100 1310L90 1340H66L76 1305L44 1222H-1z", CREAM),
        ]
        + [
            f.seam("M94 1010L110 565Q106 510 0 505M25 850h50v-60h-50z", PINE),
            f.creases(330),
            f.sleeve("#2c4d3f", 172),
        ]
        + [f.line("M290 1300L402 1120", CREAM, 24)],
    ),
    61009: lambda: (
        _dress(BELL, 0.3, 0.16, 0.011)
        + [t.belt(LEATHER, 1.0, 1.05, 0.017), t.capelet("#3e3264", GOLD), t.neck_bow(GOLD, 0.022)],
        [
            f.ground(PLUM),
            f.scattered(f.sparkle(GOLD), 100, 0.65, 380, 800),
            f.shape("M-1 1340H22V1020L70 280H-1z", LILAC),
            f.line("M22 1340V1020L70 280", GOLD, 5),
        ]
        + [f.creases(300), f.band(GOLD, 322, 336), f.sleeve(GOLD, 440, 456), f.buttons(GOLD, 1075, 1195, 4)],
    ),
    62001: lambda: (
        # Lilac, since a knit the colour of cream reads as bare skin from afar.
        _dress(FITTED, KNEE_LENGTH, 0.1, 0.003) + [t.belt(LEATHER), t.neckband(LILAC, 0.03)],
        [f.ground(LILAC), f.ribbing(400, 1400, 16), f.line("M40 1300" + "q12-20 0-40q-12-20 0-40" * 11, "#a494c8", 6)],
    ),
    62002: lambda: (
        _dress(ELBOW, 0.39, 0.15) + [t.belt(SCARLET), t.collar(WHITE)],
        [
            f.ground(NAVY),
            f.scattered(f.dot(WHITE, 4.5), 40),
            f.creases(390),
            f.buttons(SCARLET, 1070, 1280, 4),
            f.sleeve(WHITE, 182),
        ],
    ),
    # Wrapped over a cream top and tied at her left hip: plain and warm, for a cook in her own clothes.
    62003: lambda: (
        _dress(ELBOW, MIDI, 0.13, 0.008)
        + [t.belt(CARAMEL_DARK, 1.0, 1.05, 0.014), t.waist_bow(CARAMEL_DARK, 0.04, angle=-0.62), t.neckband(CREAM, 0.012)],
        [
            f.ground(CARAMEL),
            f.scattered(f.dot(CREAM, 1.8), 34, 1),
            f.creases(330),
            f.sleeve(CARAMEL_DARK, 176, 196),
            f.shape("M-1 1200L40 1336L44 1352H-1z", CREAM),
            # Drawn unmirrored: the edge from her right shoulder laps over the one from her left.
            '<path d="M44 1350L40 1336L-74 1040M-44 1350L-40 1336L0 1200" fill="none" '
            f'stroke="{CARAMEL_DARK}" stroke-width="8"/>',
        ],
    ),
}

BOTTOMS = {
    80001: lambda: (
        [t.skirt(0.40), t.belt("#b85a50")],
        [f.ground("#d06c5c"), f.creases(400), f.band(CREAM, 428, 438), f.buttons(CREAM, 890, 975, 3)],
    ),
    80002: lambda: (
        [t.skirt(0.38, 0.15, 0.01), t.belt(LEATHER)],
        [f.ground("#4c6494"), f.creases(380), f.seam("M75 1005Q85 930 170 925M0 405H400", GOLD, opacity=0.7)],
    ),
    80003: lambda: (
        [t.trousers(0.1, 0.006, 0.013), t.belt(TEAL)],
        [f.ground(NAVY), f.line("M190 0V1010M210 0V1010", WHITE, 10), f.band(TEAL, 0, 135)],
    ),
    80004: lambda: (
        [t.trousers(0.45, 0.02), t.belt(CORAL)],
        [f.ground(NAVY), f.line("M200 0V1010", CORAL, 22), f.band(WHITE, 466, 476)],
    ),
    80005: lambda: (
        [t.skirt(KNEE_LENGTH, 0.09, 0.002), t.belt(INK)],
        [f.ground(TAN), f.checks(LEATHER, 40, 0.25, CREAM), f.seam("M0 400V1005")],
    ),
    80101: lambda: ([t.skirt(0.2, 0.11, 0.006, pleated=True), t.belt("#8ca67c")], [f.ground(SAGE), f.pleats(200)]),
    80102: lambda: (
        [t.skirt(0.22, 0.14, 0.013), t.belt(WINE)],
        [
            f.ground(ROSE),
            f.scattered(f.daisy(WHITE, WINE), 57, 0.65),
            f.creases(220),
            f.seam("M0 440H400M0 700H400"),
            f.band(WHITE, 200, 238),
            f.scallops(WHITE, 238),
        ],
    ),
    80201: lambda: (
        [t.trousers(MIDI, 0.036, 0.034), t.belt(LEATHER)],
        [f.ground("#52709c"), f.trouser_seams(), f.seam("M62 330V930", opacity=0.18), f.band("#88a4c8", 300, 362)],
    ),
    80202: lambda: ([t.trousers(MAXI, 0.03, 0.03), t.belt("#a83830")], [f.ground(SCARLET), f.pleats(130)]),
    80203: lambda: (
        [t.trousers(0.11, 0.004, 0.019), t.belt(LEATHER)],
        [f.ground(DENIM), f.trouser_seams(GOLD, 0.7), f.band(SKY, 0, 150)],
    ),
    80204: lambda: (
        [t.trousers(0.1, 0.012, 0.018), t.belt(INK)],
        [f.ground("#dcc4a0"), f.trouser_seams(), f.seam("M62 0V930", opacity=0.18)],
    ),
    80206: lambda: (
        [t.trousers(0.41, 0.028), t.belt(INK)],
        [f.ground("#504a60"), f.trouser_seams(), f.band(WHITE, 400, 424), f.scallops(WHITE, 424)],
    ),
}
