"""The shopping street, which runs along Z from the station to the square."""

from kit import box
from kit.level import FURNITURE, along, put, solid, with_solid
from levels._district import fashion, food, fronts, gadgets, homeware, signage
from levels._district.fittings import BAY, lined_up, sample
from levels._district.fronts import PIER, Front
from props import ground, seats, street
from props.signs import Words

HALF_WIDTH, START, END = 4.6, -20, 14  # m
LENGTH, MIDDLE = END - START, (START + END) / 2


def _shop(front, *counters, width=None, **options):
    width = width or len(counters) * BAY + 2 * PIER
    return width, fronts.open_shop(width, front, lined_up(counters, len(counters) * BAY), **options)


def _prizes(names, scale):
    """A case of little figures, two to a shelf."""
    figures = [sample(f"items/{name}", scale) for name in names.split()]
    return [with_solid(box((0.7, 0.6, 0.36), "white", bevel=0.02), layer=FURNITURE), box((0.7, 1.3, 0.04), "rose").move(0, 0.6, -0.15),
            [[box((0.7, 0.03, 0.34), "white").move(y=1 + 0.43 * i), lined_up(figures[2 * i:2 * i + 2], 0.64, 0.6 + 0.43 * i)] for i in range(3)]]


def _capsule_corner(width):
    machines = [gadgets.capsule_machine("animal_capsules", "gachapon", Words("Animals", ja="どうぶつ", ar="حيوانات"), "heart", "coral"),
                gadgets.capsule_machine("toy_capsules", "gachapon1", Words("Toys", ja="おもちゃ", ar="ألعاب"), "star", "teal")]
    animals = _prizes("cat_figure bear_figure fox_figure rabbit_figure frog_figure penguin_figure", 3.6)
    toys = _prizes("toy_train toy_boat toy_rocket toy_robot spinning_top rubber_duck", 2.8)
    posters = [signage.advert(Words("Little animals", ja="ちいさなどうぶつ", ar="حيوانات صغيرة"), Words("Collect them all", ja="ぜんぶ集めよう", ar="اجمعها كلها"), "heart", "coral", 1.5, 0.94), signage.advert(Words("Pocket toys", ja="ポケットトイ", ar="ألعاب الجيب"), Words("One turn, one surprise", ja="1回まわして、おたのしみ1つ", ar="لفّة واحدة، مفاجأة واحدة"), "star", "teal", 1.5, 0.94)]
    return width, fronts.open_shop(width, Front(Words("Capsules", ja="カプセルトイ", ar="ألعاب الكبسولات"), "capsule", "rose", "butter", 3), lined_up(machines, 2.6, z=-0.1), lined_up(posters, 3.4, 2.55, -0.6),
                                   lined_up([animals, [], [], toys], width - 0.3, z=-0.42),
                                   put(signage.shingle(Words("Capsules", ja="カプセル", ar="كبسولات"), "capsule", "rose"), width / 2 - 0.2, y=2.5), recess=0.6, lining="blush")


def _west_side():
    return fronts.row(
        _shop(Front(Words("Corner Grocer", ja="町の食料品店", ar="بقالة الحي"), "leaf", "leaf", "cream", 2, "boards"), food.greengrocer(), food.butcher(), food.pantry(), sides=(1,)),
        _shop(Front(Words("Snack Stop", ja="スナックストップ", ar="سناك ستوب"), "sweet", "orange", "#f3b9a0", 3, "brick"), food.snacks(), lining="butter"),
        (6.4, fronts.window_shop(6.4, Front(Words("Bright Spark TV", ja="ブライトスパーク電器", ar="تلفزيونات الشرارة"), "screen", "blue", "white", 3, "tiles"), gadgets.television_wall)),
        _shop(Front(Words("Toy Chest", ja="おもちゃ箱", ar="صندوق الألعاب"), "star", "red", "sky"), homeware.toys(), lining="ice"),
        _capsule_corner(5.4),
        _shop(Front(Words("Shells & Curios", ja="貝がらと骨董", ar="أصداف وتحف"), "shell", "pine", "#e0a284", 2, "brick"), homeware.collector(), width=4.8, sides=(-1,)))


def _east_side():
    return fronts.row(
        _shop(Front(Words("Hearth and Home", ja="ハース・アンド・ホーム", ar="هيرث آند هوم"), "sofa", "teal", "#d5e6d2", 2, "boards"), homeware.pillows(), homeware.furnishings(), homeware.furniture(), width=10.4, sides=(1,)),
        _shop(Front(Words("Top to Toe", ja="トップ・トゥ・トウ", ar="من الرأس إلى القدم"), "hat", "violet", "#e4daf2", 3, "tiles"), fashion.trinkets(), fashion.hats(), fashion.shoes(), width=10.4, lining="#f1e8fa"),
        _shop(Front(Words("Thread & Button", ja="糸とボタン", ar="خيط وزر"), "shirt", "rose", "white"), fashion.legwear(), fashion.bottoms(), fashion.dresses(), fashion.tops(), width=13.2, lining="blush", sides=(-1,)))


def _on_wall(side, z, y, thing):
    return put(thing, side * HALF_WIDTH, z, -side * 90, y=y)


def _signs():
    blades = [(-1, -19.6, 3.3, "食料品", "leaf", "leaf"), (-1, -10.2, 3.2, "おかし", "sweet", "orange"), (-1, -6.3, 3.9, "テレビ", "screen", "blue"),
              (-1, 0, 3.2, "おもちゃ", "star", "red"), (-1, 9.2, 3.3, "貝がら", "shell", "pine"), (-1, 13.7, 3.4, "電気街", "bolt", "yellow", "navy"),
              (1, -19.6, 3.3, "ようふく", "shirt", "rose"), (1, -10.2, 3.6, "カメラ", "camera", "navy"), (1, -6.8, 3.2, "くつ", "shoe", "violet"),
              (1, 3.6, 3.2, "ラジオ", "radio", "yellow", "red"), (1, 13.7, 3.3, "家具", "sofa", "teal"), (1, 0.6, 4.6, "パソコン", "screen", "aqua", "navy"),
              (-1, 6.5, 5.2, "ゲーム", "pad", "violet")]
    stacks = [(-1, -12, 3.3, ((Words("Records", ja="レコード", ar="أسطوانات"), "music", "plum"), (Words("Books", ja="本", ar="كتب"), "book", "denim"), (Words("Bakery", ja="パン", ar="مخبز"), "sweet", "caramel"))),
              (1, -16.8, 3.3, ((Words("Tailor", ja="仕立て", ar="خيّاط"), "scissors", "teal"), (Words("Photos", ja="写真", ar="تصوير"), "camera", "orange"), (Words("Dance", ja="ダンス", ar="رقص"), "music", "red"))),
              (-1, 3.8, 3.3, ((Words("Models", ja="模型", ar="مجسّمات"), "star", "teal"), (Words("Valves", ja="真空管", ar="صمامات"), "bolt", "orange"), (Words("Comics", ja="漫画", ar="قصص مصوّرة"), "book", "rose"), (Words("Chess", ja="チェス", ar="شطرنج"), "heart", "navy"))),
              (1, -4.6, 3.3, ((Words("Hi-fi", ja="オーディオ", ar="صوتيات"), "phones", "red"), (Words("Repairs", ja="修理", ar="تصليح"), "radio", "blue"), (Words("Noodles", ja="ラーメン", ar="نودلز"), "meal", "gold"), (Words("Cables", ja="ケーブル", ar="كابلات"), "bolt", "leaf"))),
              (1, 5.4, 4.3, ((Words("Lamps", ja="照明", ar="مصابيح"), "lamp", "orange"), (Words("Clocks", ja="時計", ar="ساعات"), "star", "denim"), (Words("Curry", ja="カレー", ar="كاري"), "meal", "berry")))]
    adverts = [(-1, -3.2, 7.9, Words("Bright Spark", ja="ブライトスパーク", ar="الشرارة"), Words("Now in colour", ja="いまならカラーで", ar="الآن بالألوان"), "screen", "blue"), (1, -1.6, 7.9, Words("Quiet Hours", ja="静かな時間", ar="ساعات هادئة"), Words("Hear only the tune", ja="聴こえるのは音楽だけ", ar="لا تسمع إلا اللحن"), "phones", "coral")]
    return [[_on_wall(side, z, y, signage.blade(*sign)) for side, z, y, *sign in blades], [_on_wall(side, z, y, signage.stack(*tenants)) for side, z, y, tenants in stacks],
            [_on_wall(side, z, y, signage.advert(*advert, 4.4, 2.7).move(z=0.3)) for side, z, y, *advert in adverts]]


def _overhead():
    span = 2 * HALF_WIDTH
    return [put(signage.banner(Words("Electronics District", ja="電気街", ar="حي الإلكترونيات"), "bolt", "coral", span, 5.2), 0, -9, y=4.5),
            [along((-HALF_WIDTH, z), (HALF_WIDTH, z + 2.5), lambda length: street.bunting(length, 0.5, size=0.3), y=5.9) for z in (-14, -1)],
            [along((-HALF_WIDTH, z + 2.5), (HALF_WIDTH, z), lambda length: street.string_lights(length, 0.5, 0.7), y=5.9) for z in (-11.5, 1.5)]]


def _ground():
    lane = 4.4  # m
    walks = [put(ground.paving(HALF_WIDTH - lane / 2, LENGTH, "#ecdfd0", (1.2, 1.0), stagger=0), side * (HALF_WIDTH + lane / 2) / 2) for side in (-1, 1)]
    lines = [ground.patch(x - 0.09, -LENGTH / 2, x + 0.09, LENGTH / 2, "yellow", 0.004) for x in (-lane / 2, lane / 2)]
    inlays = [put(signage.inlay(icon, colour), 0, z, 180, y=0.006) for icon, colour, z in (("bolt", "coral", -13), ("radio", "teal", -4.5), ("star", "gold", 4), ("pad", "violet", 12.5))]
    return put([ground.paving(lane, LENGTH, "#b7c6dc", (1.1, 0.7), second="#c6d0e4"), walks, lines, inlays], 0, MIDDLE)


def _furniture():
    """The flags stand flat against the piers, out of the way of a camera that follows the counters."""
    flags = [(-1, -10.2, "新発売", "sweet", "orange"), (-1, 0, "大安売", "bolt", "red"), (-1, 9.2, "高価買取", "coin", "yellow", "pine"),
             (1, -6.8, "春の新作", "dress", "pink", "berry"), (1, 3.6, "セール", "star", "aqua", "navy")]
    post = solid((0.26, 2, 0.26), layer=FURNITURE)
    return [[put([signage.flag(*flag), post], side * (HALF_WIDTH - 0.22), z - side * 0.24, -side * 90) for side, z, *flag in flags],
            [put(thing, -HALF_WIDTH + 0.5, z, 90) for thing, z in ((street.drinks_machine(), -6.4), (seats.bench("white", "blue"), -3.6), (street.recycling_bin(), -1.2))]]


def avenue():
    return [_ground(), put(_west_side(), -HALF_WIDTH, MIDDLE, 90), put(_east_side(), HALF_WIDTH, MIDDLE, -90), _signs(), _overhead(), _furniture()]
