"""Where things sit: the face template (512 x 512 face canvas) and the body template (the
full figure on the 1080 x 1920 portrait canvas).

All coordinates have their origin at the top-left, y pointing down, as in a PNG. The
painting surface keeps its rows bottom-up; flipping is the engine's business, not the art's.

The figure's head IS the face canvas, scaled uniformly into the face-mask rectangle. So
anything drawn in face-canvas units (designs, eyes, hair, earrings, necklaces) lands on the
close-up face and on the full figure alike: the close-up maps the canvas with CLOSE_UP, the
figure with FACE_MASK. Items that reach past the canvas (long hair, a necklace on the chest)
simply use canvas coordinates outside 0..512.
"""

from dataclasses import dataclass

SCREEN_WIDTH, SCREEN_HEIGHT = 1080, 1920
FACE_CANVAS = 512


@dataclass(frozen=True)
class Rect:
    x: float
    y: float
    w: float
    h: float

    @property
    def centre(self):
        return (self.x + self.w / 2, self.y + self.h / 2)

    @property
    def right(self):
        return self.x + self.w

    @property
    def bottom(self):
        return self.y + self.h

    @property
    def view_box(self):
        return (self.x, self.y, self.w, self.h)

    def rounded(self):
        return Rect(round(self.x), round(self.y), round(self.w), round(self.h))

    def as_json(self):
        r = self.rounded()
        return {"x": r.x, "y": r.y, "w": r.w, "h": r.h}


@dataclass(frozen=True)
class Placement:
    """Where the 512 x 512 face canvas is shown on the screen: origin and uniform scale."""
    x: float
    y: float
    size: float

    @property
    def scale(self):
        return self.size / FACE_CANVAS

    def rect(self, canvas_rect):
        k = self.scale
        return Rect(self.x + canvas_rect.x * k, self.y + canvas_rect.y * k,
                    canvas_rect.w * k, canvas_rect.h * k).rounded()


# --- Face template, in face-canvas pixels -------------------------------------------------

FACE = {
    "faceOval": Rect(84, 76, 344, 384),          # skin of the face, chin at y 460
    "leftEye": Rect(130, 228, 104, 84),          # the eye on the viewer's left
    "rightEye": Rect(278, 228, 104, 84),
    "leftBrow": Rect(136, 190, 92, 26),
    "rightBrow": Rect(284, 190, 92, 26),
    "nose": Rect(234, 308, 44, 42),
    "mouth": Rect(206, 372, 100, 44),
    "leftCheek": Rect(128, 318, 80, 68),
    "rightCheek": Rect(304, 318, 80, 68),
    "forehead": Rect(176, 108, 160, 76),
    "chin": Rect(216, 424, 80, 32),
    "leftEar": Rect(60, 248, 44, 84),
    "rightEar": Rect(408, 248, 44, 84),
    # Accessories, in canvas units; both may extend past the canvas.
    "leftEarring": Rect(50, 318, 68, 120),       # hangs from the lobe of leftEar
    "rightEarring": Rect(394, 318, 68, 120),
    "neck": Rect(211, 430, 90, 124),
    "necklace": Rect(136, 470, 240, 150),        # sits on the neck and upper chest
    "bust": Rect(0, 448, 512, 256),              # shoulders shown below the close-up canvas
    "hatArea": Rect(56, -190, 400, 330),
    "frontHairArea": Rect(16, 4, 480, 400),
    # Tall enough above the head for the buns and puffs that sit on top of it.
    "backHairArea": Rect(0, -72, 512, 912),
}

# The close-up salons (spa, face paint) show the canvas 900 px wide, centred, with room for
# the tool strip or group pages below the shoulders.
CLOSE_UP = Placement(90, 280, 900)

# --- Body template, in 1080 x 1920 screen pixels -----------------------------------------

FACE_MASK_PLACEMENT = Placement(320, 170, 440)
FACE_MASK = Rect(320, 170, 440, 440)

# Skeleton the body art is drawn on (screen pixels).
SHOULDER_Y = 648
WAIST_Y = 872
HIP_Y = 950
ANKLE_Y = 1700
LEFT_SHOULDER, RIGHT_SHOULDER = (448, 668), (632, 668)
LEFT_HAND, RIGHT_HAND = (368, 1010), (712, 1010)
LEFT_HIP, RIGHT_HIP = (503, HIP_Y), (577, HIP_Y)
LEFT_ANKLE, RIGHT_ANKLE = (497, ANKLE_Y), (583, ANKLE_Y)

PARTS = {
    # Wide and deep enough for the feet at a child's size.
    "legs": Rect(410, 900, 260, 890),
    "body": Rect(320, 600, 440, 460),
    "head": FACE_MASK,
    "neck": FACE_MASK_PLACEMENT.rect(FACE["neck"]),
    "nose": FACE_MASK_PLACEMENT.rect(FACE["nose"]),
    "eyeLeft": FACE_MASK_PLACEMENT.rect(FACE["leftEye"]),
    "eyeRight": FACE_MASK_PLACEMENT.rect(FACE["rightEye"]),
}

# One rectangle per slot image, in the slot order of the girl's character record.
# "Left" is the viewer's left throughout.
SLOTS = {
    "dress": Rect(340, 610, 400, 720),
    "pants": Rect(390, 850, 300, 420),
    "shirt": Rect(380, 610, 320, 340),
    "PamPamLeft": FACE_MASK_PLACEMENT.rect(Rect(40, 40, 110, 110)),
    "PamPamRight": FACE_MASK_PLACEMENT.rect(Rect(362, 40, 110, 110)),
    "frontHair": FACE_MASK_PLACEMENT.rect(FACE["frontHairArea"]),
    "backHair": FACE_MASK_PLACEMENT.rect(FACE["backHairArea"]),
    "sockLeft": Rect(428, 1430, 124, 336),
    "sockRight": Rect(528, 1430, 124, 336),
    "shoeLeft": Rect(404, 1630, 156, 146),
    "shoeRight": Rect(520, 1630, 156, 146),
    # Wide enough for the widest bag and bangle, whose outlines were cut at the slot's edge.
    "bag": Rect(616, 960, 224, 250),
    "bracelet": Rect(328, 943, 98, 76),
    "hat": FACE_MASK_PLACEMENT.rect(FACE["hatArea"]),
    "corset": Rect(410, 620, 260, 330),
    "earrringLeft": FACE_MASK_PLACEMENT.rect(FACE["leftEarring"]),
    "earringRight": FACE_MASK_PLACEMENT.rect(FACE["rightEarring"]),
    "necklace": FACE_MASK_PLACEMENT.rect(FACE["necklace"]),
}

# Back to front; the figure's scene object should stack its images like this.
DRAW_ORDER = [
    "backHair", "legs", "sockLeft", "sockRight", "shoeLeft", "shoeRight", "body", "neck",
    "head", "faceMask", "nose", "eyeLeft", "eyeRight", "shirt", "pants", "corset", "dress",
    "necklace", "earrringLeft", "earringRight", "frontHair", "PamPamLeft", "PamPamRight",
    "hat", "bracelet", "bag",
]


def face_json():
    return {
        "canvas": {"width": FACE_CANVAS, "height": FACE_CANVAS, "origin": "top-left, y down"},
        "closeUp": {"x": CLOSE_UP.x, "y": CLOSE_UP.y, "w": CLOSE_UP.size, "h": CLOSE_UP.size,
                    "scale": CLOSE_UP.scale},
        "landmarks": {name: {**rect.as_json(), "centre": [round(v) for v in rect.centre]}
                      for name, rect in FACE.items()},
        "closeUpScreen": {name: CLOSE_UP.rect(rect).as_json() for name, rect in FACE.items()},
    }


def body_json():
    return {
        "screen": {"width": SCREEN_WIDTH, "height": SCREEN_HEIGHT, "origin": "top-left, y down"},
        "faceMask": {**FACE_MASK.as_json(), "scale": FACE_MASK_PLACEMENT.scale},
        "parts": {name: rect.as_json() for name, rect in PARTS.items()},
        "slots": {name: rect.as_json() for name, rect in SLOTS.items()},
        "drawOrder": DRAW_ORDER,
    }


def slot(name):
    return SLOTS[name] if name in SLOTS else PARTS[name]
