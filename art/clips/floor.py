"""Kneeling, crawling, crouching and picking up."""

from clips.pose import FLAT, HOLDING, STANDING, anchored_arm, arm, foot, leaning, leg
from clips.stances import CLASPED_IN_FRONT, DIPPING, FOLDED_LEG, KNEELING, SQUATTING, on_floor, on_lap
from clips.timeline import clip, cycle, idle, keyed, wave

ON_KNEES = leaning(KNEELING.but(hips=(0, 0.36, -0.04), legs=foot(-0.26, 78, x=0.07, knee=(0, -0.2, 1)), arms=on_lap(0.35, 0.13)), 22, 12)

clip("SitGround", {0: STANDING, 0.28: DIPPING, 0.55: SQUATTING, 0.82: ON_KNEES, 1.2: KNEELING})
idle("SitGroundIdle", KNEELING)
clip("SitGroundUp", {0: KNEELING, 0.28: ON_KNEES, 0.55: SQUATTING, 0.85: DIPPING, 1.2: STANDING})

CRAWL_TIME, CRAWL_REACH = 0.7, 0.13  # s for a whole cycle; m that a hand or a knee goes ahead and behind
CRAWLING_LEG = FOLDED_LEG.but(ankle=(0.08, 0.06, -0.58), pitch=145, knee=(0, -1, 0.6))
ON_ALL_FOURS = STANDING.but(hips=(0, 0.425, -0.17), pelvis=(78, 0, 0), spine=(4, 0, 0), chest=(0, 0, 0), neck=(-30, 0, 0), head=(-32, 0, 0),
                            arms=on_floor(0.22), legs=CRAWLING_LEG)
REACHING_DOWN = leaning(KNEELING.but(hips=(0, 0.36, -0.13), arms=on_floor(0.28).plus(wrist=(0, 0.12, 0)),
                                     legs=FOLDED_LEG.plus(ankle=(0, 0, -0.2))), 55, 25)
crawling_arm = keyed({0: on_floor(0.22 + CRAWL_REACH), 0.25: on_floor(0.22), 0.5: on_floor(0.22 - CRAWL_REACH),
                      0.75: on_floor(0.22).plus(wrist=(0, 0.07, 0), fingers=(0, -0.5, 0)), 1: on_floor(0.22 + CRAWL_REACH)}, loop=True)


def crawling(phase):
    """A hand moves with the opposite knee."""
    def leg_at(own):
        return CRAWLING_LEG.plus(ankle=(0, 0.04 * max(wave(own, 0.75), 0), CRAWL_REACH * wave(own, 0)))
    other, sway = (phase + 0.5) % 1, 4 * wave(phase, 0)
    return ON_ALL_FOURS.but(right_arm=crawling_arm(phase), left_arm=crawling_arm(other), right_leg=leg_at(other),
                            left_leg=leg_at(phase)).plus(hips=(0, 0.008 * wave(2 * phase, 0.5), 0), chest=(0, 0, sway), head=(0, 0, -sway))


clip("SitCrawl", {0: KNEELING, 0.5: REACHING_DOWN, 1.05: ON_ALL_FOURS})
idle("CrawlIdle", ON_ALL_FOURS)
cycle("Crawl", CRAWL_TIME, crawling)
clip("SitCrawlUp", {0: ON_ALL_FOURS, 0.5: REACHING_DOWN, 1.05: KNEELING})

idle("CrouchIdle", SQUATTING)
clip("CrouchUp", {0: SQUATTING, 0.35: DIPPING, 0.75: STANDING})

PICKING_UP = leaning(SQUATTING.but(right_arm=anchored_arm((0.2, 0.24, 0.32), (0, -1, 0.5), (-0.5, -0.3, -1), HOLDING)), 52, 40)
clip("SitCatch", {0: STANDING, 0.13: DIPPING, 0.3: PICKING_UP, 0.52: DIPPING, 0.75: STANDING}, rate=24)

# How she stands on a date.
idle("Attentive", STANDING.but(arms=CLASPED_IN_FRONT, right_arm=CLASPED_IN_FRONT.plus(wrist=(0, 0, 0.016))), sway=2)

PALMS_TOGETHER = arm((0.022, 1.17, 0.17), (-0.08, 1, 0.45), (-1, 0, 0), FLAT, elbow=(1, -1, -0.2))
PRAYING = STANDING.but(arms=PALMS_TOGETHER)
CLAPPING = STANDING.but(arms=PALMS_TOGETHER.plus(wrist=(0.08, 0, 0.02)))
BOWED = leaning(PRAYING.plus(hips=(0, -0.002, -0.025)), 14, 32)
clip("Pray", {0: STANDING, 0.45: CLAPPING, 0.6: PRAYING, 0.8: CLAPPING, 0.95: PRAYING, 1.6: BOWED, 3.2: BOWED, 3.7: PRAYING, 4.2: STANDING})
